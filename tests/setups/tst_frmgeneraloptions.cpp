/*
 * Drives the visual preferences window as an opener would and checks its captions, keyboard use,
 * colour choice and ways of closing. Each test builds a WindowRig, which stores known options and
 * registers the form; four tests then take the window from Open, while the modal one calls
 * OpenVisualPrefs itself. The options live in the clsOptions singleton, so the rig resets them
 * before setting its own values. An answer to a dialog has to be scripted in the prompter before
 * the key press or close that raises it.
 */
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/LookPreview.h"
#include "core/PictureHolder.h"
#include "core/SharedMenuEntries.h"
#include "platform/ProgramFolder.h"
#include "settings/clsOptions.h"
#include "setups/frmGeneralOptions.h"
#include "tests/settings/LookRecorder.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TabReach.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"
#include "tests/support/WhatsThisCheck.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// The window that opens the preferences, taking their previews.
class Opener : public QWidget, public LookRecorder {};

struct WindowRig {
    TestHome home;
    ScriptedPrompter prompter;
    Opener opener;
    WindowRig() {
        // The options are shared by the whole process, so defaults come first to wipe what an
        // earlier test left. The values set after them are the ones the tests later expect to see
        // in the window or still stored.
        clsOptions& o = clsOptions::Instance();
        o.ApplyBuiltInDefaults();
        o.General.UseWindowsDefaults = false;
        o.General.FormBackgroundColor = 0x112233;
        o.General.BackgroundImageFileName = ProgramFolder::File(QStringLiteral("background.jpg"));
        o.SaveGeneral(false);
        RegisterForm(QStringLiteral("frmGeneralOptions"), [] { return new frmGeneralOptions; });
        opener.setObjectName(QStringLiteral("frmStartup"));
        opener.show();
    }
    // The preferences as an opener shows them, beside it.
    QPointer<frmGeneralOptions> Open() {
        // Modeless, so the call returns while the window is open and the test can go on to drive
        // it.
        OpenVisualPrefs(&opener, &opener, PrefsShown::Modeless);
        QPointer<frmGeneralOptions> prefs =
            dynamic_cast<frmGeneralOptions*>(FindForm(QStringLiteral("frmGeneralOptions")));
        // Key presses and focus checks need an active window. A null pointer stands for both
        // failures, no window found and never activated, so callers check the result first.
        if (prefs && !QTest::qWaitForWindowActive(prefs, EventTimeoutMs))
            return {};
        return prefs;
    }
};

} // namespace

class frmGeneralOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void captionsFitAndAccessKeysAreUnique();
    void escapeOnAnUnchangedWindowDestroysIt();
    void accessKeyChoosesAColourAndCloseBoxAsks();
    void keyboardTicksUseBackgroundImage();
    void openedModallyWaitsForItsClosing();
};

void frmGeneralOptionsTest::captionsFitAndAccessKeysAreUnique() {
    WindowRig rig;
    QPointer<frmGeneralOptions> prefs = rig.Open();
    QVERIFY(prefs);
    QCOMPARE(prefs->windowTitle(), QStringLiteral("Visual preferences"));
    VERIFY_CAPTIONS_FIT(prefs.data());
    VERIFY_ACCESS_KEYS_UNIQUE(prefs.data());
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(prefs.data());
    VERIFY_WHATS_THIS_TEXTS(prefs.data());
    // The stored choices are shown.
    QVERIFY(prefs->Form().chkUseBackground->isEnabled());
    // A stored colour keeps red in its lowest byte, so 0x112233 is red 0x33, green 0x22, blue
    // 0x11.
    QCOMPARE(prefs->Form().shpWindowBackColor->palette().color(QPalette::Window),
             ColorFromValue(0x112233));
    // The stored name came from ProgramFolder::File, yet the label shows the bare file name.
    QCOMPARE(prefs->Form().lblBackgroundImage->text(), QStringLiteral("background.jpg"));
    prefs->Form().cmdDone->click();
    QTRY_VERIFY_WITH_TIMEOUT(prefs.isNull(), EventTimeoutMs);
}

void frmGeneralOptionsTest::escapeOnAnUnchangedWindowDestroysIt() {
    WindowRig rig;
    QPointer<frmGeneralOptions> prefs = rig.Open();
    QVERIFY(prefs);
    QTest::keyClick(prefs, Qt::Key_Escape);
    // The form has left the registry as soon as the key press returns, but the object may be
    // deleted later, which is why the pointer is waited for on its own.
    QVERIFY(!FindForm(QStringLiteral("frmGeneralOptions")));
    QTRY_VERIFY_WITH_TIMEOUT(prefs.isNull(), EventTimeoutMs);
    QVERIFY(rig.prompter.Questions().empty());
}

