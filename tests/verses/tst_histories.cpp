// The two history files the verse and message windows keep: the
// spontaneous text history and the message history, read, updated and
// written back.
#include "platform/LongLines.h"
#include "tests/support/TestHome.h"
#include "verses/MessageHistory.h"
#include "verses/SpontTextHistory.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using Entries = QList<QStringList>;

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Ten one-line entries "t0" to "t9".
Entries TenTexts() {
    Entries entries;
    for (int i = 0; i < 10; ++i)
        entries << QStringList{QStringLiteral("t%1").arg(i)};
    return entries;
}

QStringList TenMessages() {
    QStringList messages;
    for (int i = 0; i < 10; ++i)
        messages << QStringLiteral("m%1").arg(i);
    return messages;
}

} // namespace

Q_DECLARE_METATYPE(Entries)

class TestHistories : public QObject {
    Q_OBJECT

private slots:
    // ------------------------------------------------ spontaneous text

    void SpontUpdate_data() {
        QTest::addColumn<Entries>("old");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Entries>("expected");
        const Entries ten = TenTexts();
        const Entries empty9(9, QStringList());

        QTest::newRow("no file: the text and nine empty slots")
            << Entries() << QStringLiteral("a\r\nb") << (Entries{{"a", "b"}} + empty9);
        QTest::newRow("a repeat moves to the top")
            << ten << QStringLiteral("t4") << Entries{{"t4"}, {"t0"}, {"t1"}, {"t2"}, {"t3"},
                                                      {"t5"}, {"t6"}, {"t7"}, {"t8"}, {"t9"}};
        QTest::newRow("a new text pushes the oldest off")
            << ten << QStringLiteral("new") << Entries{{"new"}, {"t0"}, {"t1"}, {"t2"}, {"t3"},
                                                       {"t4"},  {"t5"}, {"t6"}, {"t7"}, {"t8"}};
        QTest::newRow("letter case keeps both")
            << ten << QStringLiteral("T0") << Entries{{"T0"}, {"t0"}, {"t1"}, {"t2"}, {"t3"},
                                                      {"t4"}, {"t5"}, {"t6"}, {"t7"}, {"t8"}};
        QTest::newRow("a text of more lines is no repeat of its first line")
            << Entries{{"a"}} << QStringLiteral("a\r\nb")
            << (Entries{{"a", "b"}, {"a"}} + Entries(8, QStringList()));
        QTest::newRow("a text ending with a line break keeps its empty last line")
            << Entries() << QStringLiteral("a\r\n") << (Entries{{"a", ""}} + empty9);
        QTest::newRow("an empty text drops the empty slots")
            << Entries{{"x"}, {}, {"y"}} << QString() << Entries{{}, {"x"}, {"y"}};
        QTest::newRow("commas and quotes stay in the line")
            << Entries() << QStringLiteral("\"Holy, holy\", he said\r\n  ,")
            << (Entries{{"\"Holy, holy\", he said", "  ,"}} + empty9);
    }
    void SpontUpdate() {
        QFETCH(Entries, old);
        QFETCH(QString, text);
        QFETCH(Entries, expected);
        TestHome home(false);
        const QString path = SpontTextHistory::FileName();
        if (!old.isEmpty())
            Put(path, SpontTextHistory::Compose(old));
        const QDir folder(QFileInfo(path).path());
        QStringList before = folder.entryList(QDir::Files);
        before.removeAll(QStringLiteral("SpontText.dat"));
        QVERIFY(SpontTextHistory::Update(path, text));
        QCOMPARE(SpontTextHistory::Read(path), expected);
        // No scratch file is left beside it.
        QStringList after = folder.entryList(QDir::Files);
        QVERIFY(after.removeAll(QStringLiteral("SpontText.dat")) == 1);
        QCOMPARE(after, before);
    }

    void SpontFileLayout() {
        QCOMPARE(SpontTextHistory::Compose({{"a", ""}, {}, {"b"}}),
                 QByteArray(" 2\r\na\r\n\r\n 0\r\n 1\r\nb\r\n"));
    }

