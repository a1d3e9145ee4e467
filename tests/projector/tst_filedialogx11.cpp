#include "core/Dialogs.h"
#include "core/FormRegistry.h"
#include "platform/ProgramFolder.h"
#include "projector/DlgPic.h"
#include "projector/ProjectorSettingsLink.h"
#include "projector/clsProjector.h"
#include "tests/projector/FakeConsole.h"
#include "tests/projector/FakeMonitors.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The file dialog with its preview on a real keyboard: X key events through
// xdotool on a private X server with openbox, as an operator choosing a
// background picture would type them.
namespace {
XvfbServer* server = nullptr;
QString serverError;

// A key pressed on the server's keyboard, going where the X focus is.
void Key(const QString& key) {
    server->Run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}
} // namespace

class tst_FileDialogX11 : public QObject {
    Q_OBJECT
private slots:
    void pictureChosenByKeyboard();
};

void tst_FileDialogX11::pictureChosenByKeyboard() {
    if (!server)
        QFAIL(qPrintable(serverError));
    TestHome home(false);
    std::unique_ptr<clsOptions> options = TestOptions();
    options->Misc.AutoPreview = false;
    FakeMonitors monitors;
    monitors.Add({0, 0, 1280, 800});
    const std::unique_ptr<clsProjector> engineOwned =
        ProjectorSettingsLink::Engine(*options, &monitors);
    clsProjector& engine = *engineOwned;
    RegisterForm(QStringLiteral("DlgPic"), [&] { return new DlgPic(*options, engine); });
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::green);
    const QString picture = home.File(QStringLiteral("wide.png"));
    QVERIFY(wide.save(picture));
    QVERIFY(wide.transformed(QTransform().rotate(90)).save(home.File(QStringLiteral("tall.png"))));

    QString failure;
    QString previewed;
    bool previewButtonHidden = false;
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        const auto focused = [&] {
            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            return dialog && dialog->isActiveWindow() &&
                   server->Run(QStringLiteral("xdotool"),
                               {QStringLiteral("getwindowfocus"), QStringLiteral("-f")})
                           .trimmed() == QString::number(dialog->winId());
        };
        // A failure closes the dialog, found or not, so the test goes on.
        const auto fail = [&](const QString& what) {
            failure = what;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* open = qobject_cast<QFileDialog*>(window))
                    open->reject();
        };
        if (!QTest::qWaitFor(focused, EventTimeoutMs))
            return fail(QStringLiteral("the dialog never had the focus"));
        // The list or the detail view, whichever the user chose last.
        auto* list = dialog->findChild<QAbstractItemView*>(dialog->viewMode() == QFileDialog::Detail
                                                               ? QStringLiteral("treeView")
                                                               : QStringLiteral("listView"));
        auto* panel = dialog->findChild<DlgPic*>();
        if (!list || !panel)
            return fail(QStringLiteral("no list or no preview panel in the dialog"));
        // Both, in name order (the model sorts after listing).
        const auto listed = [&] {
            return list->model()->rowCount(list->rootIndex()) == 2 &&
                   list->model()->index(1, 0, list->rootIndex()).data() == "wide.png";
        };
        if (!QTest::qWaitFor(listed, EventTimeoutMs))
            return fail(QStringLiteral("the folder was not listed"));
        // From the name box back into the list, onto the second picture.
        Key(QStringLiteral("shift+Tab"));
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == list; }, EventTimeoutMs))
            return fail(QStringLiteral("Shift+Tab did not reach the list"));
        Key(QStringLiteral("Home"));
        Key(QStringLiteral("Down"));
        // Auto preview is off: nothing shows until Alt+P.
        Key(QStringLiteral("alt+p"));
        if (!QTest::qWaitFor([&] { return !panel->imgpreview()->isHidden(); }, EventTimeoutMs))
            return fail(QStringLiteral("Alt+P previewed nothing"));
        previewed = panel->lblSize()->text();
        // Alt+A turns auto preview on, which hides "Preview".
        Key(QStringLiteral("alt+a"));
        if (!QTest::qWaitFor([&] { return panel->chkAutoPreview()->isChecked(); }, EventTimeoutMs))
            return fail(QStringLiteral("Alt+A did not tick Auto Preview"));
        previewButtonHidden = panel->cmdPreview()->isHidden();
        Key(QStringLiteral("Return"));
        if (!QTest::qWaitFor([&] { return !dialog->isVisible(); }, EventTimeoutMs))
            return fail(QStringLiteral("Enter did not take the picture"));
    });
    ShowFileDialog(1, QStringLiteral("Background picture"), QString(),
                   QStringLiteral("All Supported Formats|*.BMP;*.JPG;*.PNG|"), home.Path(),
                   QString(), nullptr, QStringLiteral("Open"));
    RegisterForm(QStringLiteral("DlgPic"), nullptr);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(previewed, QStringLiteral("200x100 Pixels"));
    QVERIFY(previewButtonHidden);
    QVERIFY(options->Misc.AutoPreview);
    QCOMPARE(DialogFileName, picture);
}

int main(int argc, char** argv) {
    // Qt's file dialog remembers its view and history in the user's
    // configuration: the test keeps its own, and starts from none.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    XvfbServer x;
    WindowManager wm;
    if (StartDesktop(x, wm, QStringLiteral("1280x800x24"), &serverError))
        server = &x;
    QApplication app(argc, argv);
    tst_FileDialogX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filedialogx11.moc"
