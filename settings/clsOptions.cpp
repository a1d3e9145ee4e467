#include "settings/clsOptions.h"

#include "core/PathsAndLines.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/SettingsFileReader.h"
#include "platform/TextFileWriter.h"
#include "settings/DefaultTransitions.h"
#include "settings/ProjectorEngineState.h"
#include "settings/ProjectorPicture.h"
#include "settings/ProjectorSetupFile.h"
#include "settings/SlideshowModeSource.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <limits>
#include <memory>
#include <type_traits>
#include <variant>

namespace {
std::unique_ptr<clsOptions>& TheInstance() {
    static std::unique_ptr<clsOptions> instance;
    return instance;
}
} // namespace

clsOptions::clsOptions() : m_ownPicture(std::make_unique<ProjectorPicture>()) {
    m_ProOpsFilename = ProgramFolder::File(QStringLiteral("Proopts.dat"));
    m_CCLIChanged = false;
    m_CCLISaved = true;
    m_ProjectorSaved = true;
    m_GeneralSaved = true;
    m_ProjectorChanged = false;
    m_GeneralChanged = false;
}

clsOptions::~clsOptions() = default;

clsOptions& clsOptions::Instance() {
    auto& instance = TheInstance();
    if (!instance)
        instance = std::make_unique<clsOptions>();
    return *instance;
}

void clsOptions::ReleaseInstance() {
    TheInstance().reset();
}

void clsOptions::SetProjectorEngine(ProjectorEngineState* engine) {
    m_engine = engine;
}

void clsOptions::SetSlideshowMode(SlideshowModeSource* slideshow) {
    m_slideshow = slideshow;
}

void clsOptions::SetProjectorPictureHolder(ProjectorPictureHolder* holder) {
    m_pictureHolder = holder;
}

ProjectorPictureHolder& clsOptions::PictureHolder() {
    return m_pictureHolder ? *m_pictureHolder : *m_ownPicture;
}

std::optional<bool> clsOptions::TextToBoolean(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number != 0.0;
}

namespace {
qint16 SizeForWidth(double width) {
    if (width < 641)
        return 24;
    if (width < 801)
        return 28;
    return 36;
}
} // namespace

qint16 clsOptions::AdjustFontSizeForProjectorRes() const {
    if (m_engine && m_engine->InitializedSuccessfuly() && m_look.ProjectorDisplay != 1 &&
        m_engine->ProjectorMonitorNumber() != 1)
        return SizeForWidth(m_engine->ProjectorMonitorWidth());
    if (m_engine)
        return SizeForWidth(m_engine->PrimaryScreenWidth());
    return SizeForWidth(ProjectorEngineState::PrimaryScreenWidthOfSystem());
}

// ---------------------------------------------------------------------------
// The settings files: one value a line, in the order of each table.

struct clsOptions::LineSlot {
    using Member = std::variant<QString clsOptions::*, bool clsOptions::*, qint16 clsOptions::*,
                                qint32 clsOptions::*, std::optional<bool> clsOptions::*>;
    Member member;
    // Read with the general text-to-Boolean conversion ("true", "-1" count).
    bool anyBoolean = false;
};

#define LINE_OF(name)                                                                              \
    LineSlot {                                                                                     \
        &clsOptions::m_##name, false                                                               \
    }
#define ANY_BOOL_LINE_OF(name)                                                                     \
    LineSlot {                                                                                     \
        &clsOptions::m_##name, true                                                                \
    }

const std::vector<clsOptions::LineSlot>& clsOptions::GeneralLines() {
    static const std::vector<LineSlot> lines = {
        LINE_OF(UseWindowsDefaults),
        LINE_OF(UseFormBackgroundImage),
        LINE_OF(BackgroundImageFileName),
        LINE_OF(FormBackgroundColor),
        LINE_OF(TextBoxTextColor),
        LINE_OF(TextBackgroundColor),
        LINE_OF(TextBoxFontName),
        LINE_OF(textBoxFontBold),
        LINE_OF(TextBoxFontSize),
        LINE_OF(TextBoxFontItalic),
        LINE_OF(ButtonBackgroundColor),
        LINE_OF(MouseOnly),
        LINE_OF(LabelColor),
    };
    return lines;
}

const std::vector<clsOptions::LineSlot>& clsOptions::CCLILines() {
    static const std::vector<LineSlot> lines = {
        LINE_OF(CCLITrackingEnable),
        LINE_OF(CCLIAuditPeriodStart),
        LINE_OF(CCLIAuditPeriodEnd),
        LINE_OF(CCLIMinUsed),
    };
    return lines;
}

const std::vector<clsOptions::LineSlot>& clsOptions::PCLines() {
    static const std::vector<LineSlot> lines = {
        LINE_OF(PCPowerOn),   LINE_OF(PCPowerOff),  LINE_OF(PCBlank),       LINE_OF(PCFreeze),
        LINE_OF(PCVGA1Input), LINE_OF(PCVGA2Input), LINE_OF(PCVideo1Input), LINE_OF(PCVideo2Input),
        LINE_OF(PCComPort),   LINE_OF(PCBaudRate),  LINE_OF(PCParity),      LINE_OF(PCDataBits),
        LINE_OF(PCStopBits),  LINE_OF(PCUnFreeze),  LINE_OF(PCUnBlank),
    };
    return lines;
}

const std::vector<clsOptions::LineSlot>& clsOptions::MiscLines() {
    static const std::vector<LineSlot> lines = {
        LINE_OF(ShowImageBackgroundColor), // 1
        LINE_OF(InsertImageFilename),
        LINE_OF(ImageFileName),
        LINE_OF(ProjectorResAutoDetect),
        LINE_OF(SlideExportResAutodetect),
        LINE_OF(ProjectorDefaultOveridesSongs),
        LINE_OF(PlayOrderVisible),
        LINE_OF(PlayOrderTop),
        LINE_OF(PlayOrderLeft),
        LINE_OF(PrinterCentering), // 10
        LINE_OF(FormattedSpacing),
        LINE_OF(PrinterFontName),
        ANY_BOOL_LINE_OF(PrinterFontItalic),
        LINE_OF(PrinterFontBold),
        LINE_OF(PrinterFontUnderline),
        LINE_OF(PrinterFontSize),
        LINE_OF(SlideResolution),
        LINE_OF(ProjectorWidth),
        ANY_BOOL_LINE_OF(Intro),
        LINE_OF(AEWidth), // 20
        LINE_OF(AEHEight),
        LINE_OF(AETop),
        LINE_OF(AELeft),
        LINE_OF(AEWindowState),
        LINE_OF(RDWidth), // 25
        LINE_OF(RDHEight),
        LINE_OF(RDTop),
        LINE_OF(RDLeft),
        LINE_OF(RDWindowState),
        LINE_OF(DMWidth), // 30
        LINE_OF(DMHEight),
        LINE_OF(DMTop),
        LINE_OF(DMLeft),
        LINE_OF(DMWindowState),
        LINE_OF(QUWidth), // 35
        LINE_OF(QUHEight),
        LINE_OF(QUTop),
        LINE_OF(QULeft),
        LINE_OF(QUWindowState),
        LINE_OF(STWidth), // 40
        LINE_OF(STHEight),
        LINE_OF(STTop),
        LINE_OF(STLeft),
        LINE_OF(STWindowState),
        LINE_OF(ONWidth), // 45
        LINE_OF(ONHEight),
        LINE_OF(ONTop),
        LINE_OF(ONLeft),
        LINE_OF(ONWindowState),
        LINE_OF(LaunchPPDirectory), // 50
        LINE_OF(LaunchOtherDirectory),
        LINE_OF(CCLINumber),
        LINE_OF(OperatorNotesVisible),
        LINE_OF(ShowKey),
        LINE_OF(ShowNumber),
        LINE_OF(AutoDeleteBlankLines),
        LINE_OF(AutobackupsEnabled),
        LINE_OF(AutoBackupAfterXSongs),
        LINE_OF(AutoBackupKeepXFiles),
        LINE_OF(AutoBackupsSongsAdded), // 60
        LINE_OF(AutoBackupsFolder),
        LINE_OF(ScreenSaverDisable),
        LINE_OF(DefaultSongFile),
        LINE_OF(CloseBverseWindow),
        LINE_OF(ShowDefaultSongFileNotice),
        LINE_OF(PCTop),
        LINE_OF(PCLeft),
        LINE_OF(ProjectorControlVisible),
        LINE_OF(FirstTimeRunning),
        LINE_OF(LogoFilename), // 70
        LINE_OF(AutoPreview),
        LINE_OF(ShowSongInfoInMini),
        LINE_OF(VideoDirectory),
        LINE_OF(LoopVideoPlayback),
        LINE_OF(ToolTips),
        LINE_OF(EnableAutoSpellCheck),
        LINE_OF(BibleVersion), // 77: the last required line
        LINE_OF(AutoDeleteSpaces),
        LINE_OF(IncludeVerseNumbers),
        LINE_OF(CCLIImportFolder), // 80
        LINE_OF(AutoDeleteCCLI),
        LINE_OF(DeleteConfirmation),
        LINE_OF(AutoPrevSetup),
        LINE_OF(DefaultImportCategory),
        LINE_OF(DefaultCategory),
        LINE_OF(VideoShowStillFrameWhenPaused),
        LINE_OF(VideoPreviewMode),
        LINE_OF(AudioDirectory),
        LINE_OF(PlayMacrosInPrimaryMonitor),
        LINE_OF(MacrosLoopContinuously), // 90
        LINE_OF(NewLineEachVerse),
        LINE_OF(FlashLoop),
        LINE_OF(FlashFolder),
        LINE_OF(TransitionsEnabled),
        LINE_OF(TransitionDefaultSong),
        LINE_OF(TransitionLogo),
        LINE_OF(TransitionClearWords),
        LINE_OF(TransitionClearAll),
        LINE_OF(TransitionBibleVerse),
        LINE_OF(TransitionShowPicture), // 100
        LINE_OF(ShowMoreThanThreeMessage),
        LINE_OF(PPTLaunchMode),
        LINE_OF(IntegrityWSPath),
        LINE_OF(IntegrityImportAutoPreview), // 104
    };
    return lines;
}

