/*
 * Checks how pipe-separated filter strings and dialog properties turn into a file dialog request,
 * and what the caller gets back after a choice or a cancel. No real dialog opens: each test sets
 * an answer on a ScriptedPrompter, makes the call, then reads the recorded FileDialogRequest. Some
 * tests drive a clsCommonDialog object directly, others go through ShowFileDialog, which leaves
 * its result in the global DialogFileName. The preview tests also use the form registry, whose
 * DlgPic entry has to be reset between runs.
 */
#include "core/Dialogs.h"
#include "core/Form1.h"
#include "core/FormRegistry.h"
#include "core/clsCommonDialog.h"
#include "platform/FileDialogPreview.h"
#include "platform/FileDialogRequest.h"
#include "tests/support/ScriptedPrompter.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

namespace {
// A preview panel that only says it was there.
class StandInPanel : public QWidget, public FileDialogPreview {
public:
    // Widget and preview interface are one object here, so a test can compare the result of
    // Panel() with the widget pointer it recorded when the panel was made.
    QWidget* Panel() override { return this; }
    void SelectionChanged(const QString&) override {}
    void FolderChanged() override {}
};
} // namespace

class CommonDialogTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void convertFilter_data();
    void convertFilter();
    void propertiesReachTheDialog();
    void cancel_data();
    void cancel();
    void showFileDialogMode_data();
    void showFileDialogMode();
    void showFileDialogCancelEmptiesTheName();
    void previewPanelOnlyForPreviewOne_data();
    void previewPanelOnlyForPreviewOne();
    void form1TurnsAutoPreviewOff();
};

void CommonDialogTest::cleanup() {
    // Qt Test calls this after each test function and each data row. The maker registered in
    // previewPanelOnlyForPreviewOne captures a local variable by reference, so it must not stay
    // registered once that function has returned.
    RegisterForm(QStringLiteral("DlgPic"), nullptr);
}

void CommonDialogTest::convertFilter_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");
    // A filter alternates description and masks, split at the bars. Each pair becomes one entry
    // with the masks in brackets, and the semicolons between masks become spaces.
    QTest::newRow("one pair") << "Windows Bitmap (BMP)|*.BMP"
                              << QStringList{"Windows Bitmap (BMP) (*.BMP)"};
    QTest::newRow("two masks, then a second pair")
        << "All Supported Formats|*.BMP;*.JPG|JPEG (JPG)|*.JPG"
        << QStringList{"All Supported Formats (*.BMP *.JPG)", "JPEG (JPG) (*.JPG)"};
    // The bar at the end leaves an empty piece with no partner, which must not produce a second
    // entry.
    QTest::newRow("a trailing bar") << "Setup files|*.prj|" << QStringList{"Setup files (*.prj)"};
    // Three pieces make one full pair; the leftover "Everything" is dropped.
    QTest::newRow("a description without its pattern")
        << "Pictures|*.png|Everything" << QStringList{"Pictures (*.png)"};
    // The masks split into " *.png ", an empty piece and "*.gif "; trimming and skipping the empty
    // one leaves "*.png *.gif".
    QTest::newRow("blanks round the masks, an empty mask")
        << "Pictures| *.png ;;*.gif " << QStringList{"Pictures (*.png *.gif)"};
    QTest::newRow("no filter") << "" << QStringList{};
}

void CommonDialogTest::convertFilter() {
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    QCOMPARE(clsCommonDialog::ConvertFilter(filter), nameFilters);
}