void frmGeneralOptionsTest::accessKeyChoosesAColourAndCloseBoxAsks() {
    WindowRig rig;
    QPointer<frmGeneralOptions> prefs = rig.Open();
    QVERIFY(prefs);
    // Alt+W takes the window background row, Space opens its dialog.
    rig.prompter.AnswerColor(QColor(0x30, 0x20, 0x10));
    QTest::keyClick(prefs, Qt::Key_W, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(prefs->Form().lblWindowBackgroundColor->hasFocus(), EventTimeoutMs);
    QTest::keyClick(prefs->Form().lblWindowBackgroundColor, Qt::Key_Space);
    QVERIFY(rig.prompter.ScriptDone());
    QCOMPARE(rig.opener.choices.back(), LookChoice::WindowBackground);
    // Red is the lowest byte: 48 + 256 * 32 + 65536 * 16 = 1056816, or 0x102030. The opener gets
    // this preview before anything is applied to the options.
    QCOMPARE(rig.opener.looks.back().WindowBackColor, qint64(0x30 + 256 * 0x20 + 65536 * 0x10));
    QCOMPARE(prefs->Form().shpWindowBackColor->palette().color(QPalette::Window),
             QColor(0x30, 0x20, 0x10));
    // The close box asks Done's question and closes even on Cancel, with
    // nothing applied.
    rig.prompter.AnswerMsgBox(vbCancel);
    prefs->close();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Save changes first?")});
    QTRY_VERIFY_WITH_TIMEOUT(prefs.isNull(), EventTimeoutMs);
    QCOMPARE(clsOptions::Instance().General.FormBackgroundColor, 0x112233);
}

// "Use background image" is a box without words beside a label that stands
// for them: Alt+G ticks and clears the box as its own caption's key would,
// and Tab reaches it with every other control.
void frmGeneralOptionsTest::keyboardTicksUseBackgroundImage() {
    WindowRig rig;
    QPointer<frmGeneralOptions> prefs = rig.Open();
    QVERIFY(prefs);
    // The loop below relies on this start: the first Alt+G must tick the box and the second clear
    // it, with the picture button enabled only while it is ticked.
    QVERIFY(!prefs->Form().chkUseBackground->isChecked());
    prefs->Form().chkUseBackground->setFocus();
    VERIFY_TAB_REACHES_EVERY_CONTROL(prefs.data());
    for (bool ticked : {true, false}) {
        QVERIFY(AccessKeyReaches(prefs, u'g', prefs->Form().chkUseBackground));
        QCOMPARE(prefs->Form().chkUseBackground->isChecked(), ticked);
        QCOMPARE(prefs->Form().cmdBackgroundImage->isEnabled(), ticked);
    }
    QVERIFY(rig.prompter.Questions().empty());
}

void frmGeneralOptionsTest::openedModallyWaitsForItsClosing() {
    WindowRig rig;
    // Results are carried out in flags because a failing QVERIFY inside the timer's lambda would
    // return from the lambda alone, not from the test.
    bool modal = false;
    bool closedInside = false;
    // Done, pressed once the window is up: the opener's call returns then.
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        auto* prefs =
            dynamic_cast<frmGeneralOptions*>(FindForm(QStringLiteral("frmGeneralOptions")));
        if (!prefs || !prefs->isVisible())
            return;
        // The timer repeats, so it is stopped before Done is pressed; otherwise it could fire
        // again while the window closes.
        press.stop();
        modal = prefs->isModal();
        prefs->Form().cmdDone->click();
        closedInside = !FindForm(QStringLiteral("frmGeneralOptions"));
    });
    press.start(20);
    // Should the window never show, the call still returns and the test fails.
    QTimer::singleShot(EventTimeoutMs, [] {
        if (QWidget* prefs = FindForm(QStringLiteral("frmGeneralOptions")))
            prefs->hide();
    });
    // Without a third argument the window opens modally and this call blocks. Both timers must
    // therefore be running already; they fire from the event loop that turns while the window is
    // open.
    OpenVisualPrefs(&rig.opener, &rig.opener);
    QVERIFY(modal);
    QVERIFY(closedInside);
}

QTEST_MAIN(frmGeneralOptionsTest)
#include "tst_frmgeneraloptions.moc"
