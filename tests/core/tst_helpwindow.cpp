#include "core/Dialogs.h"
#include "core/Help.h"
#include "core/HelpWait.h"
#include "core/HelpWindow.h"
#include "core/frmProgress.h"
#include "platform/DesktopBrowser.h"
#include "platform/HeldInput.h"
#include "platform/HtmlNesting.h"
#include "platform/Launcher.h"
#include "platform/Pacer.h"
#include "platform/Services.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/BrowserLauncher.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <sys/stat.h>

// Help pages open in the desktop's browser only where one opens a window;
// elsewhere, and when that browser fails, in the program's own window.
namespace {
HelpWindow* Viewer() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<HelpWindow*>(w))
            return viewer;
    return nullptr;
}

QString PageName(const HelpWindow& viewer) {
    return viewer.Page().fileName();
}

// The opening of a page takes its time, and the user presses Escape on the
// window that asked for help meanwhile (the key queued, as the desktop's are
// during a wait). It notes whether the wait showed then, and how often the
// desktop was asked about its browser.
class SlowLauncher : public BrowserLauncher {
public:
    QPointer<QWidget> pressedOn;
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    QList<Key> typed{{Qt::Key_Escape, {}, {}}};
    // The key comes before a pause of the wait (the desktop asked, a
    // program run), which keeps it, rather than as the browser opens.
    bool pauseAfter = false;
    bool waitShown = false;
    int asked = 0;
    bool OpenUrl(const QUrl& url, std::function<void()> = {}) override {
        waitShown = QGuiApplication::overrideCursor() &&
                    QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        bool noted = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* status = qobject_cast<frmProgress*>(w))
                noted |= status->isVisible() && status->Info() == HelpWait::StatusText();
        waitShown &= noted;
        if (pressedOn) {
            for (const Key& k : typed)
                for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                    QCoreApplication::postEvent(pressedOn,
                                                new QKeyEvent(type, k.key, k.modifiers, k.text));
            if (pauseAfter)
                Services::pacer().Sleep(20);
        }
        return BrowserLauncher::OpenUrl(url);
    }
    bool ProgramAvailable(const QString& program) override {
        ++asked;
        return BrowserLauncher::ProgramAvailable(program);
    }
};
} // namespace

class tst_HelpWindow : public QObject {
    Q_OBJECT
    BrowserLauncher m_launcher;
private slots:
    void init() {
        DesktopBrowser::Forget();
        m_launcher = BrowserLauncher();
        m_launcher.browserWindow = false;
        Services::SetLauncher(&m_launcher);
        if (HelpWindow* viewer = Viewer())
            viewer->close();
    }
    void cleanup() { Services::SetLauncher(nullptr); }

    void whereThePageOpens_data() {
        QTest::addColumn<bool>("browserWindow");
        QTest::addColumn<bool>("works");
        QTest::addColumn<int>("openedOutside");
        QTest::addColumn<bool>("viewer");
        QTest::newRow("browser with a window") << true << true << 1 << false;
        QTest::newRow("that browser fails") << true << false << 1 << true;
        QTest::newRow("terminal browser only") << false << true << 0 << true;
    }
    void whereThePageOpens() {
        QFETCH(bool, browserWindow);
        QFETCH(bool, works);
        QFETCH(int, openedOutside);
        QFETCH(bool, viewer);
        TestHome home;
        m_launcher.browserWindow = browserWindow;
        m_launcher.works = works;
        ShowHelpTopic(nullptr, QStringLiteral("QueList.html"));
        QCOMPARE(m_launcher.opened.size(), openedOutside);
        HelpWindow* shown = Viewer();
        QCOMPARE(shown && shown->isVisible(), viewer);
        if (viewer) {
            QCOMPARE(PageName(*shown), QStringLiteral("QueList.html"));
            QVERIFY(!shown->Browser()->document()->toPlainText().isEmpty());
        }
    }

