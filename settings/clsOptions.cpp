#include "settings/clsOptions.h"

#include "platform/ProgramFolder.h"
#include "settings/ProjectorEngineState.h"
#include "settings/ProjectorPicture.h"
#include "settings/SlideshowModeSource.h"

#include <limits>
#include <memory>

namespace {
std::unique_ptr<clsOptions>& TheInstance() {
    static std::unique_ptr<clsOptions> instance;
    return instance;
}
} // namespace

clsOptions::clsOptions() : m_ownPicture(new ProjectorPicture) {
    m_ProOpsFilename = ProgramFolder::File(QStringLiteral("Proopts.dat"));
    m_CCLIChanged = false;
    m_CCLISaved = true;
    m_ProjectorSaved = true;
    m_GeneralSaved = true;
    m_ProjectorChanged = false;
    m_GeneralChanged = false;
}

clsOptions::~clsOptions() {
    delete m_ownPicture;
}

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
