#include "editor/SongBoxes.h"

#include "platform/LongLines.h"
#include "songs/SongRecord.h"

#include <QLocale>
#include <QStringList>

QString SongBoxes::PasteCutMessage(const char* box, qsizetype pasted, qsizetype kept) {
    const QLocale counts(QLocale::English);
    return QStringLiteral("The pasted text has %1 characters; the %2 box took its first %3 and "
                          "left out the rest.")
        .arg(counts.toString(pasted), QString::fromLatin1(box), counts.toString(kept));
}

QString SongBoxes::ShownPart(const QString& text) {
    return FirstLines(LineStart(text, SongRecord::ShownFieldLength), ShownLineCount);
}

QString SongBoxes::CutMessage() const {
    struct Box {
        const QString& text;
        const char* name;
        int length;
    };
    // The author, copyright and publisher boxes hold 50 characters, as the
    // song editor always has; a longer one is cut there like any typing.
    const Box boxes[] = {
        {SongName, "title", LineBoxLength},           {Key, "key", LineBoxLength},
        {SongNumber, "hymnal number", LineBoxLength}, {CCLIIDNumber, "CCLI number", LineBoxLength},
        {Category, "category", LineBoxLength},
    };
    // Counts as the program writes them elsewhere: 32,767.
    const QLocale counts(QLocale::English);
    QStringList cut;
    for (const Box& box : boxes)
        if (box.text.size() > box.length)
            cut << QStringLiteral("The %1 has %2 characters; its box shows the first %3.")
                       .arg(QString::fromLatin1(box.name), counts.toString(box.text.size()),
                            counts.toString(box.length));
    const struct {
        const QString& text;
        const char* name;
    } parts[] = {{Stanza, "verse"}, {Refrain, "chorus"}, {Bridge, "bridge"}};
    for (const auto& part : parts) {
        if (part.text.size() > SongRecord::ShownFieldLength)
            cut << QStringLiteral("The %1 has %2 characters; its box shows at most the first %3.")
                       .arg(QString::fromLatin1(part.name), counts.toString(part.text.size()),
                            counts.toString(SongRecord::ShownFieldLength));
        else if (MoreLinesThan(part.text, ShownLineCount))
            cut << QStringLiteral("The %1 has more than %2 lines; its box shows the first %2.")
                       .arg(QString::fromLatin1(part.name), counts.toString(ShownLineCount));
    }
    if (cut.isEmpty())
        return {};
    return cut.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\nThe song file keeps the whole text until the song is changed "
                          "here: a change stores what the boxes show.");
}