#undef LINE_OF
#undef ANY_BOOL_LINE_OF

namespace {
constexpr int kMiscRequiredLines = 77;

template <typename T> std::optional<T> NumberFitting(const QString& value) {
    const double n = SettingsFileReader::RoundHalfEven(SettingsFileReader::NumberAtStart(value));
    if (n < double(std::numeric_limits<T>::min()) || n > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(n);
}
} // namespace

clsOptions::LineRead clsOptions::ReadSlot(SettingsFileReader& reader, const LineSlot& slot) {
    if (reader.AtEnd())
        return LineRead::Missing;
    const QString value = reader.ReadText();
    return std::visit(
        [&](auto member) -> LineRead {
            using T = std::remove_reference_t<decltype(this->*member)>;
            if constexpr (std::is_same_v<T, QString>) {
                this->*member = value;
            } else if constexpr (std::is_same_v<T, bool> ||
                                 std::is_same_v<T, std::optional<bool>>) {
                if (slot.anyBoolean) {
                    const std::optional<bool> b = TextToBoolean(value);
                    if (!b)
                        return LineRead::Bad;
                    this->*member = *b;
                } else {
                    this->*member = value == QLatin1String("True");
                }
            } else {
                const std::optional<T> n = NumberFitting<T>(value);
                if (!n)
                    return LineRead::Bad;
                this->*member = *n;
            }
            return LineRead::Read;
        },
        slot.member);
}

void clsOptions::CopySlot(const LineSlot& slot, const clsOptions& from) {
    std::visit([&](auto member) { this->*member = from.*member; }, slot.member);
}

void clsOptions::WriteSlot(TextFileWriter& writer, const LineSlot& slot) const {
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(this->*member)>;
            if constexpr (std::is_same_v<T, QString>)
                writer.WriteText(this->*member);
            else if constexpr (std::is_same_v<T, bool>)
                writer.WriteBool(this->*member);
            else if constexpr (std::is_same_v<T, std::optional<bool>>)
                writer.WriteBool((this->*member).value_or(false));
            else
                writer.WriteNumber(qint64(this->*member));
        },
        slot.member);
}

bool clsOptions::ReadRequiredLines(SettingsFileReader& reader, const std::vector<LineSlot>& lines,
                                   const clsOptions& defaults) {
    bool repaired = false;
    for (const LineSlot& slot : lines) {
        if (ReadSlot(reader, slot) != LineRead::Read) {
            CopySlot(slot, defaults);
            repaired = true;
        }
    }
    return repaired;
}

void clsOptions::ReportRepaired(const QString& name) {
    Services::prompter().MsgBox(
        QStringLiteral("The settings file %1 was missing or damaged. The settings it lacked have "
                       "been set to their defaults, and the file has been written again.")
            .arg(name),
        vbExclamation, QStringLiteral("Settings file repaired"));
}

bool clsOptions::AskOverwrite() {
    m_WorkInteger = vbYes;
    if (m_PromptFirst)
        m_WorkInteger = qint16(Services::prompter().MsgBox(
            QStringLiteral("Are you sure? Overwrite previous settings?"), vbYesNo, QString()));
    return m_WorkInteger == vbYes;
}

namespace {
bool SaveReported(const TextFileWriter& writer, const QString& path) {
    QString error;
    if (writer.Save(path, &error))
        return true;
    Services::prompter().MsgBox(QStringLiteral("Can't save the settings file %1: %2")
                                    .arg(QDir::toNativeSeparators(path), error),
                                vbExclamation, QStringLiteral("Settings not saved!"));
    return false;
}
} // namespace

bool clsOptions::WriteSettingsFile(const QString& name, const std::vector<LineSlot>& lines) {
    TextFileWriter writer;
    for (const LineSlot& slot : lines)
        WriteSlot(writer, slot);
    return SaveReported(writer, ProgramFolder::File(name));
}

void clsOptions::LoadRequiredLines(const QString& name, const std::vector<LineSlot>& lines) {
    clsOptions defaults;
    defaults.ApplyBuiltInDefaults();
    SettingsFileReader reader;
    const bool opened = reader.Open(ProgramFolder::File(name));
    if (ReadRequiredLines(reader, lines, defaults) || !opened) {
        ReportRepaired(name);
        WriteSettingsFile(name, lines);
    }
}

void clsOptions::LoadGeneral() {
    LoadRequiredLines(QStringLiteral("Genopts.dat"), GeneralLines());
}

bool clsOptions::SaveGeneral() {
    // "No picture" has always been stored as a single blank (it reads back
    // as an empty name); the member keeps the blank, whatever the answer.
    if (m_BackgroundImageFileName.isEmpty())
        m_BackgroundImageFileName = QStringLiteral(" ");
    if (!AskOverwrite())
        return false;
    if (!WriteSettingsFile(QStringLiteral("Genopts.dat"), GeneralLines()))
        return false;
    m_GeneralSaved = true;
    return true;
}

void clsOptions::LoadCCLI() {
    LoadRequiredLines(QStringLiteral("TrakOpts.dat"), CCLILines());
}

bool clsOptions::SaveCCLI() {
    if (!AskOverwrite())
        return false;
    if (!WriteSettingsFile(QStringLiteral("TrakOpts.dat"), CCLILines()))
        return false;
    m_CCLISaved = true;
    return true;
}

void clsOptions::LoadPC() {
    SettingsFileReader reader;
    if (!reader.Open(ProgramFolder::File(QStringLiteral("PC.dat")))) {
        clsOptions defaults;
        defaults.ApplyBuiltInDefaults();
        for (const LineSlot& slot : PCLines())
            CopySlot(slot, defaults);
        ReportRepaired(QStringLiteral("PC.dat"));
        WriteSettingsFile(QStringLiteral("PC.dat"), PCLines());
        return;
    }
    // A short file, or a number that does not fit, ends the reading quietly:
    // the settings not read keep what they held.
    for (const LineSlot& slot : PCLines()) {
        if (ReadSlot(reader, slot) != LineRead::Read)
            break;
    }
}

bool clsOptions::SavePC() {
    return WriteSettingsFile(QStringLiteral("PC.dat"), PCLines());
}

void clsOptions::SetMiscGroupDefaults(int group) {
    switch (group) {
    case 1:
        m_DeleteConfirmation = true;
        m_PlayMacrosInPrimaryMonitor = false;
        m_MacrosLoopContinuously = true;
        m_FlashLoop = false;
        m_FlashFolder.clear();
        m_TransitionsEnabled = true;
        m_TransitionDefaultSong = DefaultTransition(TransitionOccasion::Song);
        m_TransitionLogo = DefaultTransition(TransitionOccasion::Logo);
        m_TransitionClearWords = DefaultTransition(TransitionOccasion::ClearWords);
        m_TransitionClearAll = DefaultTransition(TransitionOccasion::ClearAll);
        m_TransitionBibleVerse = DefaultTransition(TransitionOccasion::BibleVerse);
        m_TransitionShowPicture = DefaultTransition(TransitionOccasion::ShowPicture);
        m_ShowMoreThanThreeMessage = true;
        m_PPTLaunchMode = QStringLiteral("Open");
        m_IntegrityWSPath.clear();
        m_IntegrityImportAutoPreview = false;
        break;
    case 2:
        m_AutoDeleteSpaces = true;
        break;
    case 3:
        m_IncludeVerseNumbers = true;
        m_AutoPrevSetup = false;
        m_DefaultImportCategory.clear();
        m_DefaultCategory.clear();
        m_VideoShowStillFrameWhenPaused = true;
        m_VideoPreviewMode = false;
        m_AudioDirectory.clear();
        m_NewLineEachVerse = true;
        break;
    }
}

void clsOptions::LoadMisc() {
    clsOptions defaults;
    defaults.ApplyBuiltInDefaults();
    const std::vector<LineSlot>& lines = MiscLines();
    SetMiscGroupDefaults(1);
    SettingsFileReader reader;
    const bool opened = reader.Open(ProgramFolder::File(QStringLiteral("Misc.dat")));
    bool repaired = !opened;
    for (int i = 0; i < kMiscRequiredLines; ++i) {
        if (ReadSlot(reader, lines[i]) != LineRead::Read) {
            CopySlot(lines[i], defaults);
            repaired = true;
        }
    }
    if (m_LogoFilename == QLatin1String("Default"))
        m_LogoFilename = ProgramFolder::File(QStringLiteral("Cross.jpg"));
    SetMiscGroupDefaults(2);
    // The optional lines: older files end anywhere from here on, and the
    // settings not in the file keep their defaults. A file being repaired
    // gets every default, as it is written back complete.
    if (!reader.AtEnd()) {
        ReadSlot(reader, lines[kMiscRequiredLines]);
        SetMiscGroupDefaults(3);
        for (size_t i = kMiscRequiredLines + 1; i < lines.size(); ++i) {
            if (ReadSlot(reader, lines[i]) != LineRead::Read)
                break;
        }
    } else if (repaired) {
        SetMiscGroupDefaults(3);
    }
    if (repaired) {
        ReportRepaired(QStringLiteral("Misc.dat"));
        SaveMisc();
    }
    m_AutobackupsDisabledThisSession = false;
    CheckBackupsFolder();
}

