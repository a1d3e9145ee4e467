/*
 * Checks how clsQue builds, saves, loads and merges queue files, mostly by setting it against
 * bytes put together here field by field. A file is a header field, a song file field, a two-byte
 * count and then a text and a record ID for each item; the helpers write that layout on their own,
 * so a slip in clsQue's encoding can't hide behind its own decoding. Bad input goes either
 * straight to LoadBytes, which hands its messages back in a list, or through Load on a real file,
 * where a ScriptedPrompter must be waiting to answer the message box. Qt Test calls init() before
 * each test and each data row, so the song files named by the queues exist by then.
 */
#include "songs/clsQue.h"
#include "tests/support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <sys/stat.h>

namespace {
using Item = std::pair<QString, QString>;

// A field is a signed four-byte little-endian length, then that many bytes with no terminator.
// Field("") is thus four zero bytes, which is how an absent song file is written.
QByteArray Field(const QByteArray& bytes) {
    char length[4];
    qToLittleEndian<qint32>(qint32(bytes.size()), length);
    return QByteArray(length, 4) + bytes;
}
// Gives a length with no bytes behind it, so that a row can claim a size that is negative or
// larger than what follows.
QByteArray Length(qint32 value) {
    char length[4];
    qToLittleEndian<qint32>(value, length);
    return QByteArray(length, 4);
}
// The item count has two bytes where lengths have four, so 32,767 is the most a file can state.
QByteArray Count(qint16 value) {
    char count[2];
    qToLittleEndian<qint16>(value, count);
    return QByteArray(count, 2);
}
// A queue file written by hand, field by field.
QByteArray QueueFile(const QByteArray& songFile,
                     const QList<std::pair<QByteArray, QByteArray>>& items, qint16 count = -1) {
    // A count of zero or more overrides the real number of items, to make files that lie about it.
    // A negative one means "count the items", so a file with a negative count can't be made here
    // and has to be joined from Field and Count.
    QByteArray out = Field("Canticorama! queue file") + Field(songFile);
    out += Count(count < 0 ? qint16(items.size()) : count);
    for (const auto& [text, code] : items)
        out += Field(text) + Field(code);
    return out;
}

// Clear comes first so that nothing from an earlier fill stays. Items go through AddItem and so
// fall under its limit of 99.
void Fill(clsQue& queue, const QString& songFile, const QList<Item>& items) {
    queue.Clear();
    queue.SetSongFilename(songFile);
    for (const auto& [text, code] : items)
        queue.AddItem(text, code);
}

// Text() and RecordID() read the slot at the current index, so the walk has to move that index and
// leaves it on the last item. Callers that need a certain slot afterwards must set it again.
QList<Item> Items(clsQue& queue) {
    QList<Item> items;
    for (qint16 i = 0; i < queue.QueCount(); ++i) {
        queue.SetQueIndex(i);
        items << Item{queue.Text(), queue.RecordID()};
    }
    return items;
}

// A file that can't be opened gives the same empty array as an empty file, so compare the result
// with bytes known not to be empty.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Lets a list of items be a test data column. The alias Item matters here: the comma in the bare
// pair type would split the macro's argument in two.
Q_DECLARE_METATYPE(QList<Item>)

class clsQueTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void emptyQueueIsThirtyThreeBytes();
    void roundTrip_data();
    void roundTrip();
    void textsAreUtf8WithWindows1252Fallback();
    void addItemKeepsNinetyNine();
    void fullFilesOfHundredAndHundredOneLoad();
    void damagedFiles_data();
    void damagedFiles();
    void everyTruncationIsBad();
    void fileThatIsNoRegularFileIsBad_data();
    void fileThatIsNoRegularFileIsBad();
    void missingSongFile();
    void merge_data();
    void merge();
    void mergeBeyondTheSlotsIsBad();
    void saveReplacesALongerFileExactly();
    void failedSaveReportsAndKeepsTheOldFile();
    void indexOutsideTheSlotsThrows();
    void withExtension_data();
    void withExtension();

private:
    // One folder serves the whole run, and files stay in it from test to test. Tests therefore use
    // file names of their own, or overwrite what an earlier row left.
    QTemporaryDir m_dir;
    QString m_songFile;
    QString m_otherSongFile;
};

