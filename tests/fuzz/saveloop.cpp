// saveloop prepare|run|check <kind>: the program the kill test starts and
// kills. In the program folder ($CANTICORAMA_HOME) "prepare" seeds the folder
// and makes the file the kind saves, "run" performs that save in a loop until
// it is killed, and "check" tells whether what a kill left is whole: a text
// file byte for byte the old one or the new one (and loading without a
// repair), a song file sound and holding every change the loop had logged
// as committed. The log is written after each commit, so it may lag the
// file but never lead it. "saveloop kills <kind> <kills> <seed>" runs the
// kill test's rounds, each "run" and each "check" in a fork (KillRounds).
#include "console/MiniViewCommands.h"
#include "core/ConsoleRelays.h"
#include "core/MacroFile.h"
#include "core/OperatorNotesLink.h"
#include "core/PathsAndLines.h"
#include "core/SongBackupRing.h"
#include "editor/SongEditor.h"
#include "editor/frmAutoBackup.h"
#include "media/SlideExport.h"
#include "platform/CustomDictionary.h"
#include "platform/DbConnection.h"
#include "platform/DbError.h"
#include "platform/DbTable.h"
#include "platform/DbTransaction.h"
#include "platform/JetSource.h"
#include "platform/MemoryJetSource.h"
#include "platform/ProgramFolder.h"
#include "platform/Services.h"
#include "platform/SpellChecker.h"
#include "settings/ProjectorSetupFile.h"
#include "settings/clsOptions.h"
#include "songs/SongFile.h"
#include "songs/SongFileGenerator.h"
#include "songs/SongFileHelpers.h"
#include "songs/SongFileLayout.h"
#include "songs/SongFileMaintenance.h"
#include "songs/SongRecord.h"
#include "songs/UsageRecords.h"
#include "songs/clsCategories.h"
#include "songs/clsQue.h"
#include "tests/editor/EditorRig.h"
#include "tests/fuzz/FuzzPrompter.h"
#include "tests/fuzz/KillRounds.h"
#include "usage/UsagePurge.h"
#include "utilities/convert/JetSongImport.h"
#include "utilities/convert/SongFileUpgrade.h"
#include "utilities/merge/MergeLists.h"
#include "utilities/merge/SongMerge.h"
#include "verses/MessageHistory.h"
#include "verses/SpontTextHistory.h"
#include "verses/clsBVerse.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// Every message is a failure here: the loop saves only what must save, and
// a check that meets a repair message has found a damaged file.
class ReportingPrompter : public FuzzPrompter {
public:
    int MsgBox(const QString& text, int style, const QString& title) override {
        std::fprintf(stderr, "Message \"%s\": %s\n", qPrintable(title), qPrintable(text));
        ++shown;
        return FuzzPrompter::MsgBox(text, style, title);
    }
    int shown = 0;
};

ReportingPrompter& Prompts() {
    static ReportingPrompter prompter;
    return prompter;
}

[[noreturn]] void Fail(const QString& why) {
    std::fprintf(stderr, "%s\n", qPrintable(why));
    std::exit(1);
}

QString Home(const QString& relative) {
    return ProgramFolder::File(relative);
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail(QStringLiteral("Can't write %1").arg(path));
}

// The loop's log of committed changes: one line each, written straight to
// the file after the commit.
void Log(const QString& line) {
    QFile file(Home(QStringLiteral("saveloop.log")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered) ||
        file.write((line + QLatin1Char('\n')).toUtf8()) < 0)
        Fail(QStringLiteral("Can't write the log"));
}

