#include "platform/FileDialogRequest.h"
#include "platform/ProgramEnd.h"
#include "platform/Prompter.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

// The real boxes, as the user sees them: what they say comes out of files
// (queue item texts, song titles, paths) and is shown as it stands.
class PrompterTest : public QObject {
    Q_OBJECT
private slots:
    void boxTextIsPlain_data();
    void boxTextIsPlain();
    void longTextFitsScreen_data();
    void longTextFitsScreen();
    void listBoxShowsEveryItem_data();
    void listBoxShowsEveryItem();
    void endAnswersAtOnce_data();
    void endAnswersAtOnce();
    void endAnswersEveryDialogAtOnce();
    // Last: the end it asks for ends every event loop begun after it too.
    void endClosesTheOpenBox();

private:
    // Any modal dialog that comes up is noted and rejected, so that a test
    // that fails does not wait for a person.
    void WatchForDialogs(QTimer& poll, bool& shown);
};

namespace {
// The end noted as a signal's handler notes it, taken back when the test
// leaves.
struct EndNoted {
    EndNoted() { ProgramEnd::NoteFromSignal(); }
    ~EndNoted() { ProgramEnd::Clear(); }
    EndNoted(const EndNoted&) = delete;
    EndNoted& operator=(const EndNoted&) = delete;
};
} // namespace

void PrompterTest::WatchForDialogs(QTimer& poll, bool& shown) {
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&shown] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = true;
            box->reject();
        }
    });
    poll.start();
}

namespace {
// What a box looked like when it came up: its frame, its screen's free area,
// whether its buttons lay inside it, and the texts of its labels.
struct ShownBox {
    QRect frame;
    QRect screen;
    bool buttonsInside = false;
    QString title;
    QStringList texts;
    QList<Qt::TextFormat> formats;
};

// Runs ask() with a poll that looks at the box it brings up and closes it.
template <typename Ask> ShownBox Shown(QObject* context, Ask ask) {
    ShownBox seen;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, context, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        seen.frame = box->frameGeometry();
        seen.screen = box->screen()->availableGeometry();
        seen.title = box->windowTitle();
        seen.buttonsInside = true;
        for (const QPushButton* button : box->findChildren<const QPushButton*>())
            if (button->isVisible())
                seen.buttonsInside =
                    seen.buttonsInside &&
                    box->rect().contains(QRect(button->mapTo(box, QPoint(0, 0)), button->size()));
        for (const QLabel* label : box->findChildren<const QLabel*>()) {
            seen.texts << label->text();
            seen.formats << label->textFormat();
        }
        if (auto* messageBox = qobject_cast<QMessageBox*>(box))
            messageBox->button(QMessageBox::Ok)->click();
        else
            box->reject();
    });
    poll.start();
    ask();
    return seen;
}
} // namespace

void PrompterTest::boxTextIsPlain_data() {
    QTest::addColumn<bool>("inputBox");
    QTest::addColumn<QString>("text");
    const QString link = QStringLiteral(
        "<font color=red>Song file damaged! <a href=\"https://example.org\">Click here to repair "
        "it</a></font>");
    const QString hidden = QStringLiteral("<p>Open it?</p><span style=\"font-size:1pt\">A program "
                                          "or script would run on this computer</span>");
    QTest::newRow("message box, link") << false << link;
    QTest::newRow("message box, hidden warning") << false << hidden;
    QTest::newRow("input box, link") << true << link;
}

void PrompterTest::boxTextIsPlain() {
    QFETCH(bool, inputBox);
    QFETCH(QString, text);
    const QString message = QStringLiteral("Error: Song ") + text + QStringLiteral(" not found.");
    Prompter real;
    const ShownBox seen = Shown(this, [&] {
        if (inputBox)
            QVERIFY(!real.InputBox(message, QStringLiteral("Queue item")).has_value());
        else
            QCOMPARE(real.MsgBox(message, vbExclamation, QStringLiteral("Song not found!")),
                     int(vbOK));
    });
    // A prompt wider than the screen goes on over more lines.
    qsizetype shown = -1;
    for (qsizetype i = 0; i < seen.texts.size(); ++i)
        if (QString(seen.texts[i]).remove(QLatin1Char('\n')) == message)
            shown = i;
    QVERIFY2(shown >= 0, "no label holds the text as it stands");
    QCOMPARE(seen.formats[shown], Qt::PlainText);
}

