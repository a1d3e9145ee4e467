/*
 * Drives the song editor with scripted answers and no GUI, and checks what it shows, what it asks
 * and what ends up in the song file. A test that needs an editor builds its own EditorRig, queues
 * the answers first, makes the call that asks, and then compares the questions recorded by the
 * prompter. Typing is imitated by taking a copy of Boxes(), changing it and handing it to
 * SetBoxes(); Songs() gives the record behind the boxes. Results on disk are read through separate
 * connections, so they show what was really written rather than what the editor holds in memory.
 * Failures are mostly brought about by a folder standing where a file is wanted.
 */
#include "tests/editor/EditorRig.h"

#include "core/CompanionPrograms.h"
#include "core/UnsavedWork.h"
#include "editor/WorkingCopyWriter.h"
#include "platform/LongLines.h"
#include "songs/FullSongText.h"
#include "songs/SongFile.h"
#include "songs/SongRecord.h"
#include "songs/clsCategories.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace {
using L = SongFileLayout;

// Overwrites the first field of the tracking table's first row, from which the next record ID
// follows: after " 57" the next new song gets 58. Call it before the editor enters, since the
// editor works on a copy of the file. A QVERIFY that fails here leaves only this helper; the
// failure is recorded, but the calling test runs on.
void setTracking(const QString& path, const QString& value) {
    DbConnection db;
    db.Open(path);
    DbTable tracking(db, L::TrackingTable());
    QVERIFY(tracking.MoveFirst());
    tracking.Edit();
    tracking.SetField(0, value);
    tracking.Update();
}

// Reads on a second, read-only connection, so it can look at the working copy while the editor has
// it in use. A table without rows gives an empty string, which a caller comparing with a real
// value sees as a mismatch.
QString trackingValue(const QString& path) {
    DbConnection db;
    db.Open(path, DbConnection::ReadOnly);
    DbTable tracking(db, L::TrackingTable());
    return tracking.MoveFirst() ? tracking.Text(0) : QString();
}

// A file with the header of a Jet database: a song file of the old format.
bool writeJetFile(const QString& path) {
    QFile jet(path);
    if (!jet.open(QIODevice::WriteOnly))
        return false;
    // 2048 zero bytes, of which only the signature set on the next line differs from zero.
    QByteArray header(0x800, '\0');
    // The signature has 15 characters and replaces exactly 15 bytes, at offsets 4 to 18, so the
    // header keeps its length. Another count would shift the rest and change the size.
    header.replace(4, 15, "Standard Jet DB");
    // write() gives -1 on an error and may give a smaller count, so the comparison with the whole
    // size catches both.
    return jet.write(header) == header.size();
}

// The stored record of the song with that title in a song file.
SongRecord songTitled(const QString& path, const QString& title) {
    DbConnection db;
    db.Open(path, DbConnection::ReadOnly);
    DbTable songs(db, L::SongTable());
    // Walks the table from its first row and stops at the first match; of two songs with one
    // title, only the first met is returned.
    for (bool ok = songs.MoveFirst(); ok; ok = songs.MoveNext())
        if (songs.Text(L::Title) == title)
            return SongRecord::Read(songs);
    // No such title gives a default constructed record, not a failure. Callers notice it because
    // the text they expect is not in it.
    return {};
}
} // namespace

// Qt Test runs the private slots in the order declared here, not in the order of the definitions
// below. A slot whose name ends in _data is not a test itself: it fills the table of rows, and the
// slot of the same name without the ending then runs once for each row.
class SongEditorTest : public QObject {
    Q_OBJECT
private slots:
    void fullViewShownCut();
    void entering_data();
    void entering();
    void sourceThatCannotBeCopied_data();
    void sourceThatCannotBeCopied();
    void workingCopyThatCannotBeWritten_data();
    void workingCopyThatCannotBeWritten();
    void songNumberBoxes_data();
    void songNumberBoxes();
    void emptyFieldsStoreEmptyText();
    void storeCleansTheText();
    void newSong_data();
    void newSong();
    void deleteSong_data();
    void deleteSong();
    void highestParts();
    void movesKeepFlagNotesAndUnlistedCategory();
    void emptyCategoryStaysEmptyOnRefill();
    void textsLongerThanTheirBoxesAreTold();
    void partsLongerThanTheirBoxes_data();
    void partsLongerThanTheirBoxes();
    void saveReturnsToTheSongAtVerseOne();
    void failedSaveLeavesTheSongFile();
    void saveStopsAtACategoryFileItCannotKeep();
    void openOldVersionOffersConvert();
    void openUnusableRollsBack();
    void openStopsWhenItsSaveFails();
    void saveAsForcesMdbAndAsksOverwrite();
    void doneAsks_data();
    void doneAsks();
    void doneStaysWhenSaveAsIsCancelled();
    void recoveryCopyOfferedBack_data();
    void recoveryCopyOfferedBack();
    void macroSave_data();
    void macroSave();
    void singleModeHandsBack();
    void defaultSongFile_data();
    void defaultSongFile();
    void fullSongText();
    void statistics();
};

// An empty "current" starts the editor without a song file. It then takes the default song file if
// that exists, and otherwise an unnamed file with one song. The count of 16 is that of the rig's
// Songs.mdb, so it tells the two outcomes apart.
void SongEditorTest::entering_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("defaultFile");
    QTest::addColumn<bool>("removeCategoryFile");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("songs");
    QTest::addColumn<bool>("dataEntered");
    QTest::newRow("current song file")
        << "data/Songs.mdb"
        << "" << false << "Canticorama  Add/Edit songs in: Songs" << 16 << false;
    QTest::newRow("default song file")
        << ""
        << "data/Songs.mdb" << false << "Canticorama  Add/Edit songs in: Songs" << 16 << false;
    QTest::newRow("no files") << ""
                              << "" << false << "Canticorama  Add/Edit songs in: UnNamed" << 1
                              << false;
    QTest::newRow("default gone") << ""
                                  << "data/Gone.mdb" << false
                                  << "Canticorama  Add/Edit songs in: UnNamed" << 1 << false;
    // A missing category file is no error: nothing is asked and the category list still gets
    // entries. The editor counts as changed from the start, though, which is why this is the one
    // row that expects true in the last column.
    QTest::newRow("no category file")
        << "data/Songs.mdb"
        << "" << true << "Canticorama  Add/Edit songs in: Songs" << 16 << true;
}

void SongEditorTest::entering() {
    QFETCH(QString, current);
    QFETCH(QString, defaultFile);
    QFETCH(bool, removeCategoryFile);
    EditorRig rig(current);
    // The rig has to exist first, as the full path comes from its home folder, and the option has
    // to be set before Enter() looks for a file to open.
    if (!defaultFile.isEmpty())
        clsOptions::Instance().Misc.DefaultSongFile = rig.home.File(defaultFile);
    if (removeCategoryFile)
        QVERIFY(QFile::remove(rig.home.File(QStringLiteral("data/Songs.cat"))));
    rig.editor.Enter();
    // QTEST compares with the column of that name in the current row, so these columns need no
    // QFETCH of their own.
    QTEST(rig.editor.Caption(), "caption");
    QTEST(rig.editor.SongCount(), "songs");
    QTEST(rig.editor.DataEntered, "dataEntered");
    // Holds for every row: neither a default file that is gone nor a missing category file may
    // bring up a message.
    QVERIFY(rig.prompter.Questions().empty());
    QCOMPARE(rig.editor.CurrentVerse, 1);
    QVERIFY(QFile::exists(SongEditor::WorkingSongFile()));
    QVERIFY(!rig.editor.CategoryEntries().isEmpty());
    // The first song in title order shows.
    if (rig.editor.SongCount() == 16)
        QCOMPARE(rig.editor.Boxes().SongName, QStringLiteral("A Mighty Fortress Is Our God"));
}