void CommonDialogTest::propertiesReachTheDialog() {
    ScriptedPrompter prompter;
    QWidget owner;
    StandInPanel panel;
    clsCommonDialog dialog;
    dialog.SetFilter(QStringLiteral("Pictures|*.jpg;*.png|Setup files|*.prj"));
    // This index counts from 1 while the request counts from 0, so 2 is expected as SelectedFilter
    // 1, the setup files.
    dialog.SetFilterIndex(2);
    // Given with its dot on purpose: the request must carry the suffix as "prj".
    dialog.SetDefaultExt(QStringLiteral(".prj"));
    dialog.SetDialogTitle(QStringLiteral("Open projector setup"));
    dialog.SetInitDir(QStringLiteral("/data/setups"));
    dialog.SetFileName(QStringLiteral("Evening.prj"));
    dialog.SetOwner(&owner);
    dialog.SetPreview(&panel);
    prompter.AnswerText(QStringLiteral("/data/setups/Morning.prj"));
    dialog.ShowOpen();

    QCOMPARE(prompter.FileDialogs().size(), size_t(1));
    const FileDialogRequest& asked = prompter.FileDialogs().front();
    QVERIFY(asked.DialogMode == FileDialogRequest::Mode::Open);
    QCOMPARE(asked.Title, QStringLiteral("Open projector setup"));
    QCOMPARE(asked.NameFilters, (QStringList{"Pictures (*.jpg *.png)", "Setup files (*.prj)"}));
    QCOMPARE(asked.SelectedFilter, 1);
    QCOMPARE(asked.DefaultSuffix, QStringLiteral("prj"));
    QCOMPARE(asked.Folder, QStringLiteral("/data/setups"));
    QCOMPARE(asked.FileName, QStringLiteral("Evening.prj"));
    QCOMPARE(asked.Owner, &owner);
    QCOMPARE(asked.Preview, &panel);
    // The chosen path replaces the suggested "Evening.prj" in the same property.
    QCOMPARE(dialog.FileName(), QStringLiteral("/data/setups/Morning.prj"));
    QCOMPARE(dialog.ExtendedError(), 0);

    // Filter index 0 takes the first type; a save asks for a save.
    dialog.SetFilterIndex(0);
    prompter.AnswerText(QStringLiteral("/data/setups/New.prj"));
    dialog.ShowSave();
    QCOMPARE(prompter.FileDialogs().back().SelectedFilter, 0);
    QVERIFY(prompter.FileDialogs().back().DialogMode == FileDialogRequest::Mode::Save);
    QCOMPARE(dialog.FileName(), QStringLiteral("/data/setups/New.prj"));
}

void CommonDialogTest::cancel_data() {
    QTest::addColumn<bool>("cancelError");
    QTest::addColumn<int>("extendedError");
    // The cancel shows up in ExtendedError only when SetCancelError(true) was called; otherwise
    // the caller sees 0, the same as after a choice.
    QTest::newRow("reported") << true << 2001;
    QTest::newRow("not reported") << false << 0;
}

void CommonDialogTest::cancel() {
    QFETCH(bool, cancelError);
    QFETCH(int, extendedError);
    ScriptedPrompter prompter;
    clsCommonDialog dialog;
    dialog.SetCancelError(cancelError);
    dialog.SetFileName(QStringLiteral("/pictures/cross.jpg"));
    prompter.AnswerCancel();
    dialog.ShowOpen();
    QCOMPARE(dialog.ExtendedError(), extendedError);
    // A cancel keeps the name set before the dialog, so the name alone doesn't tell a caller
    // whether a file was chosen.
    QCOMPARE(dialog.FileName(), QStringLiteral("/pictures/cross.jpg"));

    // A dialog that chose a file clears the error of the one before.
    prompter.AnswerText(QStringLiteral("/pictures/dove.jpg"));
    dialog.ShowOpen();
    QCOMPARE(dialog.ExtendedError(), 0);
    QCOMPARE(dialog.FileName(), QStringLiteral("/pictures/dove.jpg"));
}

void CommonDialogTest::showFileDialogMode_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Open") << "Open" << true;
    // The mode is matched by exact case: only "Open" gives an open dialog, and any other text
    // here, even an empty one, does not.
    QTest::newRow("open, in lower case") << "open" << false;
    QTest::newRow("Save") << "Save" << false;
    QTest::newRow("empty") << "" << false;
}

