/*
 * Checks the song picker of the editor window: which songs it lists, how typing moves the
 * selection, and what choosing a song or leaving the picker does to the window. The tests build an
 * EditorRig and a frmAddEdit, enter it, prepare songs with SetField(), and open the picker with
 * cmdSpecificSong. Songs are prepared first because the picker shows the working copy as it then
 * stands. Two pieces of shared state matter throughout: the current row of Editor().Songs(), which
 * decides the song in the boxes, and DataEntered, which tells whether the user has changed
 * something.
 */
#include "tests/editor/EditorRig.h"
#include "tests/editor/EditorStandIns.h"
#include "tests/editor/EnterEditor.h"

#include "editor/SongPickerRows.h"
#include "songs/SongFile.h"
#include "songs/SongRecord.h"

#include <QTest>

namespace {
using L = SongFileLayout;

// Keeps the order of the rows, so a comparison with an expected list checks the sorting as well.
QStringList Texts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Sets one field of the song titled title in the window's working copy.
void SetField(frmAddEdit& window, const QString& title, int field, const QString& value) {
    DbTable* songs = window.Editor().Songs();
    // FindFirst() moves the table the window itself works on, so the current row is noted here and
    // restored below. A row ID still fits after a new title has changed the song's place in the
    // order.
    const qint64 keep = songs->RowId();
    // If the title is not found, this leaves the helper before anything is written.
    QVERIFY(songs->FindFirst(L::Title, [&](const QVariant& v) { return v.toString() == title; }));
    // Holds the one field to change; the song's other fields stay as they are.
    SongRecord changes;
    changes.SetField(field, value);
    SongFile::UpdateSong(*songs, changes);
    songs->MoveToRowId(keep);
    // The boxes show the record as it now stands, or they would write the
    // old texts back.
    window.Editor().ShowCurrentSong();
    // Preparing a song is not an edit by the user. The tests that look at DataEntered must start
    // with it false.
    window.Editor().DataEntered = false;
}

// setCurrentIndex() alone does not send activated(), which Qt keeps for a choice made by the user,
// so the signal is sent by hand. A filter the box does not offer gives -1 and fails with its name.
void ChooseFilter(frmAddEdit& window, const QString& filter) {
    const int index = window.Form().cboSpecCategories->findText(filter);
    QVERIFY2(index >= 0, qPrintable(filter));
    window.Form().cboSpecCategories->setCurrentIndex(index);
    emit window.Form().cboSpecCategories->activated(index);
}
} // namespace

// The test bodies build their own rig and window, so titles, categories and numbers changed in one
// do not reach another.
class SongPickerTest : public QObject {
    Q_OBJECT
private slots:
    void allSongsIncludesUnsavedOnes();
    void filters_data();
    void filters();
    void hymnalNumbers();
    void typeAhead_data();
    void typeAhead();
    void choosingIsNoEdit_data();
    void choosingIsNoEdit();
    void enterChoosesOnlyASelection();
    void focusInsideKeepsItOpen();
    void handOverOfAMissingSong();
};

void SongPickerTest::allSongsIncludesUnsavedOnes() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    window.Form().cmdNewSong->click();
    // The new title exists in the window but not yet in the rig's song file, which is what makes
    // this song an unsaved one.
    window.Form().txtSongName->setText(QStringLiteral("Be Thou My Vision (new)"));
    window.Form().cmdSpecificSong->click();
    QVERIFY(window.PickerShown());
    QVERIFY(window.Form().txtZoom->isVisible());
    QCOMPARE(window.Form().cboSpecCategories->currentText(), QStringLiteral("All songs"));
    // Every song of the working copy, in title order, the unsaved one too.
    QStringList expected = EditorRig::Titles(rig.SongFile());
    expected << QStringLiteral("Be Thou My Vision (new)");
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(Texts(window.Form().lstSpecificSong), expected);
    // The three lists belong together row by row. One with fewer entries would pair a title with
    // another song's ID or number.
    QCOMPARE(window.Form().lstRecordIDs->count(), expected.size());
    QCOMPARE(window.Form().lstSongNumber->count(), expected.size());
    // Asks the window rather than the application, so this holds even when the window is not
    // active.
    QCOMPARE(window.focusWidget(), window.Form().lstSpecificSong);
}

