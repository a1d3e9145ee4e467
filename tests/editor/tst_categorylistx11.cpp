// The song editor's lists under openbox on a private X server, Escape typed
// on the keyboard (xdotool): on an open list it closes the list alone; once
// the list is closed it is the window's Done again.
#include "tests/editor/EditorRig.h"
#include "tests/editor/EditorStandIns.h"
#include "tests/editor/EnterEditor.h"

#include "editor/frmAddEdit.h"
#include "tests/support/KeyboardFocus.h"
#include "tests/support/Waits.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {
// Points at the server local to main and stays null when the desktop did not start; serverError
// then holds the reason.
XvfbServer* server = nullptr;
QString serverError;
} // namespace

class tst_CategoryListX11 : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row, and a failure here skips the row's test body, so
    // the body can dereference server unchecked.
    void init() {
        if (!server)
            QFAIL(qPrintable(serverError));
    }
    void escapeClosesOnlyTheOpenList_data();
    void escapeClosesOnlyTheOpenList();
};

void tst_CategoryListX11::escapeClosesOnlyTheOpenList_data() {
    QTest::addColumn<QString>("list");
    // True when the list sits in the song picker, which must then be opened first and is what the
    // second Escape closes.
    QTest::addColumn<bool>("picker");
    QTest::newRow("category") << "cboCategories" << false;
    QTest::newRow("category of the song picker") << "cboSpecCategories" << true;
}

void tst_CategoryListX11::escapeClosesOnlyTheOpenList() {
    QFETCH(QString, list);
    QFETCH(bool, picker);
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    QVERIFY(TakeKeyboard(*server, &window));
    // An unsaved change is needed so that Done has something to ask about; the question is how the
    // test notices that Escape reached Done.
    SongBoxes boxes = window.Editor().Boxes();
    boxes.Author = QStringLiteral("Changed");
    window.Editor().SetBoxes(boxes);
    if (picker) {
        window.Form().cmdSpecificSong->click();
        QVERIFY(window.PickerShown());
    }
    auto* box = window.findChild<QComboBox*>(list);
    QVERIFY(box && box->isVisible());
    box->setFocus();
    box->showPopup();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), EventTimeoutMs);
    // The key goes through the X server to whatever holds the keyboard, as a typed key would, so
    // it must not be sent before the popup is up. It arrives from another process, hence the waits
    // after it.
    server->Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), EventTimeoutMs);
    QVERIFY(window.isVisible());
    QCOMPARE(window.PickerShown(), picker);
    // A question here would mean that the same Escape had also reached Done.
    QVERIFY2(rig.prompter.Titles().isEmpty(), qPrintable(rig.prompter.Titles().join(' ')));

    // The list closed, Escape closes the picker, or is Done, which asks
    // about the change.
    if (!picker)
        rig.prompter.AnswerMsgBox(vbCancel);
    // The keyboard is taken again so that the second Escape goes to the editor window. Cancel was
    // queued beforehand, as the question appears while the key is handled, and it keeps the window
    // open for the last check.
    QVERIFY(TakeKeyboard(*server, &window));
    server->Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    if (picker) {
        QTRY_VERIFY_WITH_TIMEOUT(!window.PickerShown(), EventTimeoutMs);
        QVERIFY(rig.prompter.Titles().isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(rig.prompter.Titles(),
                                  QStringList{QStringLiteral("Save changes first?")},
                                  EventTimeoutMs);
    }
    QVERIFY(window.isVisible());
}

// Written out instead of QTEST_MAIN because the X server and window manager must be running before
// QApplication connects to a display. Being declared first, they are also destroyed last, after
// the application.
int main(int argc, char** argv) {
    XvfbServer x;
    WindowManager wm;
    if (StartDesktop(x, wm, QStringLiteral("1280x800x24"), &serverError))
        server = &x;
    QApplication app(argc, argv);
    tst_CategoryListX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_categorylistx11.moc"
