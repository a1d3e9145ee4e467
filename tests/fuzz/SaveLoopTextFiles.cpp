#include "console/MiniViewCommands.h"
#include "core/MacroFile.h"
#include "media/SlideExport.h"
#include "platform/CustomDictionary.h"
#include "platform/Services.h"
#include "platform/SpellChecker.h"
#include "platform/TextFileWriter.h"
#include "queue/QueueUnsaved.h"
#include "settings/clsOptions.h"
#include "songs/clsCategories.h"
#include "songs/clsQue.h"
#include "tests/fuzz/FuzzPrompter.h"
#include "tests/fuzz/SaveLoop.h"
#include "verses/MessageHistory.h"
#include "verses/SpontTextHistory.h"
#include "verses/clsBVerse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <map>

// The text files saveloop saves: the settings, setup, category, queue,
// macro, dictionary, verse and history files, and the slide pictures.
namespace SaveLoop {

namespace {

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

} // namespace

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
        {QStringLiteral("recoveryqueue"),
         {QStringLiteral("Unsaved queue.bak"),
          [](int v) {
              clsQue queue;
              queue.SetSongFilename(Home(QStringLiteral("data/Songs.mdb")));
              for (int i = 0; i <= v; ++i)
                  queue.AddItem(LongerText(v, QStringLiteral("Amazing Grace")),
                                QStringLiteral(" 1"));
              if (!QueueUnsaved::WriteCopy(QStringLiteral("UnNamed"), queue.Bytes()))
                  Fail(QStringLiteral("Writing the queue's recovery copy failed"));
          },
          [] {
              const std::optional<RecoveryCopy::Note> note = QueueUnsaved::Copy().ReadNote(1);
              clsQue queue;
              return note && note->lines.value(0) == QLatin1String("UnNamed") &&
                     queue.LoadBytes(note->rest, false) && queue.QueCount() >= 1;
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

namespace {

// queueoutsidesave: the queue's Save over a queue file that another program
// rewrote since the last save, the overwrite agreed. The file always loads,
// and every queue written there is in it or in a copy kept beside it.
QString QueuePath() {
    return Home(QStringLiteral("data/Sunday.que"));
}

// The first item of a queue file; empty when it does not load.
QString FirstItemOf(const QString& path) {
    clsQue queue;
    queue.SetFileName(path);
    if (!queue.Load(false) || queue.QueCount() < 1)
        return QString();
    queue.SetQueIndex(0);
    return queue.Text();
}

void RunQueueOutsideSave() {
    Expect(QStringLiteral("Queue list changed!"), vbYes);
    clsQue ours;
    for (int n = int(Logged().size());; ++n) {
        clsQue outside;
        outside.AddItem(QStringLiteral("Outside %1").arg(n), QStringLiteral("-4/a.jpg"));
        if (!TextFileWriter::WriteAtomically(QueuePath(), outside.Bytes()))
            Fail(QStringLiteral("Writing the outside queue failed"));
        Log(QStringLiteral("outside %1").arg(n));
        ours.Clear();
        ours.SetFileName(QueuePath());
        ours.AddItem(QStringLiteral("Ours %1").arg(n), QStringLiteral("-4/b.jpg"));
        if (ours.AskBeforeSave() != vbYes || !ours.Save())
            Fail(QStringLiteral("The queue's Save over an outside change failed"));
        RequireNoMessage(QStringLiteral("The queue's Save over an outside change"));
        Log(QStringLiteral("saved %1").arg(n));
    }
}

void CheckQueueOutsideSave() {
    QStringList found;
    if (QFile::exists(QueuePath())) {
        found << FirstItemOf(QueuePath());
        if (found.last().isEmpty())
            Fail(QStringLiteral("The queue file does not load"));
    }
    const QStringList copies =
        QDir(Home(QStringLiteral("data"))).entryList({QStringLiteral("Sunday before save *.que")});
    for (const QString& name : copies) {
        found << FirstItemOf(Home(QStringLiteral("data/") + name));
        if (found.last().isEmpty())
            Fail(QStringLiteral("The kept copy %1 does not load").arg(name));
    }
    RequireNoMessage(QStringLiteral("Loading the queue files"));
    // The other program writes over its own last queue when a kill came
    // before the save that would have kept it: each queue saved over, and
    // the last one written, must be there.
    const QStringList logged = Logged();
    for (const QString& line : logged) {
        const QString n = line.section(QLatin1Char(' '), 1);
        if (line.startsWith(QLatin1String("outside ")) &&
            (logged.contains(QStringLiteral("saved ") + n) || line == logged.last()) &&
            !found.contains(QStringLiteral("Outside ") + n))
            Fail(QStringLiteral("The queue written outside as \"%1\" is lost").arg(line));
    }
}

} // namespace

std::map<QString, SongFileKind> QueueFileKinds() {
    return {{QStringLiteral("queueoutsidesave"), {RunQueueOutsideSave, CheckQueueOutsideSave}}};
}

} // namespace SaveLoop
