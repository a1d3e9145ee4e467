#include "editor/SongEditor.h"

#include "core/BackupFolder.h"
#include "core/CompanionPrograms.h"
#include "core/ConsoleLink.h"
#include "core/Dialogs.h"
#include "core/FormRegistry.h"
#include "core/OperatorNotesLink.h"
#include "core/PathsAndLines.h"
#include "core/SongBackupRing.h"
#include "core/SongSearchWindow.h"
#include "editor/DefaultSongFile.h"
#include "platform/Clock.h"
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/OwnFiles.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/WaitCursor.h"
#include "settings/clsOptions.h"
#include "songs/FullSongText.h"
#include "songs/ListedSongs.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongFileStats.h"
#include "songs/SongRecord.h"
#include "songs/clsCategories.h"

#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <algorithm>

namespace {
using L = SongFileLayout;

const QString CRLF = QStringLiteral("\r\n");
const QString SongFileFilter = QStringLiteral("Canticorama song-data files (*.mdb)");

Prompter& Ask() {
    return Services::prompter();
}

QString NameWithoutExtension(const QString& path) {
    const QString name = FileNameOfPath(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

void ReportBadTemplate() {
    Ask().MsgBox(QStringLiteral("The songfile template is corrupt.") + CRLF +
                     QStringLiteral("It may be necissary to reinstall Canticorama."),
                 vbExclamation, QStringLiteral("Bad songfile template!"));
}
} // namespace

SongEditor::SongEditor(ConsoleLink& console, const MacroPlayState& playing,
                       OperatorNotesLink& notes, QObject* parent)
    : QObject(parent), m_notes(notes), m_console(console), m_playing(playing) {
    RegisterSongFileConnection(this);
    m_registered = true;
    AutoBackup = [this] { AutoBackupSongFile(); };
}

SongEditor::~SongEditor() {
    UnregisterSongFileConnection(this);
    CloseWorkingCopy();
}

QString SongEditor::WorkingSongFile() {
    return ProgramFolder::File(QStringLiteral("Tempmdb.bak"));
}
QString SongEditor::WorkingCategoryFile() {
    return ProgramFolder::File(QStringLiteral("Tempcat.bak"));
}
QString SongEditor::RollbackSongFile() {
    return ProgramFolder::File(QStringLiteral("Tempmdb1.bak"));
}
QString SongEditor::RollbackCategoryFile() {
    return ProgramFolder::File(QStringLiteral("Tempcat1.bak"));
}
QString SongEditor::TemplateSongFile() {
    return ProgramFolder::File(QStringLiteral("template/template.mdb"));
}
QString SongEditor::TemplateCategoryFile() {
    return ProgramFolder::File(QStringLiteral("template/category.cat"));
}

QString SongEditor::DataFolder() const {
    return ProgramFolder::File(QStringLiteral("data"));
}

// ---------------------------------------------------------------- state

void SongEditor::SetBoxes(const SongBoxes& boxes) {
    if (boxes == m_boxes)
        return;
    m_boxes = boxes;
    DataEntered = true;
}

void SongEditor::ShowBoxes(const SongBoxes& boxes) {
    // Filling a box by code counts as a change of its text, as typing does;
    // callers that must not count it put the flag back.
    if (boxes != m_boxes)
        DataEntered = true;
    m_boxes = boxes;
    emit BoxesShown();
}

QString SongEditor::Caption() const {
    const QString file = CurrentSongFileName();
    return QStringLiteral("Canticorama  Add/Edit songs in: ") +
           (file.isEmpty() ? QStringLiteral("UnNamed") : NameWithoutExtension(file));
}

int SongEditor::SongCount() {
    return m_file ? m_file->SongCount() : 0;
}

qint64 SongEditor::CurrentRecordId() const {
    if (!m_songs || !m_songs->HasCurrent())
        return 0;
    return qint64(RecordIdValue(m_songs->Field(L::RecordId)));
}

void SongEditor::ResetParts() {
    CurrentVerse = CurrentChorus = CurrentBridge = 1;
    emit PartLabelsChanged();
}

// ---------------------------------------------------------------- the record

void SongEditor::UpdateRecord() {
    if (!m_songs || !m_songs->HasCurrent())
        return;
    const MiscSettings& misc = clsOptions::Instance().Misc;
    SongBoxes boxes = m_boxes;
    if (misc.AutoDeleteSpaces) {
        for (QString* text : {&boxes.SongName, &boxes.Author, &boxes.Date, &boxes.Publisher,
                              &boxes.Key, &boxes.SongNumber, &boxes.CCLIIDNumber})
            *text = NoSpaces(*text); // single lines: the blanks at both ends
        for (QString* text : {&boxes.Stanza, &boxes.Refrain, &boxes.Bridge})
            *text = NoSpaces(*text);
    }
    if (misc.AutoDeleteBlankLines)
        for (QString* text : {&boxes.Stanza, &boxes.Refrain, &boxes.Bridge})
            *text = NoBlankLines(*text);
    if (boxes != m_boxes) {
        // The boxes themselves change, as the user sees.
        const bool entered = DataEntered;
        ShowBoxes(boxes);
        DataEntered = entered || DataEntered;
    }
    // A field that already holds its text is left alone: the record ends the
    // same, and an unchanged title keeps the song list's order as it is. An
    // empty box still turns a Null field into the empty text.
    const SongRecord stored = SongRecord::Read(*m_songs);
    SongRecord changes;
    bool changed = false;
    const auto set = [&](int field, const QString& text) {
        const QVariant old = stored.Field(field);
        if (old.isValid() && old.toString() == text)
            return;
        changes.SetField(field, text);
        changed = true;
    };
    set(L::Title, boxes.SongName);
    set(L::Author, boxes.Author);
    set(L::Copyright, boxes.Date);
    set(L::Publisher, boxes.Publisher);
    set(L::Verse(CurrentVerse), boxes.Stanza);
    set(L::Chorus(CurrentChorus), boxes.Refrain);
    set(L::Bridge(CurrentBridge), boxes.Bridge);
    set(L::Category, boxes.Category);
    set(L::Key, boxes.Key);
    set(L::SongNumber, SongRecord::JoinSongNumber(boxes.SongNumber, boxes.CCLIIDNumber));
    set(L::OperatorNotes, m_notes.Text());
    if (changed)
        SongFile::UpdateSong(*m_songs, changes);
}

void SongEditor::ShowCurrentSong() {
    if (!m_songs || !m_songs->HasCurrent())
        return;
    const SongRecord song = SongRecord::Read(*m_songs);
    SongBoxes boxes;
    boxes.SongName = song.Text(L::Title);
    boxes.Author = song.Text(L::Author);
    boxes.Date = song.Text(L::Copyright);
    boxes.Publisher = song.Text(L::Publisher);
    boxes.Stanza = song.Text(L::Verse(CurrentVerse));
    boxes.Refrain = song.Text(L::Chorus(CurrentChorus));
    boxes.Bridge = song.Text(L::Bridge(CurrentBridge));
    boxes.Category = song.Text(L::Category);
    boxes.Key = song.Text(L::Key);
    SongRecord::SplitSongNumber(song.Text(L::SongNumber), &boxes.SongNumber, &boxes.CCLIIDNumber);
    ShowBoxes(boxes);
    const QString cut = boxes.CutMessage();
    const QString id = song.Text(L::RecordId);
    if (!cut.isEmpty() && id != m_cutToldFor)
        Ask().MsgBox(cut, vbInformation, QStringLiteral("Text cut!"));
    m_cutToldFor = cut.isEmpty() ? QString() : id;
    m_notes.SetCaption(QStringLiteral("Operator notes for: ") + boxes.SongName);
    m_notes.SetText(song.Text(L::OperatorNotes));
}

void SongEditor::TellTitlePasteCut(qsizetype pasted, qsizetype kept) {
    Ask().MsgBox(SongBoxes::PasteCutMessage("title", pasted, kept), vbInformation,
                 QStringLiteral("Text cut!"));
}

void SongEditor::LoadOperatorNotes() {
    if (m_songs && m_songs->HasCurrent())
        m_notes.SetText(m_songs->Text(L::OperatorNotes));
}

void SongEditor::NewSong() {
    AddNewSong(SongRecord(), clsOptions::Instance().Misc.DefaultCategory);
}

bool SongEditor::ImportSong(const SongRecord& song) {
    return AddNewSong(song, clsOptions::Instance().Misc.DefaultImportCategory);
}

bool SongEditor::PasteSong(const SongRecord& song) {
    return AddNewSong(song, std::nullopt);
}

bool SongEditor::AddNewSong(const SongRecord& song, const std::optional<QString>& defaultCategory) {
    if (!m_songs || SingleMode)
        return false;
    if (!WriteBoxes())
        return false;
    const MiscSettings& misc = clsOptions::Instance().Misc;
    if (misc.AutobackupsEnabled && !clsOptions::Instance().AutobackupsDisabledThisSession() &&
        AutoBackup)
        AutoBackup();
    if (!m_songs)
        return false;
    try {
        // The cursor stands on the new song, shown by its ID: another song
        // with an empty title may sort first.
        m_file->AddSong(*m_songs, song);
    } catch (const DbError& e) {
        ShowErrorBox(QStringLiteral("adding a song"), e.Message());
        return false;
    }
    ResetParts();
    ShowCurrentSong();
    SongBoxes boxes = m_boxes;
    if (defaultCategory && !m_categoryEntries.isEmpty()) {
        const int match = clsCategories::MatchingEntry(m_categoryEntries, *defaultCategory);
        boxes.Category = m_categoryEntries[match < 0 ? 0 : match];
    }
    ShowBoxes(boxes);
    clsCategories::Instance().SetCategoryIndex(0);
    emit SongNameFocusWanted();
    DataEntered = true;
    return true;
}

void SongEditor::DeleteCurrentSong() {
    if (!m_songs || !m_songs->HasCurrent() || SingleMode)
        return;
    if (clsOptions::Instance().Misc.DeleteConfirmation &&
        Ask().MsgBox(QStringLiteral("Are you sure? Permanently delete this song?"), vbYesNo,
                     QStringLiteral("Delete ") + m_boxes.SongName + QStringLiteral("?")) != vbYes)
        return;
    try {
        if (m_file->DeleteSong(*m_songs) == SongFile::DeleteResult::OnlySong) {
            Ask().MsgBox(SongFile::OnlySongMessage(), vbOKOnly, SongFile::OnlySongTitle());
            return;
        }
    } catch (const DbError& e) {
        ShowErrorBox(QStringLiteral("deleting the song"), e.Message());
        return;
    }
    ResetParts();
    ShowCurrentSong();
    DataEntered = true;
}

// ---------------------------------------------------------------- the working copy

bool SongEditor::OpenWorkingCopy() {
    CloseWorkingCopy();
    try {
        auto file = std::make_unique<SongFile>();
        file->Open(WorkingSongFile());
        auto songs = std::make_unique<DbTable>(file->Songs(DbTable::TitleOrder));
        if (!songs->MoveFirst())
            throw DbError(QStringLiteral("The song file holds no song."));
        m_file = std::move(file);
        m_songs = std::move(songs);
    } catch (const DbError&) {
        return false;
    }
    CurrentVerse = CurrentChorus = CurrentBridge = 1;
    LoadOperatorNotes();
    emit WorkingCopyChanged();
    return true;
}

void SongEditor::CloseWorkingCopy() {
    const bool wasOpen = m_file != nullptr;
    m_songs.reset();
    m_file.reset();
    if (wasOpen)
        emit WorkingCopyChanged();
}

void SongEditor::ReleaseSongFileConnection() {
    CloseWorkingCopy();
}

bool SongEditor::LoadCategories(bool reportFallback, bool* usedDefaults) {
    clsCategories& categories = clsCategories::Instance();
    categories.SetFileName(WorkingCategoryFile());
    if (usedDefaults)
        *usedDefaults = false;
    if (categories.LoadCategories())
        return true;
    if (usedDefaults)
        *usedDefaults = true;
    QString error;
    m_copies.CopyCategoryFile(TemplateCategoryFile(), WorkingCategoryFile(), &error);
    if (reportFallback)
        Ask().MsgBox(QStringLiteral("Error loading categories. Loading default categories."),
                     vbExclamation, QStringLiteral("Error loading categories!"));
    if (categories.LoadCategories())
        return false;
    Ask().MsgBox(QStringLiteral("Error loading default categories."), vbExclamation,
                 QStringLiteral("Default categories error!"));
    return false;
}

void SongEditor::FillCategoryBoxes() {
    // The song's own category text stays as it is, listed or not, empty too.
    m_categoryEntries = clsCategories::Instance().Entries();
    emit CategoryEntriesChanged();
}

void SongEditor::DefineCategory(int line) {
    const std::optional<QString> answer =
        Ask().InputBox(QStringLiteral("Type new category and click OK,") + CRLF +
                           QStringLiteral("or type 'Not defined' and click OK to clear."),
                       QString(), QString());
    QString name;
    switch (clsCategories::NameFromAnswer(answer.value_or(QString()), &name)) {
    case clsCategories::Naming::Empty:
        return;
    case clsCategories::Naming::Refused:
        Ask().MsgBox(QStringLiteral("A category name cannot hold a comma or begin with a quote "
                                    "(\"). Please choose another name."),
                     vbExclamation, QStringLiteral("Category not changed"));
        return;
    case clsCategories::Naming::Named:
        break;
    }
    clsCategories& categories = clsCategories::Instance();
    categories.SetCategoryIndex(line);
    const QString old = categories.Category();
    categories.SetCategory(name);
    QString error;
    if (!categories.SaveCategories(&error)) {
        // The file still holds the old text: so does memory, and nothing reloads.
        categories.SetCategory(old);
        Ask().MsgBox(error.isEmpty() ? QStringLiteral("The categories could not be saved.") : error,
                     vbExclamation, QStringLiteral("Error saving categories!"));
        return;
    }
    DataEntered = true;
    if (!categories.LoadCategories())
        Ask().MsgBox(QStringLiteral("Error loading categories."), vbExclamation,
                     QStringLiteral("Error loading categories!"));
    FillCategoryBoxes();
    emit SongNameFocusWanted();
}

bool SongEditor::StartNewSongFile() {
    if (SongFileVersion(TemplateSongFile()) != SongFileVersion15) {
        ReportBadTemplate();
        return false;
    }
    CloseWorkingCopy();
    QString error;
    m_copies.Clear();
    if (!m_copies.CopySongFile(TemplateSongFile(), WorkingSongFile(), &error) ||
        !m_copies.CopyCategoryFile(TemplateCategoryFile(), WorkingCategoryFile(), &error) ||
        !OpenWorkingCopy()) {
        if (m_copies.CannotWrite())
            m_copies.ReportCannotWrite(QString());
        else
            ReportBadTemplate();
        OpenWorkingCopy();
        return false;
    }
    SetCurrentSongFileName(QString());
    ResetParts();
    ShowCurrentSong();
    LoadCategories(false, nullptr);
    clsCategories::Instance().SetCategoryIndex(0);
    FillCategoryBoxes();
    emit CaptionChanged();
    DataEntered = false;
    return true;
}

void SongEditor::Enter() {
    m_notes.SetText(QString());
    if (!SingleMode && SongUnsaved::Copy().Exists() && m_unsaved.OfferRecoveryCopy())
        return;
    CloseWorkingCopy();
    MiscSettings& misc = clsOptions::Instance().Misc;
    QString file = CurrentSongFileName();
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        file = (!misc.DefaultSongFile.isEmpty() && QFileInfo::exists(misc.DefaultSongFile))
                   ? misc.DefaultSongFile
                   : QString();
        SetCurrentSongFileName(file);
    }
    bool entered = false;
    bool opened = false;
    // The song file is sound but its category file cannot be read: that
    // file is named, not the song file.
    bool categoriesUnread = false;
    QString error;
    m_copies.Clear();
    if (!file.isEmpty()) {
        ClearSongFileAttributes(file);
        m_saving.SetWorkingCopyOrigin(SongFileSaving::OriginOf(file));
        const QString catFile = clsCategories::CategoryFileOf(file);
        bool copied = m_copies.CopySongFile(file, WorkingSongFile(), &error);
        if (copied && QFileInfo::exists(catFile)) {
            copied = m_copies.CopyCategoryFile(catFile, WorkingCategoryFile(), &error);
            categoriesUnread = !copied && !m_copies.CannotWrite();
        } else if (copied) {
            copied =
                m_copies.CopyCategoryFile(TemplateCategoryFile(), WorkingCategoryFile(), &error);
            entered = true;
        }
        // A copy that failed leaves the last working copy, which belongs to
        // another file: it is never shown under this file's name.
        opened = copied && OpenWorkingCopy();
    } else {
        opened = m_copies.CopySongFile(TemplateSongFile(), WorkingSongFile(), &error) &&
                 m_copies.CopyCategoryFile(TemplateCategoryFile(), WorkingCategoryFile(), &error) &&
                 OpenWorkingCopy();
    }
    if (!opened) {
        if (m_copies.CannotWrite()) {
            // The song file is sound and a new one could not be written
            // either: the editor stays empty, and says why.
            CloseWorkingCopy();
            m_copies.ReportCannotWrite(file);
            FillCategoryBoxes();
            emit CaptionChanged();
        } else if (!file.isEmpty()) {
            if (categoriesUnread)
                Ask().MsgBox(QStringLiteral("The categories of %1 cannot be read. %2")
                                 .arg(FileNameOfPath(file), error),
                             vbExclamation, QStringLiteral("Category file error!"));
            else
                Ask().MsgBox(FileNameOfPath(file) +
                                 QStringLiteral(" is not a valid Canticorama song file."),
                             vbExclamation, QStringLiteral("Invalid song file!"));
            DataEntered = false;
            StartNewSongFile();
        } else {
            CloseWorkingCopy();
            ReportBadTemplate();
            FillCategoryBoxes();
            emit CaptionChanged();
        }
        if (SingleMode && HasWorkingCopy())
            EnterSingleSongMode();
        return;
    }
    ResetParts();
    ShowCurrentSong();
    MoveSong(Move::First);
    emit CaptionChanged();
    LoadCategories(true, nullptr);
    FillCategoryBoxes();
    if (SingleMode)
        EnterSingleSongMode();
    DataEntered = entered;
}

// ---------------------------------------------------------------- moves

void SongEditor::MoveSong(Move move) {
    if (!m_songs)
        return;
    const bool entered = DataEntered;
    if ((move == Move::Previous || move == Move::Next) && !m_songs->HasCurrent())
        return;
    try {
        UpdateRecord();
    } catch (const DbError& e) {
        ShowErrorBox(QStringLiteral("writing the song"), e.Message());
        return;
    }
    switch (move) {
    case Move::First:
        m_songs->MoveFirst();
        break;
    case Move::Last:
        m_songs->MoveLast();
        break;
    case Move::Previous:
        if (!m_songs->MovePrevious())
            m_songs->MoveFirst();
        break;
    case Move::Next:
        if (!m_songs->MoveNext())
            m_songs->MoveLast();
        break;
    }
    ResetParts();
    ShowCurrentSong();
    DataEntered = entered;
}

void SongEditor::MovePart(Part part, int step) {
    if (!m_songs)
        return;
    const bool entered = DataEntered;
    try {
        UpdateRecord();
    } catch (const DbError&) {
        // A part move skips a step that fails and goes on.
    }
    int* number = part == Part::Verse    ? &CurrentVerse
                  : part == Part::Chorus ? &CurrentChorus
                                         : &CurrentBridge;
    const int last = part == Part::Verse    ? L::Verses
                     : part == Part::Chorus ? L::Choruses
                                            : L::Bridges;
    *number = std::clamp(*number + step, 1, last);
    emit PartLabelsChanged();
    try {
        ShowCurrentSong();
    } catch (const DbError&) {
    }
    DataEntered = entered;
}

void SongEditor::AutoBackupSongFile() {
    MiscSettings& misc = clsOptions::Instance().Misc;
    if (!SongBackupRing::CountNewSong(&misc.AutoBackupsSongsAdded, misc.AutoBackupAfterXSongs))
        return;
    // The counter is a setting like the rest: a later save keeps it.
    const SongBackupRing ring(misc.AutoBackupsFolder);
    if (IsUnreachableNetworkFolder(ring.Folder())) {
        ReportBackupFolderUnavailable();
        return;
    }
    WaitCursor wait;
    SongBackupRing::List list;
    QString error;
    switch (ring.ReadList(&list, &error)) {
    case SongBackupRing::ReadResult::CannotOpen:
        ShowErrorBox(QStringLiteral("while trying to open the autobackups data file"), error);
        break;
    case SongBackupRing::ReadResult::TooLong:
        ShowErrorBox(QStringLiteral("while trying to read the autobackups data file"), error);
        break;
    case SongBackupRing::ReadResult::Read:
        break;
    }
    const int slot = list.NextSlot(misc.AutoBackupKeepXFiles);
    // Closed, the working copy is whole on disk.
    CloseWorkingCopy();
    const bool copied = ring.CopyIn(slot, WorkingSongFile(), WorkingCategoryFile(), &error);
    if (!OpenWorkingCopy())
        ShowErrorBox(QStringLiteral("while trying to reopen the song file"),
                     QStringLiteral("The working copy could not be opened."));
    if (!copied) {
        // Nothing is recorded for a backup that was not made.
        ShowErrorBox(QStringLiteral("while trying to automatically backup your song File"), error);
        return;
    }
    list.Record(slot,
                SongBackupRing::Description(slot, CurrentSongFileName(), Services::clock().Now()));
    if (!ring.WriteList(list, &error))
        ShowErrorBox(QStringLiteral("while trying to update the Canticorama backups.dat File"),
                     error);
}

SongPickerRows SongEditor::PickerRows(const QString& filter) {
    if (!m_file)
        return {};
    try {
        SongPickerRows rows = SongPickerRows::Fill(m_file->Songs(DbTable::StoredOrder), filter);
        // Said once a session: the picker is filled again at each opening.
        if (rows.Cut && !m_pickerCutTold) {
            m_pickerCutTold = true;
            Ask().MsgBox(ListedSongs::CutMessage(), vbInformation, ListedSongs::CutTitle());
        }
        return rows;
    } catch (const DbError& e) {
        ShowErrorBox(QStringLiteral("listing the songs"), e.Message());
        return {};
    }
}

bool SongEditor::ChooseSong(const QString& recordId) {
    if (!m_songs)
        return false;
    const bool entered = DataEntered;
    if (!WriteBoxes())
        return false;
    bool found = false;
    try {
        // A song that is not there leaves the cursor where it was.
        found = SongFile::FindRecordId(*m_songs, recordId);
    } catch (const DbError& e) {
        ShowErrorBox(QStringLiteral("finding the song"), e.Message());
    }
    if (!found) {
        Ask().MsgBox(QStringLiteral("The song you chose is not in the song file you are editing "
                                    "(it may have been deleted since the song file was saved)."),
                     vbInformation, QStringLiteral("Song not found"));
        DataEntered = entered;
        return false;
    }
    ResetParts();
    ShowCurrentSong();
    emit SongNameFocusWanted();
    DataEntered = entered;
    return true;
}

bool SongEditor::WriteBoxes() {
    try {
        UpdateRecord();
    } catch (const DbError& e) {
        ShowErrorBox(QStringLiteral("writing the song"), e.Message());
        return false;
    }
    return true;
}

bool SongEditor::StorePlayOrder(const QString& playOrder) {
    if (!m_songs || !m_songs->HasCurrent())
        return false;
    SongRecord changes;
    changes.SetField(L::PlayOrder, playOrder);
    try {
        SongFile::UpdateSong(*m_songs, changes);
    } catch (const DbError& e) {
        ShowErrorBox(QStringLiteral("writing the play order"), e.Message());
        return false;
    }
    DataEntered = true;
    return true;
}

std::optional<SongRecord> SongEditor::StoredCurrentSong() {
    if (!m_songs || !m_songs->HasCurrent() || !WriteBoxes())
        return std::nullopt;
    return SongRecord::Read(*m_songs);
}

ShownText SongEditor::FullScreenText() {
    if (!m_songs || !m_songs->HasCurrent())
        return {};
    UpdateRecord();
    const ShownText shown = ShownFullSongText(SongRecord::Read(*m_songs));
    if (shown.Cut())
        Ask().MsgBox(shown.Words(), vbInformation, ShownText::Title());
    return shown;
}

QString SongEditor::StatsTitle() const {
    const QString file = CurrentSongFileName();
    return SongFileStats::Title(file.isEmpty() ? QStringLiteral("UnNamed")
                                               : NameWithoutExtension(file));
}

QString SongEditor::StatsText() {
    const QString file = CurrentSongFileName();
    const QFileInfo onDisk(file.isEmpty() ? WorkingSongFile() : file);
    return SongFileStats::Text(
        SongCount(), onDisk.size(),
        file.isEmpty() ? QStringLiteral("not yet")
                       : QLocale().toString(onDisk.lastModified(), QLocale::ShortFormat));
}

void SongEditor::ShowStats() {
    Ask().MsgBox(StatsText(), vbInformation, StatsTitle());
}

bool SongEditor::EnterSingleSongMode() {
    SingleMode = true;
    emit SingleModeChanged(true);
    if (!m_songs)
        return false;
    // The walk stops at the table's end when no song carries the ID.
    if (!SongFile::FindRecordId(*m_songs, SingleSongRecord)) {
        Ask().MsgBox(QStringLiteral("The song to edit is not in this song file."), vbExclamation,
                     QStringLiteral("Song not found"));
        return false;
    }
    ResetParts();
    ShowCurrentSong();
    return true;
}

void SongEditor::EnableSongNavigation() {
    SingleMode = false;
    emit SingleModeChanged(false);
}

// ---------------------------------------------------------------- song files

void SongEditor::Open() {
    try {
        UpdateRecord();
    } catch (const DbError& e) {
        ShowErrorBox(QStringLiteral("writing the song"), e.Message());
        return;
    }
    const bool entered = DataEntered;
    if (!m_saving.AskToSave())
        return;
    const QString path = Ask().GetOpenFileName(m_dialogParent, QStringLiteral("Open song file"),
                                               DataFolder(), SongFileFilter);
    if (path.isEmpty())
        return;
    ClearSongFileAttributes(path);
    const float version = SongFileVersion(path);
    if (version == NoSongFileVersion) {
        Ask().MsgBox(FileNameOfPath(path) +
                         QStringLiteral(" is not a valid Canticorama song file or it has become "
                                        "corrupted, or it's read only attribute is set."),
                     vbCritical, QStringLiteral("Bad song file!"));
        return;
    }
    if (version == SongFileVersion10) {
        if (Ask().MsgBox(FileNameOfPath(path) +
                             QStringLiteral(" is a version 1.0 song file. It must be converted to "
                                            "1.5 before it can be opened. Would you like to "
                                            "convert it now?"),
                         vbYesNo, QStringLiteral("Old version song file!")) == vbYes)
            StartConvertProgram(path);
        return;
    }
    const QString previous = CurrentSongFileName();
    UnloadForm(SongSearchWindow::FormName());
    CloseWorkingCopy();
    QString error;
    if (!m_copies.CopySongFile(WorkingSongFile(), RollbackSongFile(), &error) ||
        !m_copies.CopyCategoryFile(WorkingCategoryFile(), RollbackCategoryFile(), &error)) {
        // Without the rollback copies a failure could not be undone: the
        // working copy is left as it was.
        Ask().MsgBox(FileNameOfPath(path) +
                         QStringLiteral(" was not opened: the open song file could not be kept "
                                        "while it was tried. ") +
                         error,
                     vbExclamation, QStringLiteral("Invalid song file!"));
        OpenWorkingCopy();
        ShowCurrentSong();
        DataEntered = entered;
        return;
    }
    SetCurrentSongFileName(path);
    const SongFileSaving::Origin previousOrigin = m_saving.WorkingCopyOrigin();
    m_saving.SetWorkingCopyOrigin(SongFileSaving::OriginOf(path));
    bool usedDefaults = false;
    m_copies.Clear();
    bool ok = m_copies.CopySongFile(path, WorkingSongFile(), &error);
    if (ok) {
        const QString catFile = clsCategories::CategoryFileOf(path);
        if (QFileInfo::exists(catFile))
            ok = m_copies.CopyCategoryFile(catFile, WorkingCategoryFile(), &error);
        else
            // The working copy's category file, the program's own under the
            // name it gives it in its folder.
            OwnFiles::RemoveNamed(WorkingCategoryFile(),
                                  {QFileInfo(WorkingCategoryFile()).fileName()});
    }
    if (ok) {
        LoadCategories(false, &usedDefaults);
        ok = OpenWorkingCopy();
    }
    if (ok) {
        ResetParts();
        ShowCurrentSong();
        FillCategoryBoxes();
        emit CaptionChanged();
        // With the template's categories the song file counts as changed, so
        // that leaving writes its category file.
        DataEntered = usedDefaults;
        return;
    }
    if (m_copies.CannotWrite())
        m_copies.ReportCannotWrite(path);
    else
        Ask().MsgBox(FileNameOfPath(path) +
                         QStringLiteral(" is not a valid Canticorama song file."),
                     vbExclamation, QStringLiteral("Invalid song file!"));
    CloseWorkingCopy();
    SetCurrentSongFileName(previous);
    m_saving.SetWorkingCopyOrigin(previousOrigin);
    m_copies.CopySongFile(RollbackSongFile(), WorkingSongFile(), &error);
    m_copies.CopyCategoryFile(RollbackCategoryFile(), WorkingCategoryFile(), &error);
    OpenWorkingCopy();
    ResetParts();
    ShowCurrentSong();
    LoadCategories(false, nullptr);
    FillCategoryBoxes();
    emit CaptionChanged();
    DataEntered = entered;
}

void SongEditor::NewSongFile() {
    try {
        UpdateRecord();
    } catch (const DbError& e) {
        ShowErrorBox(QStringLiteral("writing the song"), e.Message());
        return;
    }
    if (!m_saving.AskToSave())
        return;
    UnloadForm(SongSearchWindow::FormName());
    StartNewSongFile();
}

void SongEditor::SelectDefaultSongFile() {
    DefaultSongFile::Select(m_dialogParent, DataFolder());
}

void SongEditor::ClearDefaultSongFile() {
    DefaultSongFile::Clear();
}

// ---------------------------------------------------------------- saving

void SongEditor::SetEditorEnabled(bool enabled) {
    emit EditorEnabledChanged(enabled);
}

void SongEditor::ReopenWorkingCopy(const QString& recordId) {
    const bool entered = DataEntered;
    SetEditorEnabled(true);
    if (!OpenWorkingCopy())
        return;
    if (!recordId.isEmpty() && !SongFile::FindRecordId(*m_songs, recordId))
        m_songs->MoveFirst();
    ResetParts();
    ShowCurrentSong();
    DataEntered = entered;
    emit CaptionChanged();
}

bool SongEditor::AskSaveOnLeaving() {
    const int answer = Ask().MsgBox(QStringLiteral("If you exit without saving first,") + CRLF +
                                        QStringLiteral("the data you entered will be lost.") +
                                        CRLF + QStringLiteral("Would you like to save first?"),
                                    vbYesNoCancel, QStringLiteral("Save changes first?"));
    if (answer == vbCancel)
        return false;
    if (answer != vbYes) {
        DataEntered = false;
        return true;
    }
    const SaveResult result = Save();
    return result != SaveResult::Failed && result != SaveResult::Cancelled;
}

bool SongEditor::AskBeforeEnd() {
    return !DataEntered || AskSaveOnLeaving();
}

bool SongEditor::Done() {
    clsOptions::Instance().SaveMisc();
    if (m_songs) {
        try {
            UpdateRecord();
        } catch (const DbError& e) {
            ShowErrorBox(QStringLiteral("writing the song"), e.Message());
        }
    }
    OperatorNotesLink& notes = m_notes;
    const bool notesShown = notes.IsShown();
    if (!SingleMode) {
        notes.Hide();
        UnloadForm(SongSearchWindow::FormName());
    }
    if (DataEntered) {
        if (!AskSaveOnLeaving()) {
            if (notesShown)
                notes.Show();
            return false;
        }
    }
    if (SingleMode) {
        m_console.ResetFromSingleEdit(SingleSongRecord);
        EnableSongNavigation();
    }
    return true;
}