    void SpontParse_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Entries>("expected");
        QTest::newRow("whole lines with commas and leading blanks")
            << QByteArray(" 2\r\n  a, b\r\n\"c\"\r\n 0\r\n") << Entries{{"  a, b", "\"c\""}, {}};
        QTest::newRow("a count that is not a number counts 0")
            << QByteArray("x\r\n 1\r\ny\r\n") << Entries{{}, {"y"}};
        QTest::newRow("a negative count counts 0")
            << QByteArray("-3\r\n 1\r\ny\r\n") << Entries{{}, {"y"}};
        QTest::newRow("a count past the end stops the reading")
            << QByteArray(" 1\r\na\r\n 99999999999999999999\r\nb\r\n") << Entries{{"a"}};
        QTest::newRow("line ends of any kind") << QByteArray(" 2\na\rb\r\n") << Entries{{"a", "b"}};
        QTest::newRow("no more than ten entries")
            << QByteArray(" 0\r\n").repeated(12) << Entries(10, QStringList());
        QTest::newRow("Windows-1252 bytes")
            << QByteArray(" 1\r\nCaf\xe9\r\n") << Entries{{QStringLiteral("Caf\u00e9")}};
        QTest::newRow("empty file") << QByteArray() << Entries();
        // An entry is read as far as a box shows; the next entry still follows.
        const auto lines = [](qsizetype n) {
            return QByteArray(" ") + QByteArray::number(n) + "\r\n" +
                   QByteArray("x\r\n").repeated(n) + " 1\r\nnext\r\n";
        };
        QTest::newRow("an entry at the line bound")
            << lines(ShownLineCount) << Entries{QStringList(ShownLineCount, "x"), {"next"}};
        QTest::newRow("an entry one line past")
            << lines(ShownLineCount + 1) << Entries{QStringList(ShownLineCount, "x"), {"next"}};
        QTest::newRow("an entry of a million lines")
            << lines(1000000) << Entries{QStringList(ShownLineCount, "x"), {"next"}};
    }
    void SpontParse() {
        QFETCH(QByteArray, bytes);
        QFETCH(Entries, expected);
        QCOMPARE(SpontTextHistory::Parse(bytes), expected);
    }

    // A file whose counts lie still updates into ten entries: the slots it
    // could not fill count as empty ones.
    void SpontUpdateOverLyingCounts() {
        TestHome home(false);
        const QString path = SpontTextHistory::FileName();
        Put(path, QByteArray(" 1\r\nkept\r\n 500\r\nlost\r\n"));
        QVERIFY(SpontTextHistory::Update(path, QStringLiteral("new")));
        QCOMPARE(SpontTextHistory::Read(path),
                 (Entries{{"new"}, {"kept"}} + Entries(8, QStringList())));
    }

    void SpontShownTexts() {
        QCOMPARE(SpontTextHistory::ListText({"a", "b", ""}), QStringLiteral("a b  "));
        QCOMPARE(SpontTextHistory::ListText({}), QString());
        QCOMPARE(SpontTextHistory::BoxText({"a", "b", ""}), QStringLiteral("a\r\nb\r\n"));
    }

    // A failed write leaves the old file byte for byte.
    void SpontFailedWriteKeepsTheFile() {
        TestHome home(false);
        const QString folder = home.Path() + QStringLiteral("/locked");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/SpontText.dat");
        const QByteArray before = SpontTextHistory::Compose(TenTexts());
        Put(path, before);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        QString error;
        const bool written = SpontTextHistory::Update(path, QStringLiteral("new"), &error);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (written)
            QSKIP("the folder stays writable (running as root)");
        QVERIFY(!error.isEmpty());
        QCOMPARE(Bytes(path), before);
    }

    // ------------------------------------------------ messages

    void MessageUpdate_data() {
        QTest::addColumn<QStringList>("old");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("expected");
        const QStringList ten = TenMessages();
        QTest::newRow("no file: the message is kept")
            << QStringList() << false << QStringLiteral("Hello") << QStringList{"Hello"};
        QTest::newRow("an empty file grows by one")
            << QStringList() << true << QStringLiteral("Hello") << QStringList{"Hello"};
        QTest::newRow("a short history grows by one")
            << QStringList{"a", "b"} << true << QStringLiteral("c") << QStringList{"c", "a", "b"};
        QTest::newRow("a repeat moves to the top, ten lines stay")
            << ten << true << QStringLiteral("m3")
            << QStringList{"m3", "m0", "m1", "m2", "m4", "m5", "m6", "m7", "m8", "m9"};
        QTest::newRow("a repeat in the tenth line drops it, no empty line")
            << ten << true << QStringLiteral("m9")
            << QStringList{"m9", "m0", "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8"};
        QTest::newRow("a new message pushes the oldest off")
            << ten << true << QStringLiteral("new")
            << QStringList{"new", "m0", "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8"};
        QTest::newRow("letter case keeps both")
            << QStringList{"hello"} << true << QStringLiteral("Hello")
            << QStringList{"Hello", "hello"};
        QTest::newRow("a comma stays in the message")
            << QStringList{"Tea, coffee"} << true << QStringLiteral("Cars, please move")
            << QStringList{"Cars, please move", "Tea, coffee"};
    }
    void MessageUpdate() {
        QFETCH(QStringList, old);
        QFETCH(bool, fileExists);
        QFETCH(QString, message);
        QFETCH(QStringList, expected);
        TestHome home(false);
        const QString path = MessageHistory::FileName();
        if (fileExists)
            Put(path, MessageHistory::Compose(old));
        QVERIFY(MessageHistory::Update(path, message));
        QCOMPARE(MessageHistory::Read(path), expected);
        QCOMPARE(Bytes(path), MessageHistory::Compose(expected));
    }

    void MessageParse_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("whole lines with commas, quotes and blanks")
            << QByteArray("\"a\", b\r\n  c\r\n") << QStringList{"\"a\", b", "  c"};
        QTest::newRow("empty lines are entries")
            << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("no line end after the last") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("ten at most") << QByteArray("x\r\n").repeated(12) << QStringList(10, "x");
        QTest::newRow("empty file") << QByteArray() << QStringList();
    }
    void MessageParse() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QCOMPARE(MessageHistory::Parse(bytes), expected);
    }
};

QTEST_GUILESS_MAIN(TestHistories)
#include "tst_histories.moc"
