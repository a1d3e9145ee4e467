/*
 * Reads the words of one transition half on demand from its kept text. Type and Direction find
 * their word by counting blanks, while the speed goes from word to number to usable range. An
 * empty text is answered with fixed defaults before any search.
 */
#include "settings/TransitionPart.h"

#include "platform/SettingsFileReader.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
const QChar Blank(QLatin1Char(' '));
} // namespace

TransitionPart::TransitionPart(const TransitionEffectWord& type,
                               const EffectDirectionWord& direction, const QString& speed)
    : m_text(QStringList{type.Word(), direction.Word(), speed}.join(Blank)) {}

qsizetype TransitionPart::NthBlank(const QString& text, int n) {
    // Starting at -1 makes the first search begin at position 0.
    qsizetype pos = -1;
    for (int i = 0; i < n; ++i) {
        pos = text.indexOf(Blank, pos + 1);
        if (pos < 0)
            return -1;
    }
    return pos;
}

QString TransitionPart::WordOf(const QString& text, int n) {
    // A missing blank comes back as -1, which the + 1 turns into 0. For n above 1 a start of 0
    // therefore means that the word does not exist.
    const qsizetype start = n == 1 ? 0 : NthBlank(text, n - 1) + 1;
    if (n > 1 && start == 0)
        return {};
    qsizetype end = text.indexOf(Blank, start);
    if (end < 0)
        end = text.size();
    return text.mid(start, end - start);
}

double TransitionPart::NumberOf(const QString& word) {
    const double v = SettingsFileReader::NumberAtStart(word);
    return std::isfinite(v) ? v : 0.0;
}

TransitionEffectWord TransitionPart::Type() const {
    if (m_text.isEmpty())
        return TransitionEffect::None;
    return WordOf(m_text, 1);
}

EffectDirectionWord TransitionPart::Direction() const {
    if (m_text.isEmpty())
        return EffectDirection::NoDirection;
    return WordOf(m_text, 2);
}

QString TransitionPart::Speed() const {
    if (m_text.isEmpty())
        return QStringLiteral("25");
    // Takes what follows the last blank, not word 3, so extra words in between do not matter; a
    // text without blanks has no speed.
    const qsizetype last = m_text.lastIndexOf(Blank);
    return last < 0 ? QString() : m_text.mid(last + 1);
}

int TransitionPart::SpeedNumber() const {
    const double v = std::nearbyint(NumberOf(Speed()));
    // Limits the value to the 16-bit range before the cast to int.
    return int(std::clamp(v, -32768.0, 32767.0));
}

int TransitionPart::UsableSpeed() const {
    // A missing speed word counts as 0 and runs at 10, a 40 runs at 30, and an empty part keeps
    // its 25.
    return std::clamp(SpeedNumber(), 10, 30);
}
