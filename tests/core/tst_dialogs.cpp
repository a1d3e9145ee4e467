#include "core/Dialogs.h"
#include "core/FileIcon.h"
#include "core/Help.h"
#include "platform/Launcher.h"
#include "platform/PictureLimits.h"
#include "platform/Services.h"
#include "tests/support/BrowserLauncher.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextDocument>
#include <QUrl>
#include <QWhatsThis>
#include <QWidget>
#include <sys/stat.h>

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is no test of its own: it fills the table for the slot it is named after, which then runs once
// for each row.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void errorBox();
    void webSite();
    void linkOfAnotherKindAsksFirst_data();
    void linkOfAnotherKindAsksFirst();
    void helpPages();
    void whatsThis();
    void whatsThisFollowsTheFile();
    void whatsThisShownPlain();
    void fileIcon();
    void browseForFolder_data();
    void browseForFolder();
};

// The phrase passed in is used twice: the title puts "Error" before it and a full stop after it,
// and the text sets it between a fixed opening and the reason. A caller therefore passes a phrase
// that reads well in both places, without a full stop of its own.
void DialogsTest::errorBox() {
    ScriptedPrompter prompter;
    // The answer has to be waiting before the call, because the box is put and answered inside
    // ShowErrorBox.
    prompter.AnswerMsgBox(vbOK);
    ShowErrorBox(QStringLiteral("while trying to make a backup"), QStringLiteral("Disk full"));
    const auto& q = prompter.Questions().front();
    QCOMPARE(q.title, QStringLiteral("Error while trying to make a backup."));
    QCOMPARE(q.text, QStringLiteral(
                         "The following error occurred while trying to make a backup: Disk full"));
    QCOMPARE(q.style, int(vbCritical | vbOKOnly));
}

void DialogsTest::webSite() {
    ScriptedPrompter prompter;
    BrowserLauncher launcher;
    Services::SetLauncher(&launcher);
    OpenWebSite();
    QCOMPARE(launcher.opened.size(), 1);
    QVERIFY(prompter.Questions().empty());

    // From here the launcher reports failure, and the same call must now tell the user. The first
    // call asked nothing, so the question at the front of the list is the one from this second
    // call.
    launcher.works = false;
    prompter.AnswerMsgBox(vbOK);
    OpenWebSite();
    QCOMPARE(prompter.Titles(), QStringList{QStringLiteral("Can't open web browser!")});
    QCOMPARE(prompter.Questions().front().text,
             QStringLiteral("An error occured opening the default web browser."));
    Services::SetLauncher(nullptr);
}

// An address that is no web page goes to whatever program the desktop has
// for it: only once agreed.
void DialogsTest::linkOfAnotherKindAsksFirst_data() {
    QTest::addColumn<QString>("address");
    // An answer of 0 stands for "no question expected": the test then scripts no answer and wants
    // the list of titles to be empty.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    // QUrl turns the scheme into lower case when it parses an address, so the capitals here must
    // not make a web page count as another kind of link.
    QTest::newRow("web page") << "HTTPS://example.org/" << 0 << true;
    QTest::newRow("another kind, agreed") << "steam://run/1" << int(vbYes) << true;
    QTest::newRow("another kind, declined") << "smb://server/share/setup.exe" << int(vbNo) << false;
}

void DialogsTest::linkOfAnotherKindAsksFirst() {
    QFETCH(QString, address);
    QFETCH(int, answer);
    QFETCH(bool, opened);
    ScriptedPrompter prompter;
    BrowserLauncher launcher;
    Services::SetLauncher(&launcher);
    if (answer)
        prompter.AnswerMsgBox(answer);
    OpenWebPage(QUrl(address));
    // Taken out before the comparisons, since a failing QCOMPARE leaves the function at once and
    // would leave Services pointing at a local that is gone.
    Services::SetLauncher(nullptr);
    QCOMPARE(prompter.Titles(),
             answer ? QStringList{QStringLiteral("Open this link?")} : QStringList());
    QCOMPARE(launcher.opened.size(), opened ? 1 : 0);
}

