/*
 * Runs the boxes in which a version and a From and To place are chosen, and turns them into a
 * request. A choice flows downwards: a book fills the chapter lists, a chapter fills its verse
 * list, and the first entry of the next box is then picked. The From handlers pull To forward when
 * it lags behind; the To handlers raise a choice that lies before From. Typed text and search
 * results pass through the same click handlers and so follow the same rules. FillVersionList must
 * run before SetDefaults can choose a version.
 */
#include "verses/PassageBoxes.h"

#include "verses/BibleBooks.h"
#include "verses/BibleChapters.h"
#include "verses/BibleSearch.h"
#include "verses/BibleVersions.h"

PassageBoxes::PassageBoxes(const QString& versionsFolder) : m_folder(versionsFolder) {
    From.entries = BibleBooks::Names();
    To.entries = BibleBooks::Names();
}

void PassageBoxes::FillVersionList() {
    Version.Clear();
    Version.entries = BibleVersions::Names(m_folder);
}

QString PassageBoxes::VersionPath() const {
    // With no version chosen the joined path would name the folder itself.
    return Version.text.isEmpty() ? QString() : BibleVersions::PathOf(Version.text, m_folder);
}

bool PassageBoxes::FillChapters(const QString& book, Box* first, Box* second) {
    // The To side has no book before the first From book fills it.
    if (book.isEmpty())
        return false;
    // Read before a box is cleared, so a failure leaves the lists as they were.
    const auto chapters = BibleChapters::Read(BibleChapters::PathOf(m_folder, book));
    if (!chapters) {
        if (Failed)
            Failed(QStringLiteral("The chapter file of %1 cannot be read.").arg(book));
        return false;
    }
    for (Box* box : {first, second}) {
        if (!box)
            continue;
        box->Clear();
        for (const BibleChapters::Chapter& c : *chapters)
            box->entries.append(QString::number(c.number));
    }
    return true;
}

bool PassageBoxes::FillVerses(const QString& book, const QString& chapter, Box* verses) {
    if (book.isEmpty())
        return false;
    const auto chapters = BibleChapters::Read(BibleChapters::PathOf(m_folder, book));
    if (!chapters) {
        if (Failed)
            Failed(QStringLiteral("The chapter file of %1 cannot be read.").arg(book));
        return false;
    }
    verses->Clear();
    // A chapter the file lacks counts 0 verses: the list is left empty, and that is still a
    // success.
    const int count = BibleChapters::VersesOf(*chapters, BibleBooks::LeadingNumber(chapter));
    for (int v = 1; v <= count; ++v)
        verses->entries.append(QLatin1Char(' ') + QString::number(v));
    return true;
}

void PassageBoxes::cboVersion_Click(int index) {
    Version.Set(index);
    if (VersionChosen)
        VersionChosen(Version.text);
}

// Ends with both sides at the first chapter and verse of the book, To being moved there last by
// cboTo_Click. A position outside the list gives an empty name, and nothing changes.
void PassageBoxes::cboFrom_Click(int index) {
    // A book whose chapter file cannot be read is not taken: the boxes keep
    // the passage they showed.
    if (!FillChapters(From.entries.value(index), &FromChapter, &ToChapter))
        return;
    From.Set(index);
    FromVerse.Clear();
    cboFromChapter_Click(0);
    cboToChapter_Click(0);
    cboTo_Click(From.index);
}

void PassageBoxes::cboFromChapter_Click(int index) {
    FromChapter.Set(index);
    if (!FillVerses(From.text, FromChapter.text, &FromVerse))
        return;
    // Within one book, From going to chapter 5 takes To from 3 to 5, while a To at 7 stays. When
    // To is in a later book, a lower chapter there still lies after From, hence the test of the
    // books.
    if (ToChapter.index < FromChapter.index && To.index <= From.index)
        cboToChapter_Click(FromChapter.index);
    cboFromVerse_Click(0);
}

void PassageBoxes::cboFromVerse_Click(int index) {
    FromVerse.Set(index);
    // Choosing verse 16 in From moves a To at verse 1 of the same chapter to 16.
    if (ToVerse.index < FromVerse.index && To.index <= From.index &&
        ToChapter.index <= FromChapter.index)
        cboToVerse_Click(FromVerse.index);
}

// With From at Joshua, position 5, a click on Genesis, position 0, gives Joshua.
void PassageBoxes::cboTo_Click(int index) {
    // As for From: a book whose chapter file cannot be read is not taken.
    const int taken = index < From.index ? From.index : index;
    if (!FillChapters(To.entries.value(taken), &ToChapter, nullptr))
        return;
    To.Set(taken);
    cboToChapter_Click(0);
}

void PassageBoxes::cboToChapter_Click(int index) {
    // cboTo_Click passes 0: with From at chapter 23 of the same book this becomes position 22, and
    // cboToVerse_Click raises the verse in the same way.
    if (From.text == To.text && index < FromChapter.index)
        index = FromChapter.index;
    ToChapter.Set(index);
    if (!FillVerses(To.text, ToChapter.text, &ToVerse))
        return;
    cboToVerse_Click(0);
}

