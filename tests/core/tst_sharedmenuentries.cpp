#include "core/FormRegistry.h"
#include "core/LookPreview.h"
#include "core/MacroPlayState.h"
#include "core/OperatorNotesRelay.h"
#include "core/SharedMenuEntries.h"
#include "platform/Prompter.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Waits.h"

#include <QAction>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The notes window as the program hands it to the windows: the relay to the
// window while it is loaded.
OperatorNotesRelay& Notes() {
    static OperatorNotesRelay relay;
    return relay;
}

// The notes window as the menu entries see it, loaded for the fake's life:
// it notes whose song it was shown for.
class FakeNotes : public QWidget, public OperatorNotesLink {
public:
    FakeNotes() {
        setObjectName(QStringLiteral("frmOperatorNotes"));
        Notes().Attach(*this);
    }
    ~FakeNotes() override { Notes().Detach(this); }
    QString Text() const override { return {}; }
    void SetText(const QString&) override {}
    void SetCaption(const QString&) override {}
    QString CallingForm() const override { return calling; }
    void SetCallingForm(const QString& opener) override { calling = opener; }
    bool IsShown() const override { return shown; }
    void Show() override {
        shown = true;
        shownFor = calling;
    }
    void Hide() override { shown = false; }
    bool shown = false;
    QString calling;
    QString shownFor;
};

class FakeMacro : public MacroPlayState {
public:
    bool IsMacroPlaying() const override { return playing; }
    bool playing = false;
};

// A window with an "Operator notes" entry wired as the windows wire theirs:
// the click flips the tick before the handler runs; playing tells it whether
// a macro plays.
struct Opener {
    Opener(const QString& name, const MacroPlayState& playing,
           WhileMacroPlays macro = WhileMacroPlays::Refuse) {
        window.setObjectName(name);
        entry = new QAction(&window);
        entry->setCheckable(true);
        QObject::connect(entry, &QAction::triggered, &window, [this, &playing, macro] {
            ToggleOperatorNotes(Notes(), playing, &window, entry, macro);
        });
    }
    QWidget window;
    QAction* entry;
};

// The visual preferences dialog as the opener leaves it when it shows: it
// closes itself at once.
class FakePrefs : public QDialog, public LookPreviewHost {
public:
    bool shownModal = false;
    QWidget* owner = nullptr;
    LookPreview* callingForm = nullptr;
    LookPreview* callingWhenShown = nullptr;
    void SetCallingForm(LookPreview* calling) override { callingForm = calling; }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        shownModal = isModal();
        owner = parentWidget();
        callingWhenShown = callingForm;
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

} // namespace

class SharedMenuEntriesTest : public QObject {
    Q_OBJECT
private slots:
    void operatorNotes_data();
    void operatorNotes();
    void notesAreForTheLastOpener();
    void visualPrefs_data();
    void visualPrefs();
};

void SharedMenuEntriesTest::operatorNotes_data() {
    QTest::addColumn<bool>("notesBuilt");
    QTest::addColumn<bool>("macroPlaying");
    QTest::addColumn<bool>("console");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("shownAfter");
    QTest::addColumn<QString>("message");
    QTest::newRow("shows") << true << false << false << false << true << "";
    QTest::newRow("hides") << true << false << false << true << false << "";
    QTest::newRow("macro: stays hidden")
        << true << true << false << false << false << "Macro is playing";
    QTest::newRow("macro: stays shown and ticked")
        << true << true << false << true << true << "Macro is playing";
    QTest::newRow("the console toggles while its macro plays")
        << true << true << true << false << true << "";
    QTest::newRow("no notes window: the entry stays unticked")
        << false << false << false << false << false << "";
}

void SharedMenuEntriesTest::operatorNotes() {
    QFETCH(bool, notesBuilt);
    QFETCH(bool, macroPlaying);
    QFETCH(bool, console);
    QFETCH(bool, shownBefore);
    QFETCH(bool, shownAfter);
    QFETCH(QString, message);
    ScriptedPrompter prompter;
    std::unique_ptr<FakeNotes> notes(notesBuilt ? new FakeNotes : nullptr);
    FakeMacro macro;
    macro.playing = macroPlaying;
    Opener opener(console ? QStringLiteral("frmDisplayManager") : QStringLiteral("frmQue"), macro,
                  console ? WhileMacroPlays::Toggle : WhileMacroPlays::Refuse);
    if (notes)
        notes->shown = shownBefore;
    opener.entry->setChecked(shownBefore);
    if (!message.isEmpty())
        prompter.AnswerMsgBox(vbOK);

    opener.entry->trigger();
    QCOMPARE(Notes().IsShown(), shownAfter);
    QCOMPARE(opener.entry->isChecked(), shownAfter);
    QCOMPARE(prompter.Titles(), message.isEmpty() ? QStringList() : QStringList{message});
    if (notes && shownAfter && !shownBefore)
        QCOMPARE(notes->shownFor, opener.window.objectName());
}

// Each opener names itself: the song editor's notes are its own after the
// queue list editor showed the window.
void SharedMenuEntriesTest::notesAreForTheLastOpener() {
    FakeNotes notes;
    const FakeMacro noMacro;
    Opener queue(QStringLiteral("frmQue"), noMacro);
    Opener editor(QStringLiteral("frmAddEdit"), noMacro);
    queue.entry->trigger();
    QCOMPARE(notes.shownFor, QStringLiteral("frmQue"));
    queue.entry->trigger();
    QVERIFY(!notes.shown);
    editor.entry->trigger();
    QCOMPARE(notes.shownFor, QStringLiteral("frmAddEdit"));
}

// A window that opens the visual preferences and takes their previews.
class PreviewingOpener : public QWidget, public LookPreview {
public:
    void PreviewLook(const WindowLook&, LookChoice) override {}
};

void SharedMenuEntriesTest::visualPrefs_data() {
    QTest::addColumn<bool>("built");
    QTest::addColumn<bool>("modal");
    QTest::newRow("no window") << false << true;
    QTest::newRow("built, modal") << true << true;
    QTest::newRow("built, beside the console") << true << false;
}

void SharedMenuEntriesTest::visualPrefs() {
    QFETCH(bool, built);
    QFETCH(bool, modal);
    ScriptedPrompter prompter;
    QPointer<FakePrefs> prefs;
    RegisterForm(QStringLiteral("frmGeneralOptions"), built ? FormFactory([&prefs] {
                     prefs = new FakePrefs;
                     return prefs.data();
                 })
                                                            : FormFactory());
    PreviewingOpener opener;
    opener.setObjectName(QStringLiteral("frmStartup"));

    OpenVisualPrefs(&opener, &opener, modal ? PrefsShown::Modal : PrefsShown::Modeless);
    // Without a window there is nothing to open and nothing to ask.
    QVERIFY(prompter.Titles().isEmpty());
    QCOMPARE(!prefs.isNull(), built);
    if (built) {
        QTRY_VERIFY_WITH_TIMEOUT(prefs->callingWhenShown, EventTimeoutMs);
        QCOMPARE(prefs->shownModal, modal);
        QCOMPARE(prefs->owner, &opener);
        QCOMPARE(prefs->callingWhenShown, static_cast<LookPreview*>(&opener));
        QVERIFY(prefs->isWindow());
    }
}

QTEST_MAIN(SharedMenuEntriesTest)
#include "tst_sharedmenuentries.moc"
