#pragma once

#include <QString>
#include <QStringList>

class SongRecord;

// The play order a song stores (field 20): part labels ("Verse 2",
// "Chorus 1", "Bridge 3") in playing order, each followed by CR LF, the last
// one too, since the live console plays only the lines a CR ends.
class PlayOrderText {
public:
    // The non-empty lines of a stored play order, unchanged, whatever they
    // name, taken in one pass.
    static QStringList Labels(const QString& field);
    // The first maxLabels of them, and the text of the field after the line
    // of the last one taken ("" when none is left): a play order is stored
    // as the labels a window lists, joined, and that rest.
    struct Listed {
        QStringList labels;
        QString rest;
    };
    static Listed Labels(const QString& field, qsizetype maxLabels);
    // The labels as stored: each followed by CR LF; "" for none.
    static QString Join(const QStringList& labels);
    // The parts of song that hold text (blanks count as text): its verses,
    // then its choruses, then its bridges, each in number order.
    static QStringList SongParts(const SongRecord& song);
    // The field of the part a label names, or -1 when it names none: a label
    // that starts with none of the three words, or whose number (read after
    // the word and one character, leading blanks ignored) is missing or out
    // of range for its kind ("Verse 13", "Chorus 0").
    static int PartField(const QString& label);
};
