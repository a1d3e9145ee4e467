#include "platform/Prompter.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QDialog>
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
};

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

QTEST_MAIN(PrompterTest)
#include "tst_prompter.moc"