void DialogsTest::helpPages() {
    TestHome home;
    BrowserLauncher launcher;
    Services::SetLauncher(&launcher);
    ShowHelpContents();
    ShowHelpTopic(nullptr, QStringLiteral("QueList.html"));
    // Three calls and two opened addresses: the missing page adds no entry, which is what the size
    // of 2 below relies on.
    ShowHelpTopic(nullptr, QStringLiteral("No such page.html")); // quietly nothing
    Services::SetLauncher(nullptr);
    QCOMPARE(launcher.opened.size(), 2);
    QCOMPARE(launcher.opened[0].toLocalFile(), home.File(QStringLiteral("help/index.html")));
    QCOMPARE(launcher.opened[1].toLocalFile(), home.File(QStringLiteral("help/QueList.html")));

    // Every page a window opens is there, and says something.
    for (const char* page : {"Startup.html",
                             "GettingStarted.html",
                             "AddEdit.html",
                             "Song Select Paste.html",
                             "Integrity import.html",
                             "PlayOrder.html",
                             "Search.html",
                             "QueList.html",
                             "Format.html",
                             "Rozadid time!.html",
                             "Macros.html",
                             "SingleMon.html",
                             "Wallpaper.html",
                             "MouseOnly.html",
                             "ProOpts.html",
                             "Transitions.html",
                             "ProjControl.html",
                             "Codes.html",
                             "Bverse.html",
                             "Spontaneous.html",
                             "Message.html",
                             "ImportPPT.html",
                             "QX PPT.html",
                             "TrackingOptions.html",
                             "Tracking Reports.html",
                             "GenOpts.html",
                             "AutoBackup.html",
                             "Merge.html",
                             "index.html"}) {
        QFile f(home.File(QStringLiteral("help/") + QString::fromLatin1(page)));
        // The page name is passed as the message, so a failure tells which one of the list it was.
        // The first bad page ends the test and those after it are not looked at.
        QVERIFY2(f.open(QIODevice::ReadOnly), page);
        QVERIFY2(f.readAll().contains("<h1>"), page);
    }
}

void DialogsTest::whatsThis() {
    TestHome home;
    QVERIFY(!WhatsThisText(1).isEmpty());
    // A number without a text gives an empty string, not an error.
    QCOMPARE(WhatsThisText(999999), QString());
}

// The what's-this file is read once for all the controls, and again when
// it changes.
void DialogsTest::whatsThisFollowsTheFile() {
    TestHome home;
    // The list file is closed by its destructor when the lambda ends, so the bytes are on disk
    // before the next lookup. The QVERIFY inside returns from the lambda only, not from the test.
    const auto write = [&home](const QByteArray& bytes) {
        QFile list(home.File(QStringLiteral("help/WhatsThis.txt")));
        QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write(bytes);
    };
    // Number 7 stands twice and the first line wins. Number 8 is missing, so asking for it before
    // the second write also shows that an earlier empty answer isn't kept once the file has
    // changed.
    write("7 First\n7 Not this\n");
    QCOMPARE(WhatsThisText(7), QStringLiteral("First"));
    QCOMPARE(WhatsThisText(8), QString());
    write("7 Second text\n8 Eight\n");
    QCOMPARE(WhatsThisText(7), QStringLiteral("Second text"));
    QCOMPARE(WhatsThisText(8), QStringLiteral("Eight"));
}