void PassageBoxes::cboToVerse_Click(int index) {
    if (From.text == To.text && FromChapter.text == ToChapter.text && index < FromVerse.index)
        index = FromVerse.index;
    ToVerse.Set(index);
}

// Text that is no entry falls back to the first one. An empty list has nothing to pick, so the box
// just keeps the text.
void PassageBoxes::Type(Box* box, const QString& text, void (PassageBoxes::*click)(int)) {
    const int at = int(box->entries.indexOf(text));
    if (box->entries.isEmpty()) {
        box->text = text;
        return;
    }
    (this->*click)(at < 0 ? 0 : at);
}

void PassageBoxes::TypeBook(Box* box, const QString& text, void (PassageBoxes::*click)(int)) {
    if (box->entries.isEmpty()) {
        box->text = text;
        return;
    }
    const auto startingWith = [box](const QString& typed) {
        // Each name starts with the empty text, so that is kept from matching; clearing the box
        // would otherwise pick the first book.
        for (qsizetype i = 0; !typed.isEmpty() && i < box->entries.size(); ++i)
            if (box->entries[i].startsWith(typed, Qt::CaseInsensitive))
                return int(i);
        return -1;
    };
    int at = int(box->entries.indexOf(text));
    if (at < 0)
        at = startingWith(text);
    // Letters typed after the whole name of the book chosen start the next
    // book's name: the box is not left to type another.
    const QString chosen = box->entries.value(box->index);
    // With Genesis chosen, "GenesisE" leaves "E", which finds Exodus.
    if (at < 0 && !chosen.isEmpty() && text.startsWith(chosen, Qt::CaseInsensitive))
        at = startingWith(text.mid(chosen.size()));
    if (at >= 0) {
        (this->*click)(at);
        return;
    }
    // A key that leads to no book (a slip, or the text cleared to type
    // afresh) loses neither the book nor the chapter and verse chosen.
    if (box->index < 0)
        (this->*click)(0);
    else
        box->text = box->entries.value(box->index);
}

void PassageBoxes::cboVersion_Change(const QString& text) {
    Type(&Version, text, &PassageBoxes::cboVersion_Click);
}

void PassageBoxes::cboFrom_Change(const QString& text) {
    TypeBook(&From, text, &PassageBoxes::cboFrom_Click);
}

void PassageBoxes::cboTo_Change(const QString& text) {
    TypeBook(&To, text, &PassageBoxes::cboTo_Click);
}

void PassageBoxes::cboFromChapter_Change(const QString& text) {
    Type(&FromChapter, text, &PassageBoxes::cboFromChapter_Click);
}

void PassageBoxes::cboFromVerse_Change(const QString& text) {
    Type(&FromVerse, text, &PassageBoxes::cboFromVerse_Click);
}

void PassageBoxes::SetDefaults(const QString& savedVersion) {
    if (Version.index < 0 && !Version.entries.isEmpty())
        cboVersion_Click(0);
    // A saved version that is no longer in the list ends at the first one, through Type.
    if (!savedVersion.isEmpty() && !Version.entries.isEmpty())
        cboVersion_Change(savedVersion);
    if (From.index < 0)
        cboFrom_Click(0);
}

void PassageBoxes::PickResult(const QString& line) {
    // Back to the start first, so that a line whose book is not in the list does not leave the
    // earlier passage standing.
    cboFrom_Click(0);
    cboFromChapter_Click(0);
    cboFromVerse_Click(0);
    cboTo_Click(0);
    cboToChapter_Click(0);
    cboToVerse_Click(0);
    const BibleSearch::Pick pick = BibleSearch::Split(line);
    const int book = int(From.entries.indexOf(pick.book));
    if (book < 0)
        return;
    // For "John 3:16" the positions are 42, 2 and 15, and To follows each step to the same verse.
    cboFrom_Click(book);
    // The position is the number less one, which relies on the file listing its chapters from 1
    // without gaps. A number outside the list stops here, with the book's first chapter chosen.
    if (pick.chapter - 1 < 0 || pick.chapter - 1 >= FromChapter.entries.size())
        return;
    cboFromChapter_Click(pick.chapter - 1);
    if (pick.verse - 1 < 0 || pick.verse - 1 >= FromVerse.entries.size())
        return;
    cboFromVerse_Click(pick.verse - 1);
}

PassageSelect::Request PassageBoxes::Request() const {
    PassageSelect::Request r;
    r.versionPath = VersionPath();
    r.versionsFolder = m_folder;
    r.fromBook = From.text;
    r.fromChapter = FromChapter.text;
    r.fromVerse = FromVerse.text;
    r.toBook = To.text;
    r.toChapter = ToChapter.text;
    r.toVerse = ToVerse.text;
    return r;
}