// "folder" is the path at which a folder is made in place of a file. "text" is only the start of
// the expected message, because the rest can hold a path that differs from run to run.
void SongEditorTest::sourceThatCannotBeCopied_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("song file is a folder") << "data/Other.mdb"
                                           << "Invalid song file!"
                                           << "Other.mdb is not a valid Canticorama song file.";
    // The song file is sound: the file that failed is named, and why.
    QTest::newRow("category file is a folder")
        << "data/Other.cat"
        << "Category file error!"
        << "The categories of Other.mdb cannot be read. Can't read ";
}

void SongEditorTest::sourceThatCannotBeCopied() {
    QFETCH(QString, folder);
    QFETCH(QString, title);
    QFETCH(QString, text);
    EditorRig rig;
    // An earlier session left a working copy of Songs.mdb behind.
    rig.editor.Enter();
    rig.editor.ReleaseSongFileConnection();
    const QString other = rig.home.File(QStringLiteral("data/Other.mdb"));
    // For the category row Other.mdb must be a good song file, so that only its category file is
    // at fault. For the song file row nothing may be copied, since the folder itself is made under
    // that name.
    if (!folder.endsWith(QLatin1String(".mdb")))
        QVERIFY(QFile::copy(rig.SongFile(), other));
    // A folder under the file's name exists but cannot be read as a file, so the copy fails in the
    // same way on each run.
    QVERIFY(QDir().mkpath(rig.home.File(folder)));
    SetCurrentSongFileName(other);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.Enter();
    QCOMPARE(rig.prompter.Titles(), QStringList{title});
    const QString shown = rig.prompter.Questions().front().text;
    QVERIFY2(shown.startsWith(text), qPrintable(shown));
    if (folder.endsWith(QLatin1String(".cat")))
        QVERIFY2(shown.endsWith(QDir::toNativeSeparators(rig.home.File(folder)) +
                                QStringLiteral(": it is a folder.")),
                 qPrintable(shown));
    // Never the stale copy under the new name: a new, unnamed song file.
    QCOMPARE(rig.editor.Caption(), QStringLiteral("Canticorama  Add/Edit songs in: UnNamed"));
    // One song is the new file's. The stale working copy would show itself here by 16.
    QCOMPARE(rig.editor.SongCount(), 1);
    QVERIFY(!rig.editor.DataEntered);
}

void SongEditorTest::workingCopyThatCannotBeWritten_data() {
    QTest::addColumn<QString>("songFile");
    QTest::newRow("a sound song file") << "data/Songs.mdb";
    QTest::newRow("no song file: the template") << "";
}

// The working copy cannot be written (a folder in its place, which holds
// for root too): the editor says so, naming the file and its folder, and
// neither calls the sound song file invalid nor the template corrupt.
void SongEditorTest::workingCopyThatCannotBeWritten() {
    QFETCH(QString, songFile);
    EditorRig rig(songFile);
    const QString working = SongEditor::WorkingSongFile();
    // The working copy, if there is one, has to go first, as no folder can be made where a file
    // stands. The result is not checked because there may be nothing to remove.
    QFile::remove(working);
    QVERIFY(QDir().mkpath(working));
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.Enter();
    QCOMPARE(rig.prompter.Titles(), QStringList{WorkingCopyWriter::CannotWriteTitle()});
    const QString text = rig.prompter.Questions().front().text;
    QVERIFY2(
        text.startsWith(QStringLiteral("Canticorama could not write Tempmdb.bak in the folder %1.")
                            .arg(QDir::toNativeSeparators(rig.home.Path()))),
        qPrintable(text));
    // The reassurance about the song file belongs in the message only when there is a song file.
    // With the template the same message must come without it.
    QCOMPARE(text.contains(QLatin1String("Songs.mdb itself has not been changed")),
             !songFile.isEmpty());
    QVERIFY(!rig.editor.HasWorkingCopy());
    // The failure must not change which song file is current: its name stays, and no name stays no
    // name.
    QCOMPARE(CurrentSongFileName(), songFile.isEmpty() ? QString() : rig.SongFile());
}

// Both boxes share one stored field, written as hymnal number, colon, CCLI number. The colon is
// left out when the CCLI box is empty, so "123" stays "123". It is kept when only the hymnal box
// is empty, so ":4567" is not read back as a hymnal number. Reading splits at the first colon.
void SongEditorTest::songNumberBoxes_data() {
    QTest::addColumn<QString>("hymnal");
    QTest::addColumn<QString>("ccli");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("hymnalAgain");
    QTest::addColumn<QString>("ccliAgain");
    QTest::newRow("hymnal alone") << "123"
                                  << ""
                                  << "123"
                                  << "123"
                                  << "";
    QTest::newRow("ccli alone") << ""
                                << "4567"
                                << ":4567"
                                << ""
                                << "4567";
    QTest::newRow("both empty") << ""
                                << ""
                                << ""
                                << ""
                                << "";
    // The join cannot be undone in this case: "12:34" typed in the hymnal box looks just like 12
    // and 34 typed in the two boxes, so the second half comes back in the CCLI box.
    QTest::newRow("colon typed in hymnal") << "12:34"
                                           << ""
                                           << "12:34"
                                           << "12"
                                           << "34";
    // Only the first colon divides. "12" and "34:56" are stored as "12:34:56" and split again into
    // "12" and "34:56", so a colon in the CCLI number survives.
    QTest::newRow("second colon stays") << "12"
                                        << "34:56"
                                        << "12:34:56"
                                        << "12"
                                        << "34:56";
}

void SongEditorTest::songNumberBoxes() {
    QFETCH(QString, hymnal);
    QFETCH(QString, ccli);
    EditorRig rig;
    rig.editor.Enter();
    SongBoxes boxes = rig.editor.Boxes();
    boxes.SongNumber = hymnal;
    boxes.CCLIIDNumber = ccli;
    rig.editor.SetBoxes(boxes);
    // Stores the boxes in the record. ShowCurrentSong() further down then fills the boxes from the
    // record again, so the last two checks see the result of the split and not the text still
    // standing from SetBoxes().
    rig.editor.UpdateRecord();
    QTEST(rig.editor.Songs()->Text(L::SongNumber), "stored");
    rig.editor.ShowCurrentSong();
    QTEST(rig.editor.Boxes().SongNumber, "hymnalAgain");
    QTEST(rig.editor.Boxes().CCLIIDNumber, "ccliAgain");
}

void SongEditorTest::emptyFieldsStoreEmptyText() {
    EditorRig rig;
    rig.editor.Enter();
    rig.editor.NewSong();
    QCOMPARE(rig.editor.Boxes().SongName, QString());
    QCOMPARE(rig.editor.Boxes().Stanza, QString());
    rig.editor.UpdateRecord();
    for (int field : {L::Title, L::Author, L::Copyright, L::Publisher, L::Verse(1), L::Chorus(1),
                      L::Bridge(1), L::Key, L::SongNumber, L::OperatorNotes}) {
        // isValid() tells a stored empty text from a field that was never written. The text alone
        // would not do, as an invalid variant also turns into an empty string.
        const QVariant value = rig.editor.Songs()->Field(field);
        QVERIFY2(value.isValid() && value.toString().isEmpty(), qPrintable(L::FieldName(field)));
    }
    // Fields no box shows stay as the new song got them.
    QVERIFY(!rig.editor.Songs()->Field(L::Verse(2)).isValid());
    // The value comes from the new song and not from a box, so it shows that storing the boxes
    // leaves such fields alone.
    QCOMPARE(rig.editor.Songs()->Text(L::UseDefaultSetup), QStringLiteral("No"));
    QCOMPARE(rig.editor.Songs()->Field(L::VersionMarker).toInt(), 1);
}