QStringList Logged() {
    QString text = QString::fromUtf8(Bytes(Home(QStringLiteral("saveloop.log"))));
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

void RequireNoMessage(const QString& what) {
    if (Prompts().shown)
        Fail(what + QStringLiteral(" showed a message"));
}

// --- Text files: two versions, saved in turn. "prepare" keeps the bytes of
// each beside the file; a check wants one of them.

struct TextFileKind {
    QString file;                             // relative to the program folder
    std::function<void(int version)> save;    // saves version 0 or 1
    std::function<bool()> loadsWithoutRepair; // after a kill
};

QString LongerText(int version, const QString& base) {
    return version ? base + QStringLiteral(", a longer value so the two files differ in size")
                   : base;
}

// The verse file's save asks before it replaces the file; the loop says OK,
// as a user saving the same verse again does. Any other message still counts.
class OverwritingPrompter : public FuzzPrompter {
public:
    int MsgBox(const QString& text, int style, const QString& title) override {
        if (title == QLatin1String("Overwrite?"))
            return vbOK;
        return Prompts().MsgBox(text, style, title);
    }
};

clsOptions& Options() {
    return clsOptions::Instance();
}

std::map<QString, TextFileKind> TextFileKinds() {
    const QString prj = QStringLiteral("Setups/Evening.prj");
    const QString cat = QStringLiteral("data/Kill.cat");
    return {
        {QStringLiteral("general"),
         {GeneralSettings::FileName(),
          [](int v) {
              Options().General.TextBoxFontName = LongerText(v, QStringLiteral("Liberation Sans"));
              Options().General.TextBoxFontSize = 10 + v;
              if (!Options().SaveGeneral(false))
                  Fail(QStringLiteral("SaveGeneral failed"));
          },
          [] {
              Options().LoadGeneral();
              return true;
          }}},
        {QStringLiteral("tracking"),
         {TrackingSettings::FileName(),
          [](int v) {
              Options().Tracking.CCLIAuditPeriodStart = LongerText(v, QStringLiteral("1/1/2026"));
              Options().Tracking.CCLIMinUsed = qint16(1 + v);
              if (!Options().SaveCCLI(false))
                  Fail(QStringLiteral("SaveCCLI failed"));
          },
          [] {
              Options().LoadCCLI();
              return true;
          }}},
        {QStringLiteral("serial"),
         {SerialControlSettings::FileName(),
          [](int v) {
              Options().Serial.PCPowerOn = LongerText(v, QStringLiteral("PWR ON"));
              Options().Serial.PCDataBits = qint16(7 + v);
              if (!Options().SavePC())
                  Fail(QStringLiteral("SavePC failed"));
          },
          [] {
              Options().LoadPC();
              return true;
          }}},
        {QStringLiteral("misc"),
         {MiscSettings::FileName(),
          [](int v) {
              Options().Misc.CCLINumber = LongerText(v, QStringLiteral("123456"));
              Options().Misc.QUWidth = 9000 + v;
              if (!Options().SaveMisc())
                  Fail(QStringLiteral("SaveMisc failed"));
          },
          [] {
              Options().LoadMisc();
              return true;
          }}},
        {QStringLiteral("projector"),
         {prj,
          [prj](int v) {
              Options().Look.DefaultFontName = LongerText(v, QStringLiteral("Liberation Serif"));
              Options().Look.ShadeColor = 255 * v;
              if (!Options().SaveProjector(Home(prj), false))
                  Fail(QStringLiteral("SaveProjector failed"));
          },
          [prj] {
              return Options().LoadProjector(Home(prj), false) == ProjectorSetupLoad::Loaded;
          }}},
        {QStringLiteral("wallpaper"),
         {MiniViewCommands::PermanentWallpaperFile(),
          [](int v) {
              // Two pictures of different sizes, so the files differ in length.
              QImage picture(v ? QSize(640, 480) : QSize(320, 240), QImage::Format_RGB32);
              picture.fill(v ? Qt::red : Qt::blue);
              if (!MiniViewCommands::SaveWallpaperBitmap(
                      picture, Home(MiniViewCommands::PermanentWallpaperFile())))
                  Fail(QStringLiteral("Saving the wallpaper failed"));
          },
          [] {
              return !QImage(Home(MiniViewCommands::PermanentWallpaperFile()), "BMP").isNull();
          }}},
        {QStringLiteral("macro"),
         {QStringLiteral("data/macros/Sunday.mro"),
          [](int v) {
              const QStringList events{LongerText(v, QStringLiteral("Verse 1")),
                                       QStringLiteral("Pause"), QString()};
              if (!MacroFile::Save(Home(QStringLiteral("data/macros/Sunday.mro")), events,
                                   {v, 10, 0}, 2, nullptr))
                  Fail(QStringLiteral("Saving the macro failed"));
          },
          [] {
              const auto read =
                  MacroFile::Read(Home(QStringLiteral("data/macros/Sunday.mro")), nullptr);
              return read && read->Events.size() == 2 && read->Events[1] == QLatin1String("Pause");
          }}},
        {QStringLiteral("queue"),
         {QStringLiteral("data/Sunday.que"),
          [](int v) {
              clsQue queue;
              queue.SetFileName(Home(QStringLiteral("data/Sunday.que")));
              queue.SetSongFilename(Home(QStringLiteral("data/Songs.mdb")));
              queue.AddItem(LongerText(v, QStringLiteral("Amazing Grace")), QStringLiteral(" 1"));
              queue.AddItem(QStringLiteral("Holy, Holy, Holy"), QStringLiteral(" 2"));
              queue.AddItem(QStringLiteral("*Genesis 1:1"), QStringLiteral("In the beginning"));
              if (!queue.Save())
                  Fail(QStringLiteral("Saving the queue failed"));
          },
          [] {
              clsQue queue;
              queue.SetFileName(Home(QStringLiteral("data/Sunday.que")));
              return queue.Load(false) && queue.QueCount() == 3;
          }}},
        {QStringLiteral("categories"),
         {cat,
          [cat](int v) {
              clsCategories categories;
              categories.SetFileName(Home(cat));
              for (int i = 0; i < clsCategories::CategoryLines; ++i) {
                  categories.SetCategoryIndex(i);
                  categories.SetCategory(i % 6 ? clsCategories::NotDefined()
                                               : LongerText(v, QStringLiteral("Hymns")));
              }
              QString error;
              if (!categories.SaveCategories(&error))
                  Fail(QStringLiteral("SaveCategories failed: ") + error);
          },
          [cat] {
              clsCategories categories;
              categories.SetFileName(Home(cat));
              return categories.LoadCategories();
          }}},
        {QStringLiteral("verse"),
         {QStringLiteral("data/Bible/John 3_16.qxb"),
          [](int v) {
              OverwritingPrompter overwrite;
              Services::SetPrompter(&overwrite);
              clsBVerse verse;
              verse.FileName = Home(QStringLiteral("data/Bible/John 3_16.qxb"));
              verse.BibleVerseText =
                  LongerText(v, QStringLiteral("John 3:16\r\nFor God so loved the world"));
              const bool saved = verse.Save();
              Services::SetPrompter(&Prompts());
              if (!saved)
                  Fail(QStringLiteral("Saving the verse file failed"));
          },
          [] {
              clsBVerse verse;
              verse.FileName = Home(QStringLiteral("data/Bible/John 3_16.qxb"));
              return verse.Load() && verse.BibleVerseText.startsWith(QLatin1String("John 3:16"));
          }}},
        {QStringLiteral("verseoptions"),
         {QStringLiteral("Bverse.dat"),
          [](int v) {
              clsBVerse verse;
              verse.Options.FontName = LongerText(v, QStringLiteral("Liberation Sans"));
              verse.Options.TextColor = 255 * v;
              verse.Options.LinesPerPage = 4;
              if (!verse.SaveOptions())
                  Fail(QStringLiteral("Saving the verse display options failed"));
          },
          [] {
              clsBVerse verse;
              return verse.LoadOptions() && verse.Options.LinesPerPage == 4;
          }}},
        // The two histories are rewritten from what they hold: with two
        // texts shown in turn they hold both, the one shown last first.
        {QStringLiteral("sponttext"),
         {QStringLiteral("SpontText.dat"),
          [](int v) {
              const QString path = Home(QStringLiteral("SpontText.dat"));
              if (!QFile::exists(path))
                  SpontTextHistory::Update(path, LongerText(1 - v, QStringLiteral("Sing\r\nit")));
              if (!SpontTextHistory::Update(path, LongerText(v, QStringLiteral("Sing\r\nit"))))
                  Fail(QStringLiteral("Rewriting the spontaneous text history failed"));
          },
          [] {
              const auto entries = SpontTextHistory::Read(Home(QStringLiteral("SpontText.dat")));
              return entries.size() == SpontTextHistory::Entries &&
                     entries.first().value(0) == QLatin1String("Sing");
          }}},
        {QStringLiteral("messages"),
         {QStringLiteral("Messages.dat"),
          [](int v) {
              const QString path = Home(QStringLiteral("Messages.dat"));
              if (!QFile::exists(path))
                  MessageHistory::Update(path, LongerText(1 - v, QStringLiteral("Car, lights on")));
              if (!MessageHistory::Update(path, LongerText(v, QStringLiteral("Car, lights on"))))
                  Fail(QStringLiteral("Rewriting the message history failed"));
          },
          [] {
              const QStringList messages =
                  MessageHistory::Read(Home(QStringLiteral("Messages.dat")));
              return messages.size() == 2 && messages.first().startsWith(QLatin1String("Car, "));
          }}},
        // The custom dictionary as a box saves it: a word added, a word
        // removed (no hunspell dictionary needed for the file's part).
        {QStringLiteral("dictionary"),
         {QString::fromLatin1(CustomDictionary::FileName),
          [](int v) {
              SpellChecker checker;
              checker.Load(QStringLiteral("en_US"),
                           Home(QString::fromLatin1(CustomDictionary::FileName)), {});
              QString error;
              const QString longer = QStringLiteral("Canticoramalongerword");
              if (!checker.AddWord(QStringLiteral("Zorp"), &error) ||
                  !(v ? checker.AddWord(longer, &error) : checker.RemoveWord(longer, &error)))
                  Fail(QStringLiteral("Saving the custom dictionary failed: ") + error);
          },
          [] {
              QFile file(Home(QString::fromLatin1(CustomDictionary::FileName)));
              return file.open(QIODevice::ReadOnly) &&
                     CustomDictionary::Parse(file.readAll()).value(0) == QLatin1String("Zorp");
          }}},
        {QStringLiteral("slidepicture"),
         {QStringLiteral("temp/slide 1.jpg"),
          [](int v) {
              // Two slides of different sizes and colours.
              QImage picture(320 * (v + 1), 240 * (v + 1), QImage::Format_RGB32);
              picture.fill(v ? Qt::darkBlue : Qt::darkRed);
              if (!SlideExport::SaveSlidePicture(picture, SlideExport::SlideFile(1)))
                  Fail(QStringLiteral("SaveSlidePicture failed"));
          },
          [] { return !QImage(SlideExport::SlideFile(1)).isNull(); }}},
    };
}

void PrepareTextFile(const TextFileKind& kind) {
    QDir().mkpath(QFileInfo(Home(kind.file)).path());
    for (int v : {1, 0}) {
        kind.save(v);
        Put(Home(kind.file) + QStringLiteral(".v%1").arg(v), Bytes(Home(kind.file)));
    }
}

void RunTextFile(const TextFileKind& kind) {
    for (int n = 1;; ++n) {
        kind.save(n % 2);
        RequireNoMessage(QStringLiteral("A save"));
    }
}

void CheckTextFile(const TextFileKind& kind) {
    const QByteArray now = Bytes(Home(kind.file));
    if (now != Bytes(Home(kind.file) + QStringLiteral(".v0")) &&
        now != Bytes(Home(kind.file) + QStringLiteral(".v1")))
        Fail(QStringLiteral("%1 is neither the old file nor the new one (%2 bytes)")
                 .arg(kind.file)
                 .arg(now.size()));
    if (!kind.loadsWithoutRepair())
        Fail(QStringLiteral("%1 does not load").arg(kind.file));
    RequireNoMessage(QStringLiteral("Loading ") + kind.file);
}

// --- Song files.

QString SongPath() {
    return Home(QStringLiteral("data/Songs.mdb"));
}

void RequireSound(const QString& path) {
    int code = 0;
    QString description;
    if (!SongFileMaintenance::Check(path, &code, &description))
        Fail(QStringLiteral("The integrity check of %1 failed (%2): %3")
                 .arg(path)
                 .arg(code)
                 .arg(description));
}

QStringList Titles(const QString& path) {
    return EditorRig::Titles(path);
}

// A song record added, then edited; the log names each commit.
void RunRecords() {
    SongFile file;
    file.Open(SongPath());
    for (int n = int(Logged().size());; ++n) {
        SongRecord added;
        added.SetField(SongFileLayout::Title, QStringLiteral("Added %1").arg(n));
        added.SetField(SongFileLayout::Verse(1), QStringLiteral("Line one\r\nLine two"));
        const qint64 id = file.AddSong(added);
        Log(QStringLiteral("added %1").arg(id));
        DbTable songs = file.Songs();
        if (!SongFile::FindRecordId(songs, id))
            Fail(QStringLiteral("The added song is not there"));
        SongRecord edit;
        edit.SetField(SongFileLayout::Title, QStringLiteral("Edited %1").arg(id));
        SongFile::UpdateSong(songs, edit);
        Log(QStringLiteral("edited %1").arg(id));
    }
}

void CheckRecords() {
    RequireSound(SongPath());
    SongFile file;
    file.Open(SongPath(), DbConnection::ReadOnly);
    DbTable songs = file.Songs();
    for (const QString& line : Logged()) {
        const QStringList words = line.split(QLatin1Char(' '));
        const qint64 id = words.value(1).toLongLong();
        if (!SongFile::FindRecordId(songs, id))
            Fail(QStringLiteral("The committed song %1 is lost").arg(id));
        if (words.value(0) == QLatin1String("edited") &&
            songs.Text(SongFileLayout::Title) != QStringLiteral("Edited %1").arg(id))
            Fail(QStringLiteral("The committed edit of song %1 is lost").arg(id));
    }
}

// The song editor's loop: a new song at a time, each saved by `save` and
// logged once it is, until the kill.
[[noreturn]] void SaveNewSongsForever(SongEditor& editor, const QString& title,
                                      SongEditor::SaveResult (SongEditor::*save)(),
                                      const QString& what) {
    for (int n = int(Logged().size());; ++n) {
        editor.NewSong();
        SongBoxes boxes = editor.Boxes();
        boxes.SongName = QStringLiteral("%1 %2").arg(title).arg(n);
        boxes.Stanza = QStringLiteral("A verse\r\nof two lines");
        editor.SetBoxes(boxes);
        if ((editor.*save)() != SongEditor::SaveResult::Saved)
            Fail(what + QStringLiteral(" failed"));
        RequireNoMessage(what);
        Log(QStringLiteral("saved %1").arg(n));
    }
}

// The song editor's Save: the working copy, with a new song each time,
// over the song file and its category file.
void RunEditorSave() {
    // As at the program's start: the settings written once and loaded, so the
    // backup folder is resolved and the automatic backups that new songs
    // trigger run as they do for a user.
    if (!Options().SaveMisc())
        Fail(QStringLiteral("SaveMisc failed"));
    Options().LoadMisc();
    RequireNoMessage(QStringLiteral("Loading the settings"));
    SetCurrentSongFileName(SongPath());
    ConsoleRelays noConsole;
    OperatorNotesLink::StandIn notes;
    SongEditor editor(noConsole, notes);
    editor.Enter();
    RequireNoMessage(QStringLiteral("Entering the song editor"));
    SaveNewSongsForever(editor, QStringLiteral("Saved"), &SongEditor::Save,
                        QStringLiteral("The editor's Save"));
}

void CheckEditorSave() {
    RequireSound(SongPath());
    const QStringList titles = Titles(SongPath());
    for (const QString& line : Logged()) {
        const QString title = QStringLiteral("Saved ") + line.section(QLatin1Char(' '), 1);
        if (!titles.contains(title))
            Fail(QStringLiteral("The saved song \"%1\" is lost").arg(title));
    }
    if (Bytes(clsCategories::CategoryFileOf(SongPath())) !=
        Bytes(Home(QStringLiteral("Songs.cat.v0"))))
        Fail(QStringLiteral("The category file is not whole"));
}

// Compact: songs added and deleted again leave room to compact away.
void RunCompact() {
    for (;;) {
        {
            SongFile file;
            file.Open(SongPath());
            std::vector<qint64> added;
            for (int i = 0; i < 5; ++i) {
                SongRecord transient;
                transient.SetField(SongFileLayout::Title, QStringLiteral("Transient"));
                transient.SetField(SongFileLayout::Verse(1), QString(2000, QLatin1Char('x')));
                added.push_back(file.AddSong(transient));
            }
            DbTable songs = file.Songs();
            for (qint64 id : added)
                if (SongFile::FindRecordId(songs, id))
                    file.DeleteSong(songs);
        }
        int code = 0;
        QString description;
        if (!SongFileMaintenance::Compact(SongPath(), &code, &description))
            Fail(QStringLiteral("Compact failed: ") + description);
        Log(QStringLiteral("compacted"));
    }
}

void CheckCompact() {
    RequireSound(SongPath());
    QStringList titles = Titles(SongPath());
    titles.removeAll(QStringLiteral("Transient"));
    titles.sort();
    QStringList before = QString::fromUtf8(Bytes(Home(QStringLiteral("titles.v0"))))
                             .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (titles != before)
        Fail(QStringLiteral("Compact lost songs: %1 of %2 left")
                 .arg(titles.size())
                 .arg(before.size()));
}

// Usage purge: each round adds records to keep (before the period) and
// records to purge (in it) in one transaction, then purges the period. A kill
// may lose the round in hand, never a committed one, and never leaves a round's
// records half deleted.
constexpr int kUsesPerRound = 20;

void RunPurge() {
    DbConnection db;
    db.Open(SongPath());
    // A round may have committed without its log line: the rounds go on
    // from the last one in the file.
    int first = 0;
    for (const QVariant& title :
         DbTable(db, SongFileLayout::UsageTable()).FieldValues(SongFileLayout::UsageTitle))
        first = std::max(first, title.toString().section(QLatin1Char(' '), 1).toInt() + 1);
    for (int n = first;; ++n) {
        {
            DbTransaction transaction(db);
            DbTable usage(db, SongFileLayout::UsageTable());
            for (int i = 0; i < 2 * kUsesPerRound; ++i) {
                const bool keep = i % 2 == 0;
                usage.AddNew();
                usage.SetField(SongFileLayout::UsageTitle,
                               QStringLiteral("%1 %2").arg(keep ? "Keep" : "Purge").arg(n));
                usage.SetField(SongFileLayout::UsageDate,
                               keep ? QStringLiteral("2003-06-01") : QStringLiteral("2004-06-01"));
                usage.SetField(SongFileLayout::UsageKind, QStringLiteral("Projection"));
                usage.Update();
            }
            transaction.Commit();
        }
        Log(QStringLiteral("added %1").arg(n));
        UsagePurge::PurgeByDate(db, QDate(2004, 1, 1), QDate(2004, 12, 31));
        Log(QStringLiteral("purged %1").arg(n));
    }
}

void CheckPurge() {
    RequireSound(SongPath());
    DbConnection db;
    db.Open(SongPath(), DbConnection::ReadOnly);
    DbTable usage(db, SongFileLayout::UsageTable());
    std::map<QString, int> counts;
    for (const QVariant& title : usage.FieldValues(SongFileLayout::UsageTitle))
        ++counts[title.toString()];
    for (const auto& [title, count] : counts)
        if (count != kUsesPerRound)
            Fail(QStringLiteral("%1 holds %2 records, half a round").arg(title).arg(count));
    for (const QString& line : Logged()) {
        const QString n = line.section(QLatin1Char(' '), 1);
        if (counts.count(QStringLiteral("Keep ") + n) == 0)
            Fail(QStringLiteral("The committed records of round %1 are lost").arg(n));
        if (line.startsWith(QLatin1String("purged")) && counts.count(QStringLiteral("Purge ") + n))
            Fail(QStringLiteral("The committed purge of round %1 is undone").arg(n));
    }
}

// merge: every fourth song of a source merged into the song file, again and
// again; a merge is whole or absent, so the songs added are always a whole
// number of merges, and a backup copy, written atomically, is always sound.
constexpr int MergedPerRun = 10;

QString MergeSource() {
    return Home(QStringLiteral("data/Source.mdb"));
}

int SongCount(const QString& path) {
    SongFile file;
    file.Open(path, DbConnection::ReadOnly);
    return file.SongCount();
}

void PrepareMerge() {
    SongFileGenerator::Write(MergeSource(), 4 * MergedPerRun);
    Put(Home(QStringLiteral("songs.v0")), QByteArray::number(SongCount(SongPath())));
}

void RunMerge() {
    const SongList list = MergeLists::ReadOne(MergeSource());
    SongMerge::Request request = SongMerge::AllTicked(MergeSource(), SongPath(), list, true);
    request.ticked.fill(false);
    for (qsizetype i = 0; i < request.ticked.size(); i += 4)
        request.ticked[i] = true;
    for (;;) {
        const SongMerge::Result result = SongMerge::Run(request);
        if (result.outcome != SongMerge::Outcome::Merged)
            Fail(QStringLiteral("The merge failed"));
        Log(QStringLiteral("merged %1").arg(SongCount(SongPath())));
        // The loop's own housekeeping: one backup pair at a time on disk.
        QFile::remove(result.backupPath);
        QFile::remove(StripExtension(result.backupPath) + QStringLiteral(".cat"));
    }
}

void CheckMerge() {
    RequireSound(SongPath());
    const int base = Bytes(Home(QStringLiteral("songs.v0"))).toInt();
    const int count = SongCount(SongPath());
    if ((count - base) % MergedPerRun != 0)
        Fail(QStringLiteral("A merge was cut: %1 songs after %2").arg(count).arg(base));
    const QStringList logged = Logged();
    if (!logged.isEmpty() && count < logged.last().section(QLatin1Char(' '), 1).toInt())
        Fail(QStringLiteral("A committed merge is lost"));
    const QDir data(Home(QStringLiteral("data")));
    for (const QString& backup :
         data.entryList({QStringLiteral("Songs backup *.mdb")}, QDir::Files))
        RequireSound(data.filePath(backup));
}

// upgrade: a version 1.0 file put back and upgraded, again and again; the
// file is always the old one byte for byte or a whole version 1.5 file.
QString OldSongFile() {
    return Home(QStringLiteral("data/Old.mdb"));
}

void PrepareUpgrade() {
    SongFileGenerator::Write(OldSongFile(), 300, SongFileLayout::Version10);
    Put(Home(QStringLiteral("Old.v0")), Bytes(OldSongFile()));
}

void RunUpgrade() {
    for (;;) {
        QString error;
        if (!DbConnection::ReplaceFile(Home(QStringLiteral("Old.v0")), OldSongFile(), &error))
            Fail(QStringLiteral("Putting the old file back failed: ") + error);
        QString backup;
        if (SongFileUpgrade::Upgrade(OldSongFile(), &backup) != SongFileUpgrade::Outcome::Converted)
            Fail(QStringLiteral("The upgrade failed"));
        Log(QStringLiteral("upgraded"));
        QFile::remove(backup);
    }
}

void CheckUpgrade() {
    const QByteArray old = Bytes(Home(QStringLiteral("Old.v0")));
    const QDir data(Home(QStringLiteral("data")));
    for (const QString& backup : data.entryList({QStringLiteral("Old backup *.mdb")}, QDir::Files))
        if (Bytes(data.filePath(backup)) != old)
            Fail(QStringLiteral("The backup copy %1 is not the old file").arg(backup));
    // A kill inside the transaction leaves its journal: the first opening
    // rolls it back (the version probe opens the file for writing), and the
    // file is the old one again.
    const float version = SongFileVersion(OldSongFile());
    RequireSound(OldSongFile());
    if (Bytes(OldSongFile()) == old)
        return;
    if (version != SongFileVersion15)
        Fail(QStringLiteral("The file is neither the old one nor version 1.5"));
    SongFile file;
    file.Open(OldSongFile(), DbConnection::ReadOnly);
    DbTable songs = file.Songs(DbTable::StoredOrder);
    if (songs.RecordCount() != 300)
        Fail(QStringLiteral("The upgrade lost songs"));
    for (const QVariant& marker : songs.FieldValues(SongFileLayout::VersionMarker))
        if (marker != QVariant(qint64(1)))
            Fail(QStringLiteral("A song of the upgraded file is not marked 1.5"));
}

// autobackup: the song editor's automatic backup after every new song, into
// a ring of three slots. The list file is always whole, and every slot holds
// a whole copy of the song file and of its category file.
QString BackupFolderPath() {
    return Home(QStringLiteral("backups"));
}

void UseBackupFolder() {
    MiscSettings& misc = Options().Misc;
    misc.AutobackupsEnabled = true;
    misc.AutoBackupAfterXSongs = 1;
    misc.AutoBackupKeepXFiles = 3;
    misc.AutoBackupsFolder = BackupFolderPath();
    QDir().mkpath(BackupFolderPath());
    // As the backup window leaves a new folder: a list of no backups.
    const SongBackupRing ring(BackupFolderPath());
    QString error;
    if (!QFile::exists(ring.ListFile()) && !ring.WriteList(SongBackupRing::List(), &error))
        Fail(QStringLiteral("Writing the backup list failed: ") + error);
    if (!Options().SaveMisc())
        Fail(QStringLiteral("SaveMisc failed"));
    Options().LoadMisc();
    RequireNoMessage(QStringLiteral("Loading the settings"));
}

void RunAutoBackup() {
    UseBackupFolder();
    SetCurrentSongFileName(SongPath());
    ConsoleRelays noConsole;
    OperatorNotesLink::StandIn notes;
    SongEditor editor(noConsole, notes);
    editor.Enter();
    RequireNoMessage(QStringLiteral("Entering the song editor"));
    for (int n = int(Logged().size());; ++n) {
        editor.AutoBackupSongFile();
        RequireNoMessage(QStringLiteral("An automatic backup"));
        Log(QStringLiteral("backup %1").arg(n));
    }
}

void CheckAutoBackup() {
    const SongBackupRing ring(BackupFolderPath());
    SongBackupRing::List list;
    QString error;
    if (QFile::exists(ring.ListFile()) &&
        ring.ReadList(&list, &error) != SongBackupRing::ReadResult::Read)
        Fail(QStringLiteral("The backup list does not read: ") + error);
    if (!Logged().isEmpty() && (list.lastSlot < 1 || list.lastSlot > 3))
        Fail(QStringLiteral("The backup list names slot %1").arg(list.lastSlot));
    const QStringList before = QString::fromUtf8(Bytes(Home(QStringLiteral("titles.v0"))))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int slot = 1; slot <= SongBackupRing::MaxSlots; ++slot) {
        if (QFile::exists(ring.SongSlotFile(slot))) {
            RequireSound(ring.SongSlotFile(slot));
            QStringList titles = Titles(ring.SongSlotFile(slot));
            titles.sort();
            if (titles != before)
                Fail(QStringLiteral("Backup slot %1 is not the song file").arg(slot));
        }
        if (QFile::exists(ring.CategorySlotFile(slot)) &&
            Bytes(ring.CategorySlotFile(slot)) != Bytes(Home(QStringLiteral("Songs.cat.v0"))))
            Fail(QStringLiteral("The category backup of slot %1 is not whole").arg(slot));
    }
}

