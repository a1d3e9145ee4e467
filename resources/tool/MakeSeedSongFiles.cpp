// Build step: makes the template song file, the sample song file and their
// category files from the texts in resources/songfile, into the seed tree that
// is copied into every new program folder.
//
//   canticorama-seed-songfiles <resources/songfile folder> <seed folder>

#include "platform/DbError.h"
#include "platform/TextFileWriter.h"
#include "songs/SongFile.h"
#include "songs/SongFileLayout.h"
#include "songs/SongRecord.h"
#include "songs/clsCategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>

namespace {
struct SongText {
    SongRecord record;
    int verses = 0, choruses = 0, bridges = 0;
    int lineNumber = 0;
};

[[noreturn]] void die(const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::exit(1);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        die(QStringLiteral("Can't read %1").arg(path));
    return file.readAll();
}

// Blocks of "Label: value" lines, then "Verse:", "Chorus:" and "Bridge:"
// parts; "===" ends a song; "#" lines are comments.
QList<SongRecord> parseSongs(const QString& path) {
    const QStringList lines = QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'));
    QList<SongRecord> songs;
    SongText song;
    int partField = -1;
    QStringList partLines;
    bool any = false;
    auto endPart = [&] {
        if (partField >= 0)
            song.record.SetField(partField, partLines.join(QStringLiteral("\r\n")));
        partField = -1;
        partLines.clear();
    };
    auto endSong = [&] {
        endPart();
        if (any)
            songs.append(song.record);
        song = SongText();
        any = false;
    };
    int lineNumber = 0;
    for (QString line : lines) {
        ++lineNumber;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line == QLatin1String("===")) {
            endSong();
            continue;
        }
        if (line == QLatin1String("Verse:") || line == QLatin1String("Chorus:") ||
            line == QLatin1String("Bridge:")) {
            endPart();
            any = true;
            if (line.startsWith(QLatin1String("Verse")))
                partField = SongFileLayout::Verse(++song.verses);
            else if (line.startsWith(QLatin1String("Chorus")))
                partField = SongFileLayout::Chorus(++song.choruses);
            else
                partField = SongFileLayout::Bridge(++song.bridges);
            if (song.verses > SongFileLayout::Verses || song.choruses > SongFileLayout::Choruses ||
                song.bridges > SongFileLayout::Bridges)
                die(QStringLiteral("%1:%2: too many parts").arg(path).arg(lineNumber));
            continue;
        }
        if (partField >= 0) {
            if (!line.isEmpty())
                partLines << line;
            continue;
        }
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            die(QStringLiteral("%1:%2: expected \"Label: value\"").arg(path).arg(lineNumber));
        const QString label = line.left(colon);
        const QString value = line.mid(colon + 1).trimmed();
        any = true;
        if (label == QLatin1String("Title"))
            song.record.SetField(SongFileLayout::Title, value);
        else if (label == QLatin1String("Author"))
            song.record.SetField(SongFileLayout::Author, value);
        else if (label == QLatin1String("Copyright"))
            song.record.SetField(SongFileLayout::Copyright, value);
        else if (label == QLatin1String("Publisher"))
            song.record.SetField(SongFileLayout::Publisher, value);
        else if (label == QLatin1String("Hymnal"))
            // CCLI numbers stay empty: these songs are in the public domain.
            song.record.SetField(SongFileLayout::SongNumber, SongRecord::JoinSongNumber(value, {}));
        else if (label == QLatin1String("Key"))
            song.record.SetField(SongFileLayout::Key, value);
        else if (label == QLatin1String("Category")) {
            const QStringList parts = value.split(QStringLiteral(" / "));
            song.record.SetField(SongFileLayout::Category,
                                 clsCategories::CategoryText(parts.value(0), parts.value(1)));
        } else if (label == QLatin1String("Order")) {
            QString order;
            for (const QString& part : value.split(QLatin1Char('|')))
                order += part.trimmed() + QStringLiteral("\r\n");
            song.record.SetField(SongFileLayout::PlayOrder, order);
        } else
            die(QStringLiteral("%1:%2: unknown label %3")
                    .arg(path, QString::number(lineNumber), label));
    }
    endSong();
    return songs;
}

void writeSongFile(const QString& path, const QList<SongRecord>& songs) {
    const QString scratch = path + QStringLiteral(".new");
    QFile::remove(scratch);
    try {
        SongFileLayout::CreateEmpty(scratch, SongFileLayout::Version15);
        SongFile file;
        file.Open(scratch);
        for (const SongRecord& song : songs)
            file.AddSong(song);
        file.Close();
    } catch (const DbError& e) {
        QFile::remove(scratch);
        die(e.Message());
    }
    QFile::remove(path);
    if (!QFile::rename(scratch, path))
        die(QStringLiteral("Can't write %1").arg(path));
}

void writeCategoryFile(const QString& path, const QByteArray& categories) {
    QByteArray bytes;
    const QList<QByteArray> lines = categories.split('\n');
    int count = 0;
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (count == clsCategories::CategoryLines) {
            if (!line.isEmpty())
                die(QStringLiteral("The category list has more than 72 lines."));
            continue;
        }
        bytes += line + "\r\n";
        ++count;
    }
    if (count != clsCategories::CategoryLines)
        die(QStringLiteral("The category list must have 72 lines."));
    QString error;
    if (!TextFileWriter::WriteAtomically(path, bytes, &error))
        die(error);
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        die(QStringLiteral("usage: canticorama-seed-songfiles <songfile sources> <seed folder>"));
    const QString source = args[1];
    const QString seed = args[2];
    QDir().mkpath(seed + QStringLiteral("/template"));
    QDir().mkpath(seed + QStringLiteral("/data"));
    const QByteArray categories = readFile(source + QStringLiteral("/categories.txt"));

    const QList<SongRecord> templateSongs =
        parseSongs(source + QStringLiteral("/template-song.txt"));
    if (templateSongs.size() != 1)
        die(QStringLiteral("The template must hold exactly one song."));
    writeSongFile(seed + QStringLiteral("/template/template.mdb"), templateSongs);
    writeCategoryFile(seed + QStringLiteral("/template/category.cat"), categories);

    writeSongFile(seed + QStringLiteral("/data/Songs.mdb"),
                  parseSongs(source + QStringLiteral("/sample-hymns.txt")));
    writeCategoryFile(seed + QStringLiteral("/data/Songs.cat"), categories);
    return 0;
}
