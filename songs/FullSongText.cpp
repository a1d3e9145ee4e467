#include "songs/FullSongText.h"

#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

namespace {
const QString CRLF = QStringLiteral("\r\n");

void AddParts(QString& text, const SongRecord& song, const QString& label, int count,
              int (*field)(int), const QString& lineEnd) {
    for (int n = 1; n <= count; ++n) {
        const QString part = song.Text(field(n));
        if (!part.isEmpty())
            text +=
                label + QLatin1Char(' ') + QString::number(n) + lineEnd + part + lineEnd + lineEnd;
    }
}

int VerseField(int n) {
    return SongFileLayout::Verse(n);
}
int ChorusField(int n) {
    return SongFileLayout::Chorus(n);
}
int BridgeField(int n) {
    return SongFileLayout::Bridge(n);
}
} // namespace

QString SongHeadingAndParts(const SongRecord& song, const QString& lineEnd) {
    QString hymnal;
    QString ccli;
    SongRecord::SplitSongNumber(song.Text(SongFileLayout::SongNumber), &hymnal, &ccli);
    QString text;
    if (!hymnal.isEmpty())
        text += hymnal + QStringLiteral("  ");
    text += song.Text(SongFileLayout::Title);
    const QString key = song.Text(SongFileLayout::Key);
    if (!key.isEmpty())
        text += QStringLiteral("  (") + key + QLatin1Char(')');
    const QString author = song.Text(SongFileLayout::Author);
    if (!author.isEmpty())
        text += QStringLiteral("  By: ") + author;
    text += lineEnd + lineEnd;
    AddParts(text, song, QStringLiteral("Verse"), SongFileLayout::Verses, VerseField, lineEnd);
    AddParts(text, song, QStringLiteral("Chorus"), SongFileLayout::Choruses, ChorusField, lineEnd);
    AddParts(text, song, QStringLiteral("Bridge"), SongFileLayout::Bridges, BridgeField, lineEnd);
    return text;
}

QString SongCopyrightLine(const SongRecord& song) {
    QString line;
    const QString copyright = song.Text(SongFileLayout::Copyright);
    if (!copyright.isEmpty())
        line += QStringLiteral("Copyright ") + copyright;
    const QString publisher = song.Text(SongFileLayout::Publisher);
    if (!publisher.isEmpty())
        line += QLatin1Char(' ') + publisher;
    return line;
}

QString FullSongText(const SongRecord& song) {
    return SongHeadingAndParts(song) + CRLF + SongCopyrightLine(song);
}

ShownText ShownFullSongText(const SongRecord& song) {
    return ShownText::Of(FullSongText(song.CutForShowing()), QStringLiteral("The song"),
                         QStringLiteral("The song file"));
}
