#include "platform/Prompter.h"
#include "tests/support/Waits.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QTest>
#include <QTimer>

// The program's font dialog as the prompter shows it: it opens on the font
// asked about, also when that is a name the font system stands another family
// in for, and OK without a change answers that font unchanged.
class FontDialogTest : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheFontAskedAbout_data();
    void startsOnTheFontAskedAbout();
};

void FontDialogTest::startsOnTheFontAskedAbout_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("size");
    // "change": the size the dialog is given before OK, 0 for none.
    QTest::addColumn<int>("change");
    QTest::newRow("Arial bold, a name for another family")
        << "Arial" << true << false << false << 36 << 0;
    QTest::newRow("Arial italic underlined") << "Arial" << false << true << true << 28 << 0;
    QTest::newRow("an installed family")
        << "Liberation Serif" << false << false << false << 40 << 0;
    QTest::newRow("Arial bold, its size changed") << "Arial" << true << false << false << 36 << 48;
}

void FontDialogTest::startsOnTheFontAskedAbout() {
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(int, size);
    QFETCH(int, change);
    QFont asked(family, size);
    asked.setBold(bold);
    asked.setItalic(italic);
    asked.setUnderline(underline);
    const QString drawn = QFontInfo(asked).family();
    if (!QFontDatabase::families().contains(drawn))
        QSKIP("the font system draws the family with a font the dialog does not list");

    QFont shown;
    bool found = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        found = true;
        shown = dialog->currentFont();
        if (change > 0) {
            QFont other = shown;
            other.setPointSize(change);
            dialog->setCurrentFont(other);
        }
        dialog->accept();
    });
    Prompter prompter;
    const std::optional<QFont> answer = prompter.GetFont(nullptr, asked, QStringLiteral("Font"));
    QVERIFY(found);
    QCOMPARE(shown.family(), drawn);
    QCOMPARE(shown.bold(), bold);
    QCOMPARE(shown.italic(), italic);
    QCOMPARE(shown.underline(), underline);
    QCOMPARE(shown.pointSize(), size);
    QVERIFY(answer);
    if (change == 0) {
        QCOMPARE(*answer, asked);
        QCOMPARE(answer->family(), family);
    } else {
        QCOMPARE(answer->family(), drawn);
        QCOMPARE(answer->pointSize(), change);
        QCOMPARE(answer->bold(), bold);
    }

    // Cancel answers nothing.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    QCOMPARE(prompter.GetFont(nullptr, asked, QStringLiteral("Font")), std::nullopt);
}

QTEST_MAIN(FontDialogTest)
#include "tst_fontdialog.moc"
