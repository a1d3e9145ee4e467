#pragma once

#include <QMetaType>
#include <QString>

class clsBVerse;

// Reads a passage from a Bible version and lays it out: the reference line,
// then the verses, numbered or not, each on a line of its own or flowing as
// one paragraph, wrapped to the projector by the verse document. At most 51
// verses are read (the first and 50 more); the reference line still names
// the whole range.
class PassageSelect {
public:
    struct Request {
        QString versionPath;
        QString versionsFolder; // holds "Books"
        // The From and To boxes as they show (verse numbers with their
        // leading blank); the To chapter and verse may be typed text.
        QString fromBook, fromChapter, fromVerse;
        QString toBook, toChapter, toVerse;
        bool newLineEachVerse = false;
        bool includeVerseNumbers = false;
        int mode = 1;
    };

    static constexpr int MostVerses = 51;

    // The laid-out passage (the verse document's text is left as its wrap
    // made it); false with *error for a version or chapter file that cannot
    // be read or does not hold the passage.
    static bool Run(const Request& request, clsBVerse& verse, QString* text, QString* error);

    // The reference line alone ("Genesis 1:1-5", "Genesis 1:1 - 2:3",
    // "Genesis 50:20 - Exodus 1:7").
    static QString ReferenceLine(const Request& request);
    // The verse file name a passage proposes: its reference line with each
    // ":" made "_" and each "-" made "to".
    static QString DefaultFileName(const QString& referenceLine);
};
Q_DECLARE_METATYPE(PassageSelect::Request)