bool clsOptions::SaveMisc() {
    return WriteSettingsFile(QStringLiteral("Misc.dat"), MiscLines());
}

namespace {

// A backup folder that may be away for a while rather than gone: one written
// in the network form (\\server\share or //server/share), one under the
// places removable and network drives are mounted, or one whose nearest
// existing parent lies on a network file system.
bool IsNetworkFolder(const QString& folder) {
    if (folder.startsWith(QLatin1String("\\\\")) || folder.startsWith(QLatin1String("//")))
        return true;
    for (const char* mountRoot : {"/media/", "/run/media/", "/mnt/", "/net/"}) {
        if (folder.startsWith(QLatin1String(mountRoot)))
            return true;
    }
    QString existing = QDir::cleanPath(folder);
    while (!existing.isEmpty() && !QFileInfo::exists(existing))
        existing = QFileInfo(existing).path() == existing ? QString() : QFileInfo(existing).path();
    if (existing.isEmpty())
        return false;
    const QByteArray type = QStorageInfo(existing).fileSystemType().toLower();
    for (const char* network : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "afs",
                                "ceph", "glusterfs", "fuse.davfs", "davfs"}) {
        if (type == network)
            return true;
    }
    return false;
}

QString BackupsListFile(const QString& folder) {
    const bool endsWithSeparator =
        folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'));
    return folder + (endsWithSeparator ? QString() : QStringLiteral("/")) +
           QStringLiteral("Canticorama backups.dat");
}

} // namespace

void clsOptions::CheckBackupsFolder() {
    const QString folder = m_AutoBackupsFolder;
    const bool isDefault = folder == QLatin1String("Default") || folder.trimmed().isEmpty();
    if (!isDefault && !QFileInfo(folder).isDir()) {
        if (IsNetworkFolder(folder)) {
            const int answer = Services::prompter().MsgBox(
                QStringLiteral("The network folder for auto backups is currently unavailable. The "
                               "networked computer may be turned off or not responding. Would you "
                               "like to temporarily disable auto backups for this session?"),
                vbYesNo, QStringLiteral("Network folder not available"));
            if (answer == vbYes)
                m_AutobackupsDisabledThisSession = true;
            return;
        }
    }
    const QString defaultFolder = ProgramFolder::File(QStringLiteral("data/backups/"));
    if (isDefault) {
        m_AutoBackupsFolder = defaultFolder;
    } else if (!QFileInfo(folder).isDir()) {
        // A local folder the user chose has gone: back up into the program's
        // own folder, and say so rather than move the backups unnoticed.
        m_AutoBackupsFolder = defaultFolder;
        Services::prompter().MsgBox(
            QStringLiteral("The folder for auto backups, %1, was not found. Auto backups will be "
                           "made in %2 instead.")
                .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(defaultFolder)),
            vbExclamation, QStringLiteral("Auto backups folder not found"));
    }
    if (!QFileInfo(m_AutoBackupsFolder).isDir() && !QDir().mkdir(m_AutoBackupsFolder)) {
        Services::prompter().MsgBox(QStringLiteral("Can't create the auto backups folder %1.")
                                        .arg(QDir::toNativeSeparators(m_AutoBackupsFolder)),
                                    vbExclamation, QStringLiteral("Auto backups folder not found"));
        return;
    }
    const QString list = BackupsListFile(m_AutoBackupsFolder);
    if (!QFileInfo::exists(list)) {
        TextFileWriter writer;
        writer.WriteText(QStringLiteral("0"));
        SaveReported(writer, list);
    }
}

// ---------------------------------------------------------------------------
// Projector setup files.

bool clsOptions::LoadProjector() {
    const QString path = m_ProOpsFilename;
    m_ProOpsFilename = ProjectorSetupFile::DefaultProfilePath();
    const ProjectorSetupFile::Variant variant = ProjectorSetupFile::VariantOf(path);
    const QString name = FileNameOfPath(path);
    Prompter& prompter = Services::prompter();

    // Until a look has been loaded there is none to keep: a default profile
    // that cannot be used gives the built-in look instead.
    const auto fallBackWhenNoLook = [&] {
        if (m_lookLoaded || variant != ProjectorSetupFile::Variant::DefaultProfile)
            return;
        m_look =
            ProjectorLook::BuiltInDefault(ProgramFolder::File(QStringLiteral("background.jpg")),
                                          ProgramFolder::File(QStringLiteral("Blank.ico")));
        m_look.PreferredFontSize = AdjustFontSizeForProjectorRes();
        m_AdjustedFontSizeToScreenRes = true;
        PictureHolder().LoadPicture(m_look.ProjectorBackgroundImageFileName);
        m_lookLoaded = true;
    };

    if (!QFileInfo(path).isFile()) {
        if (m_PromptFirst)
            prompter.MsgBox(QStringLiteral("Can't find projector setup file: %1!").arg(name),
                            vbExclamation, QStringLiteral("File not found!"));
        fallBackWhenNoLook();
        return false;
    }

    SettingsFileReader reader;
    ProjectorSetupFile::Result read;
    if (reader.Open(path)) {
        ProjectorSetupFile::Context context;
        context.automaticFontSize = [this] { return qint32(AdjustFontSizeForProjectorRes()); };
        context.fontUsable = [this](const QString& font) {
            return PictureHolder().TestFontValidity(font);
        };
        context.slideshowModeOn = m_slideshow && m_slideshow->SlideshowModeOn();
        read = ProjectorSetupFile::Read(reader, variant, m_look, context);
    }
    if (read.status == ProjectorSetupFile::Result::WrongHeader) {
        if (m_PromptFirst)
            prompter.MsgBox(
                QStringLiteral("%1 is not a valid Canticorama projector setup file.").arg(name),
                vbExclamation, QStringLiteral("Invalid setup file!"));
        return false;
    }
    if (read.status == ProjectorSetupFile::Result::Corrupt) {
        prompter.MsgBox(QStringLiteral("Projector setup file: %1 is corrupt or invalid.")
                            .arg(QDir::toNativeSeparators(path)),
                        vbExclamation, QStringLiteral("Corrupt setup file!"));
        fallBackWhenNoLook();
        return false;
    }

    bool result = true;
    m_look = read.look;
    m_lookLoaded = true;
    m_AdjustedFontSizeToScreenRes = read.automaticSize;
    if (read.noPicture) {
        PictureHolder().ClearPicture();
    } else if (!PictureHolder().LoadPicture(m_look.ProjectorBackgroundImageFileName)) {
        prompter.MsgBox(QStringLiteral("Projector background image: %1 not found.")
                            .arg(QDir::toNativeSeparators(m_look.ProjectorBackgroundImageFileName)),
                        vbExclamation, QStringLiteral("Image file not found!"));
        m_look.ProjectorBackgroundImageFileName =
            ProgramFolder::File(QStringLiteral("Projector.jpg"));
        result = false;
    }
    if (read.fontRefused && m_PromptFirst)
        prompter.MsgBox(QStringLiteral("Font: %1 not found.").arg(read.readFont), vbExclamation,
                        QStringLiteral("Invalid font name!"));
    return result;
}

bool clsOptions::SaveProjector() {
    const QString path = m_ProOpsFilename;
    m_ProOpsFilename = ProjectorSetupFile::DefaultProfilePath();
    if (!AskOverwrite())
        return false;
    TextFileWriter writer;
    ProjectorSetupFile::Write(writer, ProjectorSetupFile::VariantOf(path), m_look,
                              AdjustFontSizeForProjectorRes());
    if (!SaveReported(writer, path))
        return false;
    m_ProjectorSaved = true;
    return true;
}

// ---------------------------------------------------------------------------
// Built-in defaults and the first start.

