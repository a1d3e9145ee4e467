#include "tests/editor/EditorRig.h"

#include "editor/PlayOrderText.h"
#include "editor/frmPlayOrder.h"
#include "songs/SongFile.h"
#include "songs/SongRecord.h"
#include "tests/support/AccessKeyCheck.h"
#include "tests/support/CaptionCheck.h"
#include "tests/support/WhatsThisCheck.h"

#include <QTest>

namespace {
using L = SongFileLayout;

// The current song of the rig's working copy gets these parts and play order;
// every other part is emptied.
void SetSong(EditorRig& rig, const QMap<int, QString>& parts, const QString& playOrder) {
    SongRecord changes;
    for (int n = 1; n <= L::Verses; ++n)
        changes.SetField(L::Verse(n), parts.value(L::Verse(n)));
    for (int n = 1; n <= L::Choruses; ++n) {
        changes.SetField(L::Chorus(n), parts.value(L::Chorus(n)));
        changes.SetField(L::Bridge(n), parts.value(L::Bridge(n)));
    }
    changes.SetField(L::PlayOrder, playOrder);
    SongFile::UpdateSong(*rig.editor.Songs(), changes);
}

QString StoredPlayOrder(EditorRig& rig) {
    return rig.editor.Songs()->Text(L::PlayOrder);
}

QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void Click(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
}

const QMap<int, QString> ThreeVersesAndAChorus = {
    {L::Verse(1), QStringLiteral("First verse\r\nline two")},
    {L::Verse(2), QStringLiteral("Second verse")},
    {L::Verse(3), QStringLiteral("Third verse")},
    {L::Chorus(1), QStringLiteral("The chorus")},
};
} // namespace

class PlayOrderTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        rig = std::make_unique<EditorRig>();
        rig->editor.Enter();
        QVERIFY(rig->editor.HasWorkingCopy());
    }
    void cleanup() { rig.reset(); }
    void labels_data();
    void labels();
    void partField_data();
    void partField();
    void songParts();
    void showsTheStoredOrderWithCaptionsWhole();
    void insertKeepsTheCurrentEntry();
    void insertWithoutCurrentEntryAppends();
    void partAddedThreeTimes();
    void emptyLinesDroppedAndLastLabelEnded();
    void closeBoxStoresEscDoesNot();
    void oddLabelsLeaveThePreview();
    void buttonsWaitForAClickInTheirList();
    void removeAll();
    void keyboardAddTakesTheCurrentPart();
    void upAndDown();
    void rebuiltWhenActiveAgainAfterAnotherWindow();
    void noPartsStoresEmpty();
    void longPlayOrderListedCutAndStoredWhole();

private:
    std::unique_ptr<EditorRig> rig;
};

// A play order of 200,000 entries, the second of them a label of 5,000
// characters: the window lists as many entries as a box shows lines, each on
// one line, and says so; Done stores the list as edited and every entry after
// it as it was.
void PlayOrderTest::longPlayOrderListedCutAndStoredWhole() {
    const QString wide = QStringLiteral("Verse 1") + QString(5000, QLatin1Char('!'));
    const QString rest = QStringLiteral("Verse 2\r\nChorus 1\r\n").repeated(99999);
    const QString field = QStringLiteral("Verse 3\r\n") + wide + QStringLiteral("\r\n") + rest;
    SetSong(*rig, ThreeVersesAndAChorus, field);
    frmPlayOrder window(rig->editor, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
    const QListWidget* order = window.Form().lstPlayOrder;
    QCOMPARE(order->count(), int(frmPlayOrder::MaxListed));
    QVERIFY(order->item(1)->text().size() <= 1001);
    QVERIFY(wide.startsWith(order->item(1)->text().chopped(1)));
    QVERIFY2(window.Form().txtPreview->toPlainText().startsWith(
                 QStringLiteral("The play order has more than 10,000 entries")),
             qPrintable(window.Form().txtPreview->toPlainText()));
    // The first entry removed: the rest, the wide label whole, is stored.
    Click(window.Form().lstPlayOrder, 0);
    window.Form().cmdRemove->click();
    window.Form().cmdDone->click();
    QCOMPARE(StoredPlayOrder(*rig), wide + QStringLiteral("\r\n") + rest);
}

void PlayOrderTest::labels_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("stored");
    QTest::newRow("none") << QString() << QStringList() << QString();
    QTest::newRow("two") << QStringLiteral("Verse 1\r\nChorus 1\r\n")
                         << QStringList{QStringLiteral("Verse 1"), QStringLiteral("Chorus 1")}
                         << QStringLiteral("Verse 1\r\nChorus 1\r\n");
    QTest::newRow("empty lines dropped")
        << QStringLiteral("\r\nVerse 1\r\n\r\n\r\nVerse 2\r\n\r\n")
        << QStringList{QStringLiteral("Verse 1"), QStringLiteral("Verse 2")}
        << QStringLiteral("Verse 1\r\nVerse 2\r\n");
    QTest::newRow("last label without its line end")
        << QStringLiteral("Verse 1\r\nBridge 2")
        << QStringList{QStringLiteral("Verse 1"), QStringLiteral("Bridge 2")}
        << QStringLiteral("Verse 1\r\nBridge 2\r\n");
    QTest::newRow("anything kept as it is")
        << QStringLiteral("Coda\r\n Verse 1 \r\n")
        << QStringList{QStringLiteral("Coda"), QStringLiteral(" Verse 1 ")}
        << QStringLiteral("Coda\r\n Verse 1 \r\n");
}

