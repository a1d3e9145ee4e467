/*
 * Keeps the program's settings in memory and moves them to and from their files. A load fills one
 * value object, falls back or writes a repaired file where the reading calls for it, then emits
 * that group's signal so that windows refresh. A save writes the value as it stands and, for the
 * groups that have a saved flag, sets it; Set() clears that flag through FlagOf and Mark.
 * Projector setups take a longer path, because a look also brings a font and a background picture
 * that the picture holder has to accept. The automatic font size depends on the look and the
 * registered engine, so both should be in place before it is asked for.
 */
#include "settings/clsOptions.h"

#include "core/BackupFolder.h"
#include "core/PathsAndLines.h"
#include "platform/FileStamp.h"
#include "platform/PictureFile.h"
#include "platform/PictureLimits.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/RegularFileReader.h"
#include "platform/Services.h"
#include "platform/SettingsFileReader.h"
#include "platform/TextFileWriter.h"
#include "settings/ProjectorEngineState.h"
#include "settings/ProjectorPicture.h"
#include "settings/ProjectorSetupFile.h"
#include "settings/SlideshowModeSource.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <array>
#include <utility>

namespace {
// The pointer is a function-local static, so it exists from the first call, whatever order other
// static objects are built in. Instance() and ReleaseInstance() share it.
std::unique_ptr<clsOptions>& TheInstance() {
    static std::unique_ptr<clsOptions> instance;
    return instance;
}
} // namespace

// The object's own picture is made at once, so PictureHolder() has something to return before any
// holder is registered.
clsOptions::clsOptions() : m_ownPicture(std::make_unique<ProjectorPicture>()) {}

// Defined here rather than in the header, where ProjectorPicture is only declared: the unique_ptr
// needs the complete type to delete it.
clsOptions::~clsOptions() = default;

clsOptions& clsOptions::Instance() {
    auto& instance = TheInstance();
    // After ReleaseInstance() this test is true again, so a late call builds a new object with
    // nothing loaded. References taken earlier are dangling by then.
    if (!instance)
        instance = std::make_unique<clsOptions>();
    return *instance;
}

void clsOptions::ReleaseInstance() {
    TheInstance().reset();
}

void clsOptions::NotifyChanged(SettingsGroup group) {
    // Signals are ordinary member functions, so one can be called through a member pointer. Slots
    // connected directly have run by the time this returns, so the values must be complete before
    // the call.
    emit(this->*SignalOf(group))();
}

clsOptions::ChangeSignal clsOptions::SignalOf(SettingsGroup group) {
    switch (group) {
    case SettingsGroup::General:
        return &clsOptions::GeneralSettingsChanged;
    case SettingsGroup::Tracking:
        return &clsOptions::TrackingSettingsChanged;
    case SettingsGroup::Serial:
        return &clsOptions::SerialSettingsChanged;
    case SettingsGroup::Misc:
        return &clsOptions::MiscSettingsChanged;
    // Look leaves the switch for the return below it, which also gives the function a result on
    // the path after the switch.
    case SettingsGroup::Look:
        break;
    }
    return &clsOptions::LookChanged;
}

// Marking only ever clears a flag. The flags are set again by SaveGeneral, SaveCCLI and
// SaveProjector once their write has succeeded.
void clsOptions::Mark(SavedFlag flag) {
    switch (flag) {
    case SavedFlag::None:
        break;
    case SavedFlag::General:
        m_generalSaved = false;
        break;
    case SavedFlag::CCLI:
        m_ccliSaved = false;
        break;
    case SavedFlag::Projector:
        ProjectorSaved = false;
        break;
    }
}

