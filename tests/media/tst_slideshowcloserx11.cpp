#include "media/OtherWindows.h"
#include "media/SlideShowCloser.h"
#include "platform/Pacer.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Waits.h"
#include "tests/support/XvfbServer.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The closer on a real X server, without a window manager: a slide show's
// window (an X client titled as LibreOffice titles a running show) gets the
// close request and its program ends.
class SlideShowCloserX11Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(m_server.Start(), qPrintable(m_server.ErrorString()));
        m_oldDisplay = qgetenv("DISPLAY");
        qputenv("DISPLAY", m_server.Display().toUtf8());
    }
    void cleanupTestCase() { qputenv("DISPLAY", m_oldDisplay); }

    void slideShowWindowIsAskedToClose() {
        QProcess show;
        show.setProcessEnvironment(m_server.ProgramEnvironment(m_dir.path()));
        show.start(QStringLiteral("xmessage"),
                   {QStringLiteral("-title"), QStringLiteral("Presenting: Sunday"),
                    QStringLiteral("slide one")});
        QVERIFY(show.waitForStarted(EventTimeoutMs));
        QVERIFY(!m_server.WaitForWindow(QStringLiteral("^Presenting: Sunday$"), EventTimeoutMs)
                     .isEmpty());
        // The program takes close requests once it has said so on its window.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_server
                .Run(QStringLiteral("xprop"),
                     {QStringLiteral("-name"), QStringLiteral("Presenting: Sunday"),
                      QStringLiteral("WM_PROTOCOLS")})
                .contains(QStringLiteral("WM_DELETE_WINDOW")),
            EventTimeoutMs);
        OtherWindows& desktop = OtherWindows::Desktop();
        QVERIFY(desktop.FindTitlePrefix(QStringLiteral("Presenting: ")) != 0);
        QCOMPARE(desktop.FindTitlePrefix(QStringLiteral("presenting: ")), quint32(0));
        QCOMPARE(desktop.FindTitleSuffix(SlideShowCloser::MainWindowTitleEnd()), quint32(0));

        ScriptedPrompter prompter;
        Pacer pacer;
        SlideShowCloser closer(desktop, pacer);
        QVERIFY(!closer.ClosePowerPointWindows());
        // Its program ended (the closer's waits may already have seen it go).
        QVERIFY(show.state() == QProcess::NotRunning || show.waitForFinished(EventTimeoutMs));
        QCOMPARE(desktop.FindTitlePrefix(QStringLiteral("Presenting: ")), quint32(0));
        QVERIFY(prompter.Questions().empty());
    }

    void impressWindowRefusesTheLaunch() {
        QProcess impress;
        impress.setProcessEnvironment(m_server.ProgramEnvironment(m_dir.path()));
        impress.start(QStringLiteral("xmessage"),
                      {QStringLiteral("-title"), QStringLiteral("Sunday.odp - LibreOffice Impress"),
                       QStringLiteral("deck")});
        QVERIFY(impress.waitForStarted(EventTimeoutMs));
        QVERIFY(!m_server.WaitForWindow(QStringLiteral("LibreOffice Impress$"), EventTimeoutMs)
                     .isEmpty());
        ScriptedPrompter prompter;
        prompter.AnswerMsgBox(vbOK);
        Pacer pacer;
        SlideShowCloser closer(OtherWindows::Desktop(), pacer);
        QVERIFY(closer.ClosePowerPointWindows());
        QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("PowerPoint already running!")});
        // Impress's own window is left alone.
        QCOMPARE(impress.state(), QProcess::Running);
        impress.kill();
        impress.waitForFinished(EventTimeoutMs);
    }

private:
    XvfbServer m_server;
    QTemporaryDir m_dir;
    QByteArray m_oldDisplay;
};

QTEST_MAIN(SlideShowCloserX11Test)
#include "tst_slideshowcloserx11.moc"
