/*
 * Checks how SlideShowCloser clears running slideshows off the desktop before a new one starts,
 * and when it refuses because Impress is open. FakeWindows plays the desktop: the closer looks for
 * a title, asks the window found to close, pauses and looks again, and each look by prefix brings
 * an asked window nearer to going. NotingPacer records the pauses without a real wait, so the list
 * of pauses shows how many checks were made. The return value is true when the launch is refused,
 * which is also when a message box appears.
 */
#include "core/FormRegistry.h"
#include "media/OtherWindows.h"
#include "media/SlideShowCloser.h"
#include "media/frmPrompt.h"
#include "tests/media/SlideRig.h"
#include "tests/support/CaptionCheck.h"

#include <QTest>

namespace {
// The desktop's windows as the test lays them out. A close request to a
// window takes it away after closesAfterChecks more looks at the desktop
// (-1: it never closes).
class FakeWindows : public OtherWindows {
public:
    // closesAfterChecks counts the looks a window survives once asked; until asked is set it does
    // not run down.
    struct Shown {
        quint32 id;
        QString title;
        int closesAfterChecks = -1;
        bool asked = false;
    };
    std::vector<Shown> windows;
    QList<quint32> closeRequests;
    int looks = 0;

    // Ages the windows before searching, so a request takes effect at the next look at the
    // earliest. Matches are case-sensitive, the first in list order wins, and 0 means none, so no
    // window may have the id 0.
    quint32 FindTitlePrefix(const QString& prefix) override {
        ++looks;
        Age();
        for (const Shown& w : windows)
            if (w.title.startsWith(prefix))
                return w.id;
        return 0;
    }
    // Does not age the windows: a look for Impress leaves the countdown of a show as it was.
    quint32 FindTitleSuffix(const QString& suffix) override {
        for (const Shown& w : windows)
            if (w.title.endsWith(suffix))
                return w.id;
        return 0;
    }
    // Only marks the window; it stays findable until Age removes it, as a real program may take
    // its time to close.
    void RequestClose(quint32 id) override {
        closeRequests << id;
        for (Shown& w : windows)
            if (w.id == id)
                w.asked = true;
    }

private:
    void Age() {
        for (auto it = windows.begin(); it != windows.end();) {
            // The count is tested before it drops. From 3, the looks see 3, 2, 1 and 0, and the
            // window goes at the fourth; from 0 it goes at the first. The test for >= 0 keeps -1
            // from counting at all.
            if (it->asked && it->closesAfterChecks >= 0 && it->closesAfterChecks-- == 0)
                it = windows.erase(it);
            else
                ++it;
        }
    }
};
} // namespace

class SlideShowCloserTest : public QObject {
    Q_OBJECT
private slots:
    void edgeCases_data();
    void edgeCases();
    void waitWindowShowsWhileItWaits();
};

using Pauses = QList<int>;