// A message or a prompt of any length, from a file or a queue, comes up in a
// box that fits the screen with its buttons on it, showing the start of the
// text as plain characters: markup as it stands, no override turning the
// text around, no line of the text's own breaking a one-line title.
void PrompterTest::longTextFitsScreen_data() {
    QTest::addColumn<bool>("inputBox");
    QTest::addColumn<QString>("text");
    const QString path = QStringLiteral("/media/usb/").repeated(20000);
    const QString unbroken(200000, QLatin1Char('W'));
    const QString lines = QStringLiteral("Line\n").repeated(20000);
    const QString hostile = QStringLiteral("<b>bold</b><img src=x>\x01\u202E\r\n").repeated(8000);
    QTest::newRow("missing path") << false << "File not found!\n\n" + path;
    QTest::newRow("one unbroken word") << false << unbroken;
    QTest::newRow("many lines") << false << lines;
    QTest::newRow("markup, controls and overrides") << false << hostile;
    QTest::newRow("input box, missing path") << true << path;
    QTest::newRow("input box, many lines") << true << lines;
}

void PrompterTest::longTextFitsScreen() {
    QFETCH(bool, inputBox);
    QFETCH(QString, text);
    const QString title = QStringLiteral("\u202E<b>Title</b>\n") + text;
    Prompter real;
    const ShownBox seen = Shown(this, [&] {
        if (inputBox)
            real.InputBox(text, title);
        else
            real.MsgBox(text, vbExclamation, title);
    });
    QVERIFY2(seen.screen.contains(seen.frame), qPrintable(QStringLiteral("a box at %1,%2 %3x%4")
                                                              .arg(seen.frame.x())
                                                              .arg(seen.frame.y())
                                                              .arg(seen.frame.width())
                                                              .arg(seen.frame.height())));
    QVERIFY(seen.buttonsInside);
    QVERIFY(seen.title.startsWith(QStringLiteral("<b>Title</b>\u240A")));
    QVERIFY(!seen.title.contains(QChar(0x202E)));
    const QString start = text.left(10).replace(QChar(0x202E), QString());
    bool found = false;
    for (qsizetype i = 0; i < seen.texts.size(); ++i) {
        if (seen.texts[i].isEmpty())
            continue;
        QCOMPARE(seen.formats[i], Qt::PlainText);
        QVERIFY(seen.texts[i].size() < 10000);
        QVERIFY(!seen.texts[i].contains(QChar(0x202E)));
        found = found || seen.texts[i].startsWith(start.left(8));
    }
    QVERIFY2(found, "no label shows the start of the text");
}

// A question over a list shows every item in a list of its own, each row's
// start and end (a path's file name) plainly, in a box on the screen;
// Return takes the default button and Escape cancels.
void PrompterTest::listBoxShowsEveryItem_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("Return, OK first") << int(vbOKCancel) << int(Qt::Key_Return) << int(vbOK);
    QTest::newRow("Return, Cancel first")
        << int(vbOKCancel | vbDefaultButton2) << int(Qt::Key_Return) << int(vbCancel);
    QTest::newRow("Escape") << int(vbOKCancel) << int(Qt::Key_Escape) << int(vbCancel);
    QTest::newRow("Return, Yes first") << int(vbYesNo) << int(Qt::Key_Return) << int(vbYes);
}

