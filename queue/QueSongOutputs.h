#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class SongRecord;

// The texts of the queue list editor's song outputs: the quick copy of a
// song, the quick printout of the song view, and the song list printout.
class QueSongOutputs {
public:
    // The number before a song's title: song field 19 up to its first colon,
    // then two blanks ("12:3456" and "12" give "12  ", ":3456" two blanks
    // alone); nothing for an empty field.
    static QString NumberPrefix(const QString& numberField);

    // The quick copy: the heading line (number, title, key, author), an empty
    // line, each part with text under its label (verses, then each chorus
    // followed by the bridge of its number), the copyright line when there
    // is a year or a publisher and the licence line when licence counts;
    // every line ended by CR LF, marker lines left out.
    static QString QuickCopyText(const SongRecord& song, const QString& licence);
    // The quick printout of the song view's text: its lines without the
    // marker lines, joined by LF; "" (nothing to print) for fewer than two
    // lines.
    static QString QuickPrintText(const QString& songView);

    // The song list printout's heading, printed at the top of the first copy
    // only: the date as mm-dd-yyyy, the category and the song file's name,
    // then two empty lines.
    static QStringList SongListHeading(const QDate& today, const QString& category,
                                       const QString& songFile);
    // One line of the song list: number prefix, title and key in brackets,
    // blanks at both ends removed.
    static QString SongListLine(const QString& numberField, const QString& title,
                                const QString& key);
    // The order of the entries by song number: the numbers' values rounded
    // to whole numbers (none or not a number counts as 0), equal numbers in
    // list order.
    static QList<int> ByNumber(const QStringList& numbers);
    // The value a song number sorts by.
    static qint64 NumberValue(const QString& number);
};
