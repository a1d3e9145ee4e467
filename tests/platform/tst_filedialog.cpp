/*
 * Exercises the file dialog in two ways. Some tests only have Prompter::PrepareFileDialog set up a
 * QFileDialog from a request and then read its properties and listed names. The keyboard tests run
 * the blocking FileDialog and FileDialogFiles calls, with a timer queued beforehand that finds the
 * modal dialog and presses keys in it as a user would. They share one temporary folder, which init
 * fills before each test.
 */
#include "platform/FileDialogPreview.h"
#include "platform/FileDialogRequest.h"
#include "platform/Prompter.h"
#include "tests/support/Waits.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The program's own file dialog as the prompter shows it: Qt's dialog set up
// from the request, with the preview panel inside it while it runs.
namespace {
// Widget and preview interface in one, so Panel hands out the object itself. The test keeps it on
// the stack, so a dialog must release it before going away: a QWidget deletes its children.
class RecordingPanel : public QWidget, public FileDialogPreview {
public:
    QStringList selections;
    int folderChanges = 0;
    QWidget* Panel() override { return this; }
    void SelectionChanged(const QString& path) override { selections << path; }
    void FolderChanged() override { ++folderChanges; }
};

void Touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The list or the detail view of the dialog, whichever the user chose last.
QAbstractItemView* ShownView(QFileDialog& dialog) {
    // These are the object names Qt gives the two views in its own dialog. A native dialog has no
    // such children, and the result is then null, which callers check.
    return dialog.findChild<QAbstractItemView*>(dialog.viewMode() == QFileDialog::Detail
                                                    ? QStringLiteral("treeView")
                                                    : QStringLiteral("listView"));
}

// The names the dialog lists in its folder, sorted.
QStringList Listed(QFileDialog& dialog) {
    auto* list = ShownView(dialog);
    if (!list || !list->model())
        return {};
    QStringList names;
    // The model is a tree of the file system, so rows are counted below the view's root, the
    // folder shown, and not at the model's top.
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row)
        names << list->model()->index(row, 0, root).data().toString();
    // Plain QString order puts capitals before small letters; expected lists have to be written in
    // that order.
    names.sort();
    return names;
}
} // namespace

class FileDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void masksIgnoreLetterCase_data();
    void masksIgnoreLetterCase();
    void openAndSave_data();
    void openAndSave();
    void folderMayNameAFile();
    void byKeyboardWithAPanel();
    // Leaves song1.txt and song2.txt in the shared folder. It has to run after
    // masksIgnoreLetterCase, where one row expects notes.txt to be the only text file.
    void severalFilesByKeyboard();

private:
    QTemporaryDir dir;
    QTemporaryDir config;
};

void FileDialogTest::initTestCase() {
    // Qt's file dialog remembers its view and history in the user's
    // configuration: the tests keep theirs apart, and start from none.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
}

// Qt Test calls this before each test function and each data row. Touch creates a missing file and
// empties an existing one, so repeating it does no harm.
void FileDialogTest::init() {
    QVERIFY(dir.isValid());
    for (const char* name : {"a.jpg", "b.png", "c.JPG", "d.Png", "notes.txt"})
        Touch(dir.filePath(QString::fromLatin1(name)));
}

void FileDialogTest::masksIgnoreLetterCase_data() {
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("*.JPG lists a.jpg")
        << QStringList{"JPEG (JPG) (*.JPG)"} << 0 << QStringList{"a.jpg", "c.JPG"};
    QTest::newRow("two masks") << QStringList{"Pictures (*.jpg *.png)"} << 0
                               << QStringList{"a.jpg", "b.png", "c.JPG", "d.Png"};
    QTest::newRow("the second type selected")
        << QStringList{"JPEG (JPG) (*.JPG)", "PNG (*.PNG)"} << 1 << QStringList{"b.png", "d.Png"};
    // With two filters the last index is 1, so 7 ends at "Text (*.txt)" and only notes.txt is
    // listed.
    QTest::newRow("an index past the end takes the last")
        << QStringList{"JPEG (JPG) (*.JPG)", "Text (*.txt)"} << 7 << QStringList{"notes.txt"};
}

