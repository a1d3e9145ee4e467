/*
 * Drives the song editor's category menus with prepared answers and checks that a renamed or
 * cleared category reaches the menus, both category lists and the working category file. A test
 * builds an EditorRig, opens a frmAddEdit on it and queues the answers before it triggers a menu
 * entry, because the prompt comes up inside the trigger call. What was stored is then read back
 * through the shared clsCategories and clsOptions instances or from the raw file bytes. Other
 * tests take frmSelectCategory through its choices and check which default category setting it
 * writes.
 */
#include "tests/editor/EditorRig.h"
#include "tests/editor/EditorStandIns.h"
#include "tests/editor/EnterEditor.h"

#include "editor/frmAddEdit.h"
#include "editor/frmSelectCategory.h"
#include "songs/clsCategories.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"

#include <QDir>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {
// Copies the entries in display order, so two snapshots compare equal only if both text and order
// match. Leading spaces are kept, and they matter: a sub-category entry reads " Praise :
// Adoration" and a main one "Praise".
QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QString Slot(int line) {
    clsCategories& c = clsCategories::Instance();
    c.SetCategoryIndex(line);
    return c.Category();
}

// The category menus in order: 0 is mnuDefine1Select, 11 mnuDefine12Select.
QMenu* DefineMenu(frmAddEdit& window, int index) {
    return window.findChild<QMenu*>(QStringLiteral("mnuDefine%1Select").arg(index + 1));
}

// The name must be the full object name: "mnuDefine2Main" for a main category, "mnuDefine2(5)" for
// its fifth sub-category. A name that matches nothing gives null, which the callers dereference
// unchecked.
QAction* DefineEntry(frmAddEdit& window, const QString& name) {
    return window.findChild<QAction*>(name);
}

// The modal window the next event loop shows gets these keys.
void KeysToNextModal(const QList<Qt::Key>& keys) {
    // Must be called before the trigger that opens the dialog, since that call blocks until the
    // dialog closes. The zero timer then fires from the dialog's own event loop. The keys are
    // captured by value because this function has returned by then.
    QTimer::singleShot(0, [keys] {
        QWidget* modal = QApplication::activeModalWidget();
        // A failure here is recorded for the test but leaves only the lambda; the test function
        // itself goes on.
        QVERIFY(modal);
        // The focus widget is looked up again for each key, so a key that moves the focus sends
        // the next one to the new place.
        for (Qt::Key key : keys)
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, key);
    });
}
} // namespace

class CategoryDefinitionsTest : public QObject {
    Q_OBJECT
private slots:
    void allNotDefined();
    void clearedNameHidesThenRestoresItsSubCategories();
    void songsKeepTheOldText();
    void commaRefused();
    void failedSaveKeepsTheSlot();
    void emptyAnswerChangesNothing();
    void defaultSubCategorySurvivesARestart();
    void selectCategoryByKeyboard();
};

// With no category defined at all, the lists must be empty, the sub-category entries disabled, and
// a default naming a category that is gone must be dropped.
void CategoryDefinitionsTest::allNotDefined() {
    EditorRig rig;
    QByteArray lines;
    for (int i = 0; i < clsCategories::CategoryLines; ++i)
        lines += "Not defined\r\n";
    // The file is overwritten and closed before the window is built, so that the editor loads
    // these lines and not the rig's own.
    QFile cat(rig.home.File(QStringLiteral("data/Songs.cat")));
    QVERIFY(cat.open(QIODevice::WriteOnly | QIODevice::Truncate));
    cat.write(lines);
    cat.close();
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    QCOMPARE(window.Form().cboCategories->count(), 0);
    QCOMPARE(Items(window.Form().cboSpecCategories), QStringList{QStringLiteral("All songs")});
    // Menus are looked up from 0 but entry names count from 1: for k = 1, index 0 finds
    // mnuDefine1Select and the entry is mnuDefine1(1).
    for (int k = 1; k <= 12; ++k) {
        QCOMPARE(DefineMenu(window, k - 1)->title(), QStringLiteral("Not defined"));
        QVERIFY(!DefineEntry(window, QStringLiteral("mnuDefine%1(1)").arg(k))->isEnabled());
    }
    // Set to a name that is not in the empty list, so the check after Done shows that the stored
    // default was overwritten with an empty text and not just left alone.
    clsOptions::Instance().Misc.DefaultCategory = QStringLiteral("Praise");
    frmSelectCategory select(window.Editor().CategoryEntries(), &window);
    select.Init();
    QCOMPARE(select.Form().lstCategories->count(), 0);
    select.Form().cmdDone->click();
    QCOMPARE(clsOptions::Instance().Misc.DefaultCategory, QString());
}