void SongEditorTest::storeCleansTheText() {
    EditorRig rig;
    clsOptions::Instance().Misc.AutoDeleteSpaces = true;
    clsOptions::Instance().Misc.AutoDeleteBlankLines = true;
    rig.editor.Enter();
    SongBoxes boxes = rig.editor.Boxes();
    boxes.SongName = QStringLiteral("  A Mighty Fortress Is Our God ");
    // Blanks go from both ends of each line, which leaves "one", an empty line, "two" and a last
    // line end. Then the empty line and the last line end go, and "one\r\ntwo" remains.
    boxes.Stanza = QStringLiteral(" one \r\n\r\n two\r\n");
    rig.editor.SetBoxes(boxes);
    rig.editor.UpdateRecord();
    // The boxes are read without showing the song again, so storing must put the trimmed text back
    // into them too and not only into the record.
    QCOMPARE(rig.editor.Boxes().SongName, QStringLiteral("A Mighty Fortress Is Our God"));
    QCOMPARE(rig.editor.Boxes().Stanza, QStringLiteral("one\r\ntwo"));
    QCOMPARE(rig.editor.Songs()->Text(L::Verse(1)), QStringLiteral("one\r\ntwo"));
}

// "Praise" is the first entry of the category list and is taken when the default is empty or not
// listed. A sub-category stands in the list with a leading blank, so the default "Faith : Prayer"
// has to be matched to the entry " Faith : Prayer", and the box gets the entry's form.
void SongEditorTest::newSong_data() {
    QTest::addColumn<int>("deletes");
    QTest::addColumn<QString>("defaultCategory");
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("olderEmptyTitle");
    QTest::newRow("first category") << 0 << ""
                                    << "Praise" << false;
    QTest::newRow("default sub-category") << 2 << "Faith : Prayer"
                                          << " Faith : Prayer" << false;
    QTest::newRow("default not listed") << 1 << "Gone"
                                        << "Praise" << false;
    QTest::newRow("an older song without a title") << 0 << ""
                                                   << "Praise" << true;
}

void SongEditorTest::newSong() {
    QFETCH(int, deletes);
    QFETCH(QString, defaultCategory);
    QFETCH(bool, olderEmptyTitle);
    EditorRig rig;
    // The leading blank is part of the stored form and has to come back: the editor reads 57,
    // gives the new song 58 and writes " 58".
    setTracking(rig.SongFile(), QStringLiteral(" 57"));
    clsOptions::Instance().Misc.DefaultCategory = defaultCategory;
    rig.editor.Enter();
    for (int i = 0; i < deletes; ++i)
        rig.editor.DeleteCurrentSong();
    if (olderEmptyTitle) {
        SongBoxes boxes = rig.editor.Boxes();
        boxes.SongName.clear();
        rig.editor.SetBoxes(boxes);
    }
    // The steps above may have marked the songs as changed. With the flag cleared, the check below
    // proves that NewSong() sets it by itself.
    rig.editor.DataEntered = false;
    rig.editor.NewSong();
    QCOMPARE(rig.editor.CurrentRecordId(), qint64(58));
    // Looks in the working copy, where the raised number has to be readable for another connection
    // right after NewSong(), before any save.
    QCOMPARE(trackingValue(SongEditor::WorkingSongFile()), QStringLiteral(" 58"));
    QCOMPARE(rig.editor.Boxes().SongName, QString());
    QTEST(rig.editor.Boxes().Category, "category");
    QVERIFY(rig.editor.DataEntered);
    // The 16 songs of the file and the new one, less those deleted: two deletes leave 15.
    QCOMPARE(rig.editor.SongCount(), 17 - deletes);
    // The older untitled song comes first in title order; the new one shows.
    rig.editor.MoveSong(SongEditor::Move::First);
    // An empty title sorts before the others, so the new song is normally the first. With an older
    // untitled song the two tie and the older one goes first. This is why NewSong() has to find
    // its song by record ID: going to the first song would show the wrong one.
    QCOMPARE(rig.editor.CurrentRecordId() == 58, !olderEmptyTitle);
}

// "answer" counts only in rows where "confirm" is true; the 0 in the others is never queued. The
// rows cover the two ends of the list: after a delete the next song shows, but behind the last one
// there is none, so the new last song shows.
void SongEditorTest::deleteSong_data() {
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("songs");
    // Title order begins "A Mighty Fortress Is Our God", "Abide with Me", ... and ends
    // "Rock of Ages", "What a Friend We Have in Jesus".
    QTest::newRow("first, the next shows") << "first" << false << 0 << "Abide with Me" << 15;
    QTest::newRow("last, the new last shows") << "last" << false << 0 << "Rock of Ages" << 15;
    QTest::newRow("confirmed") << "first" << true << int(vbYes) << "Abide with Me" << 15;
    QTest::newRow("declined") << "first" << true << int(vbNo) << "A Mighty Fortress Is Our God"
                              << 16;
}

void SongEditorTest::deleteSong() {
    QFETCH(QString, move);
    QFETCH(bool, confirm);
    QFETCH(int, answer);
    EditorRig rig;
    clsOptions::Instance().Misc.DeleteConfirmation = confirm;
    rig.editor.Enter();
    // The titles are read from the song file before the delete. They pin the order that the rows
    // rely on and give the title for the expected question.
    const QStringList titles = EditorRig::Titles(rig.SongFile());
    QCOMPARE(titles.first(), QStringLiteral("A Mighty Fortress Is Our God"));
    QCOMPARE(titles.last(), QStringLiteral("What a Friend We Have in Jesus"));
    rig.editor.MoveSong(move == QLatin1String("last") ? SongEditor::Move::Last
                                                      : SongEditor::Move::First);
    if (confirm)
        rig.prompter.AnswerMsgBox(answer);
    rig.editor.DeleteCurrentSong();
    QTEST(rig.editor.Boxes().SongName, "shown");
    QTEST(rig.editor.SongCount(), "songs");
    if (confirm)
        QCOMPARE(rig.prompter.Questions().front().title,
                 QStringLiteral("Delete ") + titles.first() + QStringLiteral("?"));
    // Fails if an answer was left over, that is, if the question expected in the confirming rows
    // never came.
    QVERIFY(rig.prompter.ScriptDone());
}

void SongEditorTest::highestParts() {
    // The braces are needed: with round brackets this line would declare a function instead of a
    // rig. The empty name starts the editor without a song file, on the template.
    EditorRig rig{QString()};
    rig.editor.Enter();
    // The template's one song: delete refuses, whatever the setting.
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.DeleteCurrentSong();
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Can't delete only song")});
    QCOMPARE(rig.editor.SongCount(), 1);
    // 14 steps go beyond all three limits, 12 verses, 5 choruses and 5 bridges, so the checks
    // below show that each counter stops at its own end instead of wrapping round.
    for (int i = 0; i < 14; ++i) {
        rig.editor.MovePart(SongEditor::Part::Verse, 1);
        rig.editor.MovePart(SongEditor::Part::Chorus, 1);
        rig.editor.MovePart(SongEditor::Part::Bridge, 1);
    }
    QCOMPARE(rig.editor.CurrentVerse, 12);
    QCOMPARE(rig.editor.CurrentChorus, 5);
    QCOMPARE(rig.editor.CurrentBridge, 5);
    SongBoxes boxes = rig.editor.Boxes();
    boxes.Stanza = QStringLiteral("verse 12");
    boxes.Refrain = QStringLiteral("chorus 5");
    boxes.Bridge = QStringLiteral("bridge 5");
    rig.editor.SetBoxes(boxes);
    // The verse counter is already at its end, yet the move must still store what was typed, in
    // the chorus and bridge boxes as well as in the verse box.
    rig.editor.MovePart(SongEditor::Part::Verse, 1);
    // The field numbers are written out on purpose in these three checks. Through Verse(12),
    // Chorus(5) and Bridge(5) a shift in the stored layout would go unnoticed, as the writing and
    // the checking side would move together.
    QCOMPARE(rig.editor.Songs()->Text(17), QStringLiteral("verse 12"));
    QCOMPARE(rig.editor.Songs()->Text(25), QStringLiteral("chorus 5"));
    QCOMPARE(rig.editor.Songs()->Text(30), QStringLiteral("bridge 5"));
    // From 12, eleven steps reach verse 1; the remaining three must leave it there.
    for (int i = 0; i < 14; ++i)
        rig.editor.MovePart(SongEditor::Part::Verse, -1);
    QCOMPARE(rig.editor.CurrentVerse, 1);
}