void PrompterTest::listBoxShowsEveryItem() {
    QFETCH(int, style);
    QFETCH(int, key);
    QFETCH(int, answer);
    QStringList items;
    for (int n = 0; n < 198; ++n)
        items << QStringLiteral("/media/usb/%1/<b>run</b>-%2.sh")
                     .arg(QString(400, QLatin1Char('d')))
                     .arg(n);
    QStringList rows;
    QRect frame;
    QRect screen;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        frame = box->frameGeometry();
        screen = box->screen()->availableGeometry();
        auto* list = box->findChild<QListWidget*>();
        if (!list) {
            box->reject();
            return;
        }
        for (int row = 0; row < list->count(); ++row)
            rows << list->item(row)->text();
        // The keys go to the list, which has the focus in the box.
        QVERIFY(list->hasFocus() || !box->isActiveWindow());
        QTest::keyClick(list, Qt::Key(key));
    });
    poll.start();
    Prompter real;
    QCOMPARE(real.ListBox(QStringLiteral("This macro starts these programs:"), items, style,
                          QStringLiteral("Macro ready")),
             answer);
    QVERIFY(screen.contains(frame));
    QCOMPARE(rows.size(), items.size());
    for (int n = 0; n < items.size(); ++n) {
        QVERIFY(rows[n].size() <= 500);
        QVERIFY(rows[n].startsWith(QStringLiteral("/media/usb/")));
        QVERIFY(rows[n].endsWith(QStringLiteral("/<b>run</b>-%1.sh").arg(n)));
    }
}

void PrompterTest::endAnswersAtOnce_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << int(vbOKOnly | vbExclamation) << int(vbOK);
    QTest::newRow("OK, Cancel") << int(vbOKCancel) << int(vbCancel);
    QTest::newRow("Yes, No, Yes first") << int(vbYesNo | vbQuestion) << int(vbNo);
    QTest::newRow("Yes, No, Cancel") << int(vbYesNoCancel) << int(vbCancel);
    QTest::newRow("Yes, No, Cancel, No first")
        << int(vbYesNoCancel | vbDefaultButton2) << int(vbCancel);
    QTest::newRow("Retry, Cancel") << int(vbRetryCancel) << int(vbCancel);
    QTest::newRow("Abort, Retry, Ignore") << int(vbAbortRetryIgnore) << int(vbAbort);
}

// Once the program is to end, a question is answered as its Cancel or No
// would answer it, and no box comes up to wait for an answer.
void PrompterTest::endAnswersAtOnce() {
    QFETCH(int, style);
    QFETCH(int, answer);
    const EndNoted end;
    bool shown = false;
    QTimer poll;
    WatchForDialogs(poll, shown);
    Prompter real;
    QCOMPARE(real.MsgBox(QStringLiteral("Save changes first?"), style), answer);
    QVERIFY(!shown);
}

void PrompterTest::endAnswersEveryDialogAtOnce() {
    const EndNoted end;
    bool shown = false;
    QTimer poll;
    WatchForDialogs(poll, shown);
    Prompter real;
    QVERIFY(!real.InputBox(QStringLiteral("Title?")).has_value());
    QVERIFY(real.GetOpenFileName(nullptr, QStringLiteral("Open"), QDir::tempPath(), {}).isEmpty());
    QVERIFY(real.GetSaveFileName(nullptr, QStringLiteral("Save"), QDir::tempPath(), {}).isEmpty());
    QVERIFY(
        real.GetExistingDirectory(nullptr, QStringLiteral("Folder"), QDir::tempPath()).isEmpty());
    FileDialogRequest request;
    request.Title = QStringLiteral("Open queue list");
    request.Folder = QDir::tempPath();
    QVERIFY(!real.FileDialog(request).has_value());
    QVERIFY(!real.FileDialogFiles(request).has_value());
    QVERIFY(!real.GetColor(nullptr, Qt::red).has_value());
    QVERIFY(!real.GetFont(nullptr, QFont()).has_value());
    QVERIFY(!real.PrintDialog(nullptr).has_value());
    QVERIFY(!shown);
}

// The end asked for while a box waits for its answer closes it as No
// closes it: the step that asked goes on with that answer.
void PrompterTest::endClosesTheOpenBox() {
    bool asked = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        asked = true;
        ProgramEnd::Request();
    });
    poll.start();
    Prompter real;
    const int answer = real.MsgBox(QStringLiteral("Clear existing presentation?"), vbYesNo);
    ProgramEnd::Clear();
    QVERIFY(asked);
    QCOMPARE(answer, int(vbNo));
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(PrompterTest)
#include "tst_prompter.moc"