void CommonDialogTest::showFileDialogMode() {
    QFETCH(QString, mode);
    QFETCH(bool, opens);
    ScriptedPrompter prompter;
    prompter.AnswerText(QStringLiteral("/data/Easter.prj"));
    ShowFileDialog(0, QStringLiteral("Setup file"), QStringLiteral("prj"),
                   QStringLiteral("Setup files|*.prj"), QStringLiteral("/data"), QString(), nullptr,
                   mode);
    QCOMPARE(prompter.FileDialogs().size(), size_t(1));
    const FileDialogRequest& asked = prompter.FileDialogs().front();
    QCOMPARE(asked.DialogMode == FileDialogRequest::Mode::Open, opens);
    QCOMPARE(asked.SelectedFilter, 0);
    QCOMPARE(DialogFileName, QStringLiteral("/data/Easter.prj"));
}

void CommonDialogTest::showFileDialogCancelEmptiesTheName() {
    ScriptedPrompter prompter;
    // Filled beforehand so that the empty name at the end must come from the cancel and not from
    // an unused global.
    DialogFileName = QStringLiteral("/earlier/choice.jpg");
    prompter.AnswerCancel();
    ShowFileDialog(0, QStringLiteral("Picture"), QString(), QStringLiteral("JPEG (JPG)|*.JPG"),
                   QStringLiteral("/pictures"), QStringLiteral("/pictures/cross.jpg"), nullptr,
                   QStringLiteral("Open"));
    QCOMPARE(prompter.FileDialogs().front().FileName, QStringLiteral("/pictures/cross.jpg"));
    // Unlike clsCommonDialog, which keeps its name on a cancel, ShowFileDialog reports one as an
    // empty name, even though a starting name was passed in.
    QCOMPARE(DialogFileName, QString());
}

void CommonDialogTest::previewPanelOnlyForPreviewOne_data() {
    QTest::addColumn<int>("preview");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("panel");
    QTest::newRow("1, with the preview window") << 1 << true << true;
    // With no maker registered, asking for a preview still has to give a working dialog, just
    // without a panel.
    QTest::newRow("1, the preview window not built in") << 1 << false << false;
    QTest::newRow("0") << 0 << true << false;
    QTest::newRow("2") << 2 << true << false;
}

void CommonDialogTest::previewPanelOnlyForPreviewOne() {
    QFETCH(int, preview);
    QFETCH(bool, registered);
    QFETCH(bool, panel);
    // A QPointer turns null when its widget is deleted, which is how the test sees at the end that
    // the panel is gone.
    QPointer<QWidget> made;
    if (registered)
        RegisterForm(QStringLiteral("DlgPic"), [&made] { return made = new StandInPanel; });
    ScriptedPrompter prompter;
    bool panelInDialog = false;
    // The panel has to be examined while the dialog is open, because it no longer exists once
    // ShowFileDialog returns.
    prompter.WhileFileDialogOpen([&](const FileDialogRequest& request) {
        panelInDialog = request.Preview && request.Preview->Panel() == made.data();
    });
    prompter.AnswerText(QStringLiteral("/pictures/dove.jpg"));
    ShowFileDialog(preview, QStringLiteral("Picture"), QString(), QStringLiteral("JPEG|*.jpg"),
                   QString(), QString(), nullptr, QStringLiteral("Open"));
    QCOMPARE(panelInDialog, panel);
    // The recorded Preview pointer is only compared with null; by now its panel has been deleted,
    // so it must not be dereferenced.
    QCOMPARE(prompter.FileDialogs().front().Preview != nullptr, panel);
    // The panel goes with its dialog.
    QVERIFY(!made);
    QCOMPARE(DialogFileName, QStringLiteral("/pictures/dove.jpg"));
}

void CommonDialogTest::form1TurnsAutoPreviewOff() {
    // Set to true first, so that the check after it proves that constructing the form clears the
    // flag, without the form being shown.
    DialogAutoPreview = true;
    Form1 form;
    QVERIFY(!DialogAutoPreview);
    QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    QVERIFY(!form.isVisible());
}

// The tests create widgets, so they need the application object this macro sets up. The moc file
// is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(CommonDialogTest)
#include "tst_commondialog.moc"