// restorebackup: the backup window's Restore, again and again, from a ring
// of one backup. Every restored file is the backup copy byte for byte.
class RestoringPrompter : public FuzzPrompter {
public:
    int MsgBox(const QString& text, int style, const QString& title) override {
        if (title == QLatin1String("Success!"))
            return vbOK;
        return Prompts().MsgBox(text, style, title);
    }
};

void PrepareRestoreBackup() {
    UseBackupFolder();
    const SongBackupRing ring(BackupFolderPath());
    QString error;
    if (!ring.CopyIn(1, SongPath(), clsCategories::CategoryFileOf(SongPath()), &error))
        Fail(QStringLiteral("Making the backup failed: ") + error);
    SongBackupRing::List list;
    list.Record(1, SongBackupRing::Description(1, SongPath(), QDateTime::currentDateTime()));
    if (!ring.WriteList(list, &error))
        Fail(QStringLiteral("Writing the backup list failed: ") + error);
}

QStringList RestoredFiles() {
    return QDir(Home(QStringLiteral("data")))
        .entryList({QStringLiteral("restored file*")}, QDir::Files);
}

void RunRestoreBackup() {
    Options().LoadMisc();
    RestoringPrompter restoring;
    Services::SetPrompter(&restoring);
    frmAutoBackup window;
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lstBackupFiles"));
    if (!list || list->count() != 1)
        Fail(QStringLiteral("The backup window lists no backup"));
    list->setCurrentRow(0);
    for (int n = int(Logged().size());; ++n) {
        // The loop's own housekeeping: one restored file at a time on disk.
        for (const QString& name : RestoredFiles())
            QFile::remove(Home(QStringLiteral("data/") + name));
        window.cmdRestore_Click();
        RequireNoMessage(QStringLiteral("A restore"));
        Log(QStringLiteral("restored %1").arg(n));
    }
}

