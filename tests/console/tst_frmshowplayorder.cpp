#include "console/frmShowPlayOrder.h"
#include "core/FormLook.h"
#include "core/LookPreview.h"
#include "core/PlayOrderRelay.h"
#include "core/SideLookPreviews.h"
#include "tests/console/ConsoleRig.h"
#include "tests/support/CaptionCheck.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {
const QString FiveParts =
    QStringLiteral("Verse 1\r\nChorus 1\r\nVerse 2\r\nChorus 1\r\nVerse 3\r\n");

int SampleHeight(const QWidget& w) {
    return w.fontMetrics().boundingRect(QStringLiteral("Whatever")).height();
}

// The middle of line n of the drawn play order.
int MiddleOfLine(const frmShowPlayOrder& w, int n) {
    return w.Lines().FirstLineTop + (n - 1) * w.Lines().LineHeight + w.Lines().LineHeight / 2;
}

// The console drawing in the play order window as the program wires them:
// through a relay, to which the window is attached while it lives.
LinkChooser Through(PlayOrderRelay& relay) {
    return [&relay](WindowLinkStandIns& links) { links.PlayOrder = &relay; };
}
struct Attached {
    Attached(PlayOrderRelay& relay, frmShowPlayOrder& window) : relay(relay), window(window) {
        relay.Attach(window);
    }
    ~Attached() { relay.Detach(&window); }
    Attached(const Attached&) = delete;
    Attached& operator=(const Attached&) = delete;
    PlayOrderRelay& relay;
    frmShowPlayOrder& window;
};
} // namespace

class tst_frmShowPlayOrder : public QObject {
    Q_OBJECT
private slots:
    // The window grows with the screen from its 640-pixel design, and is
    // the play order window while it is attached to the relay the program
    // hands the console and the format window.
    void loadsScaledAndReachedThroughTheRelay() {
        LiveConsoleRig rig;
        PlayOrderRelay relay;
        QVERIFY(!relay.Loaded());
        {
            frmShowPlayOrder w(*rig.console, rig.console->Recorder(), rig.console->Modes());
            relay.Attach(w);
            VERIFY_CAPTIONS_FIT(&w);
            QCOMPARE(w.windowTitle(), QStringLiteral("Play order"));
            const double factor = QGuiApplication::primaryScreen()->geometry().width() / 640.0;
            QCOMPARE(w.width(), int(std::lround(99 * factor)));
            QCOMPARE(w.font().pointSizeF(), 8 * factor);
            QVERIFY(!w.Lines().LinesClickable);
            QVERIFY(relay.Loaded());
            relay.PrintPlayOrder(FiveParts, 2);
            QCOMPARE(w.MarkedLine(), 2);
            relay.Show();
            QVERIFY(w.isVisible() && relay.IsShown());
            relay.Detach(&w);
        }
        // The stand-in draws nothing once the window is gone.
        QVERIFY(!relay.Loaded());
        relay.PrintPlayOrder(FiveParts, 1);
        QVERIFY(!relay.IsShown());
    }