void SongEditorTest::movesKeepFlagNotesAndUnlistedCategory() {
    EditorRig rig;
    rig.editor.Enter();
    SongBoxes boxes = rig.editor.Boxes();
    boxes.Category = QStringLiteral("Nowhere listed");
    rig.editor.SetBoxes(boxes);
    NoNotesWindow().SetText(QStringLiteral("Slow the last verse"));
    // A move stores the shown song, and that must neither set the changed flag nor clear it, so
    // both states go through the same moves.
    for (bool entered : {true, false}) {
        rig.editor.DataEntered = entered;
        rig.editor.MoveSong(SongEditor::Move::Next);
        rig.editor.MoveSong(SongEditor::Move::Previous);
        rig.editor.MoveSong(SongEditor::Move::Previous); // stays on the first song
        QCOMPARE(rig.editor.DataEntered, entered);
    }
    QCOMPARE(rig.editor.Boxes().SongName, QStringLiteral("A Mighty Fortress Is Our God"));
    // The category is in no list entry. Showing the song again must put the stored text in the box
    // rather than drop it or pick a listed one.
    QCOMPARE(rig.editor.Boxes().Category, QStringLiteral("Nowhere listed"));
    QCOMPARE(NoNotesWindow().Text(), QStringLiteral("Slow the last verse"));
    rig.editor.MoveSong(SongEditor::Move::Last);
    rig.editor.MoveSong(SongEditor::Move::Next);
    QCOMPARE(rig.editor.Boxes().SongName, QStringLiteral("What a Friend We Have in Jesus"));
}

// A title and a key longer than a line box holds: the editor says once
// per song that it shows them cut, not at each part move, and again when
// the song is shown anew.
void SongEditorTest::textsLongerThanTheirBoxesAreTold() {
    EditorRig rig;
    rig.editor.Enter();
    SongRecord song;
    // One character too many for the title, just as many as fit for the key and ten too many for
    // the category. So 32,768 and 32,777 have to be named in the message, and the key must not be
    // mentioned. The letter Z also puts the song last in title order, which the moves below rely
    // on.
    song.SetField(L::Title, QString(SongBoxes::LineBoxLength + 1, QLatin1Char('Z')));
    song.SetField(L::Key, QString(SongBoxes::LineBoxLength, QLatin1Char('k')));
    song.SetField(L::Category, QString(SongBoxes::LineBoxLength + 10, QLatin1Char('c')));
    song.SetField(L::Verse(1), QStringLiteral("Only verse"));
    // The answer is queued before ImportSong(), because the import shows the song at once and the
    // message comes during that call.
    rig.prompter.AnswerMsgBox(vbOK);
    QVERIFY(rig.editor.ImportSong(song));
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Text cut!")});
    const QString told = rig.prompter.Questions().front().text;
    QVERIFY2(told.startsWith(QStringLiteral("The title has 32,768 characters; its box shows the "
                                            "first 32,767.")),
             qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("The category has 32,777 characters")), qPrintable(told));
    QVERIFY(!told.contains(QStringLiteral("key")));
    rig.editor.MovePart(SongEditor::Part::Verse, 1);
    rig.editor.MovePart(SongEditor::Part::Verse, -1);
    QCOMPARE(rig.prompter.Titles().size(), 1);
    // The first song fits its boxes, so going there tells nothing. Going back to the last song
    // shows the long one anew and must tell a second time.
    rig.editor.MoveSong(SongEditor::Move::First);
    QCOMPARE(rig.prompter.Titles().size(), 1);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.MoveSong(SongEditor::Move::Last);
    QCOMPARE(rig.prompter.Titles().size(), 2);
    QVERIFY(rig.prompter.ScriptDone());
}

// A part's box shows as many lines and characters as the console reads,
// cut plainly (the box is typed in), and the editor says which part it cut.
void SongEditorTest::partsLongerThanTheirBoxes_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<qsizetype>("shownSize");
    QTest::addColumn<QString>("told");
    // Builds n lines without a line end after the last, since that would count as one more line.
    // Each line takes 4 characters and 2 are chopped off: 10,000 lines make 39,998 characters.
    const auto lines = [](qsizetype n) { return QStringLiteral("la\r\n").repeated(n).chopped(2); };
    const qsizetype length = SongRecord::ShownFieldLength;
    QTest::newRow("at the line bound")
        << lines(ShownLineCount) << lines(ShownLineCount).size() << QString();
    QTest::newRow("one line past") << lines(ShownLineCount + 1) << lines(ShownLineCount).size()
                                   << "The verse has more than 10,000 lines; its box shows the "
                                      "first 10,000.";
    // Over both bounds. The message names the characters, 3,999,998, but the line bound is reached
    // first, so the box shows 10,000 lines, 39,998 characters.
    QTest::newRow("a million lines")
        << lines(1000000) << lines(ShownLineCount).size() << "The verse has 3,999,998 characters";
    QTest::newRow("at the character bound")
        << QString(length, QLatin1Char('x')) << length << QString();
    // A single line, so the line bound plays no part and the character bound alone cuts it.
    QTest::newRow("one character past") << QString(length + 1, QLatin1Char('x')) << length
                                        << "The verse has 1,048,577 characters; its box shows at "
                                           "most the first 1,048,576.";
}

void SongEditorTest::partsLongerThanTheirBoxes() {
    QFETCH(QString, part);
    QFETCH(qsizetype, shownSize);
    QFETCH(QString, told);
    QCOMPARE(SongBoxes::ShownPart(part).size(), shownSize);
    // What is shown has to be a plain beginning of the part. A mark for the cut would end up in
    // the song, because the box is typed in and stored.
    QVERIFY(part.startsWith(SongBoxes::ShownPart(part)));
    SongBoxes boxes;
    boxes.Stanza = part;
    // This check matters for the rows without a message: any text starts with an empty string, so
    // the next check alone would pass even if a message came.
    QCOMPARE(boxes.CutMessage().isEmpty(), told.isEmpty());
    QVERIFY2(boxes.CutMessage().startsWith(told), qPrintable(boxes.CutMessage().left(200)));
}

