#include "platform/FileDialogRequest.h"
#include "platform/ProgramEnd.h"
#include "platform/Prompter.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The real boxes, as the user sees them: what they say comes out of files
// (queue item texts, song titles, paths) and is shown as it stands.
class PrompterTest : public QObject {
    Q_OBJECT
private slots:
    void boxTextIsPlain_data();
    void boxTextIsPlain();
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
    bool shown = false;
    Qt::TextFormat format = Qt::AutoText;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        for (const QLabel* label : box->findChildren<const QLabel*>()) {
            if (label->text() == message) {
                shown = true;
                format = label->textFormat();
            }
        }
        if (auto* messageBox = qobject_cast<QMessageBox*>(box))
            messageBox->button(QMessageBox::Ok)->click();
        else
            box->reject();
    });
    poll.start();
    Prompter real;
    if (inputBox)
        QVERIFY(!real.InputBox(message, QStringLiteral("Queue item")).has_value());
    else
        QCOMPARE(real.MsgBox(message, vbExclamation, QStringLiteral("Song not found!")), int(vbOK));
    QVERIFY(!poll.isActive());
    QVERIFY2(shown, "no label holds the text as it stands");
    QCOMPARE(format, Qt::PlainText);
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
