#include "core/FormRegistry.h"
#include "core/PresentationLink.h"
#include "core/ProjectorControlSwitch.h"
#include "core/SetupsLiveControlsRelay.h"
#include "core/SongProjectorSetupRelay.h"
#include "projector/clsProjector.h"
#include "settings/clsOptions.h"
#include "setups/ProjectorSetupsEntry.h"
#include "setups/SetupsWindowOpening.h"
#include "setups/frmFonts.h"
#include "setups/frmProjectorOptions.h"
#include "tests/setups/SetupsRig.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/Waits.h"
#include "tests/support/WhatsThisCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QTest>

namespace {

// The relays the setups window is built with: they stay for the whole run,
// as the window does.
SongProjectorSetupRelay& SongRelay() {
    static SongProjectorSetupRelay relay;
    return relay;
}
SetupsLiveControlsRelay& ControlsRelay() {
    static SetupsLiveControlsRelay relay;
    return relay;
}

// The program's settings and engine, the setups and font windows registered,
// and a console the setups window reaches while the rig lives.
struct WindowRig {
    TestHome home;
    ScriptedPrompter prompter;
    FakeSetupsConsole console;
    WindowRig() {
        clsOptions& o = clsOptions::Instance();
        o.ApplyBuiltInDefaults();
        // The offscreen platform has one monitor.
        o.Look.ProjectorDisplay = 1;
        o.SaveProjector(home.File(QStringLiteral("Curproj.dat")), false);
        static ProjectorControlSwitch::StandIn noConsole;
        static PresentationLink::StandIn noSlides;
        RegisterSetupsForms(noConsole, noSlides, SongRelay(), ControlsRelay());
        SongRelay().Attach(console);
        ControlsRelay().Attach(console);
        LoadForm(QStringLiteral("frmFonts"));
    }
    ~WindowRig() {
        // The windows stay for the next test, hidden, as in the program.
        for (const char* name : {"frmFonts", "frmProjectorOptions"})
            if (QWidget* window = FindForm(QLatin1String(name)))
                window->hide();
        SongRelay().Detach(&console);
        ControlsRelay().Detach(&console);
    }
    WindowRig(const WindowRig&) = delete;
    WindowRig& operator=(const WindowRig&) = delete;
    QPointer<frmProjectorOptions> Open(ProjectorSetups::SetupsMode mode) {
        // As the console opens it.
        SetupsWindowOpening opening;
        if (opening.Load(mode))
            opening.Show(home.File(QStringLiteral("Curproj.dat")), nullptr);
        QPointer<frmProjectorOptions> window =
            dynamic_cast<frmProjectorOptions*>(FindForm(QStringLiteral("frmProjectorOptions")));
        if (window && !QTest::qWaitForWindowExposed(window, EventTimeoutMs))
            return {};
        return window;
    }
};

} // namespace