// The setting is recognised by its address, so field must point into this very look; the same
// field of a copy matches nothing and gives None.
SavedFlag clsOptions::FlagOf(const ProjectorLook& look, const void* field) {
    // The look's lines are the setup file's (ProjectorSetupFile), so the
    // settings whose change marks a flag are listed here: the preferred size
    // marks the visual preferences, these the projector setup.
    if (field == &look.PreferredFontSize)
        return SavedFlag::General;
    // The addresses are held as void pointers because the fields differ in type. A new setting
    // that should mark the projector setup needs a line here and a higher count: with more entries
    // than the count this does not compile.
    const std::array<const void*, 17> projector = {
        &look.ProjectorDisplay,
        &look.DefaultFontBold,
        &look.PreferredMinLines,
        &look.PreferredMaxLines,
        &look.DefaultFontName,
        &look.UseBackgroundImage,
        &look.ProjectorBackgroundImageFileName,
        &look.DoubleSpace,
        &look.DefaultForeColor,
        &look.DefaultBackColor,
        &look.TopDown,
        &look.SongNameForeColor,
        &look.SongNameBackColor,
        &look.AuthorForeColor,
        &look.AuthorBackColor,
        &look.CopyrightForeColor,
        &look.CopyrightBackColor,
    };
    for (const void* marking : projector)
        if (field == marking)
            return SavedFlag::Projector;
    // A field that is not listed may still be changed through Set(); it simply leaves the saved
    // flags alone.
    return SavedFlag::None;
}

void clsOptions::SetProjectorEngine(ProjectorEngineState* engine) {
    // Registering an engine does not work out the font size again or emit a signal; the new screen
    // widths count from the next call of AdjustFontSizeForProjectorRes().
    m_engine = engine;
}

void clsOptions::SetSlideshowMode(SlideshowModeSource* slideshow) {
    m_slideshow = slideshow;
}

void clsOptions::SetProjectorPictureHolder(ProjectorPictureHolder* holder) {
    // Nothing is handed over between holders: a picture loaded into the former one is not loaded
    // into the new one here.
    m_pictureHolder = holder;
}

ProjectorPictureHolder& clsOptions::PictureHolder() {
    // The choice is made at each call, so the reference should be fetched afresh rather than kept
    // across a change of holder.
    return m_pictureHolder ? *m_pictureHolder : *m_ownPicture;
}

std::optional<bool> clsOptions::TextToBoolean(const QString& text) {
    // The leading :: picks the free function. Without it the name would find this member, which
    // would call itself without end.
    return ::TextToBoolean(text);
}

namespace {
// The limits are one above the usual screen widths so that the width itself falls in the lower
// step: 640 gives 24 and 800 gives 28, while 1024 passes both tests and gives 36.
qint16 SizeForWidth(double width) {
    if (width < 641)
        return 24;
    if (width < 801)
        return 28;
    return 36;
}
} // namespace

// The projector's own width counts only when the engine is up and neither the look nor the engine
// names monitor 1. With display 2, monitor 2 and a width of 800 the result is 28; with display 1
// and a primary screen of 1920 it is 36.
qint16 clsOptions::AdjustFontSizeForProjectorRes() const {
    if (m_engine && m_engine->InitializedSuccessfuly() && Look.ProjectorDisplay != 1 &&
        m_engine->ProjectorMonitorNumber() != 1)
        return SizeForWidth(m_engine->ProjectorMonitorWidth());
    if (m_engine)
        return SizeForWidth(m_engine->PrimaryScreenWidth());
    // With no engine registered, as in a newly made object, the width comes from the system
    // instead.
    return SizeForWidth(ProjectorEngineState::PrimaryScreenWidthOfSystem());
}

// ---------------------------------------------------------------------------
// The settings files: one value a line, in the order of each value's table.

void clsOptions::LoadGeneral() {
    SettingsFile::LoadRequired(GeneralSettings::FileName(), General);
    // Emitted whatever the load found, since missing or damaged lines have changed the values too.
    // The saved flag is not touched by a load.
    emit GeneralSettingsChanged();
}

