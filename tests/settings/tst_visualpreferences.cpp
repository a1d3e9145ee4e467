/*
 * Drives the visual preferences logic without real dialogs or a real window, and checks what it
 * previews, applies to the settings, writes to disk and asks. Each test builds a PrefsRig, queues
 * the dialog answers in the scripted prompter, then calls the same entry points a window would:
 * clicks, Done, Save, Cancel, CloseRequested. Results are read from the fake view, the look
 * recorders, the options object and the presence of the settings file. Answers have to be queued
 * before the call that asks, because the dialogs are answered while that call runs.
 */
#include "core/Dialogs.h"
#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/LookPreview.h"
#include "core/PathsAndLines.h"
#include "core/PictureHolder.h"
#include "core/StartCommandLine.h"
#include "platform/FileDialogPreview.h"
#include "platform/ProgramFolder.h"
#include "settings/VisualPreferences.h"
#include "settings/VisualPreferencesView.h"
#include "settings/clsOptions.h"
#include "tests/settings/LookRecorder.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

namespace {

// What the window shows, and whether it was closed.
class FakeView : public VisualPreferencesView {
public:
    void ShowChoices(const VisualPreferences&) override { ++shown; }
    // Only records the request, so a test can still inspect the preferences and the options after
    // the window would have gone.
    void Unload() override { unloaded = true; }
    QWidget* DialogOwner() override { return nullptr; }
    int shown = 0;
    bool unloaded = false;
};

// The file dialog's preview panel, so that a dialog shows whether it was
// asked with one.
class FakePanel : public QWidget, public FileDialogPreview {
public:
    // The widget and the preview interface are one object, so the registered factory can return a
    // single pointer that serves as both.
    QWidget* Panel() override { return this; }
    void SelectionChanged(const QString&) override {}
    void FolderChanged() override {}
};

// Has to differ from kChosenValue, since tests tell an applied change from a kept one by comparing
// the colour with these two.
constexpr qint32 kStoredBack = 0x112233;
constexpr QRgb kChosen = qRgb(0x10, 0x20, 0x30);
// The settings keep a colour with red in the lowest byte, the reverse of QRgb: 16 + 256 * 32 +
// 65536 * 48 = 3153936, which is 0x302010, while the QRgb holds 0x102030 below its alpha byte.
constexpr qint32 kChosenValue = 0x10 + 256 * 0x20 + 65536 * 0x30;

// Returns the path so that the call can be nested inside AnswerText. JPEG is lossy, so callers
// recognise the picture by its size and not by its colour.
QString WritePicture(const QString& path, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::green);
    image.save(path, "JPG");
    return path;
}

// A program folder whose stored look is known, the preferences over it with
// a calling window and a side window.
struct PrefsRig {
    // Members are built in this order and destroyed in reverse: prefs refers to options and view,
    // and genopts asks home for its path, so these have to be declared after what they use.
    TestHome home;
    ScriptedPrompter prompter;
    clsOptions options;
    FakeView view;
    LookRecorder calling;
    LookRecorder side;
    PictureHolder holder;
    VisualPreferences prefs{options, view};
    QString genopts = home.File(QStringLiteral("Genopts.dat"));

    PrefsRig() {
        // Defaults come first because the lines below override some of them; the other way round
        // the known values would be lost.
        options.ApplyBuiltInDefaults();
        options.General.UseWindowsDefaults = false;
        options.General.UseFormBackgroundImage = true;
        options.General.FormBackgroundColor = kStoredBack;
        options.General.TextBoxFontSize = 12;
        options.General.BackgroundImageFileName =
            ProgramFolder::File(QStringLiteral("background.jpg"));
        // Writes the settings file, which tests rely on: several begin by removing it and fail if
        // it is not there.
        options.SaveGeneral(false);
        SetOperatorPictureHolder(&holder);
        prefs.SetCallingForm(&calling);
        prefs.SetSideWindows([this] { return std::vector<LookPreview*>{&side}; });
        // Comes after the settings and the windows are in place, since activation loads the
        // choices from the options.
        prefs.Activate();
        // Drops what set-up may have recorded, so a test can check that no preview was sent. Only
        // choices is emptied here, which is why tests read looks through back() and not by index.
        calling.choices.clear();
        side.choices.clear();
    }
    // The holder is registered globally but lives in this rig, so the registration is withdrawn
    // before the member is destroyed.
    ~PrefsRig() { SetOperatorPictureHolder(nullptr); }