// The setups window and the font window as the operator sees them.
class tst_frmProjectorOptions : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() {
        UnloadForm(QStringLiteral("frmFonts"));
        UnloadForm(QStringLiteral("frmProjectorOptions"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clsProjector::ReleaseInstance();
        clsOptions::ReleaseInstance();
    }
    void captionsFitAndAccessKeysAreUnique();
    void accessKeysReachTheColourCaptionsAndDone_data();
    void accessKeysReachTheColourCaptionsAndDone();
    void modeSetsTheControls();
    void clicksMirrorTheRecord();
    void closeBoxRunsDone();
    void fontWindowHidesAndKeepsItsValues();
    void fontDialogOkWithoutAChangeChangesNothing();
};

void tst_frmProjectorOptions::captionsFitAndAccessKeysAreUnique() {
    WindowRig rig;
    QPointer<frmProjectorOptions> window = rig.Open(ProjectorSetups::SetupsMode::SetupFiles);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Projector setups -Default"));
    VERIFY_CAPTIONS_FIT(window.data());
    VERIFY_ACCESS_KEYS_UNIQUE(window.data());
    VERIFY_WHATS_THIS_TEXTS(window.data());
    auto* fonts = dynamic_cast<frmFonts*>(FindForm(QStringLiteral("frmFonts")));
    QVERIFY(fonts);
    window->cmdFonts_Click();
    QVERIFY(QTest::qWaitForWindowExposed(fonts, EventTimeoutMs));
    QCOMPARE(fonts->windowTitle(), QStringLiteral("Select font properties"));
    VERIFY_CAPTIONS_FIT(fonts);
    VERIFY_ACCESS_KEYS_UNIQUE(fonts);
}

void tst_frmProjectorOptions::accessKeysReachTheColourCaptionsAndDone_data() {
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("ticked"); // the box the letter ticks, if any
    QTest::newRow("Song text color") << QChar(u's') << "lblSongTextForeColor" << QString();
    QTest::newRow("Shade color") << QChar(u'e') << "lblShadeColor" << QString();
    QTest::newRow("Background color") << QChar(u'k') << "lblProjectorBackground" << QString();
    QTest::newRow("Background gradient") << QChar(u'g') << "lblGradientColor" << QString();
    QTest::newRow("Title text color") << QChar(u'x') << "lblSongNameText" << QString();
    QTest::newRow("Copyright text color") << QChar(u'y') << "lblCopyrightForeColor" << QString();
    QTest::newRow("Projector max. lines") << QChar(u'j') << "txtMaxLines" << QString();
    QTest::newRow("Done") << QChar(u'o') << "cmdDone" << QString();
    QTest::newRow("gradient Ver") << QChar(u'v') << "Label20"
                                  << "chkGradientVer";
    QTest::newRow("frame style Shadow") << QChar(u'w') << "chkTitleAuthorFrameShadow"
                                        << "chkTitleAuthorFrameShadow";
}

// A colour caption's letter takes the caption and opens its colour dialog,
// as a click on it does, and Space there opens it again; a tick's caption
// ticks its box.
void tst_frmProjectorOptions::accessKeysReachTheColourCaptionsAndDone() {
    QFETCH(QChar, letter);
    QFETCH(QString, control);
    QFETCH(QString, ticked);
    WindowRig rig;
    QPointer<frmProjectorOptions> window = rig.Open(ProjectorSetups::SetupsMode::DefaultSetup);
    QVERIFY(window);
    // The offscreen platform keeps its focus window while the window is
    // hidden and shown again, so the widgets never hear it is active again.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window, EventTimeoutMs));
    VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(window.data());
    // The way to Done, not what Done does.
    QObject::disconnect(window->Form().cmdDone, &QAbstractButton::clicked, nullptr, nullptr);
    // The frame styles take input once the title's lines have a background.
    if (!ticked.isEmpty() && window->Form().chkTransparant->isChecked())
        window->Form().chkTransparant->click();
    window->Form().cmdFonts->setFocus();
    auto* target = window->findChild<QWidget*>(control);
    QVERIFY(target && target->isEnabled());
    auto* tick = ticked.isEmpty() ? nullptr : window->findChild<QCheckBox*>(ticked);
    if (tick)
        QVERIFY(!tick->isChecked());
    const bool colour = control.startsWith(QLatin1String("lbl"));
    if (colour)
        rig.prompter.AnswerCancel();
    QVERIFY(AccessKeyReaches(window, letter, target));
    if (colour) {
        QVERIFY(rig.prompter.ScriptDone());
        QCOMPARE(rig.prompter.Questions().back().kind, QStringLiteral("Color"));
        rig.prompter.AnswerCancel();
        QTest::keyClick(target, Qt::Key_Space);
        QVERIFY(rig.prompter.ScriptDone());
        QCOMPARE(rig.prompter.Questions().size(), 2);
    }
    if (tick)
        QTRY_VERIFY_WITH_TIMEOUT(tick->isChecked(), EventTimeoutMs);
    // A tick is a change the window asks about at Done.
    for (bool asked :
         {clsOptions::Instance().ProjectorChanged, window->Setups().DefaultSettingChanged})
        if (asked)
            rig.prompter.AnswerMsgBox(vbYes);
    QVERIFY(window->Setups().cmdDone_Click());
}

void tst_frmProjectorOptions::modeSetsTheControls() {
    WindowRig rig;
    QPointer<frmProjectorOptions> window = rig.Open(ProjectorSetups::SetupsMode::SetupFiles);
    QVERIFY(window);
    const Ui::frmProjectorOptions& f = window->Form();
    QVERIFY(!f.cmdSave->isEnabled());
    QVERIFY(!f.cmdCancel->isEnabled());
    QVERIFY(f.mnuSaveAs->isVisible());
    QVERIFY(!f.cboProjectorMonitor->isEnabled());
    QVERIFY(!f.chkVertBot->isEnabled());
    QVERIFY(!f.txtMinLines->isEnabled());
    QVERIFY(window->Setups().cmdDone_Click());
    QVERIFY(!window->isVisible());
    // Opened for the default setup, they take input again; the monitor list
    // starts afresh and shows the projector's monitor.
    window = rig.Open(ProjectorSetups::SetupsMode::DefaultSetup);
    QVERIFY(window);
    QVERIFY(f.cmdSave->isEnabled());
    QVERIFY(f.cmdCancel->isEnabled());
    QVERIFY(!f.mnuSaveAs->isVisible());
    QVERIFY(f.cboProjectorMonitor->isEnabled());
    QVERIFY(f.chkVertBot->isEnabled());
    QCOMPARE(f.txtMinLines->text(), QString::number(clsOptions::Instance().Look.PreferredMinLines));
    // Typing into a number box is a default-only change.
    f.txtMaxLines->clear();
    QTest::keyClicks(f.txtMaxLines, QStringLiteral("9"));
    QCOMPARE(window->Setups().Record.MaxLines, QStringLiteral("9"));
    QVERIFY(window->Setups().DefaultSettingChanged);
    rig.prompter.AnswerMsgBox(vbYes);
    QVERIFY(window->Setups().cmdDone_Click());
}

void tst_frmProjectorOptions::clicksMirrorTheRecord() {
    WindowRig rig;
    QPointer<frmProjectorOptions> window = rig.Open(ProjectorSetups::SetupsMode::DefaultSetup);
    QVERIFY(window);
    const Ui::frmProjectorOptions& f = window->Form();
    // Loading marked nothing.
    QVERIFY(!clsOptions::Instance().ProjectorChanged);
    QVERIFY(!window->Setups().DefaultSettingChanged);
    QTest::mouseClick(f.chkSpacingHalf, Qt::LeftButton);
    QVERIFY(f.chkSpacingHalf->isChecked());
    QVERIFY(!f.chkSpacingFalse->isChecked());
    QCOMPARE(window->windowTitle(), QStringLiteral("Projector Setups  -Custom"));
    // A ticked box clicked again stays ticked.
    QTest::mouseClick(f.chkSpacingHalf, Qt::LeftButton);
    QVERIFY(f.chkSpacingHalf->isChecked());
    QCOMPARE(window->Setups().Record.EditDoubleSpace, QStringLiteral("Half"));
    // A gradient unticks the picture and disables its button.
    QTest::mouseClick(f.chkGradientHor, Qt::LeftButton);
    QVERIFY(!f.chkUseImage->isChecked());
    QVERIFY(!f.cmdProjectorBackgroundImage->isEnabled());
    // A colour chosen on a caption fills its swatch.
    rig.prompter.AnswerColor(QColor(255, 0, 0));
    QTest::mouseClick(f.lblSongTextForeColor, Qt::LeftButton);
    QCOMPARE(f.shpSongTextForeColor->palette().color(QPalette::Window), QColor(255, 0, 0));
    // So does one chosen on the swatch itself, over this window.
    rig.prompter.AnswerColor(QColor(0, 0, 255));
    QTest::mouseClick(f.shpSongTextForeColor, Qt::LeftButton);
    QCOMPARE(rig.prompter.Questions().back().kind, QStringLiteral("Color"));
    QCOMPARE(rig.prompter.Questions().back().owner, static_cast<QWidget*>(window.data()));
    QCOMPARE(f.shpSongTextForeColor->palette().color(QPalette::Window), QColor(0, 0, 255));
    rig.prompter.AnswerMsgBox(vbYes);
    QVERIFY(window->Setups().cmdDone_Click());
}

void tst_frmProjectorOptions::closeBoxRunsDone() {
    WindowRig rig;
    QPointer<frmProjectorOptions> window = rig.Open(ProjectorSetups::SetupsMode::DefaultSetup);
    QVERIFY(window);
    QTest::mouseClick(window->Form().chkFrame, Qt::LeftButton);
    rig.prompter.AnswerMsgBox(vbNo);
    window->close();
    QVERIFY(window->isVisible());
    QCOMPARE(rig.prompter.Titles(), QStringList{"Exit without saving?"});
    rig.prompter.AnswerMsgBox(vbYes);
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(!clsProjector::Instance().SetupsWindowOpen());
}

void tst_frmProjectorOptions::fontWindowHidesAndKeepsItsValues() {
    WindowRig rig;
    QPointer<frmProjectorOptions> window = rig.Open(ProjectorSetups::SetupsMode::DefaultSetup);
    QVERIFY(window);
    auto* fonts = dynamic_cast<frmFonts*>(FindForm(QStringLiteral("frmFonts")));
    QVERIFY(fonts);
    window->cmdFonts_Click();
    QVERIFY(QTest::qWaitForWindowExposed(fonts, EventTimeoutMs));
    fonts->Form().udAuthorFontSize->setValue(3);
    QCOMPARE(window->Setups().Record.SizeOffsets[ProjectorLookRecord::AuthorFont], 3);
    QCOMPARE(window->windowTitle(), QStringLiteral("Projector Setups  -Custom"));
    QTest::mouseClick(fonts->Form().chkSongTextFontUnderline, Qt::LeftButton);
    QVERIFY(window->Setups().Record.Fonts[ProjectorLookRecord::SongTextFont].Underline);
    fonts->close();
    QVERIFY(!fonts->isVisible());
    window->cmdFonts_Click();
    QVERIFY(fonts->isVisible());
    QCOMPARE(fonts->Form().udAuthorFontSize->value(), 3);
    // The up-downs stop at their ends.
    fonts->Form().udTitleFontSize->setValue(-40);
    QCOMPARE(fonts->Form().udTitleFontSize->value(), -18);
    // Closing the setups window closes the font window too.
    rig.prompter.AnswerMsgBox(vbYes);
    QVERIFY(window->Setups().cmdDone_Click());
    QVERIFY(!fonts->isVisible());
}

// The dialog answers the font it was asked about when nothing was changed in
// it; the setup stays as it was, and the font window is the one in front.
void tst_frmProjectorOptions::fontDialogOkWithoutAChangeChangesNothing() {
    WindowRig rig;
    QPointer<frmProjectorOptions> window = rig.Open(ProjectorSetups::SetupsMode::DefaultSetup);
    QVERIFY(window);
    auto* fonts = dynamic_cast<frmFonts*>(FindForm(QStringLiteral("frmFonts")));
    QVERIFY(fonts);
    window->cmdFonts_Click();
    QVERIFY(QTest::qWaitForWindowExposed(fonts, EventTimeoutMs));
    const ProjectorLookRecord& record = window->Setups().Record;
    const ProjectorLookRecord::SampleFont before = record.Fonts[ProjectorLookRecord::SongTextFont];
    const qint32 size = record.ProjectorFontSize;
    QFont same(before.Name, size);
    same.setBold(before.Bold);
    same.setItalic(before.Italic);
    same.setUnderline(before.Underline);
    rig.prompter.AnswerFont(same);
    QTest::mouseClick(fonts->Form().cmdSongTextFont, Qt::LeftButton);
    QVERIFY(rig.prompter.ScriptDone());
    QCOMPARE(window->windowTitle(), QStringLiteral("Projector setups -Default"));
    QCOMPARE(record.ProjectorFontSize, size);
    QCOMPARE(record.Fonts[ProjectorLookRecord::SongTextFont].Name, before.Name);
    QTRY_VERIFY_WITH_TIMEOUT(fonts->isActiveWindow(), EventTimeoutMs);

    QFont larger = same;
    larger.setPointSize(size + 4);
    rig.prompter.AnswerFont(larger);
    QTest::mouseClick(fonts->Form().cmdSongTextFont, Qt::LeftButton);
    QCOMPARE(record.ProjectorFontSize, size + 4);
    QCOMPARE(window->windowTitle(), QStringLiteral("Projector Setups  -Custom"));
    QTRY_VERIFY_WITH_TIMEOUT(fonts->isActiveWindow(), EventTimeoutMs);
    rig.prompter.AnswerMsgBox(vbNo);
    window->Setups().cmdDone_Click();
}

QTEST_MAIN(tst_frmProjectorOptions)
#include "tst_frmprojectoroptions.moc"