// False means either that the user declined or that the write failed. In both cases the saved flag
// stays as it was, so unsaved changes still count as unsaved.
bool clsOptions::SaveGeneral(bool ask) {
    // "No picture" is written as a single blank; the field keeps the blank,
    // whatever the answer.
    if (General.BackgroundImageFileName.isEmpty())
        General.BackgroundImageFileName = QStringLiteral(" ");
    if (!SettingsFile::ConfirmOverwrite(ask))
        return false;
    if (!SettingsFile::Write(GeneralSettings::FileName(), General))
        return false;
    m_generalSaved = true;
    return true;
}

void clsOptions::LoadCCLI() {
    SettingsFile::LoadRequired(TrackingSettings::FileName(), Tracking);
    emit TrackingSettingsChanged();
}

// Works as SaveGeneral does: question, write, then the flag, which must come last so that a failed
// write does not pass for a save.
bool clsOptions::SaveCCLI(bool ask) {
    if (!SettingsFile::ConfirmOverwrite(ask))
        return false;
    if (!SettingsFile::Write(TrackingSettings::FileName(), Tracking))
        return false;
    m_ccliSaved = true;
    return true;
}

void clsOptions::LoadPC() {
    const QString name = SerialControlSettings::FileName();
    // The stamp is taken before the file is opened, so it describes the file as it was before the
    // reading. Taken afterwards, it could belong to a file that was changed in the meantime.
    const FileStamp stamp = FileStamp::Of(SettingsFile::Path(name));
    SettingsFileReader reader;
    if (!reader.Open(SettingsFile::Path(name))) {
        // Only a file that cannot be opened resets every serial setting; one that opens but ends
        // early goes through the next branch's test and keeps the rest.
        Serial = SettingsFile::Defaults<SerialControlSettings>();
        SettingsFile::WriteRepaired(name, Serial);
    } else if (SettingsFile::ReadWhileGood(reader, Serial, SerialControlSettings::Lines())) {
        // A short file, or a number that does not fit, ends the reading
        // quietly: the settings not read keep what they held. A damaged line
        // is repaired.
        SettingsFile::WriteRepaired(name, Serial);
    } else {
        SettingsFile::Remember(name, Serial, stamp);
    }
    emit SerialSettingsChanged();
}

// Serial settings have no saved flag and no overwrite question, so the result of the write is all
// there is to report.
bool clsOptions::SavePC() {
    return SettingsFile::Write(SerialControlSettings::FileName(), Serial);
}

void clsOptions::LoadMisc() {
    const auto& lines = MiscSettings::Lines();
    constexpr size_t required = MiscSettings::kRequiredLines;
    // The resets come in stages around the reading, each with its own set of lines. Their order
    // matters: a reset moved behind the reading of its lines would wipe out what the file gave.
    SettingsFile::Reset(Misc, lines, MiscSettings::kResetBeforeReading);
    const FileStamp stamp = FileStamp::Of(SettingsFile::Path(MiscSettings::FileName()));
    SettingsFileReader reader;
    const bool opened = reader.Open(SettingsFile::Path(MiscSettings::FileName()));
    // The reading stands to the left of ||, so it is carried out for a file that did not open as
    // well; with the operands swapped it would be skipped.
    bool repaired = SettingsFile::ReadRepairing(reader, Misc, lines, 0, required) || !opened;
    // The word Default in the file stands for the shipped picture and is turned into a full path
    // here, before a repaired file is written.
    if (Misc.LogoFilename == QLatin1String("Default"))
        Misc.LogoFilename = ProgramFolder::File(QStringLiteral("Cross.jpg"));
    SettingsFile::Reset(Misc, lines, MiscSettings::kResetAfterRequired);
    // The optional lines: older files end anywhere from here on, and the
    // settings not in the file keep their defaults. A file being repaired
    // gets every default, as it is written back complete.
    if (!reader.AtEnd()) {
        // A damaged line is repaired; a bad one passes, as older versions
        // wrote them.
        if (lines[required].Read(reader, Misc) == SettingLine<MiscSettings>::Outcome::Damaged) {
            lines[required].Reset(Misc);
            repaired = true;
        }
        SettingsFile::Reset(Misc, lines, MiscSettings::kResetWithLaterLines);
        // The reading is again the left operand, so an earlier repair does not keep the remaining
        // lines from being read.
        repaired = SettingsFile::ReadWhileGood(reader, Misc, lines, required + 1) || repaired;
    } else if (repaired) {
        SettingsFile::Reset(Misc, lines, MiscSettings::kResetWithLaterLines);
    }
    // This comes before CheckBackupsFolder(), so a backups folder replaced there is changed in
    // memory and reaches the file with a later SaveMisc().
    if (repaired)
        SettingsFile::WriteRepaired(MiscSettings::FileName(), Misc);
    else
        SettingsFile::Remember(MiscSettings::FileName(), Misc, stamp);
    // Each load starts with backups allowed again; the check that follows may ask the user anew.
    m_autobackupsDisabledThisSession = false;
    CheckBackupsFolder();
    emit MiscSettingsChanged();
}