    // The wait shows at once, and a key given during it reaches no window,
    // whichever of its pauses it came in: Escape would close the window that
    // asked (the navigation window's close ends the program). The desktop is
    // asked about its browser once.
    void escapeDuringTheWaitIsDropped_data() {
        QTest::addColumn<bool>("pauseAfter");
        QTest::newRow("as the browser opens") << false;
        QTest::newRow("before a pause of the wait") << true;
    }
    void escapeDuringTheWaitIsDropped() {
        QFETCH(bool, pauseAfter);
        TestHome home;
        SlowLauncher launcher;
        launcher.pauseAfter = pauseAfter;
        Services::SetLauncher(&launcher);
        QDialog window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        launcher.pressedOn = &window;
        ShowHelpTopic(&window, QStringLiteral("QueList.html"));
        QCOMPARE(launcher.opened.size(), 1);
        QVERIFY(launcher.waitShown);
        // Nothing kept, and what a release of kept keys would post has run.
        QCOMPARE(HeldInput::Waiting(), 0);
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        QVERIFY(window.isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(launcher.asked > 0);
        const int asked = launcher.asked;
        ShowHelpContents(&window);
        QCOMPARE(launcher.opened.size(), 2);
        QCOMPARE(launcher.asked, asked);
        QCoreApplication::processEvents();
        QVERIFY(window.isVisible());
        // Keys reach the window again.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    // The other keys typed during the wait are not lost: they come after it,
    // in the order they came (keypad 0 too, the console's Clear all), and
    // only the Escape among them goes with the wait.
    void otherKeysComeAfterTheWaitInOrder_data() { escapeDuringTheWaitIsDropped_data(); }
    void otherKeysComeAfterTheWaitInOrder() {
        QFETCH(bool, pauseAfter);
        TestHome home;
        SlowLauncher launcher;
        launcher.pauseAfter = pauseAfter;
        launcher.typed = {{Qt::Key_A, {}, QStringLiteral("a")},
                          {Qt::Key_Escape, {}, {}},
                          {Qt::Key_0, Qt::KeypadModifier, QStringLiteral("0")},
                          {Qt::Key_B, {}, QStringLiteral("b")}};
        Services::SetLauncher(&launcher);
        QDialog window;
        auto* line = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        line->setFocus();
        launcher.pressedOn = line;
        ShowHelpTopic(&window, QStringLiteral("QueList.html"));
        QCOMPARE(launcher.opened.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(line->text(), QStringLiteral("a0b"), EventTimeoutMs);
        QCOMPARE(HeldInput::Waiting(), 0);
        QVERIFY(window.isVisible());
    }

    // Read with the keyboard alone: Tab reaches a link, Return follows it,
    // Alt+Left comes back, Escape closes.
    void keyboardFollowsLinksAndCloses() {
        TestHome home;
        ShowHelpContents();
        HelpWindow* viewer = Viewer();
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QCOMPARE(PageName(*viewer), QStringLiteral("index.html"));
        VERIFY_CAPTIONS_FIT(viewer);
        VERIFY_CONTROL_ACCESS_KEYS_UNIQUE(viewer);
        QTextBrowser* browser = viewer->Browser();
        QTest::keyClick(browser, Qt::Key_Tab);
        QTest::keyClick(browser, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(PageName(*viewer) != QStringLiteral("index.html"), 10000);
        QVERIFY(viewer->windowTitle().contains(QStringLiteral("Canticorama help")));
        QTest::keyClick(viewer, Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(PageName(*viewer), QStringLiteral("index.html"), 10000);
        QTest::keyClick(browser, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!viewer->isVisible(), 10000);
    }

    // A page, a picture or style sheet in it, or a link from it that names a
    // FIFO no program writes to or a device that never ends is never waited
    // on nor read without end: the window shows the rest of the page, and a
    // page it cannot read as a line that says why.
    void partsThatAreNoRegularFilesAreNotWaitedOn() {
        QTemporaryDir dir;
        const auto file = [&dir](const char* name) { return dir.filePath(QLatin1String(name)); };
        for (const char* fifo : {"fifo.png", "fifo.html"})
            QCOMPARE(::mkfifo(QFile::encodeName(file(fifo)).constData(), 0600), 0);
        for (const char* zero : {"zero.png", "zero.html", "zero.css"})
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file(zero)));
        {
            QFile page(file("page.html"));
            QVERIFY(page.open(QIODevice::WriteOnly));
            page.write("<html><head><title>Parts</title>"
                       "<link rel=\"stylesheet\" type=\"text/css\" href=\"zero.css\"></head>"
                       "<body><p>Still here</p><img src=\"fifo.png\"><img src=\"zero.png\">"
                       "<a href=\"fifo.html\">FIFO</a> <a href=\"zero.html\">zero</a>"
                       "</body></html>");
        }
        HelpWindow viewer;
        viewer.ShowPage(file("page.html"), file("page.html"));
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QTextBrowser* browser = viewer.Browser();
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Still here")));
        for (const QString& link : {QStringLiteral("fifo.html"), QStringLiteral("zero.html")}) {
            emit browser->anchorClicked(QUrl(link));
            QCOMPARE(PageName(viewer), link);
            QVERIFY2(browser->toPlainText().startsWith(
                         QStringLiteral("This help page cannot be shown: Not a regular file")),
                     qPrintable(browser->toPlainText()));
        }
        viewer.ShowPage(file("fifo.html"), file("page.html"));
        QVERIFY(
            browser->toPlainText().startsWith(QStringLiteral("This help page cannot be shown")));
        viewer.close();
    }

    // A page that nests its elements deeper than Qt's parser and layout
    // survive (tables 6,000 deep ran the program out of stack, 3,000 crashed
    // its layout, inline elements 100,000 deep took it past 15 seconds) says
    // so in the page's own words, also where the closing tags stand where
    // Qt reads no tags; one nested as deep as the bounds is shown.
    void deepNestingIsRefusedWithWords_data() {
        QTest::addColumn<QByteArray>("open");
        QTest::addColumn<QByteArray>("close");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("shown");
        const QByteArray td = "<table><tr><td>";
        const QByteArray tdEnd = "</td></tr></table>";
        const QByteArray li = "<ul><li>";
        const QByteArray liEnd = "</li></ul>";
        // The page's html and body hold the rest; a list level is two.
        const int listBound = (HtmlNesting::MaxDepth - 2) / 2;
        QTest::newRow("tables 10,000 deep") << td << tdEnd << 10000 << false;
        QTest::newRow("lists 10,000 deep") << li << liEnd << 10000 << false;
        QTest::newRow("ordered lists never closed")
            << QByteArray("<OL><li>") << QByteArray() << 10000 << false;
        QTest::newRow("tables as deep as their bound")
            << td << tdEnd << HtmlNesting::MaxTableDepth << true;
        QTest::newRow("tables one deeper")
            << td << tdEnd << HtmlNesting::MaxTableDepth + 1 << false;
        QTest::newRow("lists as deep as the bound") << li << liEnd << listBound << true;
        QTest::newRow("lists one deeper") << li << liEnd << listBound + 1 << false;
        for (const int depth : {300, 3000})
            QTest::addRow("tables %d deep, their closing tags in comments", depth)
                << QByteArray("<table><tr><td><!-- </td></tr></table> -->") << QByteArray() << depth
                << false;
        QTest::newRow("tables 3,000 deep, their closing tags in attributes")
            << QByteArray("<table title=\"</table>\"><tr><td class='</td></tr></table>'>")
            << QByteArray() << 3000 << false;
        // Qt ends a CDATA section at its first '>'.
        QTest::newRow("tables 3,000 deep, their closing tags in CDATA")
            << QByteArray("<table><tr><td><![CDATA[</table>]]>") << QByteArray() << 3000 << false;
        QTest::newRow("inline elements 100,000 deep")
            << QByteArray("<span><font><b>") << QByteArray("</b></font></span>") << 100000 << false;
        QTest::newRow("inline elements as pages nest them")
            << QByteArray("<span><font color=\"red\"><b>") << QByteArray("</b></font></span>") << 4
            << true;
        QTest::newRow("comments, attributes and CDATA holding tags as pages have them")
            << QByteArray("<!-- <table> --><div title=\"<ul>\"><![CDATA[<ol>]]>")
            << QByteArray("</div>") << 20 << true;
    }
    void deepNestingIsRefusedWithWords() {
        QFETCH(QByteArray, open);
        QFETCH(QByteArray, close);
        QFETCH(int, depth);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("deep.html"));
        {
            QFile page(path);
            QVERIFY(page.open(QIODevice::WriteOnly));
            page.write("<html><body><p>Top</p>" + open.repeated(depth) + "Deep" +
                       close.repeated(depth) + "</body></html>");
        }
        HelpWindow viewer;
        viewer.ShowPage(path, path);
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        const QString text = viewer.Browser()->toPlainText();
        if (shown) {
            QVERIFY(text.contains(QStringLiteral("Deep")));
        } else {
            QVERIFY2(text.startsWith(QStringLiteral("This help page cannot be shown: Its "
                                                    "elements are nested too deep")),
                     qPrintable(text.left(200)));
        }
        viewer.close();
    }

    // A page opened from a modal window belongs to it, or that window would
    // block every key and click meant for the page.
    void pageFromAModalWindowCanBeUsed() {
        TestHome home;
        QDialog dialog;
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), &dialog, 10000);
        ShowHelpTopic(&dialog, QStringLiteral("Transitions.html"));
        HelpWindow* viewer = Viewer();
        QVERIFY(viewer);
        QCOMPARE(viewer->parentWidget(), &dialog);
        QVERIFY(viewer->isWindow());
        viewer->close();
        viewer->setParent(nullptr); // outlives the dialog, as the program's does
    }

    // A web address from a page goes to the desktop's browser; without one
    // that opens a window the user is told where the page is.
    void webPages_data() {
        QTest::addColumn<bool>("browserWindow");
        QTest::addColumn<int>("openedOutside");
        QTest::addColumn<QString>("told");
        QTest::newRow("browser with a window") << true << 1 << QString();
        QTest::newRow("terminal browser only")
            << false << 0
            << QStringLiteral("No web browser that opens a window of its own is set up on this "
                              "desktop. The page is at https://canticorama.org/.");
    }
    void webPages() {
        QFETCH(bool, browserWindow);
        QFETCH(int, openedOutside);
        QFETCH(QString, told);
        ScriptedPrompter prompter;
        if (!told.isEmpty())
            prompter.AnswerMsgBox(vbOK);
        m_launcher.browserWindow = browserWindow;
        OpenWebSite();
        QCOMPARE(m_launcher.opened.size(), openedOutside);
        QCOMPARE(prompter.Questions().empty(), told.isEmpty());
        if (!told.isEmpty()) {
            QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Can't open web browser!")});
            QCOMPARE(prompter.Questions().front().text, told);
        }
    }
};

QTEST_MAIN(tst_HelpWindow)
#include "tst_helpwindow.moc"