// "View full screen" on a song with a part of millions of lines: the view
// shows the song cut and says what it cut; the song keeps its whole text.
void SongEditorTest::fullViewShownCut() {
    EditorRig rig;
    rig.editor.Enter();
    // Four million lines of 4 characters, less the last line end, make 15,999,998 characters,
    // beyond the line bound as well as the character bound.
    const QString part = QStringLiteral("la\r\n").repeated(4000000).chopped(2);
    SongRecord song;
    song.SetField(L::Title, QStringLiteral("Long"));
    song.SetField(L::Verse(1), part);
    rig.prompter.AnswerMsgBox(vbOK);
    QVERIFY(rig.editor.ImportSong(song));
    // The import has told about the verse box already. The full view cuts the whole song's text by
    // itself and tells again, so it needs an answer of its own.
    rig.prompter.AnswerMsgBox(vbOK);
    const ShownText shown = rig.editor.FullScreenText();
    QVERIFY(rig.prompter.ScriptDone());
    QCOMPARE(rig.prompter.Titles(), QStringList({"Text cut!", "Text cut!"}));
    QVERIFY2(rig.prompter.Questions().back().text.contains(
                 QStringLiteral("The song has more than 10,000 lines")),
             qPrintable(rig.prompter.Questions().back().text));
    QVERIFY(shown.Text().startsWith(QStringLiteral("Long")));
    QVERIFY(!MoreLinesThan(shown.Text(), ShownLineCount + 1));
    // The length of the stored verse shows that cutting for display did not shorten the record.
    QCOMPARE(rig.editor.Songs()->Text(L::Verse(1)).size(), part.size());
}

void SongEditorTest::emptyCategoryStaysEmptyOnRefill() {
    EditorRig rig;
    rig.editor.Enter();
    SongBoxes boxes = rig.editor.Boxes();
    boxes.Category.clear();
    rig.editor.SetBoxes(boxes);
    // Saving first leaves nothing unsaved, so Open() below asks only for a file and not whether to
    // save.
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Saved);
    // Opening refills the category box; the empty text is not filed under
    // the first category.
    rig.prompter.AnswerText(rig.SongFile());
    rig.editor.Open();
    QCOMPARE(rig.editor.Boxes().Category, QString());
    // A move stores the boxes of the song it leaves. If the refill had slipped a category into the
    // box, it would reach the record here.
    rig.editor.MoveSong(SongEditor::Move::First);
    QCOMPARE(rig.editor.Songs()->Text(L::Category), QString());
    QVERIFY(rig.editor.CategoryEntries().contains(QStringLiteral("Praise")));
}

void SongEditorTest::saveReturnsToTheSongAtVerseOne() {
    EditorRig rig;
    rig.editor.Enter();
    rig.editor.MoveSong(SongEditor::Move::Next);
    // Leaves verse one on purpose: the edit goes into verse two, and the save has to return to
    // this song but to its first verse.
    rig.editor.MovePart(SongEditor::Part::Verse, 1);
    SongBoxes boxes = rig.editor.Boxes();
    boxes.Stanza = QStringLiteral("A second verse, changed");
    rig.editor.SetBoxes(boxes);
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Saved);
    QCOMPARE(rig.editor.Boxes().SongName, QStringLiteral("Abide with Me"));
    QCOMPARE(rig.editor.CurrentVerse, 1);
    QVERIFY(!rig.editor.DataEntered);
    // Reads the song file itself, so it proves that the verse went beyond the working copy and
    // into the field of verse two.
    QCOMPARE(songTitled(rig.SongFile(), QStringLiteral("Abide with Me")).Text(L::Verse(2)),
             QStringLiteral("A second verse, changed"));
    // No journal may be left beside the song file after a save, so that the file is complete on
    // its own.
    QVERIFY(!QFile::exists(rig.SongFile() + QStringLiteral("-journal")));
}

void SongEditorTest::failedSaveLeavesTheSongFile() {
    EditorRig rig;
    rig.editor.Enter();
    // The bytes of both files are kept, as the checks below ask for an untouched song file and, at
    // the end, for a category file written exactly as it was.
    const QByteArray before = EditorRig::Bytes(rig.SongFile());
    const QByteArray catBefore = EditorRig::Bytes(rig.home.File(QStringLiteral("data/Songs.cat")));
    // The category file cannot be written: a folder stands in its way.
    QVERIFY(QFile::remove(rig.home.File(QStringLiteral("data/Songs.cat"))));
    QVERIFY(QDir().mkpath(rig.home.File(QStringLiteral("data/Songs.cat"))));
    SongBoxes boxes = rig.editor.Boxes();
    boxes.Author = QStringLiteral("Henry Lyte");
    rig.editor.SetBoxes(boxes);
    rig.prompter.AnswerMsgBox(vbOK);
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Failed);
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Save error!")});
    // The failure leaves the session as it was: changed flag, boxes and working copy all remain.
    // Without them the later save could not bring the same edits to the file.
    QVERIFY(rig.editor.SaveFailed);
    QCOMPARE(EditorRig::Bytes(rig.SongFile()), before);
    QVERIFY(rig.editor.DataEntered);
    QCOMPARE(rig.editor.Boxes().Author, QStringLiteral("Henry Lyte"));
    QVERIFY(rig.editor.HasWorkingCopy());
    // Done asks again and, when that save fails too, stays open.
    rig.prompter.AnswerMsgBox(vbYes);
    rig.prompter.AnswerMsgBox(vbOK);
    QVERIFY(!rig.editor.Done());
    QCOMPARE(rig.prompter.Titles().last(), QStringLiteral("Save error!"));
    // With the way clear again the same edits reach the file.
    QVERIFY(QDir().rmdir(rig.home.File(QStringLiteral("data/Songs.cat"))));
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Saved);
    QCOMPARE(
        songTitled(rig.SongFile(), QStringLiteral("A Mighty Fortress Is Our God")).Text(L::Author),
        QStringLiteral("Henry Lyte"));
    // The category file was deleted from disk above, so equal bytes can only come from what the
    // editor took over when it entered.
    QCOMPARE(EditorRig::Bytes(rig.home.File(QStringLiteral("data/Songs.cat"))), catBefore);
}

// A category file beside the song file larger than any category file could
// not be put back should the song file's replacement fail: the save stops
// before either file is touched (a copy of it is kept aside first, as of any
// file changed outside the editor, and the overwrite agreed).
void SongEditorTest::saveStopsAtACategoryFileItCannotKeep() {
    EditorRig rig;
    rig.editor.Enter();
    const QByteArray before = EditorRig::Bytes(rig.SongFile());
    const QString categories = rig.home.File(QStringLiteral("data/Songs.cat"));
    {
        // The inner block closes the file before the save looks at it. Opening for writing empties
        // it, and resize() then gives it a length one byte over the limit without any content
        // being written.
        QFile file(categories);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(clsCategories::MaxFileBytes + 1));
    }
    SongBoxes boxes = rig.editor.Boxes();
    boxes.Author = QStringLiteral("Henry Lyte");
    rig.editor.SetBoxes(boxes);
    // The order of the answers follows the order of the checks: first the question about the file
    // changed from outside, then the message that the save failed.
    rig.prompter.AnswerMsgBox(vbYes); // overwrite it
    rig.prompter.AnswerMsgBox(vbOK);
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Failed);
    QCOMPARE(rig.prompter.Titles(),
             (QStringList{QStringLiteral("Song file changed!"), QStringLiteral("Save error!")}));
    // The oversized file keeps its length and the song file its bytes, so the save stopped before
    // it replaced either.
    QCOMPARE(QFileInfo(categories).size(), clsCategories::MaxFileBytes + 1);
    QCOMPARE(EditorRig::Bytes(rig.SongFile()), before);
}

