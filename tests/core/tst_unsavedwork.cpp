/*
 * Checks how unsaved work is asked about before it is lost, and the note that keeps a recovery
 * copy. A scripted holder joins the keeper shared by the whole process when it is built and leaves
 * it when it is destroyed. Each question or copy asked of it goes into a log owned by the test.
 * Comparing that log checks the order of the calls as well as the calls that must not happen.
 */
#include "core/RecoveryCopy.h"
#include "core/UnsavedWork.h"
#include "platform/Prompter.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QTest>

namespace {

// An editor holding work, its answer to the keeper's question scripted.
class Holder : public UnsavedWorkHolder {
public:
    // The log is only borrowed, so each test declares it before its holders and it outlives them.
    Holder(Kind kind, const QString& name, QStringList* log)
        : m_kind(kind), m_name(name), m_log(log) {
        UnsavedWork::Add(this);
    }
    // A holder left behind would be asked by the next test through a pointer to a destroyed
    // object.
    ~Holder() { UnsavedWork::Remove(this); }
    Kind UnsavedKind() const override { return m_kind; }
    bool HoldsUnsavedWork() const override { return holds; }
    bool AskToLetUnsavedGo() override {
        *m_log << QStringLiteral("ask ") + m_name;
        // No drops the work, so later rounds pass this holder over. Cancel keeps the work and
        // returns false, which stops the round.
        if (answer == vbNo)
            holds = false;
        return answer != vbCancel;
    }
    void WriteRecoveryCopy() override { *m_log << QStringLiteral("copy ") + m_name; }

    bool holds = true;
    int answer = vbNo;

private:
    Kind m_kind;
    QString m_name;
    QStringList* m_log;
};

} // namespace

class UnsavedWorkTest : public QObject {
    Q_OBJECT
private slots:
    void everyWayOutAsksEachHolderUntilACancel();
    void aReplacementAsksOnlyAboutItsKind();
    void sessionSaveAsksOnlyWhenItMay_data();
    void sessionSaveAsksOnlyWhenItMay();
    void recoveryNoteWholeOrNothing();
};

void UnsavedWorkTest::everyWayOutAsksEachHolderUntilACancel() {
    QStringList log;
    Holder song(UnsavedWorkHolder::Kind::Song, QStringLiteral("song"), &log);
    Holder queue(UnsavedWorkHolder::Kind::Queue, QStringLiteral("queue"), &log);
    Holder settings(UnsavedWorkHolder::Kind::Settings, QStringLiteral("settings"), &log);
    // The first round stops at the queue before it gets here. The second runs to the end and shows
    // that a holder without work is not asked.
    settings.holds = false;
    queue.answer = vbCancel;
    QVERIFY(!UnsavedWork::AskBeforeEnd());
    QCOMPARE(log, (QStringList{"ask song", "ask queue"}));
    // No let the song go for good: the next way out asks about the queue only.
    log.clear();
    queue.answer = vbNo;
    QVERIFY(UnsavedWork::AskBeforeEnd());
    QCOMPARE(log, QStringList{"ask queue"});
    QVERIFY(!UnsavedWork::Any());
    log.clear();
    UnsavedWork::WriteRecoveryCopies();
    QVERIFY(log.isEmpty());
}

void UnsavedWorkTest::aReplacementAsksOnlyAboutItsKind() {
    QStringList log;
    Holder song(UnsavedWorkHolder::Kind::Song, QStringLiteral("song"), &log);
    Holder queue(UnsavedWorkHolder::Kind::Queue, QStringLiteral("queue"), &log);
    queue.answer = vbCancel;
    // The song joined first and holds work too, yet its kind keeps it out of the question. The
    // Cancel leaves both with their work, so both are copied below.
    QVERIFY(!UnsavedWork::AskBeforeReplacing(UnsavedWorkHolder::Kind::Queue));
    QCOMPARE(log, QStringList{"ask queue"});
    log.clear();
    UnsavedWork::WriteRecoveryCopies();
    QCOMPARE(log, (QStringList{"copy song", "copy queue"}));
}

void UnsavedWorkTest::sessionSaveAsksOnlyWhenItMay_data() {
    QTest::addColumn<bool>("interaction");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("interaction, Cancel cancels the end")
        << true << int(vbCancel) << false << QStringList{"ask queue"};
    QTest::newRow("interaction, No lets it go")
        << true << int(vbNo) << true << QStringList{"ask queue"};
    // Cancel is scripted to show that it is not consulted: without interaction the copy is written
    // and the session goes on.
    QTest::newRow("no interaction: the copy")
        << false << int(vbCancel) << true << QStringList{"copy queue"};
}

void UnsavedWorkTest::sessionSaveAsksOnlyWhenItMay() {
    QFETCH(bool, interaction);
    QFETCH(int, answer);
    QStringList log;
    Holder queue(UnsavedWorkHolder::Kind::Queue, QStringLiteral("queue"), &log);
    queue.answer = answer;
    QTEST(UnsavedWork::SessionSave(interaction), "goesOn");
    QTEST(log, "log");
}

void UnsavedWorkTest::recoveryNoteWholeOrNothing() {
    TestHome home;
    ScriptedPrompter prompter;
    const RecoveryCopy copy(QStringLiteral("Unsaved test.txt"));
    QVERIFY(!copy.ReadNote(2));
    // A line break inside a line would read back as two lines, so it returns as a blank. The rest
    // starts with a zero byte, hence the explicit length 6; without it the array would end up
    // empty.
    QVERIFY(copy.WriteNote({QStringLiteral("first\nline"), QStringLiteral("Psalm 23")},
                           QByteArray("\x00\x01rest", 6)));
    const std::optional<RecoveryCopy::Note> note = copy.ReadNote(2);
    QVERIFY(note);
    QCOMPARE(note->lines, (QStringList{"first line", "Psalm 23"}));
    QCOMPARE(note->rest, QByteArray("\x00\x01rest", 6));
    // A note with fewer lines than its kind writes is no note.
    QVERIFY(!copy.ReadNote(3));
    prompter.AnswerMsgBox(vbYes);
    QVERIFY(RecoveryCopy::AskToRecover(QStringLiteral("song"), QStringLiteral("Unsaved Psalm"),
                                       QStringLiteral("typed")));
    QCOMPARE(
        prompter.Questions().back().text,
        QStringLiteral("Recover the song 'Unsaved Psalm' typed before the program last ended?"));
    copy.Remove();
    QVERIFY(!copy.Exists());
}

QTEST_MAIN(UnsavedWorkTest)
#include "tst_unsavedwork.moc"
