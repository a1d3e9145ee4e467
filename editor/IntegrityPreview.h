#pragma once

#include <QString>

class JetSource;

// The preview of one Integrity song: the title, "By: " and the author,
// "Copyright: " and its text, an empty line, then each of the song's "LYRICS"
// rows as its part code, its text and an empty line (CR LF line ends).
class IntegrityPreview {
public:
    // "" when a field or table it reads is missing, "LYRICS" has no index
    // "ID", or the song has no "SONGS MISC" row; the header alone when it
    // has no "LYRICS" row.
    static QString Text(const JetSource& source, const QString& title, const QString& id);
};