// Loading a queue fails when the song file it names is missing, so both files are made here. They
// stay empty, since these tests need them to exist but put nothing in them.
void clsQueTest::init() {
    m_songFile = m_dir.filePath(QStringLiteral("Songs.mdb"));
    m_otherSongFile = m_dir.filePath(QStringLiteral("Other.mdb"));
    for (const QString& path : {m_songFile, m_otherSongFile}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    clsQue::Instance().Clear();
}

void clsQueTest::emptyQueueIsThirtyThreeBytes() {
    ScriptedPrompter prompter;
    clsQue queue;
    const QString path = m_dir.filePath(QStringLiteral("empty.que"));
    queue.SetFileName(path);
    QVERIFY(queue.Save());
    // 0x17 is 23, the length of the header text. With the empty song file field and the count that
    // makes 4 + 23 + 4 + 2 = 33 bytes.
    const QByteArray expected = QByteArray::fromHex("17000000") + "Canticorama! queue file" +
                                QByteArray::fromHex("00000000") + QByteArray::fromHex("0000");
    QCOMPARE(ReadAll(path), expected);
    QCOMPARE(expected.size(), 33);
    clsQue read;
    read.SetFileName(path);
    QVERIFY(read.Load(false));
    QCOMPARE(read.QueCount(), qint16(0));
    QCOMPARE(read.SongFilename(), QString());
    // Neither saving nor loading an empty queue may put up a box; no answer was prepared for one.
    QVERIFY(prompter.Questions().empty());
}

void clsQueTest::roundTrip_data() {
    QTest::addColumn<bool>("withSongFile");
    QTest::addColumn<QList<Item>>("items");
    QTest::newRow("songs with and without the blank")
        << true << QList<Item>{{"Amazing Grace", " 42"}, {"Be Thou My Vision", "42"}};
    QList<Item> kinds;
    // Kind 10, for example, gives the code "-10/home/u/file10.x", with nothing between number and
    // path, so two-digit kinds must come back whole. 7 is left out because a plain item with a -7
    // code makes a file bad, as damagedFiles_data shows.
    for (int kind : {1, 2, 3, 4, 5, 6, 8, 10, 11})
        kinds << Item{QStringLiteral("file%1.x").arg(kind),
                      QStringLiteral("-%1/home/u/file%1.x").arg(kind)};
    QTest::newRow("every other kind, no song file") << false << kinds;
    QTest::newRow("a three-line verse")
        << true
        << QList<Item>{{"*In the beginning",
                        "In the beginning\r\nGod created\r\nthe heaven and the earth."},
                       {"Song", " 7"}};
    // These characters take two or three bytes each in UTF-8, so a length counted in characters
    // would cut the fields short and throw off all that follows.
    QTest::newRow("texts beyond ASCII")
        << true << QList<Item>{{"Dès le matin – ♪", " 3"}, {"Ωmega", "-4/bilder/ü.jpg"}};
}

void clsQueTest::roundTrip() {
    QFETCH(bool, withSongFile);
    QFETCH(QList<Item>, items);
    ScriptedPrompter prompter;
    clsQue queue;
    // The row carries a flag and not a path because its data function runs before init() has set
    // m_songFile for it.
    Fill(queue, withSongFile ? m_songFile : QString(), items);
    queue.SetFileName(m_dir.filePath(QStringLiteral("round.que")));
    QVERIFY(queue.Save());
    clsQue read;
    read.SetFileName(queue.FileName());
    QVERIFY(read.Load(false));
    QCOMPARE(read.SongFilename(), queue.SongFilename());
    QCOMPARE(Items(read), items);
    // Encoding the loaded queue again must give the saved bytes, which also catches differences
    // that the getters above would not show.
    QCOMPARE(read.Bytes(), ReadAll(queue.FileName()));
}

void clsQueTest::textsAreUtf8WithWindows1252Fallback() {
    clsQue queue;
    queue.SetFileName(QStringLiteral("old.que"));
    // One field in UTF-8, one in the Windows code page: each reads on its own.
    QVERIFY(
        queue.LoadBytes(QueueFile("", {{"Caf\xc3\xa9", "-3C:\\Caf\xe9\x80.doc"}}), false, nullptr));
    // In the record ID, e9 opens a three-byte UTF-8 sequence, but after 80 comes a dot, so the
    // field is not valid UTF-8. Read as Windows-1252 the two bytes are é and €. The text field is
    // valid UTF-8 and must not be dragged into the fallback by its neighbour.
    queue.SetQueIndex(0);
    QCOMPARE(queue.Text(), QStringLiteral("Café"));
    QCOMPARE(queue.RecordID(), QStringLiteral("-3C:\\Café€.doc"));
    // Lengths count bytes.
    Fill(queue, QString(), {{QStringLiteral("é"), QStringLiteral(" 1")}});
    // The é is one character but two bytes, so the field must start with the length 2.
    QVERIFY(queue.Bytes().contains(Field("\xc3\xa9")));
}

// The hundredth AddItem is dropped without an error: the count stays at 99 and slot 98 still holds
// the last item taken. Loading allows more, as the next test shows.
void clsQueTest::addItemKeepsNinetyNine() {
    clsQue queue;
    for (int i = 0; i < 99; ++i)
        queue.AddItem(QString::number(i), QStringLiteral(" %1").arg(i));
    queue.AddItem(QStringLiteral("one too many"), QStringLiteral(" 100"));
    QCOMPARE(queue.QueCount(), qint16(99));
    queue.SetQueIndex(98);
    QCOMPARE(queue.Text(), QStringLiteral("98"));
}

// Files may fill the slots 0 to 100, two more than AddItem will. A loader that went by AddItem's
// limit would lose the last items of such files.
void clsQueTest::fullFilesOfHundredAndHundredOneLoad() {
    for (int n : {100, 101}) {
        QList<std::pair<QByteArray, QByteArray>> items;
        for (int i = 0; i < n; ++i)
            items.append({QByteArray::number(i), " " + QByteArray::number(i)});
        clsQue queue;
        QList<clsQue::Message> messages;
        QVERIFY(queue.LoadBytes(QueueFile("", items), false, &messages));
        QCOMPARE(queue.QueCount(), qint16(n));
        QVERIFY(messages.isEmpty());
    }
}

void clsQueTest::damagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The bound the file passed, named after the words every bad file gets.
    QTest::addColumn<QString>("limit");
    const QByteArray header = Field("Canticorama! queue file");
    QTest::newRow("empty file") << QByteArray() << QString();
    // Length and layout are right and just the letter case differs, so the header must be compared
    // case-sensitively.
    QTest::newRow("header in another case")
        << Field("canticorama! Queue File") + Field("") + Count(0) << QString();
    // This text also has 23 characters, so checking the header's length alone would let it pass.
    QTest::newRow("another text") << Field("Some other file at all!") + Field("") + Count(0)
                                  << QString();
    QTest::newRow("negative header length")
        << Length(-23) + QByteArray("Canticorama! queue file") + Field("") + Count(0) << QString();
    // The stated length is 2,147,483,647 with 40 bytes left. It has to be checked against what
    // remains before it is used to read or to reserve memory.
    QTest::newRow("huge header length") << Length(0x7fffffff) + QByteArray(40, 'x') << QString();
    QTest::newRow("negative path length") << header + Length(-1) + Count(0) << QString();
    QTest::newRow("path longer than the file")
        << header + Length(1000) + QByteArray("abc") << QString();
    // Joined by hand, since QueueFile would take -1 as a request to count the items.
    QTest::newRow("negative count") << header + Field("") + Count(-1) << QString();
    // All 102 items are really there, so the file fails on the limit and not by running out of
    // bytes.
    QTest::newRow("count 102") << QueueFile("", QList<std::pair<QByteArray, QByteArray>>(
                                                    102, {QByteArray("a"), QByteArray(" 1")}))
                               << QStringLiteral(
                                      "A queue list holds at most 101 items; this one has 102.");
    // The message must give the count the file states, with a thousands separator, and not the 102
    // items it holds.
    QTest::newRow("count 32,767")
        << QueueFile(
               "",
               QList<std::pair<QByteArray, QByteArray>>(102, {QByteArray("a"), QByteArray(" 1")}),
               32767)
        << QStringLiteral("A queue list holds at most 101 items; this one has 32,767.");
    // The file states two items and ends after the first, so reading the second runs past the end.
    QTest::newRow("count beyond the items") << QueueFile("", {{"a", " 1"}}, 2) << QString();
    QTest::newRow("negative text length")
        << header + Field("") + Count(1) + Length(-5) + Field(" 1") << QString();
    QTest::newRow("huge code length")
        << header + Field("") + Count(1) + Field("a") + Length(0x40000000) << QString();
    QTest::newRow("verse slot code on a plain item")
        << QueueFile("", {{"Psalm 23", "-7 0"}}) << QString();
    // 52 items are far below the 101 slots, so the separate limit on verse items is what this row
    // meets. The leading asterisk in the text marks an item as a verse.
    QList<std::pair<QByteArray, QByteArray>> verses(52, {QByteArray("*verse"), QByteArray("text")});
    QTest::newRow("52 verse items")
        << QueueFile("", verses)
        << QStringLiteral("A queue list holds at most 51 Bible verse items; this one has 52.");
}