void SongPickerTest::filters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("titles");
    // The songs below get these category texts; the sample songs keep theirs.
    QTest::newRow("main category: itself and its sub-categories")
        << QStringLiteral("Worship")
        << QStringList{QStringLiteral("Evening song"), QStringLiteral("Morning song"),
                       QStringLiteral("Worship song")};
    // A sub-category is written with a blank in front and " : " between its two parts. The filter
    // must match the whole text, so neither the main category nor its other sub-category is
    // listed.
    QTest::newRow("sub-category alone")
        << QStringLiteral(" Worship : Morning") << QStringList{QStringLiteral("Morning song")};
    // "Faith" is also the beginning of "Faithful" and " Faithful : Prayer". Comparing only the
    // first letters would list three songs instead of one.
    QTest::newRow("Praise does not take Praises")
        << QStringLiteral("Faith") << QStringList{QStringLiteral("Faith song")};
}

void SongPickerTest::filters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, titles);
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    // Only the songs this test files are left in the categories it filters.
    DbTable* songs = window.Editor().Songs();
    // Changing the category while walking through the table is harmless to the walk, as no title
    // changes.
    for (bool ok = songs->MoveFirst(); ok; ok = songs->MoveNext()) {
        SongRecord changes;
        changes.SetField(L::Category, QStringLiteral("Other"));
        SongFile::UpdateSong(*songs, changes);
    }
    // The loop ends past the last song, so the table is put back on a record before the boxes are
    // filled from it.
    songs->MoveFirst();
    window.Editor().ShowCurrentSong();
    const QStringList sample = EditorRig::Titles(rig.SongFile());
    const QList<std::pair<QString, QString>> filed = {
        {QStringLiteral("Worship song"), QStringLiteral("Worship")},
        {QStringLiteral("Morning song"), QStringLiteral(" Worship : Morning")},
        {QStringLiteral("Evening song"), QStringLiteral(" Worship : Evening")},
        {QStringLiteral("Faith song"), QStringLiteral("Faith")},
        {QStringLiteral("Faithful song"), QStringLiteral("Faithful")},
        {QStringLiteral("Faith prayer"), QStringLiteral(" Faithful : Prayer")},
    };
    // Uses the first six sample titles, so the sample file must hold at least that many songs.
    for (int i = 0; i < filed.size(); ++i) {
        // The category goes first because SetField() finds the song by its title. After the next
        // line sample[i] no longer names a song.
        SetField(window, sample[i], L::Category, filed[i].second);
        SetField(window, sample[i], L::Title, filed[i].first);
    }
    window.Form().cmdSpecificSong->click();
    ChooseFilter(window, filter);
    // The titles are expected in title order, not in the order they were filed above.
    QCOMPARE(Texts(window.Form().lstSpecificSong), titles);
    QVERIFY(window.PickerShown());
}

void SongPickerTest::hymnalNumbers() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    const QStringList sample = EditorRig::Titles(rig.SongFile());
    // The picker's number is the part before the colon. ":12345" has nothing there and gives an
    // empty text, "45:678" gives 45, and "7" without a colon is taken whole.
    SetField(window, sample[0], L::SongNumber, QStringLiteral(":12345"));
    SetField(window, sample[1], L::SongNumber, QStringLiteral("45:678"));
    SetField(window, sample[2], L::SongNumber, QStringLiteral("7"));
    const SongPickerRows rows = window.Editor().PickerRows(QStringLiteral("All songs"));
    QCOMPARE(rows.SongNumbers.mid(0, 3),
             (QStringList{QString(), QStringLiteral("45"), QStringLiteral("7")}));
    // Number and title of a song must stand in the same row, so the titles are compared over the
    // same three rows.
    QCOMPARE(rows.Titles.mid(0, 3), sample.mid(0, 3));
}