void FileDialogTest::masksIgnoreLetterCase() {
    QFETCH(QStringList, filters);
    QFETCH(int, selected);
    QFETCH(QStringList, listed);
    FileDialogRequest request;
    request.NameFilters = filters;
    request.SelectedFilter = selected;
    request.Folder = dir.path();
    QFileDialog dialog;
    Prompter::PrepareFileDialog(dialog, request);
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    // Qt's file system model reads the folder on another thread, so the list starts out empty and
    // is compared again until it fits or the time is up.
    QTRY_COMPARE_WITH_TIMEOUT(Listed(dialog), listed, EventTimeoutMs);
}

void FileDialogTest::openAndSave_data() {
    QTest::addColumn<bool>("open");
    QTest::newRow("open") << true;
    QTest::newRow("save") << false;
}

void FileDialogTest::openAndSave() {
    QFETCH(bool, open);
    FileDialogRequest request;
    request.DialogMode = open ? FileDialogRequest::Mode::Open : FileDialogRequest::Mode::Save;
    request.Title = QStringLiteral("Projector setup file");
    request.DefaultSuffix = QStringLiteral("prj");
    QFileDialog dialog;
    Prompter::PrepareFileDialog(dialog, request);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Projector setup file"));
    QCOMPARE(dialog.defaultSuffix(), QStringLiteral("prj"));
    QCOMPARE(dialog.acceptMode(), open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // An open takes an existing file; a save any name, and asks nothing
    // about replacing one (its caller asks).
    QCOMPARE(dialog.fileMode(), open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QCOMPARE(dialog.testOption(QFileDialog::DontConfirmOverwrite), !open);
}

void FileDialogTest::folderMayNameAFile() {
    FileDialogRequest request;
    // init has made b.png, so this path names an existing file: its folder becomes the dialog's
    // directory and its name the selection.
    request.Folder = dir.filePath(QStringLiteral("b.png"));
    QFileDialog dialog;
    Prompter::PrepareFileDialog(dialog, request);
    QCOMPARE(dialog.directory().absolutePath(), QDir(dir.path()).absolutePath());
    QCOMPARE(dialog.selectedFiles(), QStringList{dir.filePath(QStringLiteral("b.png"))});

    // A name given goes before the one in the folder.
    request.FileName = QStringLiteral("a.jpg");
    // A new dialog, so that the selection can't be left over from the first.
    QFileDialog named;
    Prompter::PrepareFileDialog(named, request);
    QCOMPARE(named.selectedFiles(), QStringList{dir.filePath(QStringLiteral("a.jpg"))});
}

void FileDialogTest::byKeyboardWithAPanel() {
    RecordingPanel panel;
    FileDialogRequest request;
    request.NameFilters = QStringList{"Pictures (*.jpg *.png)"};
    request.Folder = dir.path();
    request.Preview = &panel;
    const QString chosen = dir.filePath(QStringLiteral("b.png"));

    QString failure;
    bool panelInside = false;
    // The timer fires only once an event loop runs, which is the one inside FileDialog below.
    // Whatever goes wrong is noted in failure and the dialog rejected, since one left open would
    // keep FileDialog from returning. QVERIFY would merely leave the lambda.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            failure = QStringLiteral("no dialog");
            return;
        }
        // Noted while the dialog is open, as the panel is out of it again by the time FileDialog
        // returns.
        panelInside = dialog->isAncestorOf(&panel) && panel.isVisible();
        auto* list = ShownView(*dialog);
        // The whole folder, in name order (the model sorts after listing).
        const auto listed = [&] {
            // Four of the five files fit the masks, notes.txt does not. Listed sorts its own copy,
            // so the count says nothing about the view's order; row 1 being b.png does.
            return Listed(*dialog).size() == 4 &&
                   list->model()->index(1, 0, list->rootIndex()).data() == "b.png";
        };
        if (!list || !QTest::qWaitFor(listed, EventTimeoutMs)) {
            failure = QStringLiteral("the folder was not listed");
            dialog->reject();
            return;
        }
        // Walking the list moves the selection, which the panel hears of.
        list->setFocus();
        // Home goes to a.jpg in row 0, Down to b.png in row 1, the file chosen.
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Down);
        // The panel may hear of a.jpg on the way, so the path only has to be among those recorded.
        if (!QTest::qWaitFor([&] { return panel.selections.contains(chosen); }, EventTimeoutMs)) {
            failure = QStringLiteral("the panel heard of no selection: ") +
                      panel.selections.join(QLatin1Char(','));
            dialog->reject();
            return;
        }
        QTest::keyClick(list, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return !dialog->isVisible(); }, EventTimeoutMs)) {
            failure = QStringLiteral("Enter did not take the file");
            dialog->reject();
        }
    });
    Prompter prompter;
    const std::optional<QString> answer = prompter.FileDialog(request);
    // Checked before the answer, so that a failed step is reported by its cause and not as a wrong
    // path.
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(panelInside);
    QCOMPARE(answer, std::optional<QString>(chosen));
    // The panel is the caller's again, out of the dialog.
    QCOMPARE(panel.parentWidget(), nullptr);
    QVERIFY(!panel.isVisible());

    // Escape cancels.
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // The same request, panel included, serves a second dialog. Cancelling gives no value, as
    // distinct from an empty path.
    QCOMPARE(prompter.FileDialog(request), std::nullopt);
}