void clsOptions::ApplyBuiltInDefaults() {
    // Colours of the operator windows follow the desktop (system colours:
    // 0x80000000 plus the colour index).
    constexpr qint32 systemColour = std::numeric_limits<qint32>::min();
    m_UseWindowsDefaults = true;
    m_UseFormBackgroundImage = false;
    m_BackgroundImageFileName.clear();
    m_FormBackgroundColor = systemColour + 15; // button face
    m_TextBoxTextColor = systemColour + 8;     // window text
    m_TextBackgroundColor = systemColour + 5;  // window
    m_TextBoxFontName = QStringLiteral("Arial");
    m_textBoxFontBold = false;
    m_TextBoxFontSize = 10;
    m_TextBoxFontItalic = false;
    m_ButtonBackgroundColor = systemColour + 15;
    m_MouseOnly = false;
    m_LabelColor = systemColour + 18; // button text

    m_CCLITrackingEnable = false;
    m_CCLIAuditPeriodStart.clear();
    m_CCLIAuditPeriodEnd.clear();
    m_CCLIMinUsed = 0;

    for (QString* code :
         {&m_PCPowerOn, &m_PCPowerOff, &m_PCBlank, &m_PCFreeze, &m_PCVGA1Input, &m_PCVGA2Input,
          &m_PCVideo1Input, &m_PCVideo2Input, &m_PCUnFreeze, &m_PCUnBlank})
        code->clear();
    m_PCComPort = 0;
    m_PCBaudRate = QStringLiteral("9600");
    m_PCParity = QStringLiteral("N");
    m_PCDataBits = 8;
    m_PCStopBits = 1;

    m_ShowImageBackgroundColor = 0;
    m_InsertImageFilename.clear();
    m_ImageFileName.clear();
    m_ProjectorResAutoDetect = true;
    m_SlideExportResAutodetect = true;
    m_ProjectorDefaultOveridesSongs = false;
    m_PlayOrderVisible = false;
    m_PlayOrderTop = 1200;
    m_PlayOrderLeft = 1200;
    m_PrinterCentering = false;
    m_FormattedSpacing = 1;
    m_PrinterFontName = QStringLiteral("Arial");
    m_PrinterFontItalic = false;
    m_PrinterFontBold = false;
    m_PrinterFontUnderline = false;
    m_PrinterFontSize = 12;
    m_SlideResolution = 2;
    m_ProjectorWidth = 800;
    m_Intro = true;
    // Window geometry in twips (15 a pixel), each window inside a 1280 x 800
    // monitor with room for a panel: width, height, top, left, state.
    const auto place = [](qint32& w, qint32& h, qint32& t, qint32& l, qint16& s, int pw, int ph,
                          int pt, int pl) {
        w = pw * 15;
        h = ph * 15;
        t = pt * 15;
        l = pl * 15;
        s = 0;
    };
    place(m_AEWidth, m_AEHEight, m_AETop, m_AELeft, m_AEWindowState, 1000, 700, 40, 140);
    place(m_RDWidth, m_RDHEight, m_RDTop, m_RDLeft, m_RDWindowState, 800, 600, 80, 240);
    place(m_DMWidth, m_DMHEight, m_DMTop, m_DMLeft, m_DMWindowState, 1200, 720, 30, 40);
    place(m_QUWidth, m_QUHEight, m_QUTop, m_QULeft, m_QUWindowState, 900, 640, 60, 190);
    place(m_STWidth, m_STHEight, m_STTop, m_STLeft, m_STWindowState, 640, 480, 120, 320);
    place(m_ONWidth, m_ONHEight, m_ONTop, m_ONLeft, m_ONWindowState, 400, 300, 100, 840);
    m_LaunchPPDirectory.clear();
    m_LaunchOtherDirectory.clear();
    m_CCLINumber.clear();
    m_OperatorNotesVisible = false;
    m_ShowKey = false;
    m_ShowNumber = false;
    m_AutoDeleteBlankLines = false;
    m_AutobackupsEnabled = true;
    m_AutoBackupAfterXSongs = 10;
    m_AutoBackupKeepXFiles = 5;
    m_AutoBackupsSongsAdded = 0;
    m_AutoBackupsFolder = QStringLiteral("Default");
    m_ScreenSaverDisable = false;
    m_DefaultSongFile.clear();
    m_CloseBverseWindow = true;
    m_ShowDefaultSongFileNotice = true;
    m_PCTop = 1200;
    m_PCLeft = 1200;
    m_ProjectorControlVisible = false;
    m_FirstTimeRunning = true;
    m_LogoFilename = QStringLiteral("Default");
    m_AutoPreview = true;
    m_ShowSongInfoInMini = true;
    m_VideoDirectory.clear();
    m_LoopVideoPlayback = false;
    m_ToolTips = true;
    m_EnableAutoSpellCheck = true;
    m_BibleVersion.clear();
    SetMiscGroupDefaults(1);
    SetMiscGroupDefaults(2);
    SetMiscGroupDefaults(3);
    m_CCLIImportFolder.clear();
    m_AutoDeleteCCLI = false;

    m_look = ProjectorLook::BuiltInDefault(ProgramFolder::File(QStringLiteral("background.jpg")),
                                           ProgramFolder::File(QStringLiteral("Blank.ico")));
    m_look.PreferredFontSize = AdjustFontSizeForProjectorRes();
    m_AdjustedFontSizeToScreenRes = true;
}

bool clsOptions::WriteMissingSettingsFiles() {
    clsOptions defaults;
    defaults.ApplyBuiltInDefaults();
    bool ok = true;
    const auto missing = [](const char* name) {
        return !QFileInfo::exists(ProgramFolder::File(QString::fromLatin1(name)));
    };
    if (missing("Genopts.dat"))
        ok = defaults.WriteSettingsFile(QStringLiteral("Genopts.dat"), GeneralLines()) && ok;
    if (missing("TrakOpts.dat"))
        ok = defaults.WriteSettingsFile(QStringLiteral("TrakOpts.dat"), CCLILines()) && ok;
    if (missing("PC.dat"))
        ok = defaults.WriteSettingsFile(QStringLiteral("PC.dat"), PCLines()) && ok;
    if (missing("Misc.dat"))
        ok = defaults.SaveMisc() && ok;
    if (missing("Proopts.dat"))
        ok = defaults.SaveProjector() && ok;
    return ok;
}

// ---------------------------------------------------------------------------
// Properties.

QString clsOptions::TransitionCurrent() const {
    return m_TransitionCurrent;
}

void clsOptions::SetTransitionCurrent(const QString& value) {
    m_TransitionCurrent = value;
}

bool clsOptions::TransitionsEnabled() const {
    return m_TransitionsEnabled;
}

void clsOptions::SetTransitionsEnabled(bool value) {
    m_TransitionsEnabled = value;
}

QString clsOptions::TransitionDefaultSong() const {
    return m_TransitionDefaultSong;
}

void clsOptions::SetTransitionDefaultSong(const QString& value) {
    m_TransitionDefaultSong = value;
}

QString clsOptions::TransitionLogo() const {
    return m_TransitionLogo;
}

void clsOptions::SetTransitionLogo(const QString& value) {
    m_TransitionLogo = value;
}

QString clsOptions::TransitionBibleVerse() const {
    return m_TransitionBibleVerse;
}

void clsOptions::SetTransitionBibleVerse(const QString& value) {
    m_TransitionBibleVerse = value;
}

QString clsOptions::TransitionShowPicture() const {
    return m_TransitionShowPicture;
}

void clsOptions::SetTransitionShowPicture(const QString& value) {
    m_TransitionShowPicture = value;
}

QString clsOptions::TransitionClearWords() const {
    return m_TransitionClearWords;
}

void clsOptions::SetTransitionClearWords(const QString& value) {
    m_TransitionClearWords = value;
}

QString clsOptions::TransitionClearAll() const {
    return m_TransitionClearAll;
}

void clsOptions::SetTransitionClearAll(const QString& value) {
    m_TransitionClearAll = value;
}

bool clsOptions::AutoDeleteCCLI() const {
    return m_AutoDeleteCCLI;
}

void clsOptions::SetAutoDeleteCCLI(bool value) {
    m_AutoDeleteCCLI = value;
}

QString clsOptions::CCLIImportFolder() const {
    return m_CCLIImportFolder;
}

void clsOptions::SetCCLIImportFolder(const QString& value) {
    m_CCLIImportFolder = value;
}

QString clsOptions::IntegrityWSPath() const {
    return m_IntegrityWSPath;
}

void clsOptions::SetIntegrityWSPath(const QString& value) {
    m_IntegrityWSPath = value;
}

bool clsOptions::IntegrityImportAutoPreview() const {
    return m_IntegrityImportAutoPreview;
}

void clsOptions::SetIntegrityImportAutoPreview(bool value) {
    m_IntegrityImportAutoPreview = value;
}

bool clsOptions::DeleteConfirmation() const {
    return m_DeleteConfirmation;
}

void clsOptions::SetDeleteConfirmation(bool value) {
    m_DeleteConfirmation = value;
}

QString clsOptions::FlashFolder() const {
    return m_FlashFolder;
}

void clsOptions::SetFlashFolder(const QString& value) {
    m_FlashFolder = value;
}

bool clsOptions::FlashLoop() const {
    return m_FlashLoop;
}

void clsOptions::SetFlashLoop(bool value) {
    m_FlashLoop = value;
}

bool clsOptions::PlayMacrosInPrimaryMonitor() const {
    return m_PlayMacrosInPrimaryMonitor;
}

void clsOptions::SetPlayMacrosInPrimaryMonitor(bool value) {
    m_PlayMacrosInPrimaryMonitor = value;
}

bool clsOptions::MacrosLoopContinuously() const {
    return m_MacrosLoopContinuously;
}

void clsOptions::SetMacrosLoopContinuously(bool value) {
    m_MacrosLoopContinuously = value;
}

qint32 clsOptions::PCTop() const {
    return m_PCTop;
}

void clsOptions::SetPCTop(qint32 value) {
    m_PCTop = value;
}

qint32 clsOptions::PCLeft() const {
    return m_PCLeft;
}

void clsOptions::SetPCLeft(qint32 value) {
    m_PCLeft = value;
}

bool clsOptions::ProjectorControlVisible() const {
    return m_ProjectorControlVisible;
}

