#include "platform/BoxOwner.h"
#include "platform/Prompter.h"
#include "tests/support/Waits.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Boxes on a real X server with two monitors and no window manager, which
// leaves placement and the focus after a box entirely to the program: every
// box opens on the operator's (left) monitor, over the window it belongs to,
// wherever the pointer is and whichever window is active, and that window
// is active again when the box closes.
namespace {
XvfbServer* server = nullptr;
QString serverError;

const QRect OperatorMonitor(0, 0, 1280, 800);
const QRect ProjectorMonitor(1280, 0, 1920, 1080);

// Answers the next box with Return once it is up, and says where it stood.
struct BoxAnswer {
    QRect place;
    bool answered = false;
    BoxAnswer() {
        auto* look = new QTimer(qApp);
        look->setInterval(20);
        QObject::connect(look, &QTimer::timeout, look, [this, look] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            place = box->frameGeometry();
            answered = true;
            QTest::keyClick(box, Qt::Key_Return);
            look->deleteLater();
        });
        look->start();
    }
};
} // namespace

class BoxOwnerX11Test : public QObject {
    Q_OBJECT
private slots:
    void init();
    void boxOnOperatorMonitor_data();
    void boxOnOperatorMonitor();
    void withoutAnyWindow();
};

void BoxOwnerX11Test::init() {
    if (!server)
        QFAIL(qPrintable(serverError));
    // The pointer over the projector: a box left to the platform goes there.
    server->Run(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QStringLiteral("2200"), QStringLiteral("500")});
}

void BoxOwnerX11Test::boxOnOperatorMonitor_data() {
    QTest::addColumn<QString>("active");
    QTest::newRow("the operator's window active") << "operator";
    QTest::newRow("the projector window active") << "projector";
}

void BoxOwnerX11Test::boxOnOperatorMonitor() {
    QFETCH(QString, active);
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QWidget console;
    console.setWindowTitle(QStringLiteral("Console"));
    console.setGeometry(200, 150, 600, 400);
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console, EventTimeoutMs));
    console.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&console, EventTimeoutMs));

    QWidget projector(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool);
    BoxOwner::MarkProjectorSide(&projector);
    projector.setGeometry(ProjectorMonitor);
    projector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&projector, EventTimeoutMs));
    if (active == QLatin1String("projector")) {
        projector.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&projector, EventTimeoutMs));
    }

    BoxAnswer answer;
    Prompter prompter;
    QCOMPARE(prompter.MsgBox(QStringLiteral("The program could not be started."), vbExclamation,
                             QStringLiteral("Error!")),
             int(vbOK));
    QVERIFY(answer.answered);
    QVERIFY2(OperatorMonitor.contains(answer.place), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(answer.place.x())
                                                                    .arg(answer.place.y())
                                                                    .arg(answer.place.width())
                                                                    .arg(answer.place.height())));
    // Over the window it belongs to.
    QVERIFY(console.frameGeometry().contains(answer.place.center()));
    // And the operator's keys go there again.
    QVERIFY(QTest::qWaitForWindowActive(&console, EventTimeoutMs));
}

void BoxOwnerX11Test::withoutAnyWindow() {
    BoxAnswer answer;
    Prompter prompter;
    prompter.MsgBox(QStringLiteral("Settings file repaired"), vbInformation, QString());
    QVERIFY(answer.answered);
    QVERIFY(OperatorMonitor.contains(answer.place));
}

int main(int argc, char** argv) {
    XvfbServer x;
    if (x.Start(QStringLiteral("3200x1080x24")) && x.SplitIntoTwoMonitors()) {
        server = &x;
        qputenv("DISPLAY", x.Display().toUtf8());
        qputenv("QT_QPA_PLATFORM", "xcb");
        // No desktop bus: the boxes' icons and themes are looked up without it.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    } else {
        serverError =
            x.ErrorString().isEmpty() ? QStringLiteral("no two-monitor X server") : x.ErrorString();
    }
    QApplication app(argc, argv);
    BoxOwnerX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_boxownerx11.moc"
