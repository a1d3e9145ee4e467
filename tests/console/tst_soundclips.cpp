/*
 * Builds an old clip folder and a new one in a temporary home from short text entries, runs
 * SoundClips::Prepare on that home, and compares both folders and the returned list with the row's
 * expectations. Each data row gives the two folders before and after, so a new case needs only a
 * new row. Entries are written in one notation by Make and read back in a slightly shorter one by
 * Contents. The warnings a row should cause are worked out from its entries and registered before
 * the run.
 */
#include "console/SoundClips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// A failed check here leaves only this helper: the test is marked failed, but the caller carries
// on.
void Write(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// "name=bytes" a clip, "name->target" a symbolic link, "name|" a FIFO,
// "name/inner=bytes" a clip in a folder.
void Make(const QString& folder, const QStringList& entries) {
    for (const QString& entry : entries) {
        // Links and FIFOs are picked out first because their entries hold no "=", and the last
        // branch would index past the end of its split.
        if (entry.contains(QLatin1String("->"))) {
            const QStringList parts = entry.split(QStringLiteral("->"));
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::link(parts[1], folder + QLatin1Char('/') + parts[0]));
        } else if (entry.endsWith(QLatin1Char('|'))) {
            QVERIFY(QDir().mkpath(folder));
            const QString fifo = folder + QLatin1Char('/') + entry.chopped(1);
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        } else {
            const QStringList parts = entry.split(QLatin1Char('='));
            Write(folder + QLatin1Char('/') + parts[0], parts[1].toUtf8());
        }
    }
}

// The folder as the table writes it: clips with their bytes, other entries
// by name.
QStringList Contents(const QString& folder) {
    QStringList found;
    QDir dir(folder);
    // A removed folder reads differently from an empty one, which gives an empty list.
    if (!dir.exists())
        return {QStringLiteral("<none>")};
    // System is needed to list FIFOs and links to nothing. Sorting by name means a row must write
    // its expected entries in name order.
    for (const QFileInfo& info : dir.entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        // Must come before the open below, which would wait forever on a FIFO without a writer. A
        // link to nothing is no folder, so it shows as its bare name.
        if (info.isSymLink() || !info.isFile()) {
            found << info.fileName() + (info.isDir() ? QStringLiteral("/") : QString());
            continue;
        }
        QFile file(info.filePath());
        found << info.fileName() + QLatin1Char('=') +
                     (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                     : QStringLiteral("?"));
    }
    return found;
}
} // namespace

// The clips of an older installation's "Wavs" move into "Sound clips"; no
// clip is ever lost on the way, and nothing there keeps the console from
// opening.
class SoundClipsTest : public QObject {
    Q_OBJECT
private slots:
    void wavsMoveOver_data();
    void wavsMoveOver();
};

void SoundClipsTest::wavsMoveOver_data() {
    QTest::addColumn<QStringList>("wavs");
    QTest::addColumn<QStringList>("clipsBefore");
    QTest::addColumn<QStringList>("clipsAfter");
    QTest::addColumn<QStringList>("wavsAfter");

    QTest::newRow("all move") << QStringList{"a.wav=a", "b.wav=b"} << QStringList{"c.wav=c"}
                              << QStringList{"a.wav=a", "b.wav=b", "c.wav=c"}
                              << QStringList{"<none>"};
    // The user's own clip is never replaced by an old one of the same name;
    // the old one stays, said on the error output, and the rest move.
    QTest::newRow("the user's clip of the same name stays, and the old one")
        << QStringList{"a.wav=old a", "b.wav=b"} << QStringList{"a.wav=mine", "c.wav=c"}
        << QStringList{"a.wav=mine", "b.wav=b", "c.wav=c"} << QStringList{"a.wav=old a"};
    // An existence check that follows the link would report the name as free.
    QTest::newRow("a link of the user's to nothing is not replaced")
        << QStringList{"a.wav=old a", "b.wav=b"} << QStringList{"a.wav->/nonexistent/a.wav"}
        << QStringList{"a.wav", "b.wav=b"} << QStringList{"a.wav=old a"};
    QTest::newRow("a folder inside stays, with what it holds")
        << QStringList{"a.wav=a", "more/x.wav=x"} << QStringList{} << QStringList{"a.wav=a"}
        << QStringList{"more/"};
    // Entries after the link in name order stay too: a.wav has moved, c.wav has not.
    QTest::newRow("a link to nothing ends the move; the rest stay")
        << QStringList{"a.wav=a", "b.wav->/nonexistent/b.wav", "c.wav=c"} << QStringList{}
        << QStringList{"a.wav=a"} << QStringList{"b.wav", "c.wav=c"};
    QTest::newRow("a FIFO ends the move without waiting; the rest stay")
        << QStringList{"a.wav=a", "b.wav|", "c.wav=c"} << QStringList{} << QStringList{"a.wav=a"}
        << QStringList{"b.wav", "c.wav=c"};
    // Unlike a link or a FIFO in the old folder, a taken name stops only its own clip: c.wav still
    // moves.
    QTest::newRow("a clip that cannot take its place stays")
        << QStringList{"a.wav=a", "b.wav=b", "c.wav=c"} << QStringList{"b.wav/inner=x"}
        << QStringList{"a.wav=a", "b.wav/", "c.wav=c"} << QStringList{"b.wav=b"};
}

void SoundClipsTest::wavsMoveOver() {
    QFETCH(QStringList, wavs);
    QFETCH(QStringList, clipsBefore);
    QFETCH(QStringList, clipsAfter);
    QFETCH(QStringList, wavsAfter);
    QTemporaryDir home;
    const QString wavsFolder = home.filePath(QStringLiteral("Wavs"));
    const QString clipsFolder = home.filePath(SoundClips::FolderName());
    // Made here because Make creates nothing for an empty list.
    QVERIFY(QDir().mkpath(wavsFolder));
    Make(wavsFolder, wavs);
    QVERIFY(QDir().mkpath(clipsFolder));
    Make(clipsFolder, clipsBefore);
    // Each old clip kept for a name taken in "Sound clips" is named once on
    // the error output.
    for (const QString& entry : clipsBefore) {
        // Cuts at the first separator: "b.wav/inner=x" gives "b.wav", and
        // "a.wav->/nonexistent/a.wav" gives "a.wav".
        const QString name = entry.section(QRegularExpression(QStringLiteral("[=/]|->")), 0, 0);
        // The anchor and the closing separator keep "a.wav" from matching "ba.wav" or "a.wav2". An
        // expected message that never comes fails the test, so it is registered only for a name in
        // both folders.
        if (wavs.contains(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(name) +
                                             QStringLiteral("(=|->|\\||$)"))))
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("the sound clip ") +
                                                    QRegularExpression::escape(name) +
                                                    QStringLiteral(" stays in")));
    }
    const QStringList listed = SoundClips::Prepare(home.path());
    QCOMPARE(Contents(clipsFolder), clipsAfter);
    QCOMPARE(Contents(wavsFolder), wavsAfter);
    QStringList files;
    for (const QString& entry : clipsAfter)
        if (entry.contains(QLatin1Char('=')))
            files << entry.section(QLatin1Char('='), 0, 0);
    // Only plain files are listed, in name order: with "b.wav/" a folder, the list is a.wav,
    // c.wav.
    QCOMPARE(listed, files);
}

QTEST_GUILESS_MAIN(SoundClipsTest)
#include "tst_soundclips.moc"