void clsOptions::SetProjectorControlVisible(bool value) {
    m_ProjectorControlVisible = value;
}

qint16 clsOptions::PCComPort() const {
    return m_PCComPort;
}

void clsOptions::SetPCComPort(qint16 value) {
    m_PCComPort = value;
}

QString clsOptions::PCPowerOn() const {
    return m_PCPowerOn;
}

void clsOptions::SetPCPowerOn(const QString& value) {
    m_PCPowerOn = value;
}

QString clsOptions::PCPowerOff() const {
    return m_PCPowerOff;
}

void clsOptions::SetPCPowerOff(const QString& value) {
    m_PCPowerOff = value;
}

QString clsOptions::PCBlank() const {
    return m_PCBlank;
}

void clsOptions::SetPCBlank(const QString& value) {
    m_PCBlank = value;
}

QString clsOptions::PCUnBlank() const {
    return m_PCUnBlank;
}

void clsOptions::SetPCUnBlank(const QString& value) {
    m_PCUnBlank = value;
}

QString clsOptions::PCFreeze() const {
    return m_PCFreeze;
}

void clsOptions::SetPCFreeze(const QString& value) {
    m_PCFreeze = value;
}

QString clsOptions::PCUnFreeze() const {
    return m_PCUnFreeze;
}

void clsOptions::SetPCUnFreeze(const QString& value) {
    m_PCUnFreeze = value;
}

QString clsOptions::PCVGA1Input() const {
    return m_PCVGA1Input;
}

void clsOptions::SetPCVGA1Input(const QString& value) {
    m_PCVGA1Input = value;
}

QString clsOptions::PCVGA2Input() const {
    return m_PCVGA2Input;
}

void clsOptions::SetPCVGA2Input(const QString& value) {
    m_PCVGA2Input = value;
}

QString clsOptions::PCVideo1Input() const {
    return m_PCVideo1Input;
}

void clsOptions::SetPCVideo1Input(const QString& value) {
    m_PCVideo1Input = value;
}

QString clsOptions::PCVideo2Input() const {
    return m_PCVideo2Input;
}

void clsOptions::SetPCVideo2Input(const QString& value) {
    m_PCVideo2Input = value;
}

QString clsOptions::PCBaudRate() const {
    return m_PCBaudRate;
}

void clsOptions::SetPCBaudRate(const QString& value) {
    m_PCBaudRate = value;
}

qint16 clsOptions::PCDataBits() const {
    return m_PCDataBits;
}

void clsOptions::SetPCDataBits(qint16 value) {
    m_PCDataBits = value;
}

qint16 clsOptions::PCStopBits() const {
    return m_PCStopBits;
}

void clsOptions::SetPCStopBits(qint16 value) {
    m_PCStopBits = value;
}

QString clsOptions::PCParity() const {
    return m_PCParity;
}

void clsOptions::SetPCParity(const QString& value) {
    m_PCParity = value;
}

bool clsOptions::ShowDefaultSongFileNotice() const {
    return m_ShowDefaultSongFileNotice;
}

void clsOptions::SetShowDefaultSongFileNotice(bool value) {
    m_ShowDefaultSongFileNotice = value;
}

bool clsOptions::ShowMoreThanThreeMessage() const {
    return m_ShowMoreThanThreeMessage;
}

void clsOptions::SetShowMoreThanThreeMessage(bool value) {
    m_ShowMoreThanThreeMessage = value;
}

qint32 clsOptions::ShowImageBackgroundColor() const {
    return m_ShowImageBackgroundColor;
}

void clsOptions::SetShowImageBackgroundColor(qint32 value) {
    m_ShowImageBackgroundColor = value;
}

bool clsOptions::PlayOrderVisible() const {
    return m_PlayOrderVisible;
}

void clsOptions::SetPlayOrderVisible(bool value) {
    m_PlayOrderVisible = value;
}

qint32 clsOptions::PlayOrderTop() const {
    return m_PlayOrderTop;
}

void clsOptions::SetPlayOrderTop(qint32 value) {
    m_PlayOrderTop = value;
}

qint32 clsOptions::PlayOrderLeft() const {
    return m_PlayOrderLeft;
}

void clsOptions::SetPlayOrderLeft(qint32 value) {
    m_PlayOrderLeft = value;
}

bool clsOptions::VideoShowStillFrameWhenPaused() const {
    return m_VideoShowStillFrameWhenPaused;
}

void clsOptions::SetVideoShowStillFrameWhenPaused(bool value) {
    m_VideoShowStillFrameWhenPaused = value;
}

bool clsOptions::VideoPreviewMode() const {
    return m_VideoPreviewMode;
}

void clsOptions::SetVideoPreviewMode(bool value) {
    m_VideoPreviewMode = value;
}

QString clsOptions::VideoDirectory() const {
    return m_VideoDirectory;
}

void clsOptions::SetVideoDirectory(const QString& value) {
    m_VideoDirectory = value;
}

QString clsOptions::AudioDirectory() const {
    return m_AudioDirectory;
}

void clsOptions::SetAudioDirectory(const QString& value) {
    m_AudioDirectory = value;
}

bool clsOptions::FirstTimeRunning() const {
    return m_FirstTimeRunning;
}

void clsOptions::SetFirstTimeRunning(bool value) {
    m_FirstTimeRunning = value;
}

bool clsOptions::AutobackupsEnabled() const {
    return m_AutobackupsEnabled;
}

void clsOptions::SetAutobackupsEnabled(bool value) {
    m_AutobackupsEnabled = value;
}

bool clsOptions::AutobackupsDisabledThisSession() const {
    return m_AutobackupsDisabledThisSession;
}

qint16 clsOptions::AutoBackupsSongsAdded() const {
    return m_AutoBackupsSongsAdded;
}

void clsOptions::SetAutoBackupsSongsAdded(qint16 value) {
    m_AutoBackupsSongsAdded = value;
}

QString clsOptions::AutoBackupsFolder() const {
    return m_AutoBackupsFolder;
}

void clsOptions::SetAutoBackupsFolder(const QString& value) {
    m_AutoBackupsFolder = value;
}

qint16 clsOptions::AutoBackupAfterXSongs() const {
    return m_AutoBackupAfterXSongs;
}

void clsOptions::SetAutoBackupAfterXSongs(qint16 value) {
    m_AutoBackupAfterXSongs = value;
}

qint16 clsOptions::AutoBackupKeepXFiles() const {
    return m_AutoBackupKeepXFiles;
}

void clsOptions::SetAutoBackupKeepXFiles(qint16 value) {
    m_AutoBackupKeepXFiles = value;
}

QString clsOptions::BibleVersion() const {
    return m_BibleVersion;
}

void clsOptions::SetBibleVersion(const QString& value) {
    m_BibleVersion = value;
}

bool clsOptions::ScreenSaverDisable() const {
    return m_ScreenSaverDisable;
}

void clsOptions::SetScreenSaverDisable(bool value) {
    m_ScreenSaverDisable = value;
}

qint16 clsOptions::FormattedSpacing() const {
    return m_FormattedSpacing;
}

void clsOptions::SetFormattedSpacing(qint16 value) {
    m_FormattedSpacing = value;
}

bool clsOptions::PrinterCentering() const {
    return m_PrinterCentering;
}

void clsOptions::SetPrinterCentering(bool value) {
    m_PrinterCentering = value;
}

qint16 clsOptions::PrinterFontSize() const {
    return m_PrinterFontSize;
}

void clsOptions::SetPrinterFontSize(qint16 value) {
    m_PrinterFontSize = value;
}

QString clsOptions::PrinterFontName() const {
    return m_PrinterFontName;
}

void clsOptions::SetPrinterFontName(const QString& value) {
    m_PrinterFontName = value;
}

bool clsOptions::PrinterFontItalic() const {
    return m_PrinterFontItalic;
}

void clsOptions::SetPrinterFontItalic(bool value) {
    m_PrinterFontItalic = value;
}

bool clsOptions::PrinterFontBold() const {
    return m_PrinterFontBold;
}

void clsOptions::SetPrinterFontBold(bool value) {
    m_PrinterFontBold = value;
}

bool clsOptions::PrinterFontUnderline() const {
    return m_PrinterFontUnderline;
}

void clsOptions::SetPrinterFontUnderline(bool value) {
    m_PrinterFontUnderline = value;
}

QString clsOptions::PPTLaunchMode() const {
    return m_PPTLaunchMode;
}

void clsOptions::SetPPTLaunchMode(const QString& value) {
    m_PPTLaunchMode = value;
}

qint16 clsOptions::SlideResolution() const {
    return m_SlideResolution;
}

void clsOptions::SetSlideResolution(qint16 value) {
    m_SlideResolution = value;
}

bool clsOptions::SlideExportResAutodetect() const {
    return m_SlideExportResAutodetect;
}

void clsOptions::SetSlideExportResAutodetect(bool value) {
    m_SlideExportResAutodetect = value;
}

bool clsOptions::ToolTips() const {
    return m_ToolTips;
}

void clsOptions::SetToolTips(bool value) {
    m_ToolTips = value;
}

bool clsOptions::Intro() const {
    return m_Intro;
}

void clsOptions::SetIntro(bool value) {
    m_Intro = value;
}

qint32 clsOptions::IconIndex() const {
    return m_look.IconIndex;
}

void clsOptions::SetIconIndex(qint32 value) {
    m_look.IconIndex = value;
}

