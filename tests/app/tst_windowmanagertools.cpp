#include "app/frmStartup.h"
#include "console/frmDisplayManager.h"
#include "core/FormRegistry.h"
#include "editor/frmAddEdit.h"
#include "editor/frmSearch.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/ProjectorSetupFile.h"
#include "settings/clsOptions.h"
#include "setups/frmFonts.h"
#include "setups/frmProjectorOptions.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "tests/app/ProgramStart.h"
#include "tests/app/UnderWindowManager.h"
#include "tests/support/RecordingPrinter.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"
#include "tests/usage/UsageFiles.h"
#include "usage/frmCCLIOptions.h"
#include "usage/frmCCLIReportDisplay.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

// The song editor, song usage, the projector setups and the companion
// programs by keyboard on a real X server under a window manager.
namespace {

// The window is gone: destroyed or no longer mapped.
bool WindowGone(const QString& id) {
    return !server->Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
                .contains(QLatin1String("IsViewable"));
}

// Presses Return in a companion program's window until it goes: in a file
// dialog the name box's completion list may take the first one. Each press
// waits for the focus on the window, so none reaches the window that comes
// after it. False when it stays.
bool ReturnUntilGone(const QString& id) {
    for (int press = 0; press < 3; ++press) {
        if (!TypeKeysToProgram(id, {QStringLiteral("Return")}))
            return WindowGone(id);
        if (QTest::qWaitFor([&id] { return WindowGone(id); }, EventTimeoutMs / 3))
            return true;
    }
    return false;
}

// A companion program's window by its whole name; "" when none came. This
// program keeps handling its events meanwhile (the keys that start the
// companion program reach it as events).
QString ProgramWindow(const QString& name) {
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(name) + QLatin1Char('$');
    QString id;
    const bool came = QTest::qWaitFor(
        [&] {
            id = server
                     ->Run(QStringLiteral("xdotool"),
                           {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--name"), pattern})
                     .section(QLatin1Char('\n'), 0, 0)
                     .trimmed();
            return !id.isEmpty();
        },
        EventTimeoutMs);
    if (!came)
        qWarning("no window named %s came", qPrintable(name));
    return id;
}

// The navigation window's Alt+A: the song editor, shown and active; nullptr
// when it did not come.
frmAddEdit* EnterSongEditorByKeyboard(WholeStart& start) {
    frmStartup* nav = start.HandOver();
    if (!nav || !QTest::qWaitForWindowActive(nav, EventTimeoutMs) ||
        !TypeKeys(nav, {QStringLiteral("alt+a")}))
        return nullptr;
    frmAddEdit* editor = nullptr;
    const bool shown = QTest::qWaitFor(
        [&editor] {
            editor = dynamic_cast<frmAddEdit*>(FindForm(QStringLiteral("frmAddEdit")));
            return editor && editor->isVisible();
        },
        EventTimeoutMs);
    return shown && QTest::qWaitForWindowActive(editor, EventTimeoutMs) ? editor : nullptr;
}

} // namespace

class WindowManagerToolsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void songEditorImportsACCLIFileByKeyboard();
    void songEditorSearchesAndSelectsByKeyboard();
    void songUsageReportPrintAndPurgeByKeyboard();
    void projectorSetupsFollowedAndKept();
    void convertUpgradesAVersion10FileByKeyboard();
    void mergeCopiesTheTickedSongsByKeyboard();
};

void WindowManagerToolsTest::initTestCase() {
    // Without the X server or the window manager this test proves nothing:
    // it fails rather than passing by default.
    if (!serverError.isEmpty())
        QFAIL(qPrintable(serverError));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

// A newcomer's road: Alt+A opens the song editor, Ctrl+I imports a lyric
// file (the file dialog scripted) as a new song with its verse and chorus.
void WindowManagerToolsTest::songEditorImportsACCLIFileByKeyboard() {
    TestHome home;
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    const QString lyrics = home.File(QStringLiteral("Downloaded Hymn.txt"));
    {
        QFile file(lyrics);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Downloaded Hymn\r\nSome Writer\r\n\r\nVerse 1\r\nFirst, the verse\r\n\r\n"
                   "Chorus 1\r\nThen the chorus\r\n\r\nCCLI Song # 55\r\n");
    }
    WholeStart start;
    QVERIFY(start.started);
    frmAddEdit* editor = EnterSongEditorByKeyboard(start);
    QVERIFY(editor);
    start.prompter.AnswerFiles({lyrics});
    QVERIFY(TypeKeys(editor, {QStringLiteral("ctrl+i")}));
    QTRY_COMPARE_WITH_TIMEOUT(editor->Form().txtSongName->text(), QStringLiteral("Downloaded Hymn"),
                              EventTimeoutMs);
    QCOMPARE(editor->Form().txtAuthor->text(), QStringLiteral("Some Writer"));
    QCOMPARE(editor->Form().txtStanzas->toPlainText(), QStringLiteral("First, the verse"));
    QCOMPARE(editor->Form().txtRefrains->toPlainText(), QStringLiteral("Then the chorus"));
    QVERIFY(start.prompter.ScriptDone());
}

// A newcomer finds the sample songs that hold a word and takes one into the
// song editor, by keyboard alone: Ctrl+S, the word and Enter, Tab to the
// list, Down to the first song (which previews it), Tab past the preview and
// "Print list" to "Select", and Space.
void WindowManagerToolsTest::songEditorSearchesAndSelectsByKeyboard() {
    TestHome home;
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    WholeStart start;
    QVERIFY(start.started);
    frmAddEdit* editor = EnterSongEditorByKeyboard(start);
    QVERIFY(editor);
    QVERIFY(TypeKeys(editor, {QStringLiteral("ctrl+s")}));
    frmSearch* search = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (search = qobject_cast<frmSearch*>(FindForm(QStringLiteral("frmSearch")))) &&
            search->isVisible(),
        EventTimeoutMs);
    QVERIFY(QTest::qWaitForWindowActive(search, EventTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(search->Form().txtSearchPhrase->hasFocus(), EventTimeoutMs);
    QVERIFY(TypeKeys(search, {"h", "o", "l", "y", "Return"}));
    QTRY_VERIFY_WITH_TIMEOUT(search->Form().lstResults->model()->rowCount() > 0, EventTimeoutMs);
    const QString first = search->Form().lstResults->model()->index(0, 0).data().toString();
    QVERIFY(TypeKeys(search, {"Tab", "Tab", "Tab", "Down"}));
    QTRY_VERIFY_WITH_TIMEOUT(search->Form().cmdSelect->isEnabled(), EventTimeoutMs);
    QVERIFY(search->Form().txtSongText->toPlainText().contains(first));
    QVERIFY(TypeKeys(search, {"Tab", "Tab", "Tab", "space"}));
    QTRY_COMPARE_WITH_TIMEOUT(editor->Form().txtSongName->text(), first, EventTimeoutMs);
    QVERIFY(start.prompter.Questions().empty());
}

// Song usage by keyboard: the options from the navigation window, a period
// typed, the report of a song file whose songs were projected, printed in two
// copies, the period's records purged, the options saved on Done.
void WindowManagerToolsTest::songUsageReportPrintAndPurgeByKeyboard() {
    TestHome home;
    // The dates are typed in the form of the user's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto locale = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    const QString path = home.File(QStringLiteral("data/Projected.mdb"));
    UsageFiles::Create(path, {{"Amen", "1:4321"}, {"Morning Light", "2"}});
    UsageFiles::Uses(path, QStringLiteral("Amen"), QStringLiteral("2004-03-03"), 3);
    UsageFiles::Uses(path, QStringLiteral("Morning Light"), QStringLiteral("2004-12-31"), 1);
    UsageFiles::Uses(path, QStringLiteral("Amen"), QStringLiteral("2005-01-01"), 2);
    WholeStart start;
    QVERIFY(start.started);
    RecordingPrinter printer;
    frmStartup* nav = start.HandOver();
    QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));

