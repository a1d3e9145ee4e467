#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class SongRecord;

// The texts the search window makes of the songs it found: the preview of
// one song, a song's line of the results printout, the printout's heading,
// and the order of the results by song number.
class SearchResultText {
public:
    // The heading line (song number part, title, key in brackets), "By: "
    // and the author when there is one, an empty line, then each verse,
    // chorus and bridge that holds text under its label (choruses and
    // bridges alternating), each followed by an empty line. CR LF line ends.
    static QString Preview(const SongRecord& song);
    // The song's line of the printout: song number part, title, key in
    // brackets, without blanks at either end.
    static QString PrintLine(const SongRecord& song);

    // The song number part of the preview's heading: "" for an empty field,
    // the field and two blanks, or the hymnal number (the text before the
    // first ":") and two blanks.
    static QString PreviewNumberPart(const QString& songNumberField);
    // The printout's: the same, but one blank after a hymnal number that a
    // ":" and the CCLI number followed.
    static QString PrintNumberPart(const QString& songNumberField);

    // The two heading lines of each copy of the printout and the two empty
    // lines after them: the phrase and key as typed for the search (trimmed
    // here, "Blank" when then empty) and the song file's name without folder
    // and extension.
    static QStringList Heading(const QDate& printedOn, const QString& phrase, const QString& key,
                               const QString& songFilePath);

    // The positions of the results ordered by the number each song number
    // field begins with (an empty field or one that begins with no number
    // counts 0, "12:345" counts 12); equal numbers keep their list order,
    // which is title order.
    static QVector<int> ByNumber(const QStringList& songNumbers);

    // Blanks (spaces only) removed at both ends.
    static QString TrimBlanks(const QString& text);
};