QString clsOptions::IconFileName() const {
    return m_look.IconFileName;
}

void clsOptions::SetIconFileName(const QString& value) {
    m_look.IconFileName = value;
}

QString clsOptions::DefaultSongFile() const {
    return m_DefaultSongFile;
}

void clsOptions::SetDefaultSongFile(const QString& value) {
    m_DefaultSongFile = value;
}

bool clsOptions::ProjectorLabelsTransparant() const {
    return m_look.ProjectorLabelsTransparant;
}

void clsOptions::SetProjectorLabelsTransparant(bool value) {
    m_look.ProjectorLabelsTransparant = value;
}

bool clsOptions::ProjectorTransparantCopyright() const {
    return m_look.ProjectorTransparantCopyright;
}

void clsOptions::SetProjectorTransparantCopyright(bool value) {
    m_look.ProjectorTransparantCopyright = value;
}

QString clsOptions::ProjectorTitleAuthorFrame() const {
    return m_look.ProjectorTitleAuthorFrame;
}

void clsOptions::SetProjectorTitleAuthorFrame(const QString& value) {
    m_look.ProjectorTitleAuthorFrame = value;
}

qint16 clsOptions::ProjectorTitleFontSizeOffset() const {
    return m_look.ProjectorTitleFontSizeOffset;
}

void clsOptions::SetProjectorTitleFontSizeOffset(qint16 value) {
    m_look.ProjectorTitleFontSizeOffset = value;
}

qint16 clsOptions::ProjectorAuthorFontSizeOffset() const {
    return m_look.ProjectorAuthorFontSizeOffset;
}

void clsOptions::SetProjectorAuthorFontSizeOffset(qint16 value) {
    m_look.ProjectorAuthorFontSizeOffset = value;
}

qint16 clsOptions::ProjectorCopyrightFontSizeOffset() const {
    return m_look.ProjectorCopyrightFontSizeOffset;
}

void clsOptions::SetProjectorCopyrightFontSizeOffset(qint16 value) {
    m_look.ProjectorCopyrightFontSizeOffset = value;
}

QString clsOptions::ProjectorTitleFontName() const {
    return m_look.ProjectorTitleFontName;
}

void clsOptions::SetProjectorTitleFontName(const QString& value) {
    m_look.ProjectorTitleFontName = value;
}

QString clsOptions::ProjectorAuthorFontName() const {
    return m_look.ProjectorAuthorFontName;
}

void clsOptions::SetProjectorAuthorFontName(const QString& value) {
    m_look.ProjectorAuthorFontName = value;
}

QString clsOptions::ProjectorCopyrightFontName() const {
    return m_look.ProjectorCopyrightFontName;
}

void clsOptions::SetProjectorCopyrightFontName(const QString& value) {
    m_look.ProjectorCopyrightFontName = value;
}

bool clsOptions::ProjectorTitleFontBold() const {
    return m_look.ProjectorTitleFontBold;
}

void clsOptions::SetProjectorTitleFontBold(bool value) {
    m_look.ProjectorTitleFontBold = value;
}

bool clsOptions::ProjectorAuthorFontBold() const {
    return m_look.ProjectorAuthorFontBold;
}

void clsOptions::SetProjectorAuthorFontBold(bool value) {
    m_look.ProjectorAuthorFontBold = value;
}

bool clsOptions::ProjectorCopyrightFontBold() const {
    return m_look.ProjectorCopyrightFontBold;
}

void clsOptions::SetProjectorCopyrightFontBold(bool value) {
    m_look.ProjectorCopyrightFontBold = value;
}

bool clsOptions::ProjectorTitleFontItalic() const {
    return m_look.ProjectorTitleFontItalic;
}

void clsOptions::SetProjectorTitleFontItalic(bool value) {
    m_look.ProjectorTitleFontItalic = value;
}

bool clsOptions::ProjectorAuthorFontItalic() const {
    return m_look.ProjectorAuthorFontItalic;
}

void clsOptions::SetProjectorAuthorFontItalic(bool value) {
    m_look.ProjectorAuthorFontItalic = value;
}

QString clsOptions::ProjectorCopyrightFontItalic() const {
    return m_look.ProjectorCopyrightFontItalic ? QStringLiteral("True") : QStringLiteral("False");
}

bool clsOptions::SetProjectorCopyrightFontItalic(const QString& value) {
    const std::optional<bool> converted = TextToBoolean(value);
    if (!converted)
        return false;
    m_look.ProjectorCopyrightFontItalic = *converted;
    return true;
}

bool clsOptions::ProjectorTitleFontUnderline() const {
    return m_look.ProjectorTitleFontUnderline;
}

void clsOptions::SetProjectorTitleFontUnderline(bool value) {
    m_look.ProjectorTitleFontUnderline = value;
}

bool clsOptions::ProjectorAuthorFontUnderline() const {
    return m_look.ProjectorAuthorFontUnderline;
}

void clsOptions::SetProjectorAuthorFontUnderline(bool value) {
    m_look.ProjectorAuthorFontUnderline = value;
}

bool clsOptions::ProjectorCopyrightFontUnderline() const {
    return m_look.ProjectorCopyrightFontUnderline;
}

void clsOptions::SetProjectorCopyrightFontUnderline(bool value) {
    m_look.ProjectorCopyrightFontUnderline = value;
}

qint32 clsOptions::ProjectorTitleAuthorFrameColor() const {
    return m_look.ProjectorTitleAuthorFrameColor;
}

void clsOptions::SetProjectorTitleAuthorFrameColor(qint32 value) {
    m_look.ProjectorTitleAuthorFrameColor = value;
}

bool clsOptions::EnableAutoSpellCheck() const {
    return m_EnableAutoSpellCheck;
}

void clsOptions::SetEnableAutoSpellCheck(bool value) {
    m_EnableAutoSpellCheck = value;
}

bool clsOptions::CloseBverseWindow() const {
    return m_CloseBverseWindow;
}

void clsOptions::SetCloseBverseWindow(bool value) {
    m_CloseBverseWindow = value;
}

bool clsOptions::NewLineEachVerse() const {
    return m_NewLineEachVerse;
}

void clsOptions::SetNewLineEachVerse(bool value) {
    m_NewLineEachVerse = value;
}

QString clsOptions::ImageFileName() const {
    return m_ImageFileName;
}

void clsOptions::SetImageFileName(const QString& value) {
    m_ImageFileName = value;
}

QString clsOptions::InsertImageFilename() const {
    return m_InsertImageFilename;
}

void clsOptions::SetInsertImageFilename(const QString& value) {
    m_InsertImageFilename = value;
}

bool clsOptions::OperatorNotesVisible() const {
    return m_OperatorNotesVisible;
}

void clsOptions::SetOperatorNotesVisible(bool value) {
    m_OperatorNotesVisible = value;
}

QString clsOptions::LaunchPPDirectory() const {
    return m_LaunchPPDirectory;
}

void clsOptions::SetLaunchPPDirectory(const QString& value) {
    m_LaunchPPDirectory = value;
}

QString clsOptions::LaunchOtherDirectory() const {
    return m_LaunchOtherDirectory;
}

void clsOptions::SetLaunchOtherDirectory(const QString& value) {
    m_LaunchOtherDirectory = value;
}

qint32 clsOptions::ProjectorWidth() const {
    return m_ProjectorWidth;
}

void clsOptions::SetProjectorWidth(qint32 value) {
    m_ProjectorWidth = value;
    m_GeneralSaved = false;
}

bool clsOptions::ProjectorResAutoDetect() const {
    return m_ProjectorResAutoDetect;
}

void clsOptions::SetProjectorResAutoDetect(bool value) {
    m_ProjectorResAutoDetect = value;
}

QString clsOptions::CCLINumber() const {
    return m_CCLINumber;
}

void clsOptions::SetCCLINumber(const QString& value) {
    m_CCLINumber = value;
    m_CCLISaved = false;
}

QString clsOptions::LogoFilename() const {
    return m_LogoFilename;
}

void clsOptions::SetLogoFilename(const QString& value) {
    m_LogoFilename = value;
}

bool clsOptions::AutoPreview() const {
    return m_AutoPreview;
}

void clsOptions::SetAutoPreview(bool value) {
    m_AutoPreview = value;
}

bool clsOptions::ShowSongInfoInMini() const {
    return m_ShowSongInfoInMini;
}

void clsOptions::SetShowSongInfoInMini(bool value) {
    m_ShowSongInfoInMini = value;
}

bool clsOptions::AutoPrevSetup() const {
    return m_AutoPrevSetup;
}

void clsOptions::SetAutoPrevSetup(bool value) {
    m_AutoPrevSetup = value;
}

QString clsOptions::DefaultImportCategory() const {
    return m_DefaultImportCategory;
}

void clsOptions::SetDefaultImportCategory(const QString& value) {
    m_DefaultImportCategory = value;
}

QString clsOptions::DefaultCategory() const {
    return m_DefaultCategory;
}

void clsOptions::SetDefaultCategory(const QString& value) {
    m_DefaultCategory = value;
}

bool clsOptions::AdjustedFontSizeToScreenRes() const {
    return m_AdjustedFontSizeToScreenRes;
}

void clsOptions::SetAdjustedFontSizeToScreenRes(bool value) {
    m_AdjustedFontSizeToScreenRes = value;
}