void CheckRestoreBackup() {
    const SongBackupRing ring(BackupFolderPath());
    for (const QString& name : RestoredFiles()) {
        const QString path = Home(QStringLiteral("data/") + name);
        const QString backup =
            name.endsWith(QLatin1String(".cat")) ? ring.CategorySlotFile(1) : ring.SongSlotFile(1);
        if (Bytes(path) != Bytes(backup))
            Fail(QStringLiteral("The restored %1 is not the backup copy").arg(name));
    }
    RequireSound(ring.SongSlotFile(1));
}

// saveas: the song editor's Save as over the same file, a new song each
// time. The file is always sound and holds every song a Save as reported.
QString SavedAsPath() {
    return Home(QStringLiteral("data/Saved as.mdb"));
}

class SavingAsPrompter : public FuzzPrompter {
public:
    int MsgBox(const QString& text, int style, const QString& title) override {
        if (title == QLatin1String("File exists!"))
            return vbYes;
        return Prompts().MsgBox(text, style, title);
    }
    QString GetSaveFileName(QWidget*, const QString&, const QString&, const QString&) override {
        return SavedAsPath();
    }
};

void RunSaveAs() {
    SavingAsPrompter savingAs;
    Services::SetPrompter(&savingAs);
    Options().Misc.ShowDefaultSongFileNotice = false;
    // The automatic backup of every tenth new song has a kind of its own;
    // here, on a quick machine, it would reach the default folder, which has
    // no backup list.
    Options().Misc.AutobackupsEnabled = false;
    // Each run goes on from the file the last one saved as, as a user who
    // opens it again does: Save as puts the working copy in its place whole.
    SetCurrentSongFileName(QFile::exists(SavedAsPath()) ? SavedAsPath() : SongPath());
    ConsoleRelays noConsole;
    OperatorNotesLink::StandIn notes;
    SongEditor editor(noConsole, notes);
    editor.Enter();
    RequireNoMessage(QStringLiteral("Entering the song editor"));
    SaveNewSongsForever(editor, QStringLiteral("Saved as"), &SongEditor::SaveAs,
                        QStringLiteral("The editor's Save as"));
}