    // Makes the usual unsaved change: the preferences hold kChosenValue while the options still
    // hold kStoredBack.
    void ChangeWindowColour() {
        prompter.AnswerColor(QColor(kChosen));
        prefs.ColorRowClicked(VisualPreferences::ColorRow::WindowBackground);
    }
    // Keeps message boxes only, so colour, font and file dialogs do not disturb a comparison of
    // the questions asked.
    QStringList Texts() const {
        QStringList texts;
        for (const auto& q : prompter.Questions())
            if (q.kind == QLatin1String("MsgBox"))
                texts << q.text;
        return texts;
    }
};

const QString kSaveFirst =
    QStringLiteral("New settings have not been saved. Save your changes first?");
const QString kOverwrite = QStringLiteral("Are you sure? Overwrite previous settings?");
const QString kDiscard = QStringLiteral("Are you sure? Exit and discard changes?");

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, which feeds it rows. Renaming one of a pair without the other breaks that link.
class VisualPreferencesTest : public QObject {
    Q_OBJECT
private slots:
    void closingAndSaving_data();
    void closingAndSaving();
    void saveThenDoneAsksNothing();
    void failedSaveAsksAgain_data();
    void failedSaveAsksAgain();
    void colourRowPreviewsOnTheCallingAndSideWindows();
    void cancelledDialogsChangeNothing();
    void fontSizeRoundsHalfToEven_data();
    void fontSizeRoundsHalfToEven();
    void pictureTakenWithTheBoxClearIsNotStored();
    void unreadablePictureIsReportedAndNotTaken();
    void cancelPutsTheStoredPictureBack();
    void activationReloadsTheStoredChoices();
    void windowsDefaultDisablesTheRows();
    void debugLeavesThePreviewOut_data();
    void debugLeavesThePreviewOut();
};

// Here applied means the chosen colour reached the options in memory, and written means the
// settings file exists again. They are separate: answering No to Done applies without writing, so
// the new look holds but is not on disk.
void VisualPreferencesTest::closingAndSaving_data() {
    QTest::addColumn<bool>("change");
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("written");
    const QList<int> none;
    QTest::newRow("Done unchanged")
        << false << true << "Done" << none << QStringList() << true << false << false;
    QTest::newRow("Done, Cancel") << true << true << "Done" << QList<int>{vbCancel}
                                  << QStringList{kSaveFirst} << false << false << false;
    QTest::newRow("Done, No") << true << true << "Done" << QList<int>{vbNo}
                              << QStringList{kSaveFirst} << true << true << false;
    QTest::newRow("Done, Yes") << true << true << "Done" << QList<int>{vbYes}
                               << QStringList{kSaveFirst} << true << true << true;
    QTest::newRow("Save unchanged, saved")
        << false << true << "Save" << none << QStringList() << false << false << false;
    // Applied is false although the file is written: no colour was changed, so the options still
    // hold kStoredBack. What triggers the question is the earlier unsaved state, not a change in
    // this window.
    QTest::newRow("Save unchanged, not saved") << false << false << "Save" << QList<int>{vbYes}
                                               << QStringList{kOverwrite} << false << false << true;
    QTest::newRow("Save, No") << true << true << "Save" << QList<int>{vbNo}
                              << QStringList{kOverwrite} << false << false << false;
    // Save applies and writes but leaves the window open; of the actions here, only Done, Cancel
    // and the close box close it.
    QTest::newRow("Save, Yes") << true << true << "Save" << QList<int>{vbYes}
                               << QStringList{kOverwrite} << false << true << true;
    QTest::newRow("Cancel unchanged")
        << false << true << "Cancel" << none << QStringList() << true << false << false;
    QTest::newRow("Cancel, No") << true << true << "Cancel" << QList<int>{vbNo}
                                << QStringList{kDiscard} << false << false << false;
    QTest::newRow("Cancel, Yes") << true << true << "Cancel" << QList<int>{vbYes}
                                 << QStringList{kDiscard} << true << false << false;
    // The close box asks the same question as Done, but Cancel does not keep the window open here:
    // it closes and drops the change, whereas Done stays open.
    QTest::newRow("close box, Cancel") << true << true << "Close" << QList<int>{vbCancel}
                                       << QStringList{kSaveFirst} << true << false << false;
    QTest::newRow("close box, Yes") << true << true << "Close" << QList<int>{vbYes}
                                    << QStringList{kSaveFirst} << true << true << true;
}

