#include "songs/FullSongText.h"

#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"

namespace {
const QString CRLF = QStringLiteral("\r\n");

void AddParts(QString& text, const SongRecord& song, const QString& label, int count,
              int (*field)(int)) {
    for (int n = 1; n <= count; ++n) {
        const QString part = song.Text(field(n));
        if (!part.isEmpty())
            text += label + QLatin1Char(' ') + QString::number(n) + CRLF + part + CRLF + CRLF;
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

QString SongHeadingAndParts(const SongRecord& song) {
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
    text += CRLF + CRLF;
    AddParts(text, song, QStringLiteral("Verse"), SongFileLayout::Verses, VerseField);
    AddParts(text, song, QStringLiteral("Chorus"), SongFileLayout::Choruses, ChorusField);
    AddParts(text, song, QStringLiteral("Bridge"), SongFileLayout::Bridges, BridgeField);
    return text;
}

QString FullSongText(const SongRecord& song) {
    QString text = SongHeadingAndParts(song) + CRLF;
    const QString copyright = song.Text(SongFileLayout::Copyright);
    if (!copyright.isEmpty())
        text += QStringLiteral("Copyright ") + copyright;
    const QString publisher = song.Text(SongFileLayout::Publisher);
    if (!publisher.isEmpty())
        text += QLatin1Char(' ') + publisher;
    return text;
}
