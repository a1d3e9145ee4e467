#pragma once

#include <QString>

// The queue item code, the second text of every queue item, and how the
// editor and the console read it:
//   a song        its record ID, usually with a leading blank (" 42")
//   other kinds   "-", the kind number and the full path ("-10/clips/a.wav")
//   a verse item  "-7", a blank and a slot of BibleVerseTexts, in the
//                 editors' lists only ("-7 3")
// The kind number is also the item's icon; a song's icon is 9.
class QueItemCode {
public:
    enum Kind {
        PowerPointImport = 1,
        PowerPointPrimary = 2,
        OtherPrimary = 3,
        Picture = 4,
        OtherProjector = 5,
        PowerPointProjector = 6,
        BibleVerse = 7,
        Video = 8,
        Song = 9,
        Audio = 10,
        Flash = 11,
    };
    static constexpr int KindCount = 11;

    // The number a text begins with: an optional sign and digits, blanks
    // among them skipped, reading stops at any other character; 0 when there
    // is none. What every reader of a code takes as its value.
    static double NumericValue(const QString& text);
    // A song item: the code's value is 0 or more.
    static bool IsSong(const QString& code) { return NumericValue(code) >= 0; }
    // What the editor's item buttons ask: the code does not begin with "-".
    static bool IsOtherItem(const QString& code) { return code.startsWith(QLatin1Char('-')); }
    // The kind of an item that is not a song: the value of the code's first
    // three characters, made positive ("-4/b.jpg" 4, "-10/a.wav" 10).
    static int KindOf(const QString& code);
    // The path of an item that is not a song: the code without "-" and the
    // kind number.
    static QString PathOf(const QString& code);
    // The icon of an item in a list filled from the model: 7 for a stored
    // verse item (display text beginning with "*"), 9 for a song, else the kind.
    static int IconOf(const QString& displayText, const QString& code);

    // A verse item's code in the editors' lists.
    static bool IsVerseCode(const QString& code);
    static int VerseSlot(const QString& code);
    static QString VerseCode(int slot);
    // An item of another kind.
    static QString FileCode(int kind, const QString& path);
    // A number in the program's number-to-text form: a blank before a number
    // that is not negative.
    static QString NumberText(qint64 number);
};
