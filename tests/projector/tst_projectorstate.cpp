#include "projector/VerseLookSource.h"
#include "projector/clsProjector.h"
#include "tests/projector/FakeConsole.h"
#include "tests/projector/FakeMonitors.h"
#include "tests/projector/TextRequest.h"

#include "tests/support/TestHome.h"

#include <QTest>

// The engine's flags and its stepping through the screens, without drawing.
namespace {
QString numbered(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QString::number(i);
    return lines.join(QStringLiteral("\r\n"));
}

// Runs a list of operations such as "Image=1 Cleared=1 Freeze Update".
void run(clsProjector& p, const QString& operations) {
    for (const QString& op : operations.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList f = op.split(QLatin1Char('='));
        const bool v = f.size() > 1 && f[1].toInt() != 0;
        if (f[0] == "Image")
            p.SetShowingImage(v);
        else if (f[0] == "Cross")
            p.SetShowingCross(v);
        else if (f[0] == "Slide")
            p.SetShowingSlide(v);
        else if (f[0] == "Bible")
            p.SetShowingBibleVerse(v);
        else if (f[0] == "Spont")
            p.SetShowingSpontaneousText(v);
        else if (f[0] == "Cleared")
            p.SetCleared(v);
        else if (f[0] == "SongInfo")
            p.SetShowingSongInfo(v);
        else if (f[0] == "Freeze")
            p.Freeze();
        else if (f[0] == "Update")
            QVERIFY(p.Update(false));
        else if (f[0] == "Display")
            p.DisplayPiece(true, false);
        else
            QFAIL(qPrintable("unknown operation " + op));
    }
}

// The flags that are not 0, in a fixed order.
QString flags(const clsProjector& p) {
    QStringList out;
    const auto add = [&out](const char* name, int v) {
        if (v != 0)
            out << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(v);
    };
    add("Image", p.ShowingImage());
    add("Cross", p.ShowingCross());
    add("Slide", p.ShowingSlide());
    add("Bible", p.ShowingBibleVerse());
    add("Spont", p.ShowingSpontaneousText());
    add("Cleared", p.Cleared());
    add("Words", p.WordsCleared());
    add("Frozen", p.Frozen());
    add("SongInfo", p.ShowingSongInfo());
    return out.join(QLatin1Char(' '));
}
} // namespace

class ProjectorStateTest : public QObject {
    Q_OBJECT
private slots:
    void init() { options = TestOptions(); }
    void construction();
    void flagRules_data();
    void flagRules();
    void emptyText();
    void threeScreenWalk();
    void frozenStepsOnlyTheMiniView();
    void bibleLimits();
    void refusesHugeText();
    void frameWidth_data();
    void frameWidth();

private:
    TestHome home{false};
    std::unique_ptr<clsOptions> options = TestOptions();
    FakeMonitors monitors;
};

void ProjectorStateTest::construction() {
    options->Set(&ProjectorLook::TopDown, true);
    options->Set(&ProjectorLook::ProjectorDisplay, 3);
    clsProjector p(*options, &monitors);
    QCOMPARE(p.TopDown(), true);
    QCOMPARE(p.ProjectorMonitorNumber(), qint16(3));
    QCOMPARE(flags(p), QString());
    QVERIFY(p.FirstPiece());
    QVERIFY(p.LastPiece());
    QCOMPARE(p.CurrentPiece(), qint16(0));
    QCOMPARE(p.CurrentText(), QString());
    QVERIFY(!p.InitializedSuccessfuly());
    QCOMPARE(p.FrameWidth(), qint16(0));
    // A new number waits for the next set-up.
    p.SetProjectorMonitorNumber(1);
    QCOMPARE(p.ProjectorMonitor()->Width(), 0);
}