void CategoryDefinitionsTest::clearedNameHidesThenRestoresItsSubCategories() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    const QStringList before = Items(window.Form().cboCategories);
    QVERIFY(before.contains(QStringLiteral(" Praise : Adoration")));
    // Typed in capitals on purpose: the stored line is compared with "Not defined" below, so the
    // word must be recognised in any case and saved in its one standard spelling.
    rig.prompter.AnswerText(QStringLiteral("NOT DEFINED"));
    DefineEntry(window, QStringLiteral("mnuDefine1Main"))->trigger();
    QCOMPARE(rig.prompter.Questions().back().text,
             QStringLiteral("Type new category and click OK,\r\nor type 'Not defined' and click OK "
                            "to clear."));
    QCOMPARE(Slot(0), QStringLiteral("Not defined"));
    // The sub-categories stay in the file but leave the lists and the menu.
    QCOMPARE(Slot(1), QStringLiteral("Adoration"));
    const QStringList cleared = Items(window.Form().cboCategories);
    QVERIFY(!cleared.contains(QStringLiteral("Praise")));
    QVERIFY(!cleared.contains(QStringLiteral(" Praise : Adoration")));
    QVERIFY(
        !Items(window.Form().cboSpecCategories).contains(QStringLiteral(" Praise : Adoration")));
    QCOMPARE(DefineMenu(window, 0)->title(), QStringLiteral("Not defined"));
    QVERIFY(!DefineEntry(window, QStringLiteral("mnuDefine1(1)"))->isEnabled());
    QVERIFY(window.Editor().DataEntered);

    // Typing the name again must bring back the very same list as before, which works only because
    // clearing left the sub-category lines untouched.
    rig.prompter.AnswerText(QStringLiteral("Praise"));
    DefineEntry(window, QStringLiteral("mnuDefine1Main"))->trigger();
    QCOMPARE(Items(window.Form().cboCategories), before);
    QCOMPARE(Items(window.Form().cboSpecCategories).first(), QStringLiteral("All songs"));
    // Refilling the song picker's list must leave "All songs" selected, not an empty selection.
    QCOMPARE(window.Form().cboSpecCategories->currentIndex(), 0);
    QVERIFY(DefineEntry(window, QStringLiteral("mnuDefine1(1)"))->isEnabled());
    QCOMPARE(DefineEntry(window, QStringLiteral("mnuDefine1Main"))->text(),
             QStringLiteral("Praise :"));

    // A sub-category entry names its own line only.
    rig.prompter.AnswerText(QStringLiteral("  Harvest"));
    DefineEntry(window, QStringLiteral("mnuDefine2(5)"))->trigger();
    QCOMPARE(Slot(11), QStringLiteral("Harvest"));
    QVERIFY(Items(window.Form().cboCategories).contains(QStringLiteral(" Faith : Harvest")));
    QCOMPARE(DefineEntry(window, QStringLiteral("mnuDefine2(5)"))->text(),
             QStringLiteral("Harvest"));
    // Written to the working category file, not yet to the song file's.
    QVERIFY(EditorRig::Bytes(SongEditor::WorkingCategoryFile()).contains("Harvest"));
    QVERIFY(
        !EditorRig::Bytes(rig.SongFile().replace(QStringLiteral(".mdb"), QStringLiteral(".cat")))
             .contains("Harvest"));
}