bool clsOptions::SaveMisc() {
    return SettingsFile::Write(MiscSettings::FileName(), Misc);
}

void clsOptions::CheckBackupsFolder() {
    const QString folder = Misc.AutoBackupsFolder;
    // An empty or blank entry counts as Default, so it is replaced without the message that a
    // vanished folder of the user's gets.
    const bool isDefault = folder == QLatin1String("Default") || folder.trimmed().isEmpty();
    if (!isDefault && !QFileInfo(folder).isDir()) {
        if (IsNetworkFolder(folder)) {
            const int answer = Services::prompter().MsgBox(
                QStringLiteral("The network folder for auto backups is currently unavailable. The "
                               "networked computer may be turned off or not responding. Would you "
                               "like to temporarily disable auto backups for this session?"),
                vbYesNo, QStringLiteral("Network folder not available"));
            if (answer == vbYes)
                m_autobackupsDisabledThisSession = true;
            // Either answer keeps the network folder in the settings, so it is used again once it
            // is back. Returning here also avoids trying to create the folder or its list file on
            // a machine that does not answer.
            return;
        }
    }
    const QString defaultFolder = ProgramFolder::File(QStringLiteral("data/backups/"));
    if (isDefault) {
        Misc.AutoBackupsFolder = defaultFolder;
    } else if (!QFileInfo(folder).isDir()) {
        // A local folder the user chose has gone: back up into the program's
        // own folder, and say so rather than move the backups unnoticed.
        Misc.AutoBackupsFolder = defaultFolder;
        Services::prompter().MsgBox(
            QStringLiteral("The folder for auto backups, %1, was not found. Auto backups will be "
                           "made in %2 instead.")
                .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(defaultFolder)),
            vbExclamation, QStringLiteral("Auto backups folder not found"));
    }
    // QDir::mkdir makes just the last level of the path, so for the default folder the data folder
    // must exist already.
    if (!QFileInfo(Misc.AutoBackupsFolder).isDir() && !QDir().mkdir(Misc.AutoBackupsFolder)) {
        Services::prompter().MsgBox(QStringLiteral("Can't create the auto backups folder %1.")
                                        .arg(QDir::toNativeSeparators(Misc.AutoBackupsFolder)),
                                    vbExclamation, QStringLiteral("Auto backups folder not found"));
        return;
    }
    const QString list = BackupsListFile(Misc.AutoBackupsFolder);
    // A new list starts with the text 0. An existing one is left alone, so the record of earlier
    // backups survives each start.
    if (!QFileInfo::exists(list)) {
        TextFileWriter writer;
        writer.WriteText(QStringLiteral("0"));
        SettingsFile::SaveReported(writer, list);
    }
}

// ---------------------------------------------------------------------------
// Projector setup files.

