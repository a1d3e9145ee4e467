#include "platform/JetReaderProcess.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The limits hold whatever the reader does: each row stands for a way
// libmdb was seen to misbehave on a damaged file, played by a shell or perl.
class JetReaderProcessTest : public QObject {
    Q_OBJECT
private slots:
    void replyOfAReaderThatEndsWell();
    void readerStoppedOrRefused_data();
    void readerStoppedOrRefused();
    void readerBesideTheProgram();
};

void JetReaderProcessTest::replyOfAReaderThatEndsWell() {
    const std::optional<QByteArray> reply = JetReaderProcess::Run(
        "/bin/sh", {"-c", "printf 'CJR1'; printf 'noise' >&2"}, JetReaderProcess::Limits());
    QCOMPARE(reply, QByteArray("CJR1"));
}

void JetReaderProcessTest::readerStoppedOrRefused_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("loops") << "/bin/sh" << QStringList{"-c", "while :; do :; done"};
    QTest::newRow("waits") << "/bin/sh" << QStringList{"-c", "exec sleep 600"};
    QTest::newRow("floods its error output")
        << "/bin/sh" << QStringList{"-c", "exec yes 'sequence error!' >&2"};
    QTest::newRow("writes without end") << "/usr/bin/yes" << QStringList();
    // Touches every page it takes, as libmdb does with what it allocates.
    QTest::newRow("takes memory without end")
        << "/usr/bin/perl" << QStringList{"-e", "my @a; push @a, 'x' x 1048576 while 1"};
    QTest::newRow("crashes") << "/bin/sh" << QStringList{"-c", "printf 'CJR1'; kill -SEGV $$"};
    QTest::newRow("fails") << "/bin/sh" << QStringList{"-c", "printf 'CJR1'; exit 1"};
    QTest::newRow("missing") << "/nowhere/canticorama-jetread" << QStringList();
}

void JetReaderProcessTest::readerStoppedOrRefused() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    JetReaderProcess::Limits limits;
    limits.milliseconds = 3000;
    limits.bytes = 64 * 1024 * 1024;
    QVERIFY(!JetReaderProcess::Run(program, arguments, limits));
}

void JetReaderProcessTest::readerBesideTheProgram() {
    const QFileInfo reader(JetReaderProcess::Program());
    QCOMPARE(reader.absolutePath(), QCoreApplication::applicationDirPath());
    QCOMPARE(reader.fileName(), QStringLiteral("canticorama-jetread"));
    QVERIFY(reader.isExecutable());
}

QTEST_GUILESS_MAIN(JetReaderProcessTest)
#include "tst_jetreaderprocess.moc"