void SongEditorTest::openOldVersionOffersConvert() {
    EditorRig rig;
    rig.editor.Enter();
    // The folder is set for the whole program, not for this rig. It is reset right after Open()
    // and before the first check, because a failing check leaves the function at once and would
    // let the folder carry over into later tests.
    SetProgramsFolder(QStringLiteral("/opt/bin"));
    // A Jet file, the old format, whose path holds a blank.
    const QString old = rig.home.File(QStringLiteral("data/Old songs.mdb"));
    QVERIFY(writeJetFile(old));
    rig.prompter.AnswerText(old);
    rig.prompter.AnswerMsgBox(vbYes);
    rig.editor.Open();
    SetProgramsFolder(QString());
    // Titles() lists the message boxes but not the file dialog answered before them. Questions()
    // holds both.
    QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Old version song file!")});
    QCOMPARE(rig.launcher.started, QStringList{QStringLiteral("/opt/bin/canticorama-convert")});
    // The path with the blank has to arrive as one argument, not split in two.
    QCOMPARE(rig.launcher.startedArguments.front(), QStringList{old});
    // Starting the converter does not open the file: the earlier song file stays current and its
    // first song stays shown.
    QCOMPARE(CurrentSongFileName(), rig.SongFile());
    QCOMPARE(rig.editor.Boxes().SongName, QStringLiteral("A Mighty Fortress Is Our God"));
}

void SongEditorTest::openUnusableRollsBack() {
    EditorRig rig;
    rig.editor.Enter();
    SongBoxes boxes = rig.editor.Boxes();
    boxes.Key = QStringLiteral("D");
    rig.editor.SetBoxes(boxes);
    // Passes the version check, but its category file cannot be copied.
    const QString other = rig.home.File(QStringLiteral("data/Other.mdb"));
    QVERIFY(QFile::copy(rig.SongFile(), other));
    QVERIFY(QDir().mkpath(rig.home.File(QStringLiteral("data/Other.cat"))));
    // The answers follow the order of asking: the save question, the file dialog, and the message
    // about the file that cannot be used.
    rig.prompter.AnswerMsgBox(vbNo); // save first? no
    rig.prompter.AnswerText(other);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.Open();
    QCOMPARE(rig.prompter.Titles(), (QStringList{QStringLiteral("Save changes first?"),
                                                 QStringLiteral("Invalid song file!")}));
    // All of the earlier state has to be back: name, caption, the key typed and the changed flag.
    // No to saving gives the edits up only if the other file really opens.
    QCOMPARE(CurrentSongFileName(), rig.SongFile());
    QCOMPARE(rig.editor.Caption(), QStringLiteral("Canticorama  Add/Edit songs in: Songs"));
    QCOMPARE(rig.editor.Boxes().Key, QStringLiteral("D"));
    QVERIFY(rig.editor.DataEntered);
    QCOMPARE(rig.editor.SongCount(), 16);
}

void SongEditorTest::openStopsWhenItsSaveFails() {
    EditorRig rig;
    rig.editor.Enter();
    QVERIFY(QFile::remove(rig.home.File(QStringLiteral("data/Songs.cat"))));
    QVERIFY(QDir().mkpath(rig.home.File(QStringLiteral("data/Songs.cat"))));
    SongBoxes boxes = rig.editor.Boxes();
    boxes.Key = QStringLiteral("E");
    rig.editor.SetBoxes(boxes);
    rig.prompter.AnswerMsgBox(vbYes); // save first
    rig.prompter.AnswerMsgBox(vbOK);  // save error
    rig.editor.Open();                // no open dialog follows
    QCOMPARE(rig.prompter.Titles(),
             (QStringList{QStringLiteral("Save changes first?"), QStringLiteral("Save error!")}));
    // No answer may be left over, so both the question and the error really came. The edit is
    // still in its box afterwards.
    QVERIFY(rig.prompter.ScriptDone());
    QCOMPARE(rig.editor.Boxes().Key, QStringLiteral("E"));
    // New song file stops as well, and a cancelled Save As stops it too.
    rig.prompter.AnswerMsgBox(vbYes);
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.NewSongFile();
    // The current name is unchanged, so the failed save also kept NewSongFile() from replacing the
    // songs with a new file.
    QCOMPARE(CurrentSongFileName(), rig.SongFile());
}

void SongEditorTest::saveAsForcesMdbAndAsksOverwrite() {
    EditorRig rig{QString()};
    rig.editor.Enter();
    SongBoxes boxes = rig.editor.Boxes();
    boxes.SongName = QStringLiteral("Typed here");
    rig.editor.SetBoxes(boxes);
    const QString existing = rig.SongFile();
    // The extension is forced to .mdb, so Songs.txt becomes Songs.mdb, which exists and has to be
    // asked about. After No the dialog returns, and "Mine", given without an extension, becomes
    // Mine.mdb.
    rig.prompter.AnswerText(rig.home.File(QStringLiteral("data/Songs.txt")));
    rig.prompter.AnswerMsgBox(vbNo); // File exists! No: the dialog again
    rig.prompter.AnswerText(rig.home.File(QStringLiteral("data/Mine")));
    // The songs have no file yet, so a plain save has to ask for a name as Save As does.
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Saved);
    // Question 0 is the save dialog itself, so the overwrite question is number 1.
    QCOMPARE(rig.prompter.Questions().at(1).title, QStringLiteral("File exists!"));
    const QString mine = rig.home.File(QStringLiteral("data/Mine.mdb"));
    QCOMPARE(CurrentSongFileName(), mine);
    QCOMPARE(EditorRig::Titles(mine), QStringList{QStringLiteral("Typed here")});
    QVERIFY(QFile::exists(rig.home.File(QStringLiteral("data/Mine.cat"))));
    // The file that was not to be overwritten still has its 16 songs.
    QCOMPARE(EditorRig::Titles(existing).size(), 16);
    QCOMPARE(rig.editor.Caption(), QStringLiteral("Canticorama  Add/Edit songs in: Mine"));
    // The default song file offer, with the notice on and no default.
    clsOptions::Instance().Misc.ShowDefaultSongFileNotice = true;
    QString offered;
    // Stands in for the window that offers the saved file as the default. The answer {true, false}
    // has to make the file the default and turn the notice off, as the last checks show. The offer
    // gets only the file name, while the option stores the whole path.
    rig.editor.DefaultSongFileOffer = [&offered](const QString& name) {
        offered = name;
        return SongEditor::NoticeAnswer{true, false};
    };
    rig.prompter.AnswerText(rig.home.File(QStringLiteral("data/Yours.mdb")));
    QCOMPARE(rig.editor.SaveAs(), SongEditor::SaveResult::Saved);
    QCOMPARE(offered, QStringLiteral("Yours.mdb"));
    QCOMPARE(clsOptions::Instance().Misc.DefaultSongFile,
             rig.home.File(QStringLiteral("data/Yours.mdb")));
    QVERIFY(!clsOptions::Instance().Misc.ShowDefaultSongFileNotice);
}

// The list of answers also stands for the questions expected: an empty list means that nothing may
// be asked.
void SongEditorTest::doneAsks_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("no changes asks nothing") << false << QList<int>{} << true;
    QTest::newRow("cancel stays") << true << QList<int>{vbCancel} << false;
    QTest::newRow("no closes") << true << QList<int>{vbNo} << true;
    QTest::newRow("yes saves and closes") << true << QList<int>{vbYes} << true;
}