void ProjectorStateTest::flagRules_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("after");
    QTest::newRow("bible clears the others") << "Image=1 Cleared=1 SongInfo=1 Freeze"
                                             << "Bible=1"
                                             << "Bible=1 Frozen=1 SongInfo=1";
    QTest::newRow("false changes nothing else") << "Spont=1 Cleared=1"
                                                << "Bible=0"
                                                << "Spont=1 Cleared=1";
    QTest::newRow("image") << "Spont=1 Cleared=1"
                           << "Image=1"
                           << "Image=1";
    QTest::newRow("cross") << "Image=1 Cleared=1"
                           << "Cross=1"
                           << "Cross=1";
    QTest::newRow("slide") << "Cross=1 Cleared=1"
                           << "Slide=1"
                           << "Slide=1";
    QTest::newRow("bible") << "Slide=1 Cleared=1"
                           << "Bible=1"
                           << "Bible=1";
    QTest::newRow("spontaneous") << "Bible=1 Cleared=1"
                                 << "Spont=1"
                                 << "Spont=1";
    QTest::newRow("update keeps a passage") << "Bible=1 Cleared=1 SongInfo=1"
                                            << "Update"
                                            << "Bible=1 SongInfo=0";
    QTest::newRow("update keeps spontaneous text") << "Spont=1 Cleared=1 SongInfo=1"
                                                   << "Update"
                                                   << "Spont=1 SongInfo=0";
    QTest::newRow("update forgets a picture") << "Image=1 Cleared=1 SongInfo=1"
                                              << "Update"
                                              << "SongInfo=0";
    QTest::newRow("update while frozen") << "Spont=1 Cleared=1 Freeze SongInfo=1"
                                         << "Update"
                                         << "Spont=1 Frozen=1 SongInfo=1";
    QTest::newRow("display piece forgets a slide") << "Slide=1 Cleared=1"
                                                   << "Display"
                                                   << "SongInfo=1";
    QTest::newRow("display piece keeps a passage") << "Bible=1 Cleared=1"
                                                   << "Display"
                                                   << "Bible=1 SongInfo=1";
}

void ProjectorStateTest::flagRules() {
    QFETCH(QString, before);
    QFETCH(QString, operation);
    QFETCH(QString, after);
    clsProjector p(*options, &monitors);
    run(p, before);
    run(p, operation);
    QCOMPARE(flags(p), after.remove(QStringLiteral("SongInfo=0")).simplified());
}

void ProjectorStateTest::emptyText() {
    clsProjector p(*options, &monitors);
    QVERIFY(p.Update(TextRequest(QString(), true)));
    QCOMPARE(p.ScreenCount(), 0);
    QCOMPARE(p.CurrentPiece(), qint16(1));
    QVERIFY(p.FirstPiece());
    QVERIFY(p.LastPiece());
    QCOMPARE(p.CurrentText(), QString());
    p.NextPiece(false);
    QCOMPARE(p.CurrentPiece(), qint16(1));
    QVERIFY(!p.ShowingSongInfo());
}

void ProjectorStateTest::threeScreenWalk() {
    FakeConsole console;
    clsProjector p(*options, &monitors);
    p.SetConsole(&console);
    QVERIFY(p.Update(TextRequest(numbered(12)))); // 4 + 4 + 4
    QCOMPARE(p.ScreenCount(), 3);
    QCOMPARE(console.miniViewChanges, 1);
    QCOMPARE(console.songChanged, false);
    QCOMPARE(p.DisplayText(), QStringLiteral("1\r\n2\r\n3\r\n4\r\n"));
    QCOMPARE(p.TitleAuthorFrameStyle(), QStringLiteral("Box"));

    struct Step {
        bool next;
        int piece;
        bool first;
        bool last;
        bool moved;
    };
    const Step walk[] = {{true, 2, false, false, true}, {true, 3, false, true, true},
                         {true, 3, false, true, false}, {false, 2, false, false, true},
                         {false, 1, true, false, true}, {false, 1, true, false, false}};
    bool info = false;
    for (const Step& step : walk) {
        const int changes = console.miniViewChanges;
        info = !info;
        p.SetCleared(true);
        step.next ? p.NextPiece(info) : p.PreviousPiece(info);
        QCOMPARE(p.CurrentPiece(), qint16(step.piece));
        QCOMPARE(p.FirstPiece(), step.first);
        QCOMPARE(p.LastPiece(), step.last);
        QCOMPARE(p.ShowingSongInfo(), info);
        QCOMPARE(p.Cleared(), !step.moved);
        QCOMPARE(console.miniViewChanges, changes + (step.moved ? 1 : 0));
        if (step.moved)
            QCOMPARE(p.DisplayText(), p.CurrentText());
    }
    QCOMPARE(p.CurrentText(), QStringLiteral("1\r\n2\r\n3\r\n4\r\n"));
}