void FileDialogTest::severalFilesByKeyboard() {
    // Together with notes.txt from init these make the three text files waited for below.
    Touch(dir.filePath(QStringLiteral("song1.txt")));
    Touch(dir.filePath(QStringLiteral("song2.txt")));
    FileDialogRequest request;
    request.NameFilters = QStringList{"Text files (*.txt)"};
    request.Folder = dir.path();

    QString failure;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            failure = QStringLiteral("no dialog");
            return;
        }
        auto* list = ShownView(*dialog);
        if (!list ||
            !QTest::qWaitFor([&] { return Listed(*dialog).size() == 3; }, EventTimeoutMs)) {
            failure = QStringLiteral("the folder was not listed");
            dialog->reject();
            return;
        }
        // Shift widens the selection over every listed file.
        list->setFocus();
        // Home puts the start of the range on the first row, and Shift+End stretches it to the
        // last: notes.txt, song1.txt, song2.txt.
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_End, Qt::ShiftModifier);
        if (!QTest::qWaitFor([&] { return dialog->selectedFiles().size() == 3; }, EventTimeoutMs)) {
            failure = QStringLiteral("the selection did not widen: ") +
                      dialog->selectedFiles().join(QLatin1Char(','));
            dialog->reject();
            return;
        }
        QTest::keyClick(list, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return !dialog->isVisible(); }, EventTimeoutMs)) {
            failure = QStringLiteral("Enter did not take the files");
            dialog->reject();
        }
    });
    Prompter prompter;
    std::optional<QStringList> answer = prompter.FileDialogFiles(request);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(answer);
    // Sorted because the order in which the dialog returns the files is not what is tested.
    answer->sort();
    QCOMPARE(*answer, (QStringList{dir.filePath("notes.txt"), dir.filePath("song1.txt"),
                                   dir.filePath("song2.txt")}));

    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // A cancel has to differ from an empty list, so the caller can tell it from a choice.
    QCOMPARE(prompter.FileDialogFiles(request), std::nullopt);
}

QTEST_MAIN(FileDialogTest)
#include "tst_filedialog.moc"