// A song stores its category as text, not as a reference to a category line, so renaming the
// category must not alter songs already filed under the old name.
void CategoryDefinitionsTest::songsKeepTheOldText() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    window.Form().cboCategories->setCurrentIndex(
        window.Form().cboCategories->findText(QStringLiteral(" Praise : Adoration")));
    window.Editor().UpdateRecord();
    rig.prompter.AnswerText(QStringLiteral("Hymns"));
    DefineEntry(window, QStringLiteral("mnuDefine1Main"))->trigger();
    QVERIFY(Items(window.Form().cboCategories).contains(QStringLiteral(" Hymns : Adoration")));
    QVERIFY(!Items(window.Form().cboCategories).contains(QStringLiteral(" Praise : Adoration")));
    // The box still shows a text that is no longer among its entries. If refilling the list reset
    // it, the UpdateRecord below would silently move the song to another category.
    QCOMPARE(window.Form().cboCategories->currentText(), QStringLiteral(" Praise : Adoration"));
    window.Editor().UpdateRecord();
    QCOMPARE(window.Editor().Songs()->Text(SongFileLayout::Category),
             QStringLiteral(" Praise : Adoration"));
}

void CategoryDefinitionsTest::commaRefused() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    const QByteArray file = EditorRig::Bytes(SongEditor::WorkingCategoryFile());
    // Two answers are needed: the text for the input prompt, then OK for the message box that
    // reports the refusal. Only the message box shows up in Titles.
    rig.prompter.AnswerText(QStringLiteral("Faith, hope"));
    rig.prompter.AnswerMsgBox(vbOK);
    DefineEntry(window, QStringLiteral("mnuDefine3Main"))->trigger();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Category not changed")});
    QCOMPARE(EditorRig::Bytes(SongEditor::WorkingCategoryFile()), file);
    QVERIFY(!window.Editor().DataEntered);
}

void CategoryDefinitionsTest::failedSaveKeepsTheSlot() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    const QString title = DefineMenu(window, 3)->title();
    const QStringList entries = Items(window.Form().cboCategories);
    // The working category file's folder refuses the write.
    const QString working = SongEditor::WorkingCategoryFile();
    // A directory now stands at the file's own path, so opening it for writing fails whatever
    // rights the user running the test has.
    QVERIFY(QFile::remove(working));
    QVERIFY(QDir().mkdir(working));
    rig.prompter.AnswerText(QStringLiteral("Christmas"));
    rig.prompter.AnswerMsgBox(vbOK);
    DefineEntry(window, QStringLiteral("mnuDefine4Main"))->trigger();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Error saving categories!")});
    QVERIFY(!rig.prompter.Questions().back().text.isEmpty());
    QCOMPARE(Slot(18), title);
    QCOMPARE(DefineMenu(window, 3)->title(), title);
    QCOMPARE(Items(window.Form().cboCategories), entries);
    QVERIFY(!window.Editor().DataEntered);
    // Removing a directory succeeds only when it is empty, so this also checks that the failed
    // save left nothing inside it.
    QVERIFY(QDir().rmdir(working));
}

// Covers both ways of giving no name, cancelling the prompt and typing only blanks. Neither may
// write the file, raise a message box or mark the song as changed.
void CategoryDefinitionsTest::emptyAnswerChangesNothing() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    const QByteArray file = EditorRig::Bytes(SongEditor::WorkingCategoryFile());
    rig.prompter.AnswerCancel();
    DefineEntry(window, QStringLiteral("mnuDefine1Main"))->trigger();
    rig.prompter.AnswerText(QStringLiteral("   "));
    DefineEntry(window, QStringLiteral("mnuDefine1(2)"))->trigger();
    QCOMPARE(EditorRig::Bytes(SongEditor::WorkingCategoryFile()), file);
    QVERIFY(rig.prompter.Titles().isEmpty());
    QVERIFY(!window.Editor().DataEntered);
}