bool clsOptions::IncludeVerseNumbers() const {
    return m_IncludeVerseNumbers;
}

void clsOptions::SetIncludeVerseNumbers(bool value) {
    m_IncludeVerseNumbers = value;
}

qint32 clsOptions::AEWidth() const {
    return m_AEWidth;
}

void clsOptions::SetAEWidth(qint32 value) {
    m_AEWidth = value;
}

qint32 clsOptions::AEHEight() const {
    return m_AEHEight;
}

void clsOptions::SetAEHEight(qint32 value) {
    m_AEHEight = value;
}

qint16 clsOptions::AEWindowState() const {
    return m_AEWindowState;
}

bool clsOptions::SetAEWindowState(qint32 value) {
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return false;
    m_AEWindowState = qint16(value);
    return true;
}

qint32 clsOptions::AETop() const {
    return m_AETop;
}

void clsOptions::SetAETop(qint32 value) {
    m_AETop = value;
}

qint32 clsOptions::AELeft() const {
    return m_AELeft;
}

void clsOptions::SetAELeft(qint32 value) {
    m_AELeft = value;
}

qint32 clsOptions::RDWidth() const {
    return m_RDWidth;
}

void clsOptions::SetRDWidth(qint32 value) {
    m_RDWidth = value;
}

qint32 clsOptions::RDHEight() const {
    return m_RDHEight;
}

void clsOptions::SetRDHEight(qint32 value) {
    m_RDHEight = value;
}

qint16 clsOptions::RDWindowState() const {
    return m_RDWindowState;
}

bool clsOptions::SetRDWindowState(qint32 value) {
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return false;
    m_RDWindowState = qint16(value);
    return true;
}

qint32 clsOptions::RDTop() const {
    return m_RDTop;
}

void clsOptions::SetRDTop(qint32 value) {
    m_RDTop = value;
}

qint32 clsOptions::RDLeft() const {
    return m_RDLeft;
}

void clsOptions::SetRDLeft(qint32 value) {
    m_RDLeft = value;
}

qint32 clsOptions::DMWidth() const {
    return m_DMWidth;
}

void clsOptions::SetDMWidth(qint32 value) {
    m_DMWidth = value;
}

qint32 clsOptions::DMHEight() const {
    return m_DMHEight;
}

void clsOptions::SetDMHEight(qint32 value) {
    m_DMHEight = value;
}

qint16 clsOptions::DMWindowState() const {
    return m_DMWindowState;
}

bool clsOptions::SetDMWindowState(qint32 value) {
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return false;
    m_DMWindowState = qint16(value);
    return true;
}

qint32 clsOptions::DMTop() const {
    return m_DMTop;
}

void clsOptions::SetDMTop(qint32 value) {
    m_DMTop = value;
}

qint32 clsOptions::DMLeft() const {
    return m_DMLeft;
}

void clsOptions::SetDMLeft(qint32 value) {
    m_DMLeft = value;
}

qint32 clsOptions::QUWidth() const {
    return m_QUWidth;
}

void clsOptions::SetQUWidth(qint32 value) {
    m_QUWidth = value;
}

qint32 clsOptions::QUHEight() const {
    return m_QUHEight;
}

void clsOptions::SetQUHEight(qint32 value) {
    m_QUHEight = value;
}

qint16 clsOptions::QUWindowState() const {
    return m_QUWindowState;
}

bool clsOptions::SetQUWindowState(qint32 value) {
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return false;
    m_QUWindowState = qint16(value);
    return true;
}

qint32 clsOptions::QUTop() const {
    return m_QUTop;
}

void clsOptions::SetQUTop(qint32 value) {
    m_QUTop = value;
}

qint32 clsOptions::QULeft() const {
    return m_QULeft;
}

void clsOptions::SetQULeft(qint32 value) {
    m_QULeft = value;
}

qint32 clsOptions::STWidth() const {
    return m_STWidth;
}

void clsOptions::SetSTWidth(qint32 value) {
    m_STWidth = value;
}

qint32 clsOptions::STHEight() const {
    return m_STHEight;
}

void clsOptions::SetSTHEight(qint32 value) {
    m_STHEight = value;
}

qint16 clsOptions::STWindowState() const {
    return m_STWindowState;
}

bool clsOptions::SetSTWindowState(qint32 value) {
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return false;
    m_STWindowState = qint16(value);
    return true;
}

qint32 clsOptions::STTop() const {
    return m_STTop;
}

void clsOptions::SetSTTop(qint32 value) {
    m_STTop = value;
}

qint32 clsOptions::STLeft() const {
    return m_STLeft;
}

void clsOptions::SetSTLeft(qint32 value) {
    m_STLeft = value;
}

qint32 clsOptions::ONWidth() const {
    return m_ONWidth;
}

void clsOptions::SetONWidth(qint32 value) {
    m_ONWidth = value;
}

qint32 clsOptions::ONHEight() const {
    return m_ONHEight;
}

void clsOptions::SetONHEight(qint32 value) {
    m_ONHEight = value;
}

qint16 clsOptions::ONWindowState() const {
    return m_ONWindowState;
}

bool clsOptions::SetONWindowState(qint32 value) {
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return false;
    m_ONWindowState = qint16(value);
    return true;
}

qint32 clsOptions::ONTop() const {
    return m_ONTop;
}

void clsOptions::SetONTop(qint32 value) {
    m_ONTop = value;
}

qint32 clsOptions::ONLeft() const {
    return m_ONLeft;
}

void clsOptions::SetONLeft(qint32 value) {
    m_ONLeft = value;
}

QString clsOptions::CCLIAuditPeriodStart() const {
    return m_CCLIAuditPeriodStart;
}

void clsOptions::SetCCLIAuditPeriodStart(const QString& value) {
    m_CCLIAuditPeriodStart = value;
    m_CCLISaved = false;
}

QString clsOptions::CCLIAuditPeriodEnd() const {
    return m_CCLIAuditPeriodEnd;
}

void clsOptions::SetCCLIAuditPeriodEnd(const QString& value) {
    m_CCLIAuditPeriodEnd = value;
    m_CCLISaved = false;
}

bool clsOptions::CCLITrackingEnable() const {
    return m_CCLITrackingEnable;
}

void clsOptions::SetCCLITrackingEnable(bool value) {
    m_CCLITrackingEnable = value;
    m_CCLISaved = false;
}

qint16 clsOptions::CCLIMinUsed() const {
    return m_CCLIMinUsed;
}

void clsOptions::SetCCLIMinUsed(qint16 value) {
    m_CCLIMinUsed = value;
}

bool clsOptions::ProjectorSaved() const {
    return m_ProjectorSaved;
}

void clsOptions::SetProjectorSaved(bool value) {
    m_ProjectorSaved = value;
}

bool clsOptions::CCLISaved() const {
    return m_CCLISaved;
}

bool clsOptions::ProjectorChanged() const {
    return m_ProjectorChanged;
}

void clsOptions::SetProjectorChanged(bool value) {
    m_ProjectorChanged = value;
}

bool clsOptions::CCLIChanged() const {
    return m_CCLIChanged;
}

void clsOptions::SetCCLIChanged(bool value) {
    m_CCLIChanged = value;
}

bool clsOptions::GeneralChanged() const {
    return m_GeneralChanged;
}

void clsOptions::SetGeneralChanged(bool value) {
    m_GeneralChanged = value;
}

bool clsOptions::GeneralSaved() const {
    return m_GeneralSaved;
}

bool clsOptions::PromptFirst() const {
    return m_PromptFirst;
}

void clsOptions::SetPromptFirst(bool value) {
    m_PromptFirst = value;
}

QString clsOptions::ProOpsFilename() const {
    return m_ProOpsFilename;
}

void clsOptions::SetProOpsFilename(const QString& value) {
    m_ProOpsFilename = value;
}

QString clsOptions::VerticalCentered() const {
    return m_look.VerticalCentered;
}

void clsOptions::SetVerticalCentered(const QString& value) {
    m_look.VerticalCentered = value;
}

QString clsOptions::ProjectorHorizCentering() const {
    return m_look.ProjectorHorizCentering;
}

void clsOptions::SetProjectorHorizCentering(const QString& value) {
    m_look.ProjectorHorizCentering = value;
}

qint16 clsOptions::ProjectorDisplay() const {
    return m_look.ProjectorDisplay;
}

void clsOptions::SetProjectorDisplay(qint16 value) {
    m_look.ProjectorDisplay = value;
    m_ProjectorSaved = false;
}

qint32 clsOptions::PreferredFontSize() const {
    return m_look.PreferredFontSize;
}

void clsOptions::SetPreferredFontSize(qint32 value) {
    m_look.PreferredFontSize = value;
    m_GeneralSaved = false;
}

bool clsOptions::DefaultFontItalic() const {
    return m_look.DefaultFontItalic;
}

void clsOptions::SetDefaultFontItalic(bool value) {
    m_look.DefaultFontItalic = value;
}

bool clsOptions::DefaultFontUnderline() const {
    return m_look.DefaultFontUnderline;
}

void clsOptions::SetDefaultFontUnderline(bool value) {
    m_look.DefaultFontUnderline = value;
}

bool clsOptions::DefaultFontBold() const {
    return m_look.DefaultFontBold;
}

void clsOptions::SetDefaultFontBold(bool value) {
    m_look.DefaultFontBold = value;
    m_ProjectorSaved = false;
}