ProjectorSetupLoad clsOptions::LoadProjector(const QString& path, bool ask) {
    // The variant follows from the path alone, and SaveProjector derives it in the same way, so a
    // file is read in the form it is written in.
    const ProjectorSetupFile::Variant variant = ProjectorSetupFile::VariantOf(path);
    const QString name = FileNameOfPath(path);
    Prompter& prompter = Services::prompter();

    // Until a look has been loaded there is none to keep: a default profile
    // that cannot be used gives the built-in look instead.
    const auto fallBackWhenNoLook = [&](ProjectorSetupLoad outcome) {
        if (!m_lookLoaded && variant == ProjectorSetupFile::Variant::DefaultProfile) {
            Look =
                ProjectorLook::BuiltInDefault(ProgramFolder::File(QStringLiteral("background.jpg")),
                                              ProgramFolder::File(QStringLiteral("Blank.ico")));
            // Must follow the assignment of Look, because the calculation reads
            // Look.ProjectorDisplay.
            Look.PreferredFontSize = AdjustFontSizeForProjectorRes();
            AdjustedFontSizeToScreenRes = true;
            PictureHolder().LoadPicture(Look.ProjectorBackgroundImageFileName);
            m_lookLoaded = true;
            emit LookChanged();
        }
        // The outcome is passed through unchanged: the caller still learns that the file failed,
        // even when the built-in look has been taken.
        return outcome;
    };

    // A file that is there but no setup file (a folder, a FIFO, a device,
    // one of gigabytes) is said to be one that cannot be used, also where a
    // missing one is not asked about: the look it was to give is not there.
    const QString unread =
        RegularFileReader::WhyNotReadable(path, SettingsFileReader::MaxFileBytes);
    // An empty unread together with no regular file means that nothing usable is at the path. With
    // ask off this ends silently as FileNotFound.
    if (unread.isEmpty() && !QFileInfo(path).isFile()) {
        if (ask)
            prompter.MsgBox(QStringLiteral("Can't find projector setup file: %1!").arg(name),
                            vbExclamation, QStringLiteral("File not found!"));
        return fallBackWhenNoLook(ProjectorSetupLoad::FileNotFound);
    }

    SettingsFileReader reader;
    // If the file is not opened, this keeps its initial status. The Corrupt branch adds the text
    // of unread to its message, so it relies on that initial status being Corrupt.
    ProjectorSetupFile::Result read;
    if (unread.isEmpty() && reader.Open(path)) {
        ProjectorSetupFile::Context context;
        context.automaticFontSize = [this] { return qint32(AdjustFontSizeForProjectorRes()); };
        context.fontUsable = [this](const QString& font) {
            return PictureHolder().TestFontValidity(font);
        };
        // With no slideshow source registered, the mode counts as off.
        context.slideshowModeOn = m_slideshow && m_slideshow->SlideshowModeOn();
        read = ProjectorSetupFile::Read(reader, variant, Look, context);
    }
    if (read.status == ProjectorSetupFile::Result::WrongHeader) {
        if (ask)
            prompter.MsgBox(
                QStringLiteral("%1 is not a valid Canticorama projector setup file.").arg(name),
                vbExclamation, QStringLiteral("Invalid setup file!"));
        return ProjectorSetupLoad::WrongHeader;
    }
    if (read.status == ProjectorSetupFile::Result::Corrupt) {
        prompter.MsgBox(QStringLiteral("Projector setup file: %1 is corrupt or invalid.")
                                .arg(QDir::toNativeSeparators(path)) +
                            (unread.isEmpty() ? QString() : QStringLiteral("\r\n") + unread),
                        vbExclamation, QStringLiteral("Corrupt setup file!"));
        return fallBackWhenNoLook(ProjectorSetupLoad::Corrupt);
    }

    ProjectorSetupLoad outcome = ProjectorSetupLoad::Loaded;
    // The look is replaced only here, after the returns for failed files, so a failed load leaves
    // a look that was already loaded untouched.
    Look = read.look;
    m_lookLoaded = true;
    AdjustedFontSizeToScreenRes = read.automaticSize;
    // A copy, because the look's own field may be overwritten below while the refused name is
    // still needed.
    const QString picture = Look.ProjectorBackgroundImageFileName;
    if (read.noPicture) {
        PictureHolder().ClearPicture();
        m_backgroundRefused.clear();
    } else if (PictureHolder().LoadPicture(picture)) {
        m_backgroundRefused.clear();
    } else {
        // Only the last refused name is remembered. If A is refused twice in a row, the second
        // time is silent; if B is refused in between, A is told again.
        if (picture != m_backgroundRefused) {
            m_backgroundRefused = picture;
            ReportBackgroundRefused(prompter, picture, true);
        }
        Look.ProjectorBackgroundImageFileName =
            ProgramFolder::File(QStringLiteral("Projector.jpg"));
        // The load goes on from here: the look stays taken, the font may still be reported and
        // LookChanged is emitted, so PictureNotFound does not mean that nothing changed.
        outcome = ProjectorSetupLoad::PictureNotFound;
    }
    if (read.fontRefused && ask)
        prompter.MsgBox(QStringLiteral("Font: %1 not found.").arg(read.readFont), vbExclamation,
                        QStringLiteral("Invalid font name!"));
    emit LookChanged();
    return outcome;
}