// A bad file must give exactly one message, which names the file without its folder. LoadBytes
// works on the bytes it is given, so /data/Bad.que need not exist. Where a limit was passed, its
// sentence follows on a line of its own.
void clsQueTest::damagedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, limit);
    clsQue queue;
    queue.SetFileName(QStringLiteral("/data/Bad.que"));
    QList<clsQue::Message> messages;
    QVERIFY(!queue.LoadBytes(bytes, false, &messages));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Bad queue file!"));
    QCOMPARE(messages[0].text, QStringLiteral("Bad.que is not a valid Canticorama queue file.") +
                                   (limit.isEmpty() ? QString() : "\r\n" + limit));
}

void clsQueTest::fileThatIsNoRegularFileIsBad_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    // The kind picks the branch that makes the file and is also its base name, so the message
    // expected for this row begins with "zero.que".
    QTest::newRow("a link to /dev/zero") << "zero"
                                         << "It is a device, not a file.";
    QTest::newRow("a FIFO no program writes to") << "FIFO"
                                                 << "It is a FIFO (named pipe), not a file.";
    QTest::newRow("a folder") << "folder"
                              << "It is a folder, not a file.";
    QTest::newRow("larger than any queue file")
        << "large"
        << QStringLiteral("It holds %1 bytes; a file of this kind holds at most %2.")
               .arg(QLocale(QLocale::English).toString(clsQue::MaxFileBytes + 1),
                    QLocale(QLocale::English).toString(clsQue::MaxFileBytes));
}