// A what's-this text is shown as it stands: markup in it is text, and an
// image tag naming a FIFO loads nothing (the pop-up came up at once).
void DialogsTest::whatsThisShownPlain() {
    TestHome home;
    const QString fifo = home.File(QStringLiteral("help/pipe.png"));
    // Opening a FIFO for reading waits until something opens it for writing, and nothing here
    // does. If the image were loaded, the test would hang instead of failing a comparison.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString text =
        QStringLiteral("<img src=\"%1\"> <b>Bold</b> & <a href=\"x\">more</a>").arg(fifo);
    QFile list(home.File(QStringLiteral("help/WhatsThis.txt")));
    QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Number 8 gets 100000 characters, to show that an overlong text is cut before it reaches a
    // control. The check below allows fewer than 10000 for the finished string, markup included.
    list.write("7 " + text.toUtf8() + "\n8 " + QByteArray(100000, 'x') + "\n");
    // Closed before SetWhatsThisTexts reads the file, as written bytes may still sit in the buffer
    // of the QFile until then.
    list.close();
    QWidget form;
    auto* control = new QWidget(&form);
    control->setProperty("WhatsThisHelpID", 7);
    auto* longer = new QWidget(&form);
    longer->setProperty("WhatsThisHelpID", 8);
    SetWhatsThisTexts(&form);
    // The text is read back the way a pop-up would render it. Had the markup been taken as markup,
    // the tags would be missing from the plain text; only an escaped text comes back equal to the
    // original.
    QTextDocument shown;
    shown.setHtml(control->whatsThis());
    QCOMPARE(shown.toPlainText(), text);
    QVERIFY(longer->whatsThis().size() < 10000);
    QWhatsThis::showText(QPoint(10, 10), control->whatsThis(), &form);
    QWhatsThis::hideText();
}

void DialogsTest::fileIcon() {
    TestHome home;
    // A format with an alpha channel, because the blank icon is recognised by a fully transparent
    // pixel. Red beforehand tells an untouched box from one that was cleared.
    QImage box(40, 40, QImage::Format_ARGB32);
    box.fill(Qt::red);
    QVERIFY(!DrawFileIcon(home.File(QStringLiteral("missing.ico")), 0, box));
    QCOMPARE(box.pixelColor(5, 5), QColor(Qt::red));
    QVERIFY(DrawFileIcon(home.File(QStringLiteral("Blank.ico")), 0, box));
    QCOMPARE(box.pixelColor(5, 5).alpha(), 0); // cleared, then the blank icon drawn
    // A picture longer than any picture may be is refused from its header,
    // the box untouched.
    const QString huge = home.File(QStringLiteral("Long.png"));
    // One pixel past the limit in width and a single pixel high: the picture holds little data, so
    // its side length is what gets it refused.
    QImage longer(PictureLimits::MaxSide + 1, 1, QImage::Format_RGB32);
    longer.fill(Qt::blue);
    QVERIFY(longer.save(huge));
    box.fill(Qt::red);
    QVERIFY(!DrawFileIcon(huge, 0, box));
    QCOMPARE(box.pixelColor(5, 5), QColor(Qt::red));
}

void DialogsTest::browseForFolder_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("defaultFolder");
    QTest::addColumn<QString>("result");
    QTest::newRow("a folder gains its slash")
        << false << QStringLiteral("/home/u/Data") << QString() << QStringLiteral("/home/u/Data/");
    QTest::newRow("one slash is enough")
        << false << QStringLiteral("/home/u/Data/") << QString() << QStringLiteral("/home/u/Data/");
    // The default is "x" here to show that it plays no part once a folder was chosen. The root
    // already ends in a slash and must not become "//".
    QTest::newRow("the root stays itself")
        << false << QStringLiteral("/") << QStringLiteral("x") << QStringLiteral("/");
    // The slash is added to a chosen folder only. A caller that gets its default back gets it
    // exactly as passed, here without a slash at the end.
    QTest::newRow("cancel gives the default unchanged")
        << true << QString() << QStringLiteral("/opt/app") << QStringLiteral("/opt/app");
    QTest::newRow("cancel with an empty default") << true << QString() << QString() << QString();
}

void DialogsTest::browseForFolder() {
    QFETCH(bool, cancel);
    QFETCH(QString, chosen);
    QFETCH(QString, defaultFolder);
    ScriptedPrompter prompter;
    if (cancel)
        prompter.AnswerCancel();
    else
        prompter.AnswerText(chosen);
    // QTEST compares with the "result" column of the current row, which is why that column isn't
    // fetched above.
    QTEST(BrowseForFolder(nullptr, QStringLiteral("Pick one"), defaultFolder), "result");
    QCOMPARE(prompter.Questions().size(), std::size_t(1));
    QCOMPARE(prompter.Questions().front().kind, QStringLiteral("Folder"));
    QCOMPARE(prompter.Questions().front().title, QStringLiteral("Pick one"));
}

// Creates a QApplication before the tests run, which the QWidget and QWhatsThis parts need.
QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
