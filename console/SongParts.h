#pragma once

#include <QString>
#include <QStringList>

class SongRecord;

// The parts of the console's current song as its two rows of three part
// boxes show them: the verse row holds the song's non-empty verses in verse
// order, the chorus/bridge row its non-empty choruses and bridges in the
// order Chorus 1, Bridge 1, Chorus 2, Bridge 2, ... Bridge 5. Each part keeps
// its own label ("Verse 3"), so a missing verse leaves a gap in the numbers
// but none in the row. Each row's scroll bar chooses which three parts its
// boxes show.
class SongParts {
public:
    enum class Row { Verses, Refrains };
    // What one box shows: its label and its text (CR LF line ends).
    struct Box {
        QString Label;
        QString Text;
    };
    // The label of a box without a part.
    static QString NoPartLabel() { return QStringLiteral("- - - - - - -"); }

    void Load(const SongRecord& song);
    void Clear();

    int Count(Row row) const { return int(Labels(row).size()); }
    const QStringList& Labels(Row row) const {
        return row == Row::Verses ? m_verseLabels : m_refrainLabels;
    }
    const QStringList& Texts(Row row) const {
        return row == Row::Verses ? m_verseTexts : m_refrainTexts;
    }
    // Box i (0 to 2) of a row at scroll position value (from 1): part number
    // value + i, or an empty box past the last part.
    Box BoxAt(Row row, int value, int i) const;
    // The row's scroll bar maximum: 1 for fewer than three parts, else the
    // count less 2, so the last position shows the last three parts.
    int ScrollMax(Row row) const { return ScrollMaxFor(Count(row)); }
    static int ScrollMaxFor(int count) { return count >= 3 ? count - 2 : 1; }

private:
    QStringList m_verseLabels, m_verseTexts;
    QStringList m_refrainLabels, m_refrainTexts;
};
