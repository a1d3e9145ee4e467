#include "core/MacroFile.h"

#include <QTemporaryDir>
#include <QTest>

class TestMacroFile : public QObject {
    Q_OBJECT
private slots:
    void writesPairsUpToTheSlotAfterTheCount_data();
    void writesPairsUpToTheSlotAfterTheCount();
    void writesAtMostTwoHundredPairs();
    void eventsWithCommasOrQuotesComeBackWhole_data();
    void eventsWithCommasOrQuotesComeBackWhole();
    void readsPlayableEntries_data();
    void readsPlayableEntries();
    void refusesFilesWithoutEntriesOrTooMany_data();
    void refusesFilesWithoutEntriesOrTooMany();
    void saveAndReadReportFailures();
};

void TestMacroFile::writesPairsUpToTheSlotAfterTheCount_data() {
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<qint32>>("delays");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("bytes");
    // Three part clicks and the closing "Pause": the fifth pair is a slot
    // the buffer never filled.
    QTest::newRow("three parts") << QStringList{"Verse 1", "Chorus 1", "Verse 2", "Pause"}
                                 << QList<qint32>{1234, 5000, 250, 7} << 4
                                 << QByteArray("Verse 1\r\n 1234 \r\nChorus 1\r\n 5000 \r\n"
                                               "Verse 2\r\n 250 \r\nPause\r\n 7 \r\n\r\n 0 \r\n");
    // A later, shorter recording leaves the older entries above its count:
    // the slot after "Pause" holds what an earlier recording put there.
    QTest::newRow("older slot") << QStringList{"Verse 1", "Pause", "Chorus 9", "Verse 3"}
                                << QList<qint32>{10, 20, 30, 40} << 2
                                << QByteArray("Verse 1\r\n 10 \r\nPause\r\n 20 \r\n"
                                              "Chorus 9\r\n 30 \r\n");
    QTest::newRow("negative delay")
        << QStringList{"Pause"} << QList<qint32>{-5} << 0 << QByteArray("Pause\r\n-5 \r\n");
}

void TestMacroFile::writesPairsUpToTheSlotAfterTheCount() {
    QFETCH(QStringList, events);
    QFETCH(QList<qint32>, delays);
    QFETCH(int, count);
    QFETCH(QByteArray, bytes);
    QCOMPARE(MacroFile::Bytes(events, delays, count), bytes);
}

void TestMacroFile::writesAtMostTwoHundredPairs() {
    QStringList events;
    QList<qint32> delays;
    for (int i = 0; i < MacroFile::Slots; ++i) {
        events << QStringLiteral("Verse %1").arg(i);
        delays << i;
    }
    const QByteArray bytes = MacroFile::Bytes(events, delays, MacroFile::Slots - 1);
    QCOMPARE(bytes.count("\r\n"), 2 * 200);
    QVERIFY(bytes.endsWith("Verse 199\r\n 199 \r\n"));
    // Read back, the last pair is dropped: 199 entries play.
    const auto read = MacroFile::Parse(bytes, nullptr);
    QVERIFY(read);
    QCOMPARE(read->Events.size(), 199);
    QCOMPARE(read->Events.last(), QStringLiteral("Verse 198"));
}

void TestMacroFile::eventsWithCommasOrQuotesComeBackWhole_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("message") << "Message 10 Hello* world" << QByteArray("Message 10 Hello* world");
    QTest::newRow("play order") << "Play order  3" << QByteArray("Play order  3");
    QTest::newRow("launch") << "Launch other projector  /home/a/run.sh"
                            << QByteArray("Launch other projector  /home/a/run.sh");
    QTest::newRow("bible") << "Bible verse projectIn the beginning@&God"
                           << QByteArray("Bible verse projectIn the beginning@&God");
    QTest::newRow("comma in a path")
        << "Sound /music/a, b.wav" << QByteArray("\"Sound /music/a, b.wav\"");
    QTest::newRow("own quotes") << "\"quoted\"" << QByteArray("\"\"quoted\"\"");
    // Read from a hand-edited file's quoted line: unquoted, the blank would
    // be dropped and the event would play differently.
    QTest::newRow("leading blank") << " Verse 1" << QByteArray("\" Verse 1\"");
    QTest::newRow("leading tab") << "\tPause" << QByteArray("\"\tPause\"");
    QTest::newRow("blank, then own quotes") << " \" ouq\u00e6ed\""
                                            << QByteArray("\" \" ouq\xc3\xa6"
                                                          "ed\"\"");
    QTest::newRow("byte order mark")
        << QChar(0xFEFF) + QStringLiteral("Verse 1") << QByteArray("\"\xef\xbb\xbfVerse 1\"");
}