void ProjectorStateTest::frozenStepsOnlyTheMiniView() {
    FakeConsole console;
    clsProjector p(*options, &monitors);
    p.SetConsole(&console);
    QVERIFY(p.Update(TextRequest(numbered(8))));
    p.Freeze();
    p.SetCleared(true);
    p.NextPiece(false);
    QCOMPARE(p.CurrentPiece(), qint16(2));
    QVERIFY(!p.Cleared());
    QCOMPARE(console.miniViewChanges, 2);
    // The projector still shows the first screen.
    QCOMPARE(p.DisplayText(), QStringLiteral("1\r\n2\r\n3\r\n4\r\n"));
    QCOMPARE(p.CurrentText(), QStringLiteral("5\r\n6\r\n7\r\n8\r\n"));
}

void ProjectorStateTest::bibleLimits() {
    struct Verses : VerseLookSource {
        VerseLook CurrentVerseLook() const override {
            VerseLook look;
            look.LinesPerPage = 5;
            return look;
        }
    } verses;
    clsProjector p(*options, &monitors);
    p.SetVerseLookSource(&verses);
    QVERIFY(p.Update(TextRequest(numbered(11), false, ProjectionRequest::Kind::BibleVerse)));
    QCOMPARE(p.ScreenCount(), 3); // 5 + 3 + 3
    QCOMPARE(p.CurrentText(), QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n"));
    QVERIFY(p.Update(TextRequest(numbered(11))));
    QCOMPARE(p.ScreenCount(), 3); // 4 + 4 + 3
    QCOMPARE(p.CurrentText(), QStringLiteral("1\r\n2\r\n3\r\n4\r\n"));
}

void ProjectorStateTest::refusesHugeText() {
    clsProjector p(*options, &monitors);
    QVERIFY(p.Update(TextRequest(numbered(8))));
    p.NextPiece(false);
    p.PictureShown(clsProjector::Picture::Image);
    QVERIFY(!p.Update(TextRequest(numbered(10001), true)));
    QCOMPARE(p.ScreenCount(), 2);
    QCOMPARE(p.CurrentPiece(), qint16(2));
    QCOMPARE(p.ShowingImage(), true);
    QVERIFY(p.LastPiece());
}

void ProjectorStateTest::frameWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("frame");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("640") << 640 << 5;
    QTest::newRow("800") << 800 << 6;
    QTest::newRow("1024") << 1024 << 8;
    QTest::newRow("1280") << 1280 << 10;
    QTest::newRow("1366") << 1366 << 11;
    QTest::newRow("1600 (12.5 to even)") << 1600 << 12;
    QTest::newRow("1920") << 1920 << 15;
}

void ProjectorStateTest::frameWidth() {
    QFETCH(int, width);
    QFETCH(int, frame);
    clsProjector p(*options, &monitors);
    p.ProjectorMonitor()->SetWidth(width);
    QCOMPARE(p.FrameWidth(), qint16(frame));
}

QTEST_MAIN(ProjectorStateTest)
#include "tst_projectorstate.moc"