void SongEditorTest::doneAsks() {
    QFETCH(bool, edited);
    QFETCH(QList<int>, answers);
    EditorRig rig;
    rig.editor.Enter();
    // The notes window is opened so that the test can see Done() hide it when the editor closes
    // and leave it open when it stays.
    NoNotesWindow().Show();
    if (edited) {
        SongBoxes boxes = rig.editor.Boxes();
        boxes.Key = QStringLiteral("G");
        rig.editor.SetBoxes(boxes);
    }
    for (int answer : answers)
        rig.prompter.AnswerMsgBox(answer);
    QTEST(rig.editor.Done(), "closes");
    QVERIFY(rig.prompter.ScriptDone());
    // ScriptDone() catches a question that did not come; the count catches one too many.
    QCOMPARE(int(rig.prompter.Questions().size()), int(answers.size()));
    // Closed, whatever the answer, the songs are no longer unsaved work: No
    // let them go for good, and the program's end asks nothing about them.
    QCOMPARE(UnsavedWork::Any(), answers == QList<int>{vbCancel});
    QTEST(!NoNotesWindow().IsShown(), "closes");
    // The cancel row leaves the notes window open, and the window is reached through a function
    // and not through the rig, so it is hidden again for what runs next.
    NoNotesWindow().Hide();
}

void SongEditorTest::recoveryCopyOfferedBack_data() {
    QTest::addColumn<bool>("recover");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

// An end that cannot ask (SIGTERM, a lost display) leaves songs typed and
// not saved in a recovery copy; the editor's next entry offers them back by
// the song's title: Yes brings back the song whole, every part, as unsaved
// work on its song file; No removes the copy.
void SongEditorTest::recoveryCopyOfferedBack() {
    QFETCH(bool, recover);
    EditorRig rig;
    const QStringList before = EditorRig::Titles(rig.SongFile());
    {
        // A second editor plays the session that ends. It is gone at the end of this block, so
        // whatever rig.editor offers below can come only from the copy on disk.
        SongEditor typed(rig.console, rig.console, NoNotesWindow());
        typed.Enter();
        typed.NewSong();
        SongBoxes boxes = typed.Boxes();
        boxes.SongName = QStringLiteral("Unsaved Psalm");
        boxes.Stanza = QStringLiteral("Verse one");
        boxes.Refrain = QStringLiteral("Chorus one");
        boxes.Bridge = QStringLiteral("Bridge one");
        typed.SetBoxes(boxes);
        // The move stores verse one and shows verse two. The boxes are then fetched anew, since
        // the old copy still holds the text of verse one.
        typed.MovePart(SongEditor::Part::Verse, 1);
        boxes = typed.Boxes();
        boxes.Stanza = QStringLiteral("Verse two");
        typed.SetBoxes(boxes);
        QVERIFY(typed.DataEntered);
        // Called directly in place of an end that cannot ask, and inside the block, while the
        // editor with the unsaved song still exists.
        UnsavedWork::WriteRecoveryCopies();
    }
    QVERIFY(SongUnsaved::Copy().Exists());
    // Writing the recovery copy must not touch the song file: its titles are the same as before.
    QCOMPARE(EditorRig::Titles(rig.SongFile()), before);

    rig.prompter.AnswerMsgBox(recover ? vbYes : vbNo);
    rig.editor.Enter();
    QVERIFY(rig.prompter.ScriptDone());
    QCOMPARE(rig.prompter.Questions().back().text,
             QStringLiteral("Recover the song 'Unsaved Psalm' typed before the program last "
                            "ended?"));
    QVERIFY(!SongUnsaved::Copy().Exists());
    // The copy's files 0 and 1 both have to be gone whatever the answer, or a later entry could
    // find remains of a song already dealt with.
    for (int i = 0; i < 2; ++i)
        QVERIFY(!QFile::exists(SongUnsaved::Copy().File(i)));
    QCOMPARE(rig.editor.Caption(), QStringLiteral("Canticorama  Add/Edit songs in: Songs"));
    // A recovered song is unsaved work again, so the flag follows the answer: after Yes the song
    // still needs a save, after No nothing is open.
    QCOMPARE(rig.editor.DataEntered, recover);
    QCOMPARE(rig.editor.SongCount(), before.size() + (recover ? 1 : 0));
    if (!recover)
        return;
    const SongBoxes shown = rig.editor.Boxes();
    QCOMPARE(shown.SongName, QStringLiteral("Unsaved Psalm"));
    QCOMPARE(shown.Stanza, QStringLiteral("Verse one"));
    QCOMPARE(shown.Refrain, QStringLiteral("Chorus one"));
    QCOMPARE(shown.Bridge, QStringLiteral("Bridge one"));
    rig.editor.MovePart(SongEditor::Part::Verse, 1);
    QCOMPARE(rig.editor.Boxes().Stanza, QStringLiteral("Verse two"));
    // Saved, it is in its song file.
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Saved);
    QVERIFY(EditorRig::Titles(rig.SongFile()).contains(QStringLiteral("Unsaved Psalm")));
}

void SongEditorTest::macroSave_data() {
    QTest::addColumn<QString>("course");
    QTest::newRow("pause, copy, resume") << "pause";
    QTest::newRow("macro ends first") << "ends";
    QTest::newRow("copy fails while paused") << "fails";
}

// While a macro plays, Save() writes nothing: it asks the console to pause, disables the editor
// and arms a retry. The test calls SaveRetry() itself, one step at a time. In the plain course the
// first call finds the macro still running and arms again, the second copies once the console has
// paused, the third resumes the macro and the fourth does nothing.
void SongEditorTest::macroSave() {
    QFETCH(QString, course);
    EditorRig rig;
    FakeConsole& console = rig.console;
    rig.editor.Enter();
    SongBoxes boxes = rig.editor.Boxes();
    boxes.Key = QStringLiteral("F");
    rig.editor.SetBoxes(boxes);
    const QByteArray before = EditorRig::Bytes(rig.SongFile());
    // The spy keeps the argument of each signal, so last().first() is the latest state: false
    // while the save waits, true once it is over.
    QSignalSpy enabled(&rig.editor, &SongEditor::EditorEnabledChanged);
    console.playing = true;
    QCOMPARE(rig.editor.Save(), SongEditor::SaveResult::Waiting);
    QVERIFY(console.pause);
    QCOMPARE(enabled.size(), 1);
    QCOMPARE(enabled.last().first().toBool(), false);
    QVERIFY(rig.editor.SaveRetryArmed());
    // Not yet standing still: nothing is written, the retry is armed again.
    rig.editor.SaveRetry();
    QCOMPARE(EditorRig::Bytes(rig.SongFile()), before);
    QVERIFY(rig.editor.SaveRetryArmed());
    if (course == QLatin1String("ends")) {
        // The macro ends before it reaches the pause. The retry saves at once, takes back the
        // pause request and has nothing to resume.
        console.playing = false;
        rig.editor.SaveRetry();
        QVERIFY(!console.pause); // the next macro would stop at once
        QVERIFY(!rig.editor.SaveRetryArmed());
        QCOMPARE(console.resumed, 0);
    } else {
        if (course == QLatin1String("fails")) {
            // The category file is blocked only now, after Save() has been put off, so that the
            // failure falls into the copying while the macro stands still.
            QVERIFY(QFile::remove(rig.home.File(QStringLiteral("data/Songs.cat"))));
            QVERIFY(QDir().mkpath(rig.home.File(QStringLiteral("data/Songs.cat"))));
            rig.prompter.AnswerMsgBox(vbOK);
        }
        console.ReachPause();
        rig.editor.SaveRetry();
        if (course == QLatin1String("fails")) {
            QCOMPARE(rig.prompter.Titles(), QStringList{QStringLiteral("Save error!")});
            // A failed copy has to resume the macro in the same step. A successful one leaves that
            // to the next retry, as checked further down.
            QCOMPARE(console.resumed, 1);
            QCOMPARE(EditorRig::Bytes(rig.SongFile()), before);
            QVERIFY(rig.editor.DataEntered);
            QCOMPARE(rig.editor.Boxes().Key, QStringLiteral("F"));
            QCOMPARE(enabled.last().first().toBool(), true);
            // The checks at the end expect a saved key and no questions, which does not hold for a
            // failed copy.
            return;
        }
        QCOMPARE(console.resumed, 0); // copied while it stands still
        QVERIFY(EditorRig::Bytes(rig.SongFile()) != before);
        QCOMPARE(enabled.last().first().toBool(), true);
        // Still armed although the copy is done, because the macro stands still until one more
        // retry resumes it.
        QVERIFY(rig.editor.SaveRetryArmed());
        rig.editor.SaveRetry();
        QCOMPARE(console.resumed, 1);
        QVERIFY(!rig.editor.SaveRetryArmed());
        // A later retry never copies twice nor stops a running macro.
        const QByteArray saved = EditorRig::Bytes(rig.SongFile());
        rig.editor.SaveRetry();
        QCOMPARE(console.resumed, 1);
        QVERIFY(!console.pause);
        QCOMPARE(EditorRig::Bytes(rig.SongFile()), saved);
    }
    // Both courses that succeed meet here: with or without a pause the key is in the song file,
    // and nothing was asked.
    QCOMPARE(
        songTitled(rig.SongFile(), QStringLiteral("A Mighty Fortress Is Our God")).Text(L::Key),
        QStringLiteral("F"));
    QVERIFY(!rig.editor.DataEntered);
    QVERIFY(rig.prompter.Questions().empty());
}