// What a command line or the running copy's hand-over names is read only when
// it is a regular file of a queue file's size: anything else is a bad queue
// file at once, neither a read without end nor a wait for a writer, and the
// box says why.
void clsQueTest::fileThatIsNoRegularFileIsBad() {
    QFETCH(QString, kind);
    QFETCH(QString, why);
    const QString path = m_dir.filePath(kind + QStringLiteral(".que"));
    if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("FIFO")) {
        // Opening a FIFO to read normally blocks until a writer comes. If Load opened the path
        // before looking at its type, this row would hang instead of failing.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        // A good queue file, then zeros.
        clsQue good;
        // Starting from a file that would load leaves its size as the one thing wrong with it.
        good.SetFileName(path);
        good.SetSongFilename(m_songFile);
        good.AddItem(QStringLiteral("Song"), QStringLiteral(" 1"));
        QVERIFY(good.Save());
        // Growing the file fills it with zeros up to one byte over the limit, the smallest size
        // that must be refused.
        QVERIFY(QFile::resize(path, clsQue::MaxFileBytes + 1));
    }
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    clsQue queue;
    queue.SetFileName(path);
    QVERIFY(!queue.Load(false));
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Bad queue file!")});
    QCOMPARE(prompter.Questions().front().text,
             kind + QStringLiteral(".que is not a valid Canticorama queue file.\r\n") + why);
    QCOMPARE(queue.QueCount(), qint16(0));
}