void PlayOrderTest::labels() {
    QFETCH(QString, field);
    QFETCH(QStringList, labels);
    QCOMPARE(PlayOrderText::Labels(field), labels);
    QTEST(PlayOrderText::Join(labels), "stored");
}

void PlayOrderTest::partField_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("field");
    QTest::newRow("Verse 1") << QStringLiteral("Verse 1") << L::Verse(1);
    QTest::newRow("Verse 12") << QStringLiteral("Verse 12") << L::Verse(12);
    QTest::newRow("Verse 13") << QStringLiteral("Verse 13") << -1;
    QTest::newRow("Chorus 5") << QStringLiteral("Chorus 5") << L::Chorus(5);
    QTest::newRow("Chorus 0") << QStringLiteral("Chorus 0") << -1;
    QTest::newRow("Chorus 6") << QStringLiteral("Chorus 6") << -1;
    QTest::newRow("Bridge 3") << QStringLiteral("Bridge 3") << L::Bridge(3);
    QTest::newRow("no number") << QStringLiteral("Bridge") << -1;
    QTest::newRow("no blank") << QStringLiteral("Verse2") << -1;
    QTest::newRow("blanks before the number") << QStringLiteral("Verse   2") << L::Verse(2);
    QTest::newRow("words after the number") << QStringLiteral("Verse 2 again") << L::Verse(2);
    QTest::newRow("huge number") << QStringLiteral("Verse 99999999999") << -1;
    QTest::newRow("lower case") << QStringLiteral("verse 1") << -1;
    QTest::newRow("other word") << QStringLiteral("Coda 1") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void PlayOrderTest::partField() {
    QFETCH(QString, label);
    QTEST(PlayOrderText::PartField(label), "field");
}

void PlayOrderTest::songParts() {
    SongRecord song;
    song.SetField(L::Bridge(2), QStringLiteral("b"));
    song.SetField(L::Verse(3), QStringLiteral("v"));
    song.SetField(L::Chorus(1), QStringLiteral("  "));
    song.SetField(L::Verse(12), QStringLiteral("v"));
    QCOMPARE(PlayOrderText::SongParts(song),
             (QStringList{QStringLiteral("Verse 3"), QStringLiteral("Verse 12"),
                          QStringLiteral("Chorus 1"), QStringLiteral("Bridge 2")}));
}