    // The windows are modal, so the steps run from a timer inside them.
    int step = 0;
    bool busy = false;
    QString shown;
    QStringList leftAfterPurge;
    QTimer steps;
    connect(&steps, &QTimer::timeout, this, [&] {
        if (busy)
            return;
        busy = true;
        const auto done = qScopeGuard([&busy] { busy = false; });
        QWidget* modal = QApplication::activeModalWidget();
        auto* options = dynamic_cast<frmCCLIOptions*>(modal);
        auto* report = dynamic_cast<frmCCLIReportDisplay*>(modal);
        switch (step) {
        case 0:
            if (options && options->isActiveWindow() &&
                TypeKeys(options, {"alt+a", "ctrl+a", "1",     "slash",  "1", "slash", "2",     "0",
                                   "0",     "4",      "alt+e", "ctrl+a", "1", "2",     "slash", "3",
                                   "1",     "slash",  "2",     "0",      "0", "4"}))
                step = 1;
            break;
        case 1:
            if (options && options->Form().txtAuditEnd->text() == QLatin1String("12/31/2004")) {
                start.prompter.AnswerText(path);
                if (TypeKeys(options, {"alt+g"}))
                    step = 2;
            }
            break;
        case 2:
            if (report && report->isActiveWindow()) {
                shown = report->Report();
                start.prompter.AnswerPrint(2);
                if (TypeKeys(report, {"alt+p"}))
                    step = 3;
            }
            break;
        case 3:
            if (report && printer.EndedJobs() == 2 && TypeKeys(report, {"alt+d"}))
                step = 4;
            break;
        case 4:
            if (options && options->isActiveWindow() &&
                options->windowTitle() == QLatin1String("Song tracking options")) {
                start.prompter.AnswerText(path);
                start.prompter.AnswerMsgBox(vbYes);
                if (TypeKeys(options, {"alt+d"}))
                    step = 5;
            }
            break;
        case 5:
            if (options && start.prompter.ScriptDone() &&
                UsageFiles::UsageTitles(path).size() == 2) {
                leftAfterPurge = UsageFiles::UsageTitles(path);
                start.prompter.AnswerMsgBox(vbYes);
                if (TypeKeys(options, {"alt+n"}))
                    step = 6;
            }
            break;
        default:
            break;
        }
    });
    steps.start(100);
    // Should a step never come, the windows close and the test fails. The
    // timer goes with this test, so that it never closes a later test's.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, this, [] {
        for (const char* name : {"frmCCLIReportDisplay", "frmCCLIOptions"})
            if (QWidget* window = FindForm(QString::fromLatin1(name)))
                window->hide();
    });
    giveUp.start(4 * EventTimeoutMs);
    QVERIFY(TypeKeys(nav, {QStringLiteral("alt+s")}));
    QTRY_VERIFY_WITH_TIMEOUT(step == 6 && !FindForm(QStringLiteral("frmCCLIOptions")),
                             4 * EventTimeoutMs);
    steps.stop();
    QVERIFY2(shown.contains(QStringLiteral("Report period is from 1/1/2004 to 12/31/2004.")),
             qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Amen          4321     3")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Morning Light  -       1")), qPrintable(shown));
    QCOMPARE(printer.EndedJobs(), 2);
    QCOMPARE(printer.Lines(1).value(4),
             QStringLiteral("Report period is from 1/1/2004 to 12/31/2004."));
    QCOMPARE(leftAfterPurge, (QStringList{"Amen", "Amen"}));
    QCOMPARE(start.prompter.Titles(),
             (QStringList{"Purge usage tracking data?", "Save changes first?"}));
    clsOptions::Instance().LoadCCLI();
    QCOMPARE(clsOptions::Instance().Tracking.CCLIAuditPeriodStart, QStringLiteral("1/1/2004"));
    QCOMPARE(clsOptions::Instance().Tracking.CCLIAuditPeriodEnd, QStringLiteral("12/31/2004"));
}