// The whole file has 143 bytes, so each cut from 0 to 142 is tried. The cut at 33 is the sly one:
// it has the size of an empty queue file, but its count says 3.
void clsQueTest::everyTruncationIsBad() {
    const QByteArray whole =
        QueueFile("", {{"Amazing Grace", " 42"},
                       {"*Psalm 23", "The Lord is my shepherd\r\nI shall not want"},
                       {"a.wav", "-10/clips/a.wav"}});
    clsQue queue;
    queue.SetFileName(QStringLiteral("t.que"));
    for (qsizetype end = 0; end < whole.size(); ++end) {
        QList<clsQue::Message> messages;
        QVERIFY2(!queue.LoadBytes(whole.left(end), false, &messages),
                 qPrintable(QString::number(end)));
        QCOMPARE(messages.size(), 1);
        // A failed load may keep items it had already read. The same queue takes every cut, so a
        // load that didn't start afresh would pile items up past 3.
        QVERIFY(queue.QueCount() <= 3);
    }
    // The whole file must still load after all those failures, which shows that the cuts were the
    // reason and that a failed load leaves the queue usable.
    QVERIFY(queue.LoadBytes(whole, false, nullptr));
    QCOMPARE(queue.QueCount(), qint16(3));
}

// The queue file itself is well formed, so the box must speak of the song file and not of a bad
// queue file. Both names appear in it without their folders.
void clsQueTest::missingSongFile() {
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    clsQue queue;
    const QString path = m_dir.filePath(QStringLiteral("Sunday.que"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QueueFile("/nowhere/Gone.mdb", {{"Song", " 1"}}));
    f.close();
    queue.SetFileName(path);
    QVERIFY(!queue.Load(false));
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Missing song file!")});
    QCOMPARE(
        prompter.Questions()[0].text,
        QStringLiteral("Queue file: Sunday.que's associated song file: Gone.mdb can't be found."));
}

void clsQueTest::merge_data() {
    QTest::addColumn<QString>("earlierSongFile");
    QTest::addColumn<QString>("mergedSongFile");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("songFileAfter");
    QTest::addColumn<QString>("message");
    // These words stand for paths that merge() looks up, since a data function runs before init()
    // sets them for its rows.
    const QString songs = QStringLiteral("SONGS");
    const QString other = QStringLiteral("OTHER");
    QTest::newRow("same song file") << songs << songs << true << songs << QString();
    // When one side names no song file, the merge goes through and the name of the other side is
    // kept, whichever side that is. Two different names are refused.
    QTest::newRow("merged file names none") << songs << QString() << true << songs << QString();
    QTest::newRow("model names none") << QString() << songs << true << songs << QString();
    QTest::newRow("another song file") << songs << other << false << songs << "Can't merge";
    QTest::newRow("differs only in case") << songs << "CASE" << false << songs << "Can't merge";
}

void clsQueTest::merge() {
    QFETCH(QString, earlierSongFile);
    QFETCH(QString, mergedSongFile);
    QFETCH(bool, result);
    QFETCH(QString, songFileAfter);
    QFETCH(QString, message);
    const auto path = [this](const QString& which) -> QString {
        if (which == QLatin1String("SONGS"))
            return m_songFile;
        if (which == QLatin1String("OTHER"))
            return m_otherSongFile;
        if (which == QLatin1String("CASE")) {
            // The same name in other letters, made to exist.
            const QString upper = m_dir.filePath(QStringLiteral("SONGS.mdb"));
            // Were this file missing, the load could fail for that reason and the row would say
            // nothing about letter case.
            QFile f(upper);
            f.open(QIODevice::WriteOnly);
            return upper;
        }
        return QString();
    };
    clsQue queue;
    Fill(queue, path(earlierSongFile), {{"First", " 1"}, {"*Verse", "Verse text"}});
    queue.SetFileName(QStringLiteral("/data/Earlier.que"));
    queue.SetFileName(QStringLiteral("/data/Merged.que"));
    QList<clsQue::Message> messages;
    const bool loaded = queue.LoadBytes(
        QueueFile(path(mergedSongFile).toUtf8(), {{"Second", " 2"}, {"c.jpg", "-4/c.jpg"}}), true,
        &messages);
    QCOMPARE(loaded, result);
    // After a refused merge the queue must still name its own song file, not the one it turned
    // down.
    QCOMPARE(queue.SongFilename(), path(songFileAfter));
    if (message.isEmpty()) {
        QVERIFY(messages.isEmpty());
        QCOMPARE(queue.FileName(), QStringLiteral("/data/Merged.que"));
        // Merged items come after those already there, in file order. The parentheses around the
        // list are needed because braces don't keep commas from splitting a macro's arguments.
        QCOMPARE(Items(queue), (QList<Item>{{"First", " 1"},
                                            {"*Verse", "Verse text"},
                                            {"Second", " 2"},
                                            {"c.jpg", "-4/c.jpg"}}));
    } else {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].title, message);
    }
}

