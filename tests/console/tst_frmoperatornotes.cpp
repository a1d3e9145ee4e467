#include "console/frmOperatorNotes.h"
#include "core/LookPreview.h"
#include "settings/clsOptions.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/TestHome.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

class frmOperatorNotesTest : public QObject {
    Q_OBJECT
private slots:
    void isTheNotesWindowWhileItLives();
    void onlyTheSongEditorEditsTheNotes_data();
    void onlyTheSongEditorEditsTheNotes();
    void textBoxTakesTheChosenFont();
    void previewReachesTheNotes_data();
    void previewReachesTheNotes();
};

void frmOperatorNotesTest::isTheNotesWindowWhileItLives() {
    TestHome home;
    {
        frmOperatorNotes notes;
        QVERIFY(OperatorNotesLink::Installed());
        OperatorNotesLink& link = OperatorNotesLink::Instance();
        link.SetText(QStringLiteral("Slow start\r\nKey change at verse 3"));
        QCOMPARE(notes.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText(),
                 QStringLiteral("Slow start\nKey change at verse 3"));
        QCOMPARE(link.Text(), QStringLiteral("Slow start\r\nKey change at verse 3"));
        link.SetCaption(QStringLiteral("Notes for: Amazing Grace"));
        QCOMPARE(notes.windowTitle(), QStringLiteral("Notes for: Amazing Grace"));
        link.Show();
        QVERIFY(link.IsShown());
        // The close box only hides it.
        notes.close();
        QVERIFY(!link.IsShown());
    }
    QVERIFY(!OperatorNotesLink::Installed());
}

void frmOperatorNotesTest::onlyTheSongEditorEditsTheNotes_data() {
    QTest::addColumn<QString>("caller");
    QTest::addColumn<bool>("editable");
    QTest::newRow("song editor") << "frmAddEdit" << true;
    QTest::newRow("queue list editor") << "frmQue" << false;
}

void frmOperatorNotesTest::onlyTheSongEditorEditsTheNotes() {
    QFETCH(QString, caller);
    QFETCH(bool, editable);
    TestHome home;
    frmOperatorNotes notes;
    notes.setProperty("CallingForm", caller);
    notes.Show();
    QCOMPARE(notes.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->isReadOnly(), !editable);
    QCOMPARE(notes.findChild<QLabel*>(QStringLiteral("lblNotBuilt"))->text().isEmpty(), editable);
    VERIFY_CAPTIONS_FIT(&notes);
}

void frmOperatorNotesTest::textBoxTakesTheChosenFont() {
    TestHome home;
    clsOptions& options = clsOptions::Instance();
    options.ApplyBuiltInDefaults();
    frmOperatorNotes notes;
    options.General.TextBoxFontName = QStringLiteral("Liberation Serif");
    options.General.TextBoxFontSize = 17;
    options.NotifyChanged(SettingsGroup::General);
    QCOMPARE(notes.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->font().pointSize(), 17);
    QCOMPARE(notes.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->font().family(),
             QStringLiteral("Liberation Serif"));
}

void frmOperatorNotesTest::previewReachesTheNotes_data() {
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown") << true;
    QTest::newRow("hidden") << false;
}

// Beside the window that opened the visual preferences, the notes take the
// font whether shown or not, a point smaller; their colours only while shown.
void frmOperatorNotesTest::previewReachesTheNotes() {
    QFETCH(bool, shown);
    TestHome home;
    clsOptions::Instance().ApplyBuiltInDefaults();
    frmOperatorNotes notes;
    if (shown) {
        notes.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notes, 30000));
    }
    auto* text = notes.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
    const QColor before = text->palette().color(QPalette::Text);
    WindowLook look;
    look.FontName = QStringLiteral("Liberation Serif");
    look.FontSize = 10.5;
    look.TextColor = 0x0000FF;
    notes.PreviewLook(look, LookChoice::Font);
    notes.PreviewLook(look, LookChoice::TextColor);
    QCOMPARE(text->font().pointSizeF(), 9.5);
    QCOMPARE(text->font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(text->palette().color(QPalette::Text), shown ? QColor(Qt::red) : before);
}

QTEST_MAIN(frmOperatorNotesTest)
#include "tst_frmoperatornotes.moc"