void SlideShowCloserTest::edgeCases_data() {
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("closesAfterChecks");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("requests");
    QTest::addColumn<Pauses>("pauses");
    // 5000 followed by twenty times 1000: 25 seconds in all before the closer gives up.
    const Pauses twentyChecks = [] {
        Pauses p{5000};
        for (int i = 0; i < 20; ++i)
            p << 1000;
        return p;
    }();
    QTest::newRow("nothing open: on at once")
        << QStringList{"Canticorama  Navigation"} << -1 << false << 0 << Pauses{};
    QTest::newRow("a show that closes at once: 5 s and one check")
        << QStringList{"Presenting: Sunday"} << 0 << false << 1 << Pauses{5000};
    // Four looks after the request, at 5, 6, 7 and 8 seconds; the last finds nothing.
    QTest::newRow("a show closing after 3 checks")
        << QStringList{"Presenting: Sunday"} << 3 << false << 1 << Pauses{5000, 1000, 1000, 1000};
    // Running out of checks is no refusal: the closer goes on without a message, having asked only
    // once.
    QTest::newRow("a show that never closes: 5 s and 20 checks")
        << QStringList{"Presenting: Sunday"} << -1 << false << 1 << twentyChecks;
    // The first show goes at the first check, but the second still matches the prefix. The closer
    // therefore waits out all its checks for a window it never asked to close.
    QTest::newRow("two shows: only the first is asked")
        << QStringList{"Presenting: Sunday", "Presenting: Evening"} << 0 << false << 1
        << twentyChecks;
    QTest::newRow("Impress open: refused without a wait")
        << QStringList{"Sunday.odp - LibreOffice Impress"} << -1 << true << 0 << Pauses{};
    // The show is dealt with first and the look for Impress comes after it, so the refusal costs
    // the 5 seconds.
    QTest::newRow("a show and Impress: closed, then refused")
        << QStringList{"Presenting: Sunday", "Sunday.odp - LibreOffice Impress"} << 0 << true << 1
        << Pauses{5000};
    QTest::newRow("letter case differs: not a show")
        << QStringList{"presenting: Sunday", "Sunday.odp - libreoffice impress"} << 0 << false << 0
        << Pauses{};
    QTest::newRow("the title only ends so: not a show")
        << QStringList{"Notes on Presenting: Sunday"} << 0 << false << 0 << Pauses{};
}

void SlideShowCloserTest::edgeCases() {
    QFETCH(QStringList, titles);
    QFETCH(int, closesAfterChecks);
    QFETCH(bool, refused);
    QFETCH(int, requests);
    QFETCH(Pauses, pauses);
    ScriptedPrompter prompter;
    NotingPacer pacer;
    FakeWindows windows;
    quint32 id = 100;
    // Ids count up from 101, so the first title is the one expected in closeRequests.
    for (const QString& title : titles)
        windows.windows.push_back({++id, title, closesAfterChecks});
    // An answer is prepared only where a box is expected; the other rows check that none was
    // shown.
    if (refused)
        prompter.AnswerMsgBox(vbOK);

    SlideShowCloser closer(windows, pacer);
    QCOMPARE(closer.ClosePowerPointWindows(), refused);

    QCOMPARE(windows.closeRequests.size(), requests);
    if (requests)
        QCOMPARE(windows.closeRequests[0], quint32(101));
    QCOMPARE(pacer.pauses, pauses);
    if (refused) {
        QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("PowerPoint already running!")});
        QCOMPARE(prompter.Questions()[0].text,
                 QStringLiteral("You must Close all open PowerPoint windows before launching "
                                "another one."));
        QCOMPARE(prompter.Questions()[0].style, int(vbInformation));
    } else {
        QVERIFY(prompter.Questions().empty());
    }
    QVERIFY(!FindForm(QStringLiteral("frmPrompt")));
}

void SlideShowCloserTest::waitWindowShowsWhileItWaits() {
    ScriptedPrompter prompter;
    NotingPacer pacer;
    FakeWindows windows;
    // With 1 the window survives the check after 5 seconds and goes at the one after a further
    // second: two pauses, hence two sightings below.
    windows.windows.push_back({7, QStringLiteral("Presenting: Sunday"), 1});
    QStringList seen;
    // The wait window can only be seen from inside a pause, since it is closed before the call
    // returns.
    pacer.onSleep = [&](int) {
        auto* prompt = dynamic_cast<frmPrompt*>(FindForm(QStringLiteral("frmPrompt")));
        if (prompt && prompt->isVisible()) {
            seen << prompt->windowTitle() + QLatin1Char('|') + prompt->Prompt();
            VERIFY_CAPTIONS_FIT(prompt);
        }
    };
    SlideShowCloser closer(windows, pacer);
    QVERIFY(!closer.ClosePowerPointWindows());
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0], QStringLiteral("PowerPoint slideshow detected|Attempting to close PowerPoint "
                                     "window. Please wait..."));
    QVERIFY(!FindForm(QStringLiteral("frmPrompt")));
}

QTEST_MAIN(SlideShowCloserTest)
#include "tst_slideshowcloser.moc"