void SongPickerTest::typeAhead_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    // "A Mighty Fortress Is Our God" carries 120, "Amazing Grace" 12.
    QTest::newRow("12 never 120") << QStringLiteral("12") << QStringLiteral("Amazing Grace");
    // The keys arrive one by one, so the box holds "12" on the way and then "120". The last key
    // has to move the selection on to the other song.
    QTest::newRow("120") << QStringLiteral("120") << QStringLiteral("A Mighty Fortress Is Our God");
    // "0" occurs inside 120 but is no song's whole number, so it must not find that song.
    QTest::newRow("a number nobody has keeps the selection")
        << QStringLiteral("0") << QStringLiteral("Rock of Ages");
    QTest::newRow("letters, any case") << QStringLiteral("aMAz") << QStringLiteral("Amazing Grace");
    QTest::newRow("letters nobody has keep the selection")
        << QStringLiteral("zzz") << QStringLiteral("Rock of Ages");
}

void SongPickerTest::typeAhead() {
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    SetField(window, QStringLiteral("A Mighty Fortress Is Our God"), L::SongNumber,
             QStringLiteral("120"));
    // The 999 after the colon is not the number the picker searches; typing 12 must find this song
    // by the part before it.
    SetField(window, QStringLiteral("Amazing Grace"), L::SongNumber, QStringLiteral("12:999"));
    window.Form().cmdSpecificSong->click();
    // Starts from a song that none of the searches is meant to find, so a selection that stays can
    // be told from one that moved. value(0) is null if the title is missing, which the check below
    // catches.
    window.Form().lstSpecificSong->setCurrentItem(
        window.Form()
            .lstSpecificSong->findItems(QStringLiteral("Rock of Ages"), Qt::MatchExactly)
            .value(0));
    QVERIFY(window.Form().lstSpecificSong->currentItem());
    window.Form().txtZoom->setFocus();
    // Sent as single key presses, so the search runs on each beginning of the text as it would for
    // a user.
    QTest::keyClicks(window.Form().txtZoom, typed);
    QCOMPARE(window.Form().lstSpecificSong->currentItem()->text(), selected);
    QVERIFY(window.PickerShown());
}

void SongPickerTest::choosingIsNoEdit_data() {
    QTest::addColumn<bool>("edited");
    QTest::newRow("nothing typed") << false;
    QTest::newRow("an edit before") << true;
}

void SongPickerTest::choosingIsNoEdit() {
    QFETCH(bool, edited);
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    // Moves off the first stanza, so that "Verse 1" after the choice shows the stanza was reset
    // and not merely left alone.
    window.Form().cmdNextStanza->click();
    QCOMPARE(window.Form().lblStanza->text(), QStringLiteral("Verse 2"));
    if (edited)
        window.Form().txtKey->setText(QStringLiteral("F#"));
    QCOMPARE(window.Editor().DataEntered, edited);
    window.Form().cmdSpecificSong->click();
    QListWidget* list = window.Form().lstSpecificSong;
    list->setCurrentItem(
        list->findItems(QStringLiteral("Amazing Grace"), Qt::MatchExactly).value(0));
    // The item must be in view before its rectangle is asked for, as the clicks go to a point
    // inside the viewport.
    list->scrollToItem(list->currentItem());
    // A double click: a click, then the second press.
    const QPoint at = list->visualItemRect(list->currentItem()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(window.Form().txtSongName->text(), QStringLiteral("Amazing Grace"));
    QCOMPARE(window.Form().lblStanza->text(), QStringLiteral("Verse 1"));
    QVERIFY(window.Form().txtStanzas->toPlainText().startsWith(QStringLiteral("Amazing grace!")));
    // Choosing a song neither sets the flag nor clears it: an edit made before must still count as
    // one afterwards.
    QCOMPARE(window.Editor().DataEntered, edited);
    QVERIFY(!window.PickerShown());
    QVERIFY(window.Form().txtZoom->text().isEmpty());
    // The song left was written back.
    if (edited)
        QCOMPARE(EditorRig::Titles(rig.SongFile()).size(), window.Form().lstRecordIDs->count());
}

void SongPickerTest::enterChoosesOnlyASelection() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    const QString first = window.Form().txtSongName->text();
    window.Form().cmdSpecificSong->click();
    // Clears the selection and the current row, which Qt's list keeps apart. With no row left,
    // Return has no song to choose and the picker must stay open.
    window.Form().lstSpecificSong->clearSelection();
    window.Form().lstSpecificSong->setCurrentRow(-1);
    QTest::keyClick(window.Form().lstSpecificSong, Qt::Key_Return);
    QVERIFY(window.PickerShown());
    QCOMPARE(window.Form().txtSongName->text(), first);
    // Row 2 is the third title. The picker and Titles() share one order, so at(2) names the same
    // song.
    window.Form().lstSpecificSong->setCurrentRow(2);
    QTest::keyClick(window.Form().lstSpecificSong, Qt::Key_Return);
    QVERIFY(!window.PickerShown());
    QCOMPARE(window.Form().txtSongName->text(), EditorRig::Titles(rig.SongFile()).at(2));
}