// A newcomer opens the projector setups from the console, changes the text
// colour and font, and the projector window follows at once; the look saved
// as a setup file and as the default is there at the next start.
void WindowManagerToolsTest::projectorSetupsFollowedAndKept() {
    TestHome home;
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    const QString file = home.File(QStringLiteral("data/Evening.prj"));
    {
        WholeStart start;
        QVERIFY(start.started);
        frmStartup* nav = start.HandOver();
        QVERIFY(nav);
        QVERIFY(QTest::qWaitForWindowActive(nav, EventTimeoutMs));
        nav->Form().cmdRozadid->click();
        QWidget* console = FindForm(QStringLiteral("frmDisplayManager"));
        QTRY_VERIFY_WITH_TIMEOUT(console && console->isVisible(), EventTimeoutMs);
        QVERIFY(QTest::qWaitForWindowActive(console, EventTimeoutMs));
        QVERIFY(TypeKeys(console, {QStringLiteral("ctrl+d")}));
        frmProjectorOptions* setups = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((setups = dynamic_cast<frmProjectorOptions*>(
                                      FindForm(QStringLiteral("frmProjectorOptions")))) &&
                                     setups->isVisible(),
                                 EventTimeoutMs);
        QVERIFY(QTest::qWaitForWindowActive(setups, EventTimeoutMs));
        QCOMPARE(setups->windowTitle(), QStringLiteral("Projector setups -Default"));

        QWidget* projector = &clsProjector::Instance().Window();
        start.prompter.AnswerColor(QColor(255, 0, 0));
        QTest::mouseClick(setups->Form().lblSongTextForeColor, Qt::LeftButton);
        QCOMPARE(projector->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        setups->cmdFonts_Click();
        auto* fonts = dynamic_cast<frmFonts*>(FindForm(QStringLiteral("frmFonts")));
        QVERIFY(fonts && fonts->isVisible());
        start.prompter.AnswerFont(QFont(QStringLiteral("Liberation Serif"), 40));
        QTest::mouseClick(fonts->Form().cmdSongTextFont, Qt::LeftButton);
        QCOMPARE(projector->font().family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(setups->windowTitle(), QStringLiteral("Projector Setups  -Custom"));

        start.prompter.AnswerMsgBox(vbYes); // overwrite the default settings
        QTest::mouseClick(setups->Form().cmdSave, Qt::LeftButton);
        QTest::mouseClick(setups->Form().cmdDone, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!setups->isVisible(), EventTimeoutMs);
        QVERIFY(!fonts->isVisible());

        // The same look saved as a setup file.
        QTRY_VERIFY_WITH_TIMEOUT(console->isActiveWindow(), EventTimeoutMs);
        QVERIFY(TypeKeys(console, {QStringLiteral("ctrl+p")}));
        QTRY_VERIFY_WITH_TIMEOUT(setups->isVisible(), EventTimeoutMs);
        start.prompter.AnswerText(file);
        setups->Form().mnuSaveAs->trigger();
        QCOMPARE(setups->windowTitle(), QStringLiteral("Projector setups -Evening.prj"));
        QTest::mouseClick(setups->Form().cmdDone, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!setups->isVisible(), EventTimeoutMs);
        QVERIFY(start.prompter.ScriptDone());
        console->close();
    }
    // The next start takes the default look, and the setup file holds it.
    ProgramStart start;
    clsOptions& o = clsOptions::Instance();
    QCOMPARE(o.LoadProjector(ProjectorSetupFile::DefaultProfilePath(), false),
             ProjectorSetupLoad::Loaded);
    QCOMPARE(o.Look.DefaultForeColor, 255);
    QCOMPARE(o.Look.DefaultFontName, QStringLiteral("Liberation Serif"));
    QCOMPARE(o.Look.PreferredFontSize, 40);
    QCOMPARE(o.LoadProjector(file, false), ProjectorSetupLoad::Loaded);
    QCOMPARE(o.Look.DefaultForeColor, 255);
    QCOMPARE(o.Look.DefaultFontName, QStringLiteral("Liberation Serif"));
}

// A newcomer upgrades an old song file: Tools > Convert starts the convert
// program, whose file dialog takes the file's path and Enter, and whose
// message says it succeeded; the file is version 1.5 after, with a backup of
// the old one beside it.
void WindowManagerToolsTest::convertUpgradesAVersion10FileByKeyboard() {
    TestHome home;
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    const QString old = home.File(QStringLiteral("data/Old songs.mdb"));
    SongFileGenerator::Write(old, 8, SongFileLayout::Version10);
    QCOMPARE(SongFileVersion(old), SongFileVersion10);
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(nav && QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QVERIFY(TypeKeys(nav, {QStringLiteral("alt+t"), QStringLiteral("o")}));
    const QString dialog = ProgramWindow(QStringLiteral("Select song file to convert"));
    QVERIFY(!dialog.isEmpty());
    QVERIFY(TypeTextToProgram(dialog, old));
    QVERIFY(ReturnUntilGone(dialog));
    const QString success = ProgramWindow(QStringLiteral("Success!"));
    QVERIFY(!success.isEmpty());
    QVERIFY(ReturnUntilGone(success));
    QCOMPARE(SongFileVersion(old), SongFileVersion15);
    QVERIFY(QFileInfo::exists(home.File(QStringLiteral("data/Old songs backup 1.mdb"))));
    QCOMPARE(SongsByTitle(old, 100).size(), 8);
    QVERIFY(start.prompter.Questions().empty());
}

// A newcomer merges two song files: Tools > Merge starts the merge program,
// whose prompts take Enter and whose file dialogs take the source's and the
// destination's paths; in the merge window Home, Down and Space tick the
// second and fifth source songs, Enter merges, and Esc answers "no more";
// the destination has gained just those two songs.
void WindowManagerToolsTest::mergeCopiesTheTickedSongsByKeyboard() {
    TestHome home;
    Prepare([](clsOptions& o) { o.Misc.Intro = false; });
    const QString source = home.File(QStringLiteral("data/Source songs.mdb"));
    const QString destination = home.File(QStringLiteral("data/Destination songs.mdb"));
    SongFileGenerator::Write(source, 12);
    SongFileGenerator::Write(destination, 3);
    const QStringList sourceTitles = SongsByTitle(source, 100);
    QStringList expected = SongsByTitle(destination, 100);
    QCOMPARE(sourceTitles.size(), 12);
    expected << sourceTitles[1] << sourceTitles[4];
    expected.sort();
    WholeStart start;
    QVERIFY(start.started);
    frmStartup* nav = start.HandOver();
    QVERIFY(nav && QTest::qWaitForWindowActive(nav, EventTimeoutMs));
    QVERIFY(TypeKeys(nav, {QStringLiteral("alt+t"), QStringLiteral("m")}));
    const struct {
        const char* prompt;
        const char* dialog;
        QString file;
    } choices[] = {{"Source file", "Select source file", source},
                   {"Destination file", "Select destination file", destination}};
    for (const auto& choice : choices) {
        const QString prompt = ProgramWindow(QString::fromLatin1(choice.prompt));
        QVERIFY2(!prompt.isEmpty() && ReturnUntilGone(prompt), choice.prompt);
        const QString dialog = ProgramWindow(QString::fromLatin1(choice.dialog));
        QVERIFY2(!dialog.isEmpty() && TypeTextToProgram(dialog, choice.file) &&
                     ReturnUntilGone(dialog),
                 choice.dialog);
    }
    const QString window = ProgramWindow(QStringLiteral("Merging Canticorama! song files"));
    QVERIFY(!window.isEmpty());
    QVERIFY(TypeKeysToProgram(window, {QStringLiteral("Home"), QStringLiteral("Down"),
                                       QStringLiteral("space"), QStringLiteral("Down"),
                                       QStringLiteral("Down"), QStringLiteral("Down"),
                                       QStringLiteral("space"), QStringLiteral("Return")}));
    const QString merged = ProgramWindow(QStringLiteral("Merge successful!"));
    QVERIFY(!merged.isEmpty());
    QVERIFY(TypeKeysToProgram(merged, {QStringLiteral("Escape")}));
    QTRY_VERIFY_WITH_TIMEOUT(WindowGone(merged) && WindowGone(window), EventTimeoutMs);
    QStringList titles = SongsByTitle(destination, 100);
    titles.sort();
    QCOMPARE(titles, expected);
    QVERIFY(start.prompter.Questions().empty());
}

int main(int argc, char** argv) {
    return RunUnderWindowManager<WindowManagerToolsTest>(argc, argv);
}

#include "tst_windowmanagertools.moc"