void CheckSaveAs() {
    if (!QFile::exists(SavedAsPath())) {
        if (!Logged().isEmpty())
            Fail(QStringLiteral("The file saved as is lost"));
        return;
    }
    RequireSound(SavedAsPath());
    const QStringList titles = Titles(SavedAsPath());
    for (const QString& line : Logged()) {
        const QString title = QStringLiteral("Saved as ") + line.section(QLatin1Char(' '), 1);
        if (!titles.contains(title))
            Fail(QStringLiteral("The song \"%1\" saved as is lost").arg(title));
    }
    if (Bytes(clsCategories::CategoryFileOf(SavedAsPath())) !=
        Bytes(Home(QStringLiteral("Songs.cat.v0"))))
        Fail(QStringLiteral("The category file saved as is not whole"));
}

// jetimport: convert's import of a Jet song file, put back and imported
// again and again. libmdb does not write Jet files, so the Jet source gives
// the songs from memory; the file on disk is the Jet file's stand-in that
// the import keeps as the backup copy and replaces.
constexpr int kJetSongs = 200;

QString JetFile() {
    return Home(QStringLiteral("data/Windows.mdb"));
}

void UseJetSongs() {
    MemoryJetSource db;
    QStringList fields;
    for (int f = 0; f < SongFileLayout::FieldCount; ++f)
        fields << SongFileLayout::FieldName(f);
    db.AddTable(SongFileLayout::SongTable(), fields);
    for (int i = 1; i <= kJetSongs; ++i) {
        QVariantList row(SongFileLayout::FieldCount);
        row[SongFileLayout::Title] = QStringLiteral("Jet song %1").arg(i);
        row[SongFileLayout::RecordId] = QString::number(i);
        row[SongFileLayout::Verse(1)] =
            QStringLiteral("A verse of song %1\r\n").arg(i).repeated(20);
        row[SongFileLayout::VersionMarker] = QStringLiteral("1");
        db.AddRow(SongFileLayout::SongTable(), row);
    }
    JetSource::SetOpener([db](const QString&) { return std::make_unique<MemoryJetSource>(db); });
}

