#include "console/frmOperatorNotes.h"
#include "core/FormRegistry.h"
#include "core/LookPreview.h"
#include "core/OperatorNotesOpener.h"
#include "core/OperatorNotesRelay.h"
#include "platform/LongLines.h"
#include "platform/Prompter.h"
#include "settings/clsOptions.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

class frmOperatorNotesTest : public QObject {
    Q_OBJECT
private slots:
    void isTheNotesWindowWhileItLives();
    void longLinesShownCutAndKeptWhole();
    void keysReachTheOpener_data();
    void keysReachTheOpener();
    void failedWritesSaySoOnce();
    void boxFitsOnlyOnceActivated();
    void placeKeptOnlyWhenNormal_data();
    void placeKeptOnlyWhenNormal();
    void textBoxTakesTheChosenFont();
    void previewReachesTheNotes_data();
    void previewReachesTheNotes();
};

// The window is the notes window while it is attached to the relay the
// program hands the other windows; before and after, the relay keeps the
// text in memory.
void frmOperatorNotesTest::isTheNotesWindowWhileItLives() {
    TestHome home;
    OperatorNotesRelay link;
    link.SetText(QStringLiteral("Kept"));
    {
        frmOperatorNotes notes;
        QVERIFY(!link.Loaded());
        link.Attach(notes);
        QVERIFY(link.Loaded());
        link.SetText(QStringLiteral("Slow start\r\nKey change at verse 3"));
        QCOMPARE(notes.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText(),
                 QStringLiteral("Slow start\nKey change at verse 3"));
        QCOMPARE(link.Text(), QStringLiteral("Slow start\r\nKey change at verse 3"));
        link.SetCaption(QStringLiteral("Notes for: Amazing Grace"));
        QCOMPARE(notes.windowTitle(), QStringLiteral("Notes for: Amazing Grace"));
        link.Show();
        QVERIFY(link.IsShown());
        // The close box only hides it.
        notes.close();
        QVERIFY(!link.IsShown());
        link.Detach(&notes);
    }
    QVERIFY(!link.Loaded());
    QCOMPARE(link.Text(), QStringLiteral("Kept"));
}

// Notes with a line too long to show come up cut, as plain text, and stay
// as they are: the box cannot be typed in, and the notes it hands back are
// the whole notes. Notes that fit are typed in as ever. A caption from a
// song's title holds one line with no override in it.
void frmOperatorNotesTest::longLinesShownCutAndKeptWhole() {
    TestHome home;
    frmOperatorNotes notes;
    OperatorNotesLink& link = notes;
    auto* box = notes.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    const QString whole = QStringLiteral("Key of G\r\n<b>") + QString(1 << 20, QLatin1Char('x'));
    link.SetText(whole);
    QVERIFY(box->isReadOnly());
    QVERIFY(box->toPlainText().startsWith(QStringLiteral("Key of G\n<b>xxx")));
    QVERIFY(box->toPlainText().size() <= 2 * BoxLineLength);
    QCOMPARE(link.Text(), whole);
    // As many lines as a box shows are typed in; one more, or a million,
    // come up cut and read-only, whole.
    for (const qsizetype lines : {ShownLineCount, ShownLineCount + 1, qsizetype(1000000)}) {
        const QString many = QStringLiteral("la\r\n").repeated(lines).chopped(2);
        link.SetText(many);
        QCOMPARE(box->isReadOnly(), lines > ShownLineCount);
        QCOMPARE(box->document()->blockCount(), int(std::min(lines, ShownLineCount + 1)));
        QCOMPARE(link.Text(), many);
    }
    link.SetText(QStringLiteral("Slow start"));
    QVERIFY(!box->isReadOnly());
    QCOMPARE(link.Text(), QStringLiteral("Slow start"));
    link.SetCaption(QStringLiteral("Operator notes for: \u202E<b>Title</b>\r\n") +
                    QString(200000, QLatin1Char('T')));
    QVERIFY(notes.windowTitle().startsWith(
        QStringLiteral("Operator notes for: <b>Title</b>\u240D\u240ATTT")));
    QVERIFY(notes.windowTitle().size() <= BoxLineLength + 1);
}

// An opener as the notes window finds it: a window of that name.
class FakeOpener : public QWidget, public OperatorNotesOpener {
public:
    explicit FakeOpener(const QString& name) { setObjectName(name); }
    bool WriteOperatorNotes(const QString& text) override {
        written << text;
        return works;
    }
    void OperatorNotesClosed() override { ++closed; }
    QStringList written;
    bool works = true;
    int closed = 0;
};

void frmOperatorNotesTest::keysReachTheOpener_data() {
    QTest::addColumn<QString>("caller");
    QTest::newRow("song editor") << "frmAddEdit";
    QTest::newRow("queue list editor") << "frmQue";
    QTest::newRow("console") << "frmDisplayManager";
    QTest::newRow("format window") << "frmFormat";
}

