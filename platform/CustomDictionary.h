#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The words the user added to spell checking, shared by every spell-checking
// box: a text file in the program folder, one word a line. It comes from
// outside the program's control (edited by hand, copied from another
// machine), so reading takes any bytes: UTF-8 or Windows-1252, CR LF, LF or
// CR line ends, blanks round a word dropped, empty lines, lines holding a
// blank inside and repeats skipped.
// A word holds no blank, control or format character (a byte order mark
// among them), so that every word written reads back the same.
class CustomDictionary {
public:
    static constexpr const char* FileName = "CHCUSTOM.CUD";
    // A word longer than this is no word a user typed: hunspell refuses
    // such words anyway, and a hand-edited file cannot make us hold a
    // megabyte "word".
    static constexpr int MaxWordLength = 100;
    // Far more words than anyone adds by hand: a larger file is not read.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

    static QStringList Parse(const QByteArray& bytes);
    static QByteArray Format(const QStringList& words);
    // Whether a text can stand as one line of the file.
    static bool IsStorableWord(const QString& word);
};
