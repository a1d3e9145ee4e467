#pragma once

#include <QString>
#include <QStringList>

// The 66 books in canonical order; a book's number is its place, from 1.
class BibleBooks {
public:
    static const QStringList& Names();
    static int Count() { return int(Names().size()); }
    // The book's number, 0 for a name that is none.
    static int Number(const QString& name);
    // "" for a number out of range.
    static QString Name(int number);
    // The leading-number rule of the Bible files: the whole number a text
    // begins with (after blanks), 0 when it begins with none.
    static int LeadingNumber(const QString& text);
};