void SongEditorTest::singleModeHandsBack() {
    EditorRig rig;
    FakeConsole& console = rig.console;
    // The record ID is looked up by title, so the test does not depend on the numbers in the file.
    const qint64 id = songTitled(rig.SongFile(), QStringLiteral("Be Thou My Vision"))
                          .Field(L::RecordId)
                          .toLongLong();
    rig.editor.SingleSongRecord = id;
    rig.editor.SingleMode = true;
    rig.editor.Enter();
    QCOMPARE(rig.editor.Boxes().SongName, QStringLiteral("Be Thou My Vision"));
    SongBoxes boxes = rig.editor.Boxes();
    boxes.Key = QStringLiteral("A");
    rig.editor.SetBoxes(boxes);
    // No to saving drops the typed key, and still the console has to be handed this song's ID and
    // the single mode has to end.
    rig.prompter.AnswerMsgBox(vbNo);
    QVERIFY(rig.editor.Done());
    QCOMPARE(console.reset, QList<qint64>{id});
    QVERIFY(!rig.editor.SingleMode);
    // A record ID no song carries: said, and handed back.
    rig.editor.SingleSongRecord = 9999;
    rig.editor.SingleMode = true;
    rig.prompter.AnswerMsgBox(vbOK);
    rig.editor.Enter();
    QCOMPARE(rig.prompter.Titles().last(), QStringLiteral("Song not found"));
}

void SongEditorTest::fullSongText() {
    SongRecord song;
    song.SetField(L::Title, QStringLiteral("Abide"));
    song.SetField(L::Verse(1), QStringLiteral("Fast falls\r\nthe eventide"));
    song.SetField(L::Copyright, QStringLiteral("1847"));
    QCOMPARE(FullSongText(song), QStringLiteral("Abide\r\n\r\nVerse 1\r\nFast falls\r\nthe "
                                                "eventide\r\n\r\n\r\nCopyright 1847"));
    SongRecord bare;
    bare.SetField(L::Publisher, QStringLiteral("Hope"));
    bare.SetField(L::SongNumber, QStringLiteral("12:345"));
    bare.SetField(L::Key, QStringLiteral("C"));
    bare.SetField(L::Author, QStringLiteral("Lyte"));
    bare.SetField(L::Chorus(2), QStringLiteral("c"));
    QCOMPARE(FullSongText(bare),
             QStringLiteral("12    (C)  By: Lyte\r\n\r\nChorus 2\r\nc\r\n\r\n\r\n Hope"));
}

void SongEditorTest::statistics() {
    EditorRig rig{QString()};
    rig.editor.Enter();
    QCOMPARE(rig.editor.StatsTitle(), QStringLiteral("Current stats for UnNamed"));
    const QString text = rig.editor.StatsText();
    // The lines are parted by a bare carriage return. The file size in the middle is not fixed, so
    // only the beginning and the end of the text are compared.
    QVERIFY(text.startsWith(QStringLiteral("Total songs: 1\rFileSize: ")));
    QVERIFY(text.endsWith(QStringLiteral(" bytes\rLast saved: not yet")));
    SetCurrentSongFileName(rig.SongFile());
    // Entering again with another current name has to take up that file: the title and the count
    // change from the template's to those of Songs.mdb.
    rig.editor.Enter();
    QCOMPARE(rig.editor.StatsTitle(), QStringLiteral("Current stats for Songs"));
    QVERIFY(rig.editor.StatsText().startsWith(QStringLiteral("Total songs: 16\r")));
}

// An old format file is accepted as the default even when its conversion is declined. A file that
// is no song file is refused, and the earlier default stays.
void SongEditorTest::defaultSongFile_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("becomesDefault");
    QTest::newRow("song file") << "data/Songs.mdb" << QStringList{"Default song file"} << true;
    QTest::newRow("old version, convert declined")
        << "data/Old.mdb" << QStringList{"Default song file", "Old version song file!"} << true;
    QTest::newRow("not a song file")
        << "data/Songs.cat" << QStringList{"Default song file", "Bad song file!"} << false;
}

void SongEditorTest::defaultSongFile() {
    QFETCH(QString, chosen);
    EditorRig rig;
    rig.editor.Enter();
    QVERIFY(writeJetFile(rig.home.File(QStringLiteral("data/Old.mdb"))));
    // Only a mark to recognise: if the chosen file is refused, this value must still be there.
    clsOptions::Instance().Misc.DefaultSongFile = QStringLiteral("/before.mdb");
    // The notice comes first and the file dialog after it, so the answers are queued in that
    // order.
    rig.prompter.AnswerMsgBox(vbOK);
    rig.prompter.AnswerText(rig.home.File(chosen));
    QFETCH(QStringList, titles);
    // A second title means one more message after the dialog, and No serves for both kinds: it
    // declines the conversion and dismisses the refusal.
    if (titles.size() > 1)
        rig.prompter.AnswerMsgBox(vbNo);
    rig.editor.SelectDefaultSongFile();
    QCOMPARE(rig.prompter.Titles(), titles);
    QFETCH(bool, becomesDefault);
    QCOMPARE(clsOptions::Instance().Misc.DefaultSongFile,
             becomesDefault ? rig.home.File(chosen) : QStringLiteral("/before.mdb"));
    // The converter was not started in any row, as no row agrees to a conversion.
    QVERIFY(rig.launcher.started.isEmpty());
    rig.editor.ClearDefaultSongFile();
    QCOMPARE(clsOptions::Instance().Misc.DefaultSongFile, QString());
}

void SongEditorTest::doneStaysWhenSaveAsIsCancelled() {
    EditorRig rig{QString()};
    rig.editor.Enter();
    SongBoxes boxes = rig.editor.Boxes();
    boxes.Key = QStringLiteral("D");
    rig.editor.SetBoxes(boxes);
    rig.prompter.AnswerMsgBox(vbYes); // save first
    rig.prompter.AnswerCancel();      // the save dialog
    QVERIFY(!rig.editor.Done());
    QVERIFY(rig.editor.DataEntered);
    // Cancelling is not a failed save, so the editor stays open with its changes but without the
    // failure flag.
    QVERIFY(!rig.editor.SaveFailed);
    // The last question is the save dialog itself, so no error message followed the cancel.
    QCOMPARE(rig.prompter.Questions().back().kind, QStringLiteral("Save"));
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc output is included at the
// end because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SongEditorTest)
#include "tst_songeditor.moc"