void VisualPreferencesTest::closingAndSaving() {
    QFETCH(bool, change);
    QFETCH(bool, savedBefore);
    QFETCH(QString, action);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, closed);
    QFETCH(bool, applied);
    QFETCH(bool, written);
    PrefsRig rig;
    // Sets the value already stored, so the options count as unsaved while the colour comparison
    // further down still holds.
    if (!savedBefore) // an earlier opening applied without writing
        rig.options.Set(&GeneralSettings::FormBackgroundColor, kStoredBack);
    if (change)
        rig.ChangeWindowColour();
    // Whether the file was written: it is there again.
    QVERIFY(QFile::remove(rig.genopts));
    // Marks where the action's own questions begin, so that anything asked during set-up is left
    // out of the comparison.
    const int questionsBefore = int(rig.Texts().size());
    for (int answer : answers)
        rig.prompter.AnswerMsgBox(answer);

    if (action == QLatin1String("Done"))
        rig.prefs.Done();
    else if (action == QLatin1String("Save"))
        rig.prefs.Save();
    else if (action == QLatin1String("Cancel"))
        rig.prefs.Cancel();
    else
        rig.prefs.CloseRequested();

    QCOMPARE(rig.Texts().mid(questionsBefore), questions);
    // Fails if an answer is left over, which would mean fewer questions were asked than the row
    // expects.
    QVERIFY(rig.prompter.ScriptDone());
    QCOMPARE(rig.view.unloaded, closed);
    QCOMPARE(rig.options.General.FormBackgroundColor, applied ? kChosenValue : kStoredBack);
    QCOMPARE(QFile::exists(rig.genopts), written);
    if (written) {
        // A successful write has to clear both marks, the pending change and the unsaved state;
        // otherwise a later Done or Save would ask again.
        QVERIFY(!rig.options.GeneralChanged);
        QVERIFY(rig.options.GeneralSaved());
    }
}

// Save clears the pending change, so the following Done closes at once. The list of questions must
// hold the overwrite question alone.
void VisualPreferencesTest::saveThenDoneAsksNothing() {
    PrefsRig rig;
    rig.ChangeWindowColour();
    rig.prompter.AnswerMsgBox(vbYes);
    rig.prefs.Save();
    QVERIFY(!rig.view.unloaded);
    rig.prefs.Done();
    QCOMPARE(rig.Texts(), QStringList{kOverwrite});
    QVERIFY(rig.view.unloaded);
}

// Both ways into a save are covered, since Done with Yes would normally close the window and must
// not do so when the write fails.
void VisualPreferencesTest::failedSaveAsksAgain_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("questions");
    QTest::newRow("Save") << "Save" << QStringList{kOverwrite};
    QTest::newRow("Done, Yes") << "Done" << QStringList{kSaveFirst};
}

void VisualPreferencesTest::failedSaveAsksAgain() {
    QFETCH(QString, action);
    QFETCH(QStringList, questions);
    PrefsRig rig;
    rig.ChangeWindowColour();
    // A folder where the file should go: the write cannot replace it.
    QVERIFY(QFile::remove(rig.genopts));
    // Works only after the file has been removed, because a folder cannot be created under a name
    // that a file already has.
    QVERIFY(QDir().mkpath(rig.genopts));
    rig.prompter.AnswerMsgBox(vbYes);
    rig.prompter.AnswerMsgBox(vbOK); // the save's own report of the failure
    if (action == QLatin1String("Save"))
        rig.prefs.Save();
    else
        rig.prefs.Done();
    QVERIFY(rig.prompter.ScriptDone());
    // Compares the first question only, as the report of the failed write may follow it in the
    // list.
    QCOMPARE(rig.Texts().first(), questions.first());
    // The change stays pending and the window stays open, so a failed write does not lose the
    // user's choices.
    QVERIFY(rig.options.GeneralChanged);
    QVERIFY(!rig.view.unloaded);

    // Done asks again, and closes on No.
    rig.prompter.AnswerMsgBox(vbNo);
    rig.prefs.Done();
    QCOMPARE(rig.Texts().last(), kSaveFirst);
    QVERIFY(rig.view.unloaded);
}