void PlayOrderTest::showsTheStoredOrderWithCaptionsWhole() {
    SetSong(*rig, ThreeVersesAndAChorus, QStringLiteral("Verse 1\r\nChorus 1\r\n"));
    frmPlayOrder window(rig->editor, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 30000));
    QCOMPARE(window.windowTitle(),
             QStringLiteral("Play order for:  ") + rig->editor.Songs()->Text(L::Title));
    QCOMPARE(Texts(window.Form().lstSongPieces),
             (QStringList{QStringLiteral("Verse 1"), QStringLiteral("Verse 2"),
                          QStringLiteral("Verse 3"), QStringLiteral("Chorus 1")}));
    QCOMPARE(Texts(window.Form().lstPlayOrder),
             (QStringList{QStringLiteral("Verse 1"), QStringLiteral("Chorus 1")}));
    for (QPushButton* button :
         {window.Form().cmdAdd, window.Form().cmdInsert, window.Form().cmdRemove,
          window.Form().cmdUp, window.Form().cmdDown})
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    VERIFY_CAPTIONS_FIT(&window);
    VERIFY_ACCESS_KEYS_UNIQUE(&window);
    VERIFY_WHATS_THIS_TEXTS(&window);
    // A click shows the part with its label, in plain line ends.
    Click(window.Form().lstSongPieces, 0);
    QCOMPARE(window.Form().txtPreview->toPlainText(),
             QStringLiteral("Verse 1\nFirst verse\nline two"));
    QVERIFY(!window.Form().txtPreview->textCursor().hasSelection());
}

void PlayOrderTest::insertKeepsTheCurrentEntry() {
    SetSong(*rig, ThreeVersesAndAChorus, QStringLiteral("Verse 1\r\nChorus 1\r\n"));
    frmPlayOrder window(rig->editor, nullptr);
    window.show();
    Click(window.Form().lstPlayOrder, 1);
    Click(window.Form().lstSongPieces, 1);
    Click(window.Form().lstSongPieces, 2, Qt::ControlModifier);
    QVERIFY(window.Form().cmdInsert->isEnabled());
    window.Form().cmdInsert->click();
    QCOMPARE(Texts(window.Form().lstPlayOrder),
             (QStringList{QStringLiteral("Verse 1"), QStringLiteral("Verse 2"),
                          QStringLiteral("Verse 3"), QStringLiteral("Chorus 1")}));
    QCOMPARE(window.Form().lstPlayOrder->currentItem()->text(), QStringLiteral("Chorus 1"));
    window.Form().cmdDone->click();
    QCOMPARE(StoredPlayOrder(*rig),
             QStringLiteral("Verse 1\r\nVerse 2\r\nVerse 3\r\nChorus 1\r\n"));
    QVERIFY(rig->editor.DataEntered);
}

void PlayOrderTest::insertWithoutCurrentEntryAppends() {
    SetSong(*rig, ThreeVersesAndAChorus, QStringLiteral("Verse 1\r\n"));
    frmPlayOrder window(rig->editor, nullptr);
    window.show();
    Click(window.Form().lstSongPieces, 3);
    QVERIFY(window.Form().lstPlayOrder->currentRow() < 0);
    window.cmdInsert_Click();
    QCOMPARE(Texts(window.Form().lstPlayOrder),
             (QStringList{QStringLiteral("Verse 1"), QStringLiteral("Chorus 1")}));
}

void PlayOrderTest::partAddedThreeTimes() {
    SetSong(*rig, ThreeVersesAndAChorus, QString());
    frmPlayOrder window(rig->editor, nullptr);
    window.show();
    QVERIFY(window.Form().lstPlayOrder->count() == 0);
    Click(window.Form().lstSongPieces, 3);
    window.Form().cmdAdd->click();
    // A double click adds, and so does Enter in the parts list.
    QTest::mouseDClick(
        window.Form().lstSongPieces->viewport(), Qt::LeftButton, {},
        window.Form().lstSongPieces->visualItemRect(window.Form().lstSongPieces->item(3)).center());
    window.Form().lstSongPieces->setFocus();
    QTest::keyClick(window.Form().lstSongPieces, Qt::Key_Return);
    QCOMPARE(Texts(window.Form().lstPlayOrder), QStringList(3, QStringLiteral("Chorus 1")));
    window.Form().cmdDone->click();
    QCOMPARE(StoredPlayOrder(*rig), QStringLiteral("Chorus 1\r\nChorus 1\r\nChorus 1\r\n"));
}

