/*
 * Checks the text of the real message box shown before a queued file is launched, and that
 * clicking No comes back as vbNo. Each data row gives a path length, the bytes of a file and the
 * warning expected for them, and the test writes a file to match. MsgBox blocks until it is
 * answered, so a timer started beforehand reads the box from inside its event loop and clicks No;
 * the collected text is checked afterwards.
 */
#include "core/QueuedFileLaunch.h"
#include "platform/Prompter.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The question before a launch, in the real box: whatever the length of the
// path, the box shows the file's name and what it would do, and the end of
// the path, before anything else.
class LaunchQuestionTest : public QObject {
    Q_OBJECT
private slots:
    void nameAndWarningShown_data();
    void nameAndWarningShown();
};

// The file name is the same in each row, and the first two rows share a length too, so their
// different warnings can only come from the bytes.
void LaunchQuestionTest::nameAndWarningShown_data() {
    QTest::addColumn<int>("pathLength");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warning");
    QTest::newRow("script, 400 characters")
        << 400 << QByteArray("#!/bin/sh\n") << QStringLiteral("is a program or script");
    // The explicit length keeps the zero byte in the array.
    QTest::newRow("Windows program, 400 characters")
        << 400 << QByteArray("MZ\x90\0", 4)
        << QStringLiteral("is not a picture, video, sound, slide show, PDF or text file");
    QTest::newRow("script, 4,000 characters")
        << 4000 << QByteArray("#!/bin/sh\n") << QStringLiteral("is a program or script");
}

void LaunchQuestionTest::nameAndWarningShown() {
    QFETCH(int, pathLength);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    // Folders of 200 characters each, down to the length asked for.
    QString path = dir.path();
    const QString name = QStringLiteral("zz-evil.sh");
    // Room leaves out two slashes, one before the folder and one before the name. From a
    // 20-character start to 400: room 368 gives a folder of 200 and a path of 221, then room 167
    // gives 389, and slash and name (11) make 400.
    while (path.size() + 1 + name.size() < pathLength) {
        const qsizetype room = pathLength - path.size() - 2 - name.size();
        path += QLatin1Char('/') + QString(std::min<qsizetype>(room, 200), QLatin1Char('d'));
    }
    QVERIFY(QDir().mkpath(path));
    path += QLatin1Char('/') + name;
    QCOMPARE(path.size(), pathLength);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    QString shown;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Box not up yet: the timer keeps running and looks again 20 ms later.
        if (!box || !box->isVisible())
            return;
        poll.stop();
        for (const QLabel* label : box->findChildren<const QLabel*>())
            if (label->isVisible())
                shown += label->text();
        box->button(QMessageBox::No)->click();
    });
    poll.start();
    Prompter real;
    const QueuedFileLaunch::Kind kind = QueuedFileLaunch::KindOf(path);
    QCOMPARE(real.MsgBox(QueuedFileLaunch::ConfirmText(path), vbYesNo | vbExclamation,
                         QueuedFileLaunch::ConfirmTitle(kind)),
             int(vbNo));
    QVERIFY2(shown.startsWith(name + QLatin1Char(' ') + warning), qPrintable(shown.left(200)));
    // The middle of the path left out, its end kept.
    QVERIFY(shown.contains(QStringLiteral("/") + name + QStringLiteral("\r\n")) ||
            shown.contains(QStringLiteral("/") + name + QStringLiteral("\n")));
    QVERIFY(shown.contains(dir.path().left(10)));
    QVERIFY(shown.contains(QStringLiteral("came from.")));
}

QTEST_MAIN(LaunchQuestionTest)
#include "tst_launchquestion.moc"
