/*
 * Builds the text that tells the operator which fields of a song are shown only in part. Message
 * walks the field numbers once, adds a line for a field read cut and another for a part with too
 * many lines, and joins them. Nothing is kept between calls, so whether a notice is repeated is up
 * to the caller.
 */
#include "console/SongCutNotice.h"

#include "platform/LongLines.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

#include <QLocale>
#include <QStringList>

namespace {
using L = SongFileLayout;

// A field as the windows name it.
QString FieldWords(int field) {
    for (int n = 1; n <= L::Verses; ++n)
        if (field == L::Verse(n))
            return QStringLiteral("Verse %1").arg(n);
    // Bridges share the loop of the choruses, so a bridge numbered above L::Choruses would get the
    // default wording at the end.
    for (int n = 1; n <= L::Choruses; ++n) {
        if (field == L::Chorus(n))
            return QStringLiteral("Chorus %1").arg(n);
        if (field == L::Bridge(n))
            return QStringLiteral("Bridge %1").arg(n);
    }
    switch (field) {
    case L::Title:
        return QStringLiteral("Title");
    case L::Author:
        return QStringLiteral("Author");
    case L::Copyright:
        return QStringLiteral("Copyright");
    case L::Publisher:
        return QStringLiteral("Publisher");
    case L::PlayOrder:
        return QStringLiteral("Play order");
    case L::SongNumber:
        return QStringLiteral("Song number");
    case L::Category:
        return QStringLiteral("Category");
    case L::Key:
        return QStringLiteral("Key");
    case L::OperatorNotes:
        return QStringLiteral("Operator notes");
    case L::SongSetup:
        return QStringLiteral("Projector setup");
    default:
        return QStringLiteral("Field %1 (\"%2\")").arg(field).arg(L::FieldName(field));
    }
}

// Relies on the layout's order: the verses in one run, the choruses and bridges in another. A
// field placed inside either run would count as a part.
bool IsPart(int field) {
    return (field >= L::Verse(1) && field <= L::Verse(L::Verses)) ||
           (field >= L::Chorus(1) && field <= L::Bridge(L::Bridges));
}
} // namespace

QString SongCutNotice::Message(const SongRecord& shown) {
    // Counts as the program writes them elsewhere: 10,000.
    const QLocale counts(QLocale::English);
    QStringList cut;
    for (int field = 0; field < L::FieldCount; ++field) {
        const QString name = FieldWords(field);
        // The two tests are independent, so one verse that is both too long and of too many lines
        // gives two lines in the notice.
        if (shown.Cut(field))
            cut << QStringLiteral("%1: more than %2 characters; the console reads the first %2.")
                       .arg(name, counts.toString(SongRecord::ShownFieldLength));
        if (IsPart(field) && MoreLinesThan(shown.Text(field), ShownLineCount))
            cut << QStringLiteral("%1: more than %2 lines; its box shows the first %2 and the "
                                  "projector does not show it.")
                       .arg(name, counts.toString(ShownLineCount));
    }
    // Without this return the closing sentence would appear for a song that is shown whole.
    if (cut.isEmpty())
        return {};
    return cut.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\nThe song file keeps the whole text.");
}