// Runs through the colour rows with one colour. As the value is the same each time, the recorded
// choice and the look field named by the row are what show that the click reached the right
// setting.
void VisualPreferencesTest::colourRowPreviewsOnTheCallingAndSideWindows() {
    PrefsRig rig;
    struct Row {
        VisualPreferences::ColorRow row;
        LookChoice choice;
        // A pointer to member lets one loop check a different field of the look for each row.
        qint64 WindowLook::*field;
        const char* title;
    };
    const Row rows[] = {
        {VisualPreferences::ColorRow::WindowBackground, LookChoice::WindowBackground,
         &WindowLook::WindowBackColor, "Select window background color"},
        {VisualPreferences::ColorRow::Text, LookChoice::TextColor, &WindowLook::TextColor,
         "Select text color"},
        {VisualPreferences::ColorRow::TextBackground, LookChoice::TextBackground,
         &WindowLook::TextBackColor, "Select text background color"},
        {VisualPreferences::ColorRow::Labels, LookChoice::LabelColor, &WindowLook::LabelColor,
         "Select label color"},
        {VisualPreferences::ColorRow::Buttons, LookChoice::Buttons, &WindowLook::ButtonColor,
         "Select button color"},
    };
    for (const Row& r : rows) {
        rig.prompter.AnswerColor(QColor(kChosen));
        rig.prefs.ColorRowClicked(r.row);
        QCOMPARE(rig.prompter.Questions().back().title, QString::fromLatin1(r.title));
        QCOMPARE(rig.calling.choices.back(), r.choice);
        // The cast matches the field's type, because QCOMPARE needs both sides to have the same
        // type.
        QCOMPARE(rig.calling.looks.back().*r.field, qint64(kChosenValue));
        QCOMPARE(rig.side.choices.back(), r.choice);
    }
    QVERIFY(rig.options.GeneralChanged);
    // Nothing reaches the settings before they are applied.
    QCOMPARE(rig.options.General.FormBackgroundColor, kStoredBack);
}

// Cancelling a dialog must leave no trace: same swatch, same font, no pending change and no
// preview. The 12 is the font size the rig stored.
void VisualPreferencesTest::cancelledDialogsChangeNothing() {
    PrefsRig rig;
    const qint32 swatch = rig.prefs.WindowBackColor;
    const QString font = rig.prefs.SampleFontName;
    rig.prompter.AnswerCancel();
    rig.prefs.ColorRowClicked(VisualPreferences::ColorRow::WindowBackground);
    rig.prompter.AnswerCancel();
    rig.prefs.FontClicked();
    QCOMPARE(rig.prefs.WindowBackColor, swatch);
    QCOMPARE(rig.prefs.SampleFontName, font);
    QCOMPARE(rig.prefs.TextFontSize, 12);
    QVERIFY(!rig.options.GeneralChanged);
    QVERIFY(rig.calling.choices.empty());
}

// The two halves go to the even neighbour, 10.5 down to 10 and 11.5 up to 12. Both are needed:
// rounding halves up would give 11 for the first, and cutting off the fraction would give 11 for
// the second.
void VisualPreferencesTest::fontSizeRoundsHalfToEven_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("stored");
    QTest::newRow("10.5") << 10.5 << 10;
    QTest::newRow("11.5") << 11.5 << 12;
    QTest::newRow("9") << 9.0 << 9;
}

