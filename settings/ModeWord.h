#pragma once

#include <QLatin1String>
#include <QString>
#include <array>
#include <utility>

// The words a mode is stored as, for each enumeration held in a ModeWord: a
// specialisation gives
//   static constexpr std::array<std::pair<Mode, const char*>, N> Words;
//   static constexpr Mode Other; // any word not in the list
template <typename Mode> struct ModeWords;

// A setting word that chooses a mode (the vertical placement "True", "Mid",
// "BotMid"...). The drawing works with the enumeration; the files get back
// the very word that was read, also one that names no mode (Other), so a
// load and save never changes a file. Words match exactly, letter case
// included, as they always have: "true" is no placement.
//
// The conversions from and to text are implicit so the settings' text
// properties keep working while they still hand words around.
template <typename Mode> class ModeWord {
public:
    ModeWord() : m_mode(ModeWords<Mode>::Other) {}
    ModeWord(Mode mode) : m_mode(mode) {}
    ModeWord(const QString& word) : m_mode(ModeWords<Mode>::Other) {
        for (const auto& [mode, text] : ModeWords<Mode>::Words) {
            if (word == QLatin1String(text)) {
                m_mode = mode;
                return;
            }
        }
        m_other = word;
    }

    Mode Value() const { return m_mode; }
    QString Word() const {
        for (const auto& [mode, text] : ModeWords<Mode>::Words) {
            if (mode == m_mode)
                return QLatin1String(text);
        }
        return m_other;
    }
    operator QString() const { return Word(); }

    bool operator==(const ModeWord& other) const {
        return m_mode == other.m_mode && m_other == other.m_other;
    }
    bool operator==(Mode mode) const { return m_mode == mode; }
    bool operator==(const QString& word) const { return Word() == word; }

private:
    Mode m_mode;
    // The word as read when it names no mode.
    QString m_other;
};