// Three items are few for a file, but 99 + 3 = 102 is one more than the slots, so the limit must
// hold for the total. The first two fill slots 99 and 100 and stay there after the failure, hence
// the count of 101.
void clsQueTest::mergeBeyondTheSlotsIsBad() {
    clsQue queue;
    for (int i = 0; i < 99; ++i)
        queue.AddItem(QString::number(i), QStringLiteral(" 1"));
    QList<clsQue::Message> messages;
    QVERIFY(
        !queue.LoadBytes(QueueFile("", {{"a", " 1"}, {"b", " 2"}, {"c", " 3"}}), true, &messages));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Bad queue file!"));
    QCOMPARE(queue.QueCount(), qint16(101));
}

void clsQueTest::saveReplacesALongerFileExactly() {
    ScriptedPrompter prompter;
    const QString path = m_dir.filePath(QStringLiteral("long.que"));
    {
        // The inner block closes the file, and so writes it out, before Save replaces it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'x'));
    }
    clsQue queue;
    Fill(queue, QString(), {{"Song", " 1"}});
    queue.SetFileName(path);
    QVERIFY(queue.Save());
    // The new file has 33 + 8 + 6 = 47 bytes. Writing over the old one without cutting it would
    // leave a tail of x bytes behind.
    QCOMPARE(ReadAll(path), queue.Bytes());
}

void clsQueTest::failedSaveReportsAndKeepsTheOldFile() {
    ScriptedPrompter prompter;
    prompter.AnswerMsgBox(vbOK);
    // The queue file's place is taken by a folder: nothing can replace it.
    const QString path = m_dir.filePath(QStringLiteral("taken.que"));
    // The folder is given a child so that it isn't empty: a rename can't take its place, and the
    // check at the end can tell that its content survived.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    clsQue queue;
    Fill(queue, QString(), {{"Song", " 1"}});
    queue.SetFileName(path);
    QVERIFY(!queue.Save());
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Save error!")});
    QCOMPARE(prompter.Questions()[0].text,
             QStringLiteral("An error occurred trying to save queue list taken.que. Make sure "
                            "disk is not full or write protected and try again."));
    QVERIFY(QFileInfo(path + QStringLiteral("/inside")).isDir());
}

// Setting a bad index does not throw; the next read or write through it does. -1 and 101 lie just
// outside the slots at either end.
void clsQueTest::indexOutsideTheSlotsThrows() {
    clsQue queue;
    for (qint16 index : {qint16(-1), qint16(101)}) {
        queue.SetQueIndex(index);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, queue.Text());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, queue.SetRecordID(QStringLiteral(" 1")));
    }
    // The last slot can be read even in an empty queue and gives an empty text, so the bound is
    // the number of slots and not QueCount().
    queue.SetQueIndex(100);
    QCOMPARE(queue.Text(), QString());
}

// The extension is added when the file name itself has none; one already there is kept, whatever
// it is. A dot in a folder's name doesn't count, and an empty choice must stay empty and not turn
// into ".que".
void clsQueTest::withExtension_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    QTest::newRow("none") << "/home/a/Sunday"
                          << "/home/a/Sunday.que";
    QTest::newRow("its own") << "/home/a/Sunday.que"
                             << "/home/a/Sunday.que";
    QTest::newRow("another") << "/home/a/Sunday.txt"
                             << "/home/a/Sunday.txt";
    QTest::newRow("a dot in the folder") << "/home/a.b/Sunday"
                                         << "/home/a.b/Sunday.que";
    QTest::newRow("cancelled") << ""
                               << "";
}

void clsQueTest::withExtension() {
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    QCOMPARE(clsQue::WithExtension(chosen), saved);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(clsQueTest)
#include "tst_clsque.moc"
