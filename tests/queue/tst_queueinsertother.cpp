// The queue list editor's insert of another program or file with the
// projector set up on a second monitor: where the program is to run is
// asked first, in the question's own words.
#include "tests/queue/QueueEditorRig.h"

#include "projector/clsProjector.h"
#include "songs/QueItemCode.h"
#include "tests/media/TwoScreens.h"

#include <QFile>
#include <QTest>

// The rig is the same as in the other editor tests, but with a projector set up the insert asks
// one question more, and its answer decides the kind that is stored.
class QueueInsertOtherTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once after the last row, so the rows share one projector instance.
    void cleanupTestCase() { clsProjector::ReleaseInstance(); }
    void asksWhereTheProgramRuns_data();
    void asksWhereTheProgramRuns();
};

void QueueInsertOtherTest::asksWhereTheProgramRuns_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("kind"); // 0: nothing inserted
    QTest::newRow("Yes: on the projector") << int(vbYes) << int(QueItemCode::OtherProjector);
    QTest::newRow("No: on the primary display") << int(vbNo) << int(QueItemCode::OtherPrimary);
    QTest::newRow("Cancel: nothing inserted") << int(vbCancel) << 0;
}

void QueueInsertOtherTest::asksWhereTheProgramRuns() {
    QFETCH(int, answer);
    QFETCH(int, kind);
    QueRig rig;
    clsProjector& projector = clsProjector::Instance();
    // This has to come before the insert, and the checks below stop the row early if monitor 2
    // could not be taken.
    projector.InitializeDisplayBox(2);
    QVERIFY(projector.InitializedSuccessfuly());
    QCOMPARE(projector.ProjectorMonitorNumber(), 2);
    const QString program = rig.Data(QStringLiteral("start-slides"));
    {
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    rig.Enter();
    rig.prompter.AnswerText(program);
    // InsertOther uses the two answers in turn: the path for the file dialog, then the button for
    // the question.
    rig.prompter.AnswerMsgBox(answer);
    rig.editor.InsertOther();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Run in projector's display?")});
    QCOMPARE(rig.prompter.Questions().back().text,
             QStringLiteral("Would you like start-slides to run in the projector's display? Click "
                            "'Yes' if you want Canticorama to automatically move this application "
                            "to the projector's display area when launched, or 'No' to run it in "
                            "the primary display."));
    // Kind 0 stands for an empty list, so Cancel must drop the file that was already chosen.
    QCOMPARE(rig.Codes(), kind ? QStringList{QueItemCode::FileCode(kind, program)} : QStringList());
}

int main(int argc, char* argv[]) {
    QueueInsertOtherTest test;
    // Takes the place of QTEST_MAIN, as the second screen must be there for the test; the
    // rectangle puts its left edge at x = 1280.
    return RunOnTwoScreens(test, argc, argv, QRect(1280, 0, 1024, 768));
}

#include "tst_queueinsertother.moc"