qint16 clsOptions::PreferredMinLines() const {
    return m_look.PreferredMinLines;
}

void clsOptions::SetPreferredMinLines(qint16 value) {
    m_look.PreferredMinLines = value;
    m_ProjectorSaved = false;
}

qint16 clsOptions::PreferredMaxLines() const {
    return m_look.PreferredMaxLines;
}

void clsOptions::SetPreferredMaxLines(qint16 value) {
    m_look.PreferredMaxLines = value;
    m_ProjectorSaved = false;
}

QString clsOptions::DefaultFontName() const {
    return m_look.DefaultFontName;
}

void clsOptions::SetDefaultFontName(const QString& value) {
    m_look.DefaultFontName = value;
    m_ProjectorSaved = false;
}

bool clsOptions::UseBackgroundImage() const {
    return m_look.UseBackgroundImage;
}

void clsOptions::SetUseBackgroundImage(bool value) {
    m_look.UseBackgroundImage = value;
    m_ProjectorSaved = false;
}

bool clsOptions::ShowKey() const {
    return m_ShowKey;
}

void clsOptions::SetShowKey(bool value) {
    m_ShowKey = value;
}

bool clsOptions::ShowNumber() const {
    return m_ShowNumber;
}

void clsOptions::SetShowNumber(bool value) {
    m_ShowNumber = value;
}

bool clsOptions::AutoDeleteSpaces() const {
    return m_AutoDeleteSpaces;
}

void clsOptions::SetAutoDeleteSpaces(bool value) {
    m_AutoDeleteSpaces = value;
}

bool clsOptions::AutoDeleteBlankLines() const {
    return m_AutoDeleteBlankLines;
}

void clsOptions::SetAutoDeleteBlankLines(bool value) {
    m_AutoDeleteBlankLines = value;
}

bool clsOptions::LoopVideoPlayback() const {
    return m_LoopVideoPlayback;
}

void clsOptions::SetLoopVideoPlayback(bool value) {
    m_LoopVideoPlayback = value;
}

bool clsOptions::ProjectorDefaultOveridesSongs() const {
    return m_ProjectorDefaultOveridesSongs.value_or(false);
}

void clsOptions::SetProjectorDefaultOveridesSongs(bool value) {
    m_ProjectorDefaultOveridesSongs = value;
    m_ProjectorSaved = false;
}

QString clsOptions::ProjectorBackgroundImageFileName() const {
    return m_look.ProjectorBackgroundImageFileName;
}

void clsOptions::SetProjectorBackgroundImageFileName(const QString& value) {
    m_look.ProjectorBackgroundImageFileName = value;
    m_ProjectorSaved = false;
}

QString clsOptions::DoubleSpace() const {
    return m_look.DoubleSpace;
}

void clsOptions::SetDoubleSpace(const QString& value) {
    m_look.DoubleSpace = value;
    m_ProjectorSaved = false;
}

QString clsOptions::Shade() const {
    return m_look.Shade;
}

void clsOptions::SetShade(const QString& value) {
    m_look.Shade = value;
}

qint32 clsOptions::ShadeColor() const {
    return m_look.ShadeColor;
}

void clsOptions::SetShadeColor(qint32 value) {
    m_look.ShadeColor = value;
}

qint32 clsOptions::OutlineColor() const {
    return m_look.OutlineColor;
}

void clsOptions::SetOutlineColor(qint32 value) {
    m_look.OutlineColor = value;
}

qint32 clsOptions::FrameColor() const {
    return m_look.FrameColor;
}

void clsOptions::SetFrameColor(qint32 value) {
    m_look.FrameColor = value;
}

bool clsOptions::UseFrame() const {
    return m_look.UseFrame;
}

void clsOptions::SetUseFrame(bool value) {
    m_look.UseFrame = value;
}

qint32 clsOptions::DefaultForeColor() const {
    return m_look.DefaultForeColor;
}

void clsOptions::SetDefaultForeColor(qint32 value) {
    m_look.DefaultForeColor = value;
    m_ProjectorSaved = false;
}

qint32 clsOptions::DefaultBackColor() const {
    return m_look.DefaultBackColor;
}

void clsOptions::SetDefaultBackColor(qint32 value) {
    m_look.DefaultBackColor = value;
    m_ProjectorSaved = false;
}

QString clsOptions::ProjectorGradientType() const {
    return m_look.ProjectorGradientType;
}

void clsOptions::SetProjectorGradientType(const QString& value) {
    m_look.ProjectorGradientType = value;
}

qint32 clsOptions::ProjectorGradientColor() const {
    return m_look.ProjectorGradientColor;
}

void clsOptions::SetProjectorGradientColor(qint32 value) {
    m_look.ProjectorGradientColor = value;
}

bool clsOptions::TopDown() const {
    return m_look.TopDown;
}

void clsOptions::SetTopDown(bool value) {
    m_look.TopDown = value;
    m_ProjectorSaved = false;
}

qint32 clsOptions::SongNameForeColor() const {
    return m_look.SongNameForeColor;
}

void clsOptions::SetSongNameForeColor(qint32 value) {
    m_look.SongNameForeColor = value;
    m_ProjectorSaved = false;
}

qint32 clsOptions::SongNameBackColor() const {
    return m_look.SongNameBackColor;
}

void clsOptions::SetSongNameBackColor(qint32 value) {
    m_look.SongNameBackColor = value;
    m_ProjectorSaved = false;
}

qint32 clsOptions::AuthorForeColor() const {
    return m_look.AuthorForeColor;
}

void clsOptions::SetAuthorForeColor(qint32 value) {
    m_look.AuthorForeColor = value;
    m_ProjectorSaved = false;
}

qint32 clsOptions::AuthorBackColor() const {
    return m_look.AuthorBackColor;
}

void clsOptions::SetAuthorBackColor(qint32 value) {
    m_look.AuthorBackColor = value;
    m_ProjectorSaved = false;
}

qint32 clsOptions::CopyrightForeColor() const {
    return m_look.CopyrightForeColor;
}

void clsOptions::SetCopyrightForeColor(qint32 value) {
    m_look.CopyrightForeColor = value;
    m_ProjectorSaved = false;
}

qint32 clsOptions::CopyrightBackColor() const {
    return m_look.CopyrightBackColor;
}

void clsOptions::SetCopyrightBackColor(qint32 value) {
    m_look.CopyrightBackColor = value;
    m_ProjectorSaved = false;
}

bool clsOptions::UseWindowsDefaults() const {
    return m_UseWindowsDefaults;
}

void clsOptions::SetUseWindowsDefaults(bool value) {
    m_UseWindowsDefaults = value;
}

bool clsOptions::UseFormBackgroundImage() const {
    return m_UseFormBackgroundImage;
}

void clsOptions::SetUseFormBackgroundImage(bool value) {
    m_UseFormBackgroundImage = value;
}

qint32 clsOptions::LabelColor() const {
    return m_LabelColor;
}

void clsOptions::SetLabelColor(qint32 value) {
    m_LabelColor = value;
    m_GeneralSaved = false;
}

bool clsOptions::MouseOnly() const {
    return m_MouseOnly;
}

void clsOptions::SetMouseOnly(bool value) {
    m_MouseOnly = value;
}

QString clsOptions::BackgroundImageFileName() const {
    return m_BackgroundImageFileName;
}

void clsOptions::SetBackgroundImageFileName(const QString& value) {
    m_BackgroundImageFileName = value;
    m_ProjectorSaved = false;
}

qint32 clsOptions::TextBoxTextColor() const {
    return m_TextBoxTextColor;
}

void clsOptions::SetTextBoxTextColor(qint32 value) {
    m_TextBoxTextColor = value;
    m_GeneralSaved = false;
}

qint32 clsOptions::TextBackgroundColor() const {
    return m_TextBackgroundColor;
}

void clsOptions::SetTextBackgroundColor(qint32 value) {
    m_TextBackgroundColor = value;
    m_GeneralSaved = false;
}

qint32 clsOptions::ButtonBackgroundColor() const {
    return m_ButtonBackgroundColor;
}

void clsOptions::SetButtonBackgroundColor(qint32 value) {
    m_ButtonBackgroundColor = value;
    m_GeneralSaved = false;
}

qint32 clsOptions::FormBackgroundColor() const {
    return m_FormBackgroundColor;
}

void clsOptions::SetFormBackgroundColor(qint32 value) {
    m_FormBackgroundColor = value;
    m_GeneralSaved = false;
}

QString clsOptions::TextBoxFontName() const {
    return m_TextBoxFontName;
}

void clsOptions::SetTextBoxFontName(const QString& value) {
    m_TextBoxFontName = value;
    m_GeneralSaved = false;
}

bool clsOptions::TextBoxFontItalic() const {
    return m_TextBoxFontItalic;
}

void clsOptions::SetTextBoxFontItalic(bool value) {
    m_TextBoxFontItalic = value;
}

qint32 clsOptions::TextBoxFontSize() const {
    return m_TextBoxFontSize;
}

void clsOptions::SetTextBoxFontSize(qint32 value) {
    m_TextBoxFontSize = value;
    m_GeneralSaved = false;
}

bool clsOptions::textBoxFontBold() const {
    return m_textBoxFontBold;
}

void clsOptions::SettextBoxFontBold(bool value) {
    m_textBoxFontBold = value;
    m_GeneralSaved = false;
}