// The tests run from the most specific to the most general: too large, then a regular file that
// does not read as a picture, then everything else, which BackgroundNotAFile words.
void clsOptions::ReportBackgroundRefused(Prompter& prompter, const QString& picture,
                                         bool replaced) {
    const QString path = QDir::toNativeSeparators(picture);
    // The current setup is saved with the look as it stands: a user whose
    // picture is there would not guess that the setup names another now.
    if (PictureFile(picture).Exceeds())
        prompter.MsgBox(
            QStringLiteral("Projector background image: %1 is too large to be shown.\r\n")
                    .arg(path) +
                PictureLimits::LimitsText() +
                (replaced ? QStringLiteral("\r\nThe projector shows Projector.jpg in its place, "
                                           "and the projector setup now names that picture.")
                          : QString()),
            vbExclamation, QStringLiteral("Image file too large!"));
    else if (QFileInfo(picture).isFile() && RegularFileReader::KindOf(picture).isEmpty())
        // It is there: "not found" would send the user looking for it.
        prompter.MsgBox(
            QStringLiteral("Projector background image: %1 cannot be read as a picture.\r\n")
                    .arg(path) +
                PictureFile::WhyNot(picture) +
                (replaced ? QStringLiteral("\r\nThe projector shows Projector.jpg in its place, "
                                           "and the projector setup now names that picture.")
                          : QString()),
            vbExclamation, QStringLiteral("Picture not readable!"));
    else {
        const BackgroundMessage message = BackgroundNotAFile(picture);
        prompter.MsgBox(message.text, vbExclamation, message.title);
    }
}

clsOptions::BackgroundMessage clsOptions::BackgroundNotAFile(const QString& picture) {
    const QString path = QDir::toNativeSeparators(picture);
    const QString kind = RegularFileReader::KindOf(picture);
    // An empty kind means that there is nothing special to name at the path, so the plain "not
    // found" text is used.
    if (kind.isEmpty())
        return {QStringLiteral("Projector background image: %1 not found.").arg(path),
                QStringLiteral("Image file not found!")};
    // It is there: "not found" would send the user looking for it.
    return {
        QStringLiteral("Projector background image: %1 is %2, not a picture file.").arg(path, kind),
        QStringLiteral("Not an image file!")};
}