void CategoryDefinitionsTest::defaultSubCategorySurvivesARestart() {
    EditorRig rig;
    {
        frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
        enter(window);
        frmSelectCategory select(window.Editor().CategoryEntries(), &window);
        select.SetCategoryType(QStringLiteral("Normal"));
        select.Init();
        const auto found = select.Form().lstCategories->findItems(
            QStringLiteral(" Praise : Creation"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        select.Form().lstCategories->setCurrentItem(found.first());
        select.Form().cmdDone->click();
        QVERIFY(!select.Canceled());
    }
    // A new start reads the settings file afresh.
    clsOptions::Instance().ApplyBuiltInDefaults();
    clsOptions::Instance().LoadMisc();
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    frmSelectCategory select(window.Editor().CategoryEntries(), &window);
    select.Init();
    QCOMPARE(select.Form().lstCategories->currentItem()->text(),
             QStringLiteral(" Praise : Creation"));
    // A new song must start with the saved default, shown as the full list entry with its leading
    // space.
    window.Form().cmdNewSong->click();
    QCOMPARE(window.Form().cboCategories->currentText(), QStringLiteral(" Praise : Creation"));
}

void CategoryDefinitionsTest::selectCategoryByKeyboard() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    clsOptions::Instance().Misc.DefaultImportCategory = QStringLiteral("Faith");
    {
        frmSelectCategory select(window.Editor().CategoryEntries(), &window);
        select.SetCategoryType(QStringLiteral("Import"));
        select.Init();
        select.show();
        // The caption and access key checks look at the laid-out dialog, so they wait until it is
        // really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&select, 30000));
        VERIFY_CAPTIONS_FIT(&select);
        VERIFY_ACCESS_KEYS_UNIQUE(&select);
        QCOMPARE(select.Form().lstCategories->currentItem()->text(), QStringLiteral("Faith"));
    }
    // Down and Enter choose the next entry; Esc stores nothing.
    const QString next = window.Editor().CategoryEntries().at(
        window.Editor().CategoryEntries().indexOf(QStringLiteral("Faith")) + 1);
    // The list opens on "Faith", so one Down reaches the entry after it, which is the value held
    // in next.
    KeysToNextModal({Qt::Key_Down, Qt::Key_Return});
    window.Form().mnuSelectDefSS30PasteCat->trigger();
    QCOMPARE(clsOptions::Instance().Misc.DefaultImportCategory, next);
    // Up moves the selection before Escape, so the unchanged setting shows that the moved
    // selection was discarded, not that nothing had been selected.
    KeysToNextModal({Qt::Key_Up, Qt::Key_Escape});
    window.Form().mnuDefaultImportCategory->trigger();
    QCOMPARE(clsOptions::Instance().Misc.DefaultImportCategory, next);
    // The new-song default is the other setting.
    KeysToNextModal({Qt::Key_Home, Qt::Key_Return});
    window.Form().mnuDefaultCategory->trigger();
    QCOMPARE(clsOptions::Instance().Misc.DefaultCategory,
             window.Editor().CategoryEntries().first());
    QCOMPARE(clsOptions::Instance().Misc.DefaultImportCategory, next);
    // Reloading shows that the choice was already saved. The text comes back trimmed, so a
    // sub-category entry loses its leading space in the settings and must still be matched to its
    // list entry.
    clsOptions::Instance().LoadMisc();
    QCOMPARE(clsOptions::Instance().Misc.DefaultImportCategory, next.trimmed());
}

QTEST_MAIN(CategoryDefinitionsTest)
#include "tst_categorydefinitions.moc"