void SongPickerTest::focusInsideKeepsItOpen() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    // QApplication::focusWidget() is null while no window of the program is active, so the checks
    // below have to wait for this.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
    window.Form().cmdSpecificSong->click();
    QCOMPARE(QApplication::focusWidget(), window.Form().lstSpecificSong);
    // Goes through the list, the type-ahead box and the filter box, with the step between list and
    // type-ahead box taken in both directions. A focus change within the picker must not count as
    // leaving it.
    for (QWidget* inside : std::initializer_list<QWidget*>{
             window.Form().txtZoom, window.Form().cboSpecCategories, window.Form().lstSpecificSong,
             window.Form().txtZoom, window.Form().lstSpecificSong}) {
        inside->setFocus();
        QCOMPARE(QApplication::focusWidget(), inside);
        QVERIFY2(window.PickerShown(), qPrintable(inside->objectName()));
    }
    window.Form().txtAuthor->setFocus();
    QVERIFY(!window.PickerShown());
    // From the type-ahead box too; and Esc closes it without choosing.
    window.Form().cmdSpecificSong->click();
    window.Form().txtZoom->setFocus();
    window.Form().txtKey->setFocus();
    QVERIFY(!window.PickerShown());
    window.Form().cmdSpecificSong->click();
    // Esc has to end at the picker: the window itself must still be open afterwards.
    QTest::keyClick(window.Form().lstSpecificSong, Qt::Key_Escape);
    QVERIFY(!window.PickerShown());
    QVERIFY(window.isVisible());
}

void SongPickerTest::handOverOfAMissingSong() {
    EditorRig rig;
    frmAddEdit window(rig.console, rig.console, NoFormatWindow(), NoNotesWindow());
    enter(window);
    const QString current = window.Form().txtSongName->text();
    // Queued before the hand-over, which reports the missing song in a box while it runs.
    rig.prompter.AnswerMsgBox(vbOK);
    window.HandOverSong(QStringLiteral("Deleted since"), QStringLiteral(" 987654"));
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Song not found")});
    QCOMPARE(window.Form().txtSongName->text(), current);
    // A failed hand-over leaves the song on show as it was and must not mark it as edited.
    QVERIFY(!window.Editor().DataEntered);
    // A known ID, written with other blanks, is found.
    const QString id = window.Editor().Songs()->Text(L::RecordId);
    // Leaves the song first, so that the hand-over has to find its way back rather than succeed by
    // staying where it is.
    window.Form().cmdLastSong->click();
    // The stored ID is trimmed and given two blanks in front, so a match has to ignore blanks and
    // compare the ID itself.
    window.HandOverSong(current, QStringLiteral("  ") + id.trimmed());
    QCOMPARE(window.Form().txtSongName->text(), current);
}

QTEST_MAIN(SongPickerTest)
#include "tst_songpicker.moc"