void PrepareJetImport() {
    // A Jet file's first page as its stand-in, so the folder holds what a
    // user's would.
    QByteArray jet(4096, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    Put(JetFile(), jet);
    Put(Home(QStringLiteral("Windows.v0")), jet);
}

void RunJetImport() {
    UseJetSongs();
    for (;;) {
        QString error;
        if (!DbConnection::ReplaceFile(Home(QStringLiteral("Windows.v0")), JetFile(), &error))
            Fail(QStringLiteral("Putting the Jet file back failed: ") + error);
        QString backup;
        if (JetSongImport::Import(JetFile(), &backup) != SongFileUpgrade::Outcome::Converted)
            Fail(QStringLiteral("The import failed"));
        Log(QStringLiteral("imported"));
        QFile::remove(backup);
    }
}

void CheckJetImport() {
    const QByteArray jet = Bytes(Home(QStringLiteral("Windows.v0")));
    const QDir data(Home(QStringLiteral("data")));
    for (const QString& backup :
         data.entryList({QStringLiteral("Windows backup *.mdb")}, QDir::Files))
        if (Bytes(data.filePath(backup)) != jet)
            Fail(QStringLiteral("The backup copy %1 is not the Jet file").arg(backup));
    if (Bytes(JetFile()) == jet)
        return;
    if (SongFileVersion(JetFile()) != SongFileVersion15)
        Fail(QStringLiteral("The file is neither the Jet file nor version 1.5"));
    RequireSound(JetFile());
    if (SongCount(JetFile()) != kJetSongs)
        Fail(QStringLiteral("The import lost songs"));
}

// usagerecord: one usage record added at a time, as the console records a
// song shown. Every record logged is there, and at most the one in hand more.
qsizetype UsageRecordCount() {
    DbConnection db;
    db.Open(SongPath(), DbConnection::ReadOnly);
    return DbTable(db, SongFileLayout::UsageTable()).FieldValues(SongFileLayout::UsageTitle).size();
}

void RunUsageRecord() {
    qint32 id = 0;
    {
        SongFile file;
        file.Open(SongPath(), DbConnection::ReadOnly);
        DbTable songs = file.Songs(DbTable::StoredOrder);
        if (!songs.MoveFirst())
            Fail(QStringLiteral("The song file holds no songs"));
        id = qint32(songs.Text(SongFileLayout::RecordId).toLongLong());
    }
    // A kill between a commit and its log line leaves one record unlogged:
    // it is logged now, so that each check allows only the one in hand.
    while (UsageRecordCount() >
           Bytes(Home(QStringLiteral("usage.v0"))).toLongLong() + Logged().size())
        Log(QStringLiteral("recorded before the kill"));
    for (int n = int(Logged().size());; ++n) {
        RecordSongUsage(SongPath(), id, QStringLiteral("Projection"), 1);
        Log(QStringLiteral("recorded %1").arg(n));
    }
}

void CheckUsageRecord() {
    RequireSound(SongPath());
    const qsizetype records = UsageRecordCount();
    const qsizetype before = Bytes(Home(QStringLiteral("usage.v0"))).toLongLong();
    const qsizetype logged = Logged().size();
    if (records < before + logged || records > before + logged + 1)
        Fail(QStringLiteral("%1 usage records after %2 logged inserts (%3 before)")
                 .arg(records)
                 .arg(logged)
                 .arg(before));
}

void PrepareUsageRecord() {
    DbConnection db;
    db.Open(SongPath(), DbConnection::ReadOnly);
    Put(Home(QStringLiteral("usage.v0")),
        QByteArray::number(DbTable(db, SongFileLayout::UsageTable())
                               .FieldValues(SongFileLayout::UsageTitle)
                               .size()));
}

void PrepareSongFile() {
    QStringList titles = Titles(SongPath());
    titles.sort();
    Put(Home(QStringLiteral("titles.v0")), titles.join(QLatin1Char('\n')).toUtf8());
    Put(Home(QStringLiteral("Songs.cat.v0")), Bytes(clsCategories::CategoryFileOf(SongPath())));
}

struct SongFileKind {
    std::function<void()> run;
    std::function<void()> check;
    std::function<void()> prepare = {};
};

std::map<QString, SongFileKind> SongFileKinds() {
    return {
        {QStringLiteral("songrecord"), {RunRecords, CheckRecords}},
        {QStringLiteral("editorsave"), {RunEditorSave, CheckEditorSave}},
        {QStringLiteral("compact"), {RunCompact, CheckCompact}},
        {QStringLiteral("purge"), {RunPurge, CheckPurge}},
        {QStringLiteral("merge"), {RunMerge, CheckMerge, PrepareMerge}},
        {QStringLiteral("upgrade"), {RunUpgrade, CheckUpgrade, PrepareUpgrade}},
        {QStringLiteral("autobackup"), {RunAutoBackup, CheckAutoBackup}},
        {QStringLiteral("restorebackup"),
         {RunRestoreBackup, CheckRestoreBackup, PrepareRestoreBackup}},
        {QStringLiteral("saveas"), {RunSaveAs, CheckSaveAs}},
        {QStringLiteral("jetimport"), {RunJetImport, CheckJetImport, PrepareJetImport}},
        {QStringLiteral("usagerecord"), {RunUsageRecord, CheckUsageRecord, PrepareUsageRecord}},
    };
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString mode = args.value(1);
    const QString kind = args.value(2);
    Services::SetPrompter(&Prompts());
    const auto textKinds = TextFileKinds();
    const auto songKinds = SongFileKinds();
    const bool isText = textKinds.count(kind) > 0;
    if (!isText && songKinds.count(kind) == 0) {
        QStringList names;
        for (const auto& [name, _] : textKinds)
            names << name;
        for (const auto& [name, _] : songKinds)
            names << name;
        Fail(QStringLiteral("Usage: saveloop prepare|run|check <kind>, saveloop kills <kind> "
                            "<kills> <seed>; kinds: ") +
             names.join(QLatin1Char(' ')));
    }
    if (mode == QLatin1String("kills")) {
        int exitCode = 0;
        const auto childMode =
            KillRounds::Drive(Home(QStringLiteral("saving")), args.value(3).toInt(),
                              args.value(4).toUInt(), &exitCode);
        if (!childMode)
            return exitCode;
        mode = *childMode;
    }
    try {
        if (mode == QLatin1String("prepare")) {
            QString error;
            if (!ProgramFolder::Seed(&error))
                Fail(error);
            Options().ApplyBuiltInDefaults();
            if (isText) {
                PrepareTextFile(textKinds.at(kind));
            } else {
                PrepareSongFile();
                if (songKinds.at(kind).prepare)
                    songKinds.at(kind).prepare();
            }
            RequireNoMessage(QStringLiteral("Preparing"));
            return 0;
        }
        if (mode == QLatin1String("run")) {
            Options().ApplyBuiltInDefaults();
            // The kill test waits for this mark, so that it kills saves, not
            // the start-up.
            Put(Home(QStringLiteral("saving")), QByteArray());
            if (isText)
                RunTextFile(textKinds.at(kind));
            else
                songKinds.at(kind).run();
            return 0;
        }
        if (mode == QLatin1String("check")) {
            if (isText)
                CheckTextFile(textKinds.at(kind));
            else
                songKinds.at(kind).check();
            return 0;
        }
    } catch (const DbError& e) {
        Fail(QStringLiteral("Song file error: ") + e.Message());
    }
    Fail(QStringLiteral("Unknown mode ") + mode);
}