void VisualPreferencesTest::fontSizeRoundsHalfToEven() {
    QFETCH(double, size);
    QFETCH(int, stored);
    PrefsRig rig;
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(size);
    font.setItalic(true);
    rig.prompter.AnswerFont(font);
    rig.prefs.FontClicked();
    QCOMPARE(rig.prompter.Questions().back().title, QStringLiteral("Font properties"));
    QCOMPARE(rig.prefs.TextFontSize, stored);
    // The preview shows the size as the dialog gave it.
    QCOMPARE(rig.calling.choices.back(), LookChoice::Font);
    QCOMPARE(rig.calling.looks.back().FontSize, size);
    QVERIFY(rig.calling.looks.back().FontItalic);
    // No applies the choices to the options without writing the file, which is enough to see the
    // rounded size arrive there.
    rig.prompter.AnswerMsgBox(vbNo);
    rig.prefs.Done();
    QCOMPARE(rig.options.General.TextBoxFontSize, stored);
    QCOMPARE(rig.options.General.TextBoxFontName, QStringLiteral("Liberation Serif"));
}

// A picture can be chosen while the background box is clear: it is shown and held, but applying
// keeps the stored file name, and only the cleared box reaches the options.
void VisualPreferencesTest::pictureTakenWithTheBoxClearIsNotStored() {
    PrefsRig rig;
    rig.prefs.UseBackgroundClicked(false);
    QCOMPARE(rig.calling.choices.back(), LookChoice::Picture);
    QVERIFY(!rig.calling.looks.back().UseBackgroundImage);
    const QString stored = rig.options.General.BackgroundImageFileName;
    const QString picture = WritePicture(rig.home.File(QStringLiteral("chosen.jpg")), 7, 5);
    rig.prompter.AnswerText(picture);
    rig.prefs.PictureButtonClicked();
    QCOMPARE(rig.prefs.PictureFileName, picture);
    QCOMPARE(rig.prefs.BackgroundImageCaption, QStringLiteral("chosen.jpg"));
    QCOMPARE(rig.holder.Picture().size(), QSize(7, 5));
    // The flag must be down again once the dialog has ended, or the next activation would be
    // skipped.
    QVERIFY(!rig.prefs.InPictureDialog);
    rig.prompter.AnswerMsgBox(vbNo);
    rig.prefs.Done();
    QVERIFY(!rig.options.General.UseFormBackgroundImage);
    QCOMPARE(rig.options.General.BackgroundImageFileName, stored);
}