void TestMacroFile::eventsWithCommasOrQuotesComeBackWhole() {
    QFETCH(QString, event);
    QFETCH(QByteArray, line);
    const QByteArray bytes = MacroFile::Bytes({event, QStringLiteral("Pause")}, {3, 4}, 2);
    QVERIFY2(bytes.startsWith(line + "\r\n 3 \r\n"), bytes.constData());
    const auto read = MacroFile::Parse(bytes, nullptr);
    QVERIFY(read);
    QCOMPARE(read->Events, (QStringList{event, QStringLiteral("Pause")}));
    QCOMPARE(read->Delays, (QList<qint32>{3, 4}));
}

void TestMacroFile::readsPlayableEntries_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<qint32>>("delays");
    QTest::newRow("recorder's file")
        << QByteArray("Verse 1\r\n 100 \r\nPause\r\n 20 \r\n\r\n 0 \r\n")
        << QStringList{"Verse 1", "Pause"} << QList<qint32>{100, 20};
    QTest::newRow("line feeds only") << QByteArray("Verse 1\n 100\nPause\n 20\nx\n 0\n")
                                     << QStringList{"Verse 1", "Pause"} << QList<qint32>{100, 20};
    // A last pair without its number still counts (and is dropped).
    QTest::newRow("last number missing") << QByteArray("Chorus 1\r\n 5 \r\nPause\r\n")
                                         << QStringList{"Chorus 1"} << QList<qint32>{5};
    QTest::newRow("delay not a number") << QByteArray("Verse 1\r\nsoon\r\nPause\r\n 1 \r\n")
                                        << QStringList{"Verse 1"} << QList<qint32>{0};
    QTest::newRow("delay too large") << QByteArray("Verse 1\r\n 99999999999 \r\nx\r\n 1 \r\n")
                                     << QStringList{"Verse 1"} << QList<qint32>{0};
    QTest::newRow("one empty line plays nothing")
        << QByteArray("\r\n") << QStringList{} << QList<qint32>{};
    QTest::newRow("one pair plays nothing")
        << QByteArray("Pause\r\n 1 \r\n") << QStringList{} << QList<qint32>{};
}

void TestMacroFile::readsPlayableEntries() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, events);
    QFETCH(QList<qint32>, delays);
    QString problem;
    const auto read = MacroFile::Parse(bytes, &problem);
    QVERIFY2(read, qPrintable(problem));
    QCOMPARE(read->Events, events);
    QCOMPARE(read->Delays, delays);
}

void TestMacroFile::refusesFilesWithoutEntriesOrTooMany_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QByteArray many;
    for (int i = 0; i < MacroFile::Slots + 1; ++i)
        many += "Verse 1\r\n 1 \r\n";
    QTest::newRow("202 pairs") << many;
}

void TestMacroFile::refusesFilesWithoutEntriesOrTooMany() {
    QFETCH(QByteArray, bytes);
    QString problem;
    QVERIFY(!MacroFile::Parse(bytes, &problem));
    QVERIFY(!problem.isEmpty());
}

void TestMacroFile::saveAndReadReportFailures() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.mro"));
    QVERIFY(MacroFile::Save(path, {QStringLiteral("Pause")}, {1}, 0, nullptr));
    QString error;
    QVERIFY(!MacroFile::Save(dir.filePath(QStringLiteral("missing/b.mro")), {}, {}, 0, &error));
    QVERIFY(!error.isEmpty());
    const auto read = MacroFile::Read(path, nullptr);
    QVERIFY(read);
    QString problem;
    QVERIFY(!MacroFile::Read(dir.filePath(QStringLiteral("none.mro")), &problem));
    QVERIFY(!problem.isEmpty());
}

QTEST_GUILESS_MAIN(TestMacroFile)
#include "tst_macrofile.moc"