void PlayOrderTest::emptyLinesDroppedAndLastLabelEnded() {
    SetSong(*rig, ThreeVersesAndAChorus, QStringLiteral("\r\nVerse 2\r\n\r\nVerse 9"));
    frmPlayOrder window(rig->editor, nullptr);
    window.show();
    // A label of a part without text stays.
    QCOMPARE(Texts(window.Form().lstPlayOrder),
             (QStringList{QStringLiteral("Verse 2"), QStringLiteral("Verse 9")}));
    window.Form().cmdDone->click();
    QCOMPARE(StoredPlayOrder(*rig), QStringLiteral("Verse 2\r\nVerse 9\r\n"));
}

void PlayOrderTest::closeBoxStoresEscDoesNot() {
    SetSong(*rig, ThreeVersesAndAChorus, QStringLiteral("Verse 1\r\n"));
    {
        frmPlayOrder window(rig->editor, nullptr);
        window.show();
        Click(window.Form().lstSongPieces, 2);
        window.Form().cmdAdd->click();
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }
    QCOMPARE(StoredPlayOrder(*rig), QStringLiteral("Verse 1\r\n"));
    QVERIFY(!rig->editor.DataEntered);
    {
        frmPlayOrder window(rig->editor, nullptr);
        window.show();
        Click(window.Form().lstSongPieces, 2);
        window.Form().cmdAdd->click();
        window.close();
        QVERIFY(!window.isVisible());
    }
    QCOMPARE(StoredPlayOrder(*rig), QStringLiteral("Verse 1\r\nVerse 3\r\n"));
    QVERIFY(rig->editor.DataEntered);
}

void PlayOrderTest::oddLabelsLeaveThePreview() {
    SetSong(*rig, ThreeVersesAndAChorus,
            QStringLiteral("Verse 13\r\nChorus 0\r\nVerse\r\nCoda\r\nVerse 2\r\n"));
    frmPlayOrder window(rig->editor, nullptr);
    window.show();
    Click(window.Form().lstPlayOrder, 4);
    QCOMPARE(window.Form().txtPreview->toPlainText(), QStringLiteral("Verse 2\nSecond verse"));
    for (int row = 0; row < 4; ++row) {
        Click(window.Form().lstPlayOrder, row);
        QCOMPARE(window.Form().txtPreview->toPlainText(), QStringLiteral("Verse 2\nSecond verse"));
    }
    window.Form().cmdDone->click();
    QCOMPARE(StoredPlayOrder(*rig),
             QStringLiteral("Verse 13\r\nChorus 0\r\nVerse\r\nCoda\r\nVerse 2\r\n"));
}

void PlayOrderTest::buttonsWaitForAClickInTheirList() {
    SetSong(*rig, ThreeVersesAndAChorus, QString());
    frmPlayOrder window(rig->editor, nullptr);
    window.show();
    Click(window.Form().lstSongPieces, 0);
    QVERIFY(window.Form().cmdAdd->isEnabled());
    QVERIFY(!window.Form().cmdInsert->isEnabled());
    window.Form().cmdAdd->click();
    window.Form().cmdAdd->click();
    for (QPushButton* button : {window.Form().cmdUp, window.Form().cmdDown, window.Form().cmdRemove,
                                window.Form().cmdInsert})
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    Click(window.Form().lstPlayOrder, 1);
    for (QPushButton* button : {window.Form().cmdUp, window.Form().cmdDown, window.Form().cmdRemove,
                                window.Form().cmdInsert})
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
}

void PlayOrderTest::removeAll() {
    SetSong(*rig, ThreeVersesAndAChorus, QStringLiteral("Verse 1\r\nVerse 2\r\nVerse 3\r\n"));
    frmPlayOrder window(rig->editor, nullptr);
    window.show();
    Click(window.Form().lstSongPieces, 3);
    Click(window.Form().lstPlayOrder, 1);
    window.Form().cmdRemove->click();
    QCOMPARE(Texts(window.Form().lstPlayOrder),
             (QStringList{QStringLiteral("Verse 1"), QStringLiteral("Verse 3")}));
    // The entry now at the removed place is selected.
    QCOMPARE(window.Form().lstPlayOrder->selectedItems().size(), 1);
    QCOMPARE(window.Form().lstPlayOrder->selectedItems().first()->text(),
             QStringLiteral("Verse 3"));
    Click(window.Form().lstPlayOrder, 0);
    Click(window.Form().lstPlayOrder, 1, Qt::ShiftModifier);
    window.Form().lstPlayOrder->setFocus();
    QTest::keyClick(window.Form().lstPlayOrder, Qt::Key_Enter);
    QCOMPARE(window.Form().lstPlayOrder->count(), 0);
    for (QPushButton* button : {window.Form().cmdUp, window.Form().cmdDown, window.Form().cmdRemove,
                                window.Form().cmdInsert})
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    // Add is on: the parts list's current entry shows.
    QCOMPARE(window.Form().txtPreview->toPlainText(), QStringLiteral("Chorus 1\nThe chorus"));
}