// The file has a picture's name but plain text inside, so the dialog accepts it and loading fails.
// File name, caption and held picture must then stay as they were, with nothing pending.
void VisualPreferencesTest::unreadablePictureIsReportedAndNotTaken() {
    PrefsRig rig;
    const QString before = rig.prefs.PictureFileName;
    const QSize held = rig.holder.Picture().size();
    const QString bad = rig.home.File(QStringLiteral("broken.jpg"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("no picture here");
    f.close();
    rig.prompter.AnswerText(bad);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.prefs.PictureButtonClicked();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Picture error!")});
    QVERIFY(rig.prompter.Questions().back().text.contains(bad));
    QCOMPARE(rig.prefs.PictureFileName, before);
    QCOMPARE(rig.prefs.BackgroundImageCaption, FileNameOfPath(before));
    QCOMPARE(rig.holder.Picture().size(), held);
    QVERIFY(!rig.options.GeneralChanged);
}

void VisualPreferencesTest::cancelPutsTheStoredPictureBack() {
    PrefsRig rig;
    const QString stored = rig.options.General.BackgroundImageFileName;
    // Loads the stored picture into the holder directly, to learn the size that must be back after
    // Cancel.
    QVERIFY(rig.holder.LoadPicture(stored));
    const QSize storedSize = rig.holder.Picture().size();
    // With equal sizes the last comparison could not tell the restored picture from the chosen
    // one.
    QVERIFY(storedSize != QSize(7, 5));
    rig.prompter.AnswerText(WritePicture(rig.home.File(QStringLiteral("chosen.jpg")), 7, 5));
    rig.prefs.PictureButtonClicked();
    QCOMPARE(rig.holder.Picture().size(), QSize(7, 5));
    QCOMPARE(rig.calling.choices.back(), LookChoice::Picture);
    rig.prompter.AnswerMsgBox(vbYes);
    rig.prefs.Cancel();
    QCOMPARE(rig.holder.Picture().size(), storedSize);
    QCOMPARE(rig.options.General.BackgroundImageFileName, stored);
}

// Activation reads the options again, so a colour that was not applied is dropped along with the
// pending mark, and no new preview is sent.
void VisualPreferencesTest::activationReloadsTheStoredChoices() {
    PrefsRig rig;
    rig.ChangeWindowColour();
    const size_t previews = rig.calling.choices.size();
    // The about window closed over the preferences.
    rig.prefs.Activate();
    QCOMPARE(rig.prefs.WindowBackColor, kStoredBack);
    QVERIFY(!rig.options.GeneralChanged);
    // The calling window keeps what it was shown.
    QCOMPARE(rig.calling.choices.size(), previews);
    // While the picture dialog runs, an activation is skipped.
    rig.ChangeWindowColour();
    // Set by hand to stand for a running dialog. The skipped activation keeps the new colour and
    // also clears the flag, so the skip covers one activation only.
    rig.prefs.InPictureDialog = true;
    rig.prefs.Activate();
    QCOMPARE(rig.prefs.WindowBackColor, kChosenValue);
    QVERIFY(!rig.prefs.InPictureDialog);
}

void VisualPreferencesTest::windowsDefaultDisablesTheRows() {
    PrefsRig rig;
    // Clicking the label toggles the box. The rig starts with it off, so this click turns it on
    // and the one near the end turns it off.
    rig.prefs.UseWindowsDefaultLabelClicked();
    QVERIFY(rig.prefs.UseWindowsDefault);
    QCOMPARE(rig.calling.choices.back(), LookChoice::WindowsDefaults);
    QVERIFY(rig.calling.looks.back().UseWindowsDefaults);
    QVERIFY(!rig.prefs.ColorLabelsEnabled);
    QVERIFY(!rig.prefs.PictureButtonEnabled);
    QVERIFY(!rig.prefs.UseBackgroundEnabled);
    // Disabled rows and labels take no clicks: no dialog is asked.
    const size_t previews = rig.calling.choices.size();
    rig.prefs.ColorRowClicked(VisualPreferences::ColorRow::Buttons);
    rig.prefs.PictureLabelClicked();
    rig.prefs.UseBackgroundLabelClicked();
    // Checks dialogs of every kind, not just message boxes, since a colour row or the picture
    // label would open another kind.
    QVERIFY(rig.prompter.Questions().empty());
    QCOMPARE(rig.calling.choices.size(), previews);
    // Clearing it enables the picture button whatever the picture box.
    rig.prefs.UseBackgroundClicked(false);
    rig.prefs.UseWindowsDefaultLabelClicked();
    QVERIFY(rig.prefs.PictureButtonEnabled);
    QVERIFY(rig.prefs.ColorLabelsEnabled);
}

void VisualPreferencesTest::debugLeavesThePreviewOut_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("preview");
    QTest::newRow("none") << QString() << true;
    QTest::newRow("Debug") << QStringLiteral("Debug") << false;
    // The match is case-sensitive: only the capitalised word leaves the preview out.
    QTest::newRow("debug") << QStringLiteral("debug") << true;
}

void VisualPreferencesTest::debugLeavesThePreviewOut() {
    QFETCH(QString, commandLine);
    QFETCH(bool, preview);
    PrefsRig rig;
    // Registers a panel for the dialog to find, so a missing preview can be put down to the
    // command line and not to an unknown form.
    RegisterForm(QStringLiteral("DlgPic"), [] { return new FakePanel; });
    SetStartCommandLine(commandLine);
    rig.prompter.AnswerCancel();
    rig.prefs.PictureButtonClicked();
    // The command line and the form registry outlive the rig. Both are reset before the checks,
    // because a failing QCOMPARE returns at once and would otherwise leave them set for later
    // tests.
    SetStartCommandLine(QString());
    RegisterForm(QStringLiteral("DlgPic"), FormFactory());
    QCOMPARE(rig.prompter.FileDialogs().size(), size_t(1));
    const FileDialogRequest& asked = rig.prompter.FileDialogs().front();
    QCOMPARE(asked.Preview != nullptr, preview);
    QCOMPARE(asked.Title, QStringLiteral("Select background image file"));
    QCOMPARE(asked.DialogMode, FileDialogRequest::Mode::Open);
    QVERIFY(!rig.options.GeneralChanged);
}

// Supplies main with the application object that widgets such as FakePanel need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(VisualPreferencesTest)
#include "tst_visualpreferences.moc"