// Every opener edits the notes: each key released hands the whole text to the
// window named CallingForm, and the close box tells it; other openers hear
// nothing.
void frmOperatorNotesTest::keysReachTheOpener() {
    QFETCH(QString, caller);
    TestHome home;
    ScriptedPrompter prompter;
    frmOperatorNotes notes;
    FakeOpener opener(caller);
    FakeOpener other(caller == QLatin1String("frmQue") ? QStringLiteral("frmAddEdit")
                                                       : QStringLiteral("frmQue"));
    OperatorNotesLink& link = notes;
    link.SetCallingForm(caller);
    link.SetText(QStringLiteral("Slow"));
    link.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&notes, 30000));
    auto* text = notes.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    QVERIFY(!text->isReadOnly());
    text->moveCursor(QTextCursor::End);
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, QStringLiteral("er"));
    QCOMPARE(opener.written.size(), 3);
    QCOMPARE(opener.written.last(), QStringLiteral("Slow\r\ner"));
    QVERIFY(other.written.isEmpty());
    notes.close();
    QVERIFY(!notes.isVisible());
    QCOMPARE(opener.closed, 1);
    QCOMPARE(other.closed, 0);
    VERIFY_CAPTIONS_FIT(&notes);
}

// A failed write keeps the text in the box and says so once, until a write
// succeeds again.
void frmOperatorNotesTest::failedWritesSaySoOnce() {
    TestHome home;
    ScriptedPrompter prompter;
    frmOperatorNotes notes;
    FakeOpener opener(QStringLiteral("frmDisplayManager"));
    opener.works = false;
    notes.SetCallingForm(opener.objectName());
    auto* text = notes.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    prompter.AnswerMsgBox(vbOK);
    QTest::keyClicks(text, QStringLiteral("abc"));
    QCOMPARE(text->toPlainText(), QStringLiteral("abc"));
    QCOMPARE(prompter.Titles(), QStringList{OperatorNotes::WriteFailedTitle()});
    opener.works = true;
    QTest::keyClicks(text, QStringLiteral("d"));
    opener.works = false;
    prompter.AnswerMsgBox(vbOK);
    QTest::keyClicks(text, QStringLiteral("ef"));
    QCOMPARE(prompter.Titles().size(), 2);
    QVERIFY(prompter.ScriptDone());
}

// The box fills the window less its margins once the window was first
// activated; before that a resize leaves it where it is.
void frmOperatorNotesTest::boxFitsOnlyOnceActivated() {
    TestHome home;
    frmOperatorNotes notes;
    auto* text = notes.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    const QRect before = text->geometry();
    notes.resize(400, 300);
    QCOMPARE(text->geometry(), before);
    notes.Form_Activate();
    const QRect frame = notes.frameGeometry();
    QCOMPARE(text->geometry(), QRect(140 / 15, 140 / 15, (frame.width() * 15 - 400) / 15,
                                     (frame.height() * 15 - 700) / 15));
    notes.resize(20, 20);
    QVERIFY(text->width() >= 0);
    QVERIFY(text->height() >= 0);
}

void frmOperatorNotesTest::placeKeptOnlyWhenNormal_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("sizeKept");
    QTest::addColumn<int>("storedState");
    QTest::newRow("normal") << 0 << true << 0;
    QTest::newRow("minimised") << 1 << false << 2;
    QTest::newRow("maximised") << 2 << false << 2;
}

// Leaving the window stores its normal size and place; minimised or
// maximised it keeps the stored normal ones, and a minimised one keeps the
// stored state as well.
void frmOperatorNotesTest::placeKeptOnlyWhenNormal() {
    QFETCH(int, state);
    QFETCH(bool, sizeKept);
    QFETCH(int, storedState);
    TestHome home;
    MiscSettings& misc = clsOptions::Instance().Misc;
    misc.ONWindowState = 2;
    misc.ONWidth = 6000;
    misc.ONHEight = 5000;
    frmOperatorNotes notes;
    notes.resize(300, 200);
    notes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notes, 30000));
    SetFormWindowState(&notes, state);
    notes.Form_Deactivate();
    QCOMPARE(misc.ONWidth == 6000, !sizeKept);
    QCOMPARE(misc.ONHEight == 5000, !sizeKept);
    QCOMPARE(int(misc.ONWindowState), state == 0 ? 0 : storedState);
}

void frmOperatorNotesTest::textBoxTakesTheChosenFont() {
    TestHome home;
    clsOptions& options = clsOptions::Instance();
    options.ApplyBuiltInDefaults();
    frmOperatorNotes notes;
    options.General.TextBoxFontName = QStringLiteral("Liberation Serif");
    options.General.TextBoxFontSize = 17;
    options.NotifyChanged(SettingsGroup::General);
    QCOMPARE(notes.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->font().pointSize(), 17);
    QCOMPARE(notes.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->font().family(),
             QStringLiteral("Liberation Serif"));
}

void frmOperatorNotesTest::previewReachesTheNotes_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
}

// Beside the window that opened the visual preferences, the notes take the
// font whether shown or not, a point smaller; their colours only while shown.
void frmOperatorNotesTest::previewReachesTheNotes() {
    QFETCH(bool, shown);
    TestHome home;
    clsOptions::Instance().ApplyBuiltInDefaults();
    frmOperatorNotes notes;
    if (shown) {
        notes.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notes, 30000));
    }
    auto* text = notes.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    const QColor before = text->palette().color(QPalette::Text);
    WindowLook look;
    look.FontName = QStringLiteral("Liberation Serif");
    look.FontSize = 10.5;
    look.TextColor = 0x0000FF;
    notes.PreviewLook(look, LookChoice::Font);
    notes.PreviewLook(look, LookChoice::TextColor);
    QCOMPARE(text->font().pointSizeF(), 9.5);
    QCOMPARE(text->font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(text->palette().color(QPalette::Text), shown ? QColor(Qt::red) : before);
}

QTEST_MAIN(frmOperatorNotesTest)
#include "tst_frmoperatornotes.moc"