bool clsOptions::SaveCurrentSetup() {
    const QString name = QStringLiteral("Curproj.dat");
    const QString path = ProgramFolder::File(name);
    // The old file has to be examined before SaveProjector replaces it, as afterwards there is
    // nothing left to judge.
    bool damaged = false;
    if (QFileInfo::exists(path)) {
        SettingsFileReader reader;
        damaged = !reader.Open(path);
        if (!damaged) {
            ProjectorSetupFile::Context context;
            context.automaticFontSize = [this] { return qint32(AdjustFontSizeForProjectorRes()); };
            // Only whether the file reads: a font it names is no damage.
            context.fontUsable = [](const QString&) { return true; };
            // Only the status is used. The look that was read is dropped, so the look about to be
            // saved stays as it is.
            damaged =
                ProjectorSetupFile::Read(reader, ProjectorSetupFile::VariantOf(path), Look, context)
                    .status != ProjectorSetupFile::Result::Read;
        }
    }
    if (!SaveProjector(path, false))
        return false;
    // Told only after the save succeeded, since until then nothing has been repaired.
    if (damaged)
        SettingsFile::ReportRepaired(name);
    return true;
}

bool clsOptions::SaveProjector(const QString& path, bool ask) {
    if (!SettingsFile::ConfirmOverwrite(ask))
        return false;
    TextFileWriter writer;
    // The setup is first put together in the writer and goes to the path in SaveReported, after
    // the question has been answered.
    ProjectorSetupFile::Write(writer, ProjectorSetupFile::VariantOf(path), Look,
                              AdjustFontSizeForProjectorRes());
    if (!SettingsFile::SaveReported(writer, path))
        return false;
    ProjectorSaved = true;
    return true;
}

// ---------------------------------------------------------------------------
// Built-in defaults and the first start.

void clsOptions::ApplyBuiltInDefaults() {
    General = SettingsFile::Defaults<GeneralSettings>();
    Tracking = SettingsFile::Defaults<TrackingSettings>();
    Serial = SettingsFile::Defaults<SerialControlSettings>();
    Misc = SettingsFile::Defaults<MiscSettings>();
    Look = ProjectorLook::BuiltInDefault(ProgramFolder::File(QStringLiteral("background.jpg")),
                                         ProgramFolder::File(QStringLiteral("Blank.ico")));
    // Comes after Look is set, as the size depends on the look's display number.
    Look.PreferredFontSize = AdjustFontSizeForProjectorRes();
    AdjustedFontSizeToScreenRes = true;
}

namespace {

bool Missing(const QString& name) {
    // Anything that exists under the name counts as present, so a damaged file is left for its
    // load to repair.
    return !QFileInfo::exists(SettingsFile::Path(name));
}

template <typename Values> bool WriteDefaultsWhenMissing() {
    // The right side runs only when the file is missing; a file that is there gives true without
    // being written.
    return !Missing(Values::FileName()) ||
           SettingsFile::Write(Values::FileName(), SettingsFile::Defaults<Values>());
}

} // namespace

bool clsOptions::WriteMissingSettingsFiles(const QString& defaultSongFile) {
    bool ok = WriteDefaultsWhenMissing<GeneralSettings>();
    // The write stands before && ok, so each file is still tried after an earlier one failed,
    // while a single failure makes the final result false.
    ok = WriteDefaultsWhenMissing<TrackingSettings>() && ok;
    ok = WriteDefaultsWhenMissing<SerialControlSettings>() && ok;
    if (Missing(MiscSettings::FileName())) {
        MiscSettings misc = SettingsFile::Defaults<MiscSettings>();
        // The song file is named only if it exists; otherwise the built-in default stays.
        if (!defaultSongFile.isEmpty() && QFileInfo::exists(defaultSongFile))
            misc.DefaultSongFile = defaultSongFile;
        ok = SettingsFile::Write(MiscSettings::FileName(), misc) && ok;
    }
    if (Missing(QStringLiteral("Proopts.dat"))) {
        // A separate object supplies the look, so the program's own settings and the windows
        // connected to them are not disturbed. It has no engine, so its font size follows the
        // system's primary screen.
        clsOptions defaults;
        defaults.ApplyBuiltInDefaults();
        ok = defaults.SaveProjector(ProjectorSetupFile::DefaultProfilePath(), false) && ok;
    }
    return ok;
}