    // The window is the lines high plus an empty line above and below; one
    // line is marked only when the index falls on a line.
    void drawsTheLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("marked");
        QTest::addColumn<bool>("clickable");
        QTest::newRow("five entries, third on the projector") << FiveParts << 3 << 5 << 3 << true;
        QTest::newRow("none marked") << FiveParts << -1 << 5 << 0 << true;
        QTest::newRow("index 0") << FiveParts << 0 << 5 << 0 << true;
        QTest::newRow("index past the lines") << FiveParts << 6 << 5 << 0 << true;
        QTest::newRow("no song") << QStringLiteral("No song\r\n") << 1 << 1 << 1 << false;
        QTest::newRow("not defined") << QStringLiteral("Not defined\r\n") << -1 << 1 << 0 << false;
    }
    void drawsTheLines() {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(int, lines);
        QFETCH(int, marked);
        QFETCH(bool, clickable);
        LiveConsoleRig rig;
        frmShowPlayOrder w(*rig.console, rig.console->Recorder(), rig.console->Modes());
        PlayOrderLink& link = w;
        link.PrintPlayOrder(text, index);
        QCOMPARE(w.Lines().LineCount, lines);
        QCOMPARE(w.height(), (lines + 2) * SampleHeight(w));
        QCOMPARE(w.MarkedLine(), marked);
        QCOMPARE(w.Lines().LinesClickable, clickable);
        // Drawing again unmarked keeps the text.
        link.RefreshPlayOrder();
        QCOMPARE(w.Lines().PlayOrderText, text);
        QCOMPARE(w.MarkedLine(), 0);
    }

    // The marked line is drawn in a text box's background colour, the
    // others in the window's text colour.
    void markedLineStandsOut() {
        LiveConsoleRig rig;
        frmShowPlayOrder w(*rig.console, rig.console->Recorder(), rig.console->Modes());
        w.PrintPlayOrder(FiveParts, 2);
        const QImage picture = w.grab().toImage();
        const QColor marked = QGuiApplication::palette().color(QPalette::Base);
        const auto lineHas = [&](int n, const QColor& colour) {
            const int top = w.Lines().FirstLineTop + (n - 1) * w.Lines().LineHeight;
            for (int y = top; y < top + w.Lines().LineHeight; ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (picture.pixelColor(x, y) == colour)
                        return true;
            return false;
        };
        QVERIFY(lineHas(2, marked));
        QVERIFY(!lineHas(1, marked));
        QVERIFY(lineHas(1, w.palette().color(QPalette::WindowText)));
    }

    // A click on a line projects that entry and records it; a placeholder
    // or the empty lines do nothing.
    void clickProjectsTheEntry_data() {
        QTest::addColumn<bool>("placeholder");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("nextTextIndex");
        QTest::addColumn<QString>("event");
        QTest::newRow("line 2") << false << 2 << 2 << QStringLiteral("Play order  2");
        QTest::newRow("empty line above") << false << 0 << 0 << QString();
        QTest::newRow("empty line below") << false << 99 << 0 << QString();
        QTest::newRow("no song") << true << 1 << 0 << QString();
    }
    void clickProjectsTheEntry() {
        QFETCH(bool, placeholder);
        QFETCH(int, line);
        QFETCH(int, nextTextIndex);
        QFETCH(QString, event);
        PlayOrderRelay relay;
        LiveConsoleRig rig(Through(relay));
        rig.KnownParts();
        rig.Open();
        rig.OpenSong(QStringLiteral("Amazing Grace"));
        LiveConsole& c = *rig.console;
        frmShowPlayOrder w(*rig.console, rig.console->Recorder(), rig.console->Modes());
        const Attached attached(relay, w);
        w.PrintPlayOrder(
            placeholder ? QStringLiteral("No song\r\n") : c.Position().PlayOrderShown().Text, 1);
        QVERIFY(w.Lines().LineCount >= (placeholder ? 1 : 3));
        const int before = c.Position().Song().NextTextIndex;
        QCOMPARE(before, 0);
        c.Modes().TakeTick(ConsoleView::Mode::RecordMacro, true);
        const int lastLine = w.Lines().LineCount;
        const int y = line == 0    ? w.Lines().FirstLineTop / 2
                      : line == 99 ? MiddleOfLine(w, lastLine + 1)
                                   : MiddleOfLine(w, line);
        w.show();
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(w.width() / 2, y));
        QCOMPARE(c.Position().Song().NextTextIndex, nextTextIndex);
        const QStringList played = c.Tape().Events().filter(QStringLiteral("Play order"));
        QCOMPARE(played, event.isEmpty() ? QStringList{} : QStringList{event});
        QVERIFY(!c.Tape().Events().contains(QStringLiteral("Next full")));
        if (!event.isEmpty())
            QCOMPARE(w.MarkedLine(), line);
        c.Modes().TakeTick(ConsoleView::Mode::RecordMacro, false);
    }

    // Opening a song draws its play order, nothing marked yet.
    void followsTheConsole() {
        PlayOrderRelay relay;
        LiveConsoleRig rig(Through(relay));
        frmShowPlayOrder w(*rig.console, rig.console->Recorder(), rig.console->Modes());
        const Attached attached(relay, w);
        rig.KnownParts();
        rig.Open();
        rig.OpenSong(QStringLiteral("Amazing Grace"));
        QCOMPARE(w.Lines().PlayOrderText, QStringLiteral("Verse 1\r\nChorus 1\r\nVerse 2\r\n"));
        QVERIFY(w.Lines().LinesClickable);
        QCOMPARE(w.MarkedLine(), 0);
    }

    // The macro player hands the entry as a number or as text with a
    // leading blank.
    void clickItemTakesNumberOrText_data() {
        QTest::addColumn<QVariant>("item");
        QTest::addColumn<int>("nextTextIndex");
        QTest::newRow("number") << QVariant(2) << 2;
        QTest::newRow("text with a leading blank") << QVariant(QStringLiteral(" 3")) << 3;
    }
    void clickItemTakesNumberOrText() {
        QFETCH(QVariant, item);
        QFETCH(int, nextTextIndex);
        PlayOrderRelay relay;
        LiveConsoleRig rig(Through(relay));
        rig.KnownParts();
        rig.Open();
        rig.OpenSong(QStringLiteral("Amazing Grace"));
        frmShowPlayOrder w(*rig.console, rig.console->Recorder(), rig.console->Modes());
        const Attached attached(relay, w);
        w.ClickItem(item);
        QCOMPARE(rig.console->Position().Song().NextTextIndex, nextTextIndex);
        QCOMPARE(w.MarkedLine(), nextTextIndex);
    }

    // Beside the window that opened the visual preferences, the shown window
    // takes the background chosen, or the workspace under the desktop's
    // colours, and is drawn again with no line marked; hidden, or for the
    // other choices, it is left as it is. It is a side window only while it
    // lives.
    void previewShowsTheBackground_data() {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("windowsDefaults");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<QColor>("background");
        const QColor chosen(0x10, 0x20, 0x30);
        const QColor workspace = ColorFromValue(SystemWorkspace);
        using C = LookChoice;
        QTest::newRow("window background")
            << true << int(C::WindowBackground) << false << true << chosen;
        QTest::newRow("desktop's colours on")
            << true << int(C::WindowsDefaults) << true << true << workspace;
        QTest::newRow("desktop's colours off")
            << true << int(C::WindowsDefaults) << false << true << chosen;
        QTest::newRow("hidden") << false << int(C::WindowBackground) << false << false << chosen;
        QTest::newRow("text colour") << true << int(C::TextColor) << false << false << chosen;
        QTest::newRow("buttons") << true << int(C::Buttons) << false << false << chosen;
    }
    void previewShowsTheBackground() {
        QFETCH(bool, shown);
        QFETCH(int, choice);
        QFETCH(bool, windowsDefaults);
        QFETCH(bool, changes);
        QFETCH(QColor, background);
        LiveConsoleRig rig;
        LookPreview* joined = nullptr;
        {
            frmShowPlayOrder w(*rig.console, rig.console->Recorder(), rig.console->Modes());
            joined = &w;
            const std::vector<LookPreview*> open = SideLookPreviews::Open();
            QCOMPARE(std::count(open.begin(), open.end(), joined), 1);
            w.PrintPlayOrder(FiveParts, 2);
            if (shown) {
                w.show();
                QVERIFY(QTest::qWaitForWindowExposed(&w, 30000));
            }
            // A colour none of the rows gives.
            SetFormBackColor(&w, QColor(0x99, 0x88, 0x77));
            const QColor before = FormBackColor(&w);
            WindowLook look;
            look.UseWindowsDefaults = windowsDefaults;
            look.WindowBackColor = 0x302010;
            look.TextColor = 0x0000FF;
            look.ButtonColor = 0x00FF00;
            w.PreviewLook(look, LookChoice(choice));
            QCOMPARE(FormBackColor(&w), changes ? background : before);
            QCOMPARE(w.MarkedLine(), changes ? 0 : 2);
            QCOMPARE(w.Lines().PlayOrderText, FiveParts);
        }
        const std::vector<LookPreview*> open = SideLookPreviews::Open();
        QCOMPARE(std::count(open.begin(), open.end(), joined), 0);
    }

    // The close box only hides the window and tells the console to untick
    // its entry.
    void closeBoxHidesAndUnticks() {
        LiveConsoleRig rig;
        frmShowPlayOrder w(*rig.console, rig.console->Recorder(), rig.console->Modes());
        PlayOrderRelay relay;
        relay.Attach(w);
        QObject::connect(&w, &frmShowPlayOrder::ClosedByOperator, &w,
                         [&relay] { relay.ClosedByOperator(); });
        bool unticked = false;
        relay.SetClosedListener(&unticked, [&] { unticked = true; });
        // A window that went removed its listener and hears nothing.
        bool gone = false;
        relay.SetClosedListener(&gone, [&] { gone = true; });
        relay.SetClosedListener(&gone, {});
        PlayOrderLink& link = relay;
        link.Show();
        QVERIFY(link.IsShown());
        QVERIFY(!w.close());
        QVERIFY(!w.isVisible());
        QVERIFY(unticked);
        QVERIFY(!gone);
        relay.Detach(&w);
    }
};

QTEST_MAIN(tst_frmShowPlayOrder)
#include "tst_frmshowplayorder.moc"