void PlayOrderTest::keyboardAddTakesTheCurrentPart() {
    SetSong(*rig, ThreeVersesAndAChorus, QString());
    frmPlayOrder window(rig->editor, nullptr);
    window.show();
    // Reached by keyboard: current, not selected.
    window.Form().lstSongPieces->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    QVERIFY(window.Form().lstSongPieces->selectedItems().isEmpty());
    QTest::keyClick(window.Form().lstSongPieces, Qt::Key_Return);
    QCOMPARE(Texts(window.Form().lstPlayOrder), QStringList{QStringLiteral("Verse 2")});
}

void PlayOrderTest::upAndDown() {
    SetSong(*rig, ThreeVersesAndAChorus, QStringLiteral("Verse 1\r\nVerse 2\r\nVerse 3\r\n"));
    frmPlayOrder window(rig->editor, nullptr);
    window.show();
    Click(window.Form().lstPlayOrder, 0);
    window.Form().cmdUp->click(); // the first stays first
    window.Form().cmdDown->click();
    window.Form().cmdDown->click();
    window.Form().cmdDown->click(); // the last stays last
    QCOMPARE(Texts(window.Form().lstPlayOrder),
             (QStringList{QStringLiteral("Verse 2"), QStringLiteral("Verse 3"),
                          QStringLiteral("Verse 1")}));
    QCOMPARE(window.Form().lstPlayOrder->currentRow(), 2);
    QVERIFY(window.Form().lstPlayOrder->item(2)->isSelected());
    window.Form().cmdUp->click();
    QCOMPARE(window.Form().lstPlayOrder->currentItem()->text(), QStringLiteral("Verse 1"));
    QCOMPARE(window.Form().lstPlayOrder->currentRow(), 1);
}

void PlayOrderTest::rebuiltWhenActiveAgainAfterAnotherWindow() {
    SetSong(*rig, ThreeVersesAndAChorus, QStringLiteral("Verse 1\r\n"));
    frmPlayOrder window(rig->editor, nullptr);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
    Click(window.Form().lstSongPieces, 1);
    window.Form().cmdAdd->click();
    QCOMPARE(window.Form().lstPlayOrder->count(), 2);
    // Another window of the program in front, then this one again: the
    // unconfirmed change is gone.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other, 30000));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
    QCOMPARE(Texts(window.Form().lstPlayOrder), QStringList{QStringLiteral("Verse 1")});
    QVERIFY(!window.Form().cmdAdd->isEnabled());
    // Another application in front leaves no active window here: nothing is
    // built again when this one comes back.
    Click(window.Form().lstSongPieces, 1);
    window.Form().cmdAdd->click();
    QApplication::setActiveWindow(nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isActiveWindow(), 30000);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
    QCOMPARE(window.Form().lstPlayOrder->count(), 2);
}

void PlayOrderTest::noPartsStoresEmpty() {
    SetSong(*rig, {}, QString());
    frmPlayOrder window(rig->editor, nullptr);
    window.show();
    QCOMPARE(window.Form().lstSongPieces->count(), 0);
    window.cmdInsert_Click();
    window.cmdAdd_Click();
    QVERIFY(!window.Form().cmdAdd->isEnabled());
    QVERIFY(!window.Form().cmdInsert->isEnabled());
    window.Form().cmdDone->click();
    QCOMPARE(StoredPlayOrder(*rig), QString());
}

QTEST_MAIN(PlayOrderTest)
#include "tst_playorder.moc"
