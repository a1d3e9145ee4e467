#include "core/LaunchWatch.h"
#include "platform/HeldInput.h"
#include "platform/Launcher.h"
#include "platform/Services.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/Waits.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

// A launched program that fails is heard from its process, which speaks
// whenever the program runs its events: under a box that waits for its
// answer, or inside a wait of a step. Its message is a step of its own: it
// comes once the box is answered or the wait is over, never inside them.
class LaunchWatchTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aFailureIsToldAfterTheBoxOrWaitItCameIn_data();
    void aFailureIsToldAfterTheBoxOrWaitItCameIn();

private:
    std::unique_ptr<ScriptedPrompter> m_prompter;
};

void LaunchWatchTest::init() {
    m_prompter = std::make_unique<ScriptedPrompter>();
    Services::SetPrompter(m_prompter.get());
}

void LaunchWatchTest::cleanup() {
    Services::SetPrompter(nullptr);
    m_prompter.reset();
}

void LaunchWatchTest::aFailureIsToldAfterTheBoxOrWaitItCameIn_data() {
    QTest::addColumn<bool>("underABox");
    QTest::newRow("under a box") << true;
    QTest::newRow("inside a wait") << false;
}

void LaunchWatchTest::aFailureIsToldAfterTheBoxOrWaitItCameIn() {
    QFETCH(bool, underABox);
    QTemporaryDir dir;
    m_prompter->AnswerMsgBox(vbOK);
    std::shared_ptr<LaunchWatch> watch;
    {
        std::optional<HeldInput::Box> box;
        std::optional<HeldInput::Hold> wait;
        if (underABox)
            box.emplace();
        else
            wait.emplace();
        watch = LaunchWatch::StartProgram(
            Services::launcher(), dir.filePath(QStringLiteral("Notices.pps")), QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("echo 'cannot open display' >&2; exit 2")},
            dir.path());
        QVERIFY(watch);
        // A wait looks at the programs it launched itself; under a box their
        // pipes speak as ever.
        const bool ended = QTest::qWaitFor(
            [&] {
                if (!underABox)
                    Services::launcher().LookAtWatched();
                return watch->Failed();
            },
            EventTimeoutMs);
        QVERIFY(ended);
        QTest::qWait(200);
        QCOMPARE(m_prompter->Titles(), QStringList());
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_prompter->Titles(), QStringList{QStringLiteral("Error!")},
                              EventTimeoutMs);
    QVERIFY(m_prompter->Questions().front().text.contains(QStringLiteral("cannot open display")));
}

QTEST_GUILESS_MAIN(LaunchWatchTest)
#include "tst_launchwatch.moc"
