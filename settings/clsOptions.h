#pragma once

#include "settings/ProjectorLook.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class ProjectorEngineState;
class SlideshowModeSource;
class ProjectorPictureHolder;
class ProjectorPicture;
class SettingsFileReader;
class TextFileWriter;

// The settings object: every setting of the program is one of its
// properties, and it reads and writes the settings files and the projector
// setup files. A property is a getter named after the setting and a setter
// Set<name>; setters only store, except that some also mark their group as
// unsaved (ProjectorSaved, GeneralSaved, CCLISaved) so the windows know a save
// is due. The projector look members live together in one ProjectorLook value
// (Look()) that the projector engine draws with.
//
// The program uses one object, Instance(); tests make their own.
class clsOptions {
public:
    clsOptions();
    ~clsOptions();
    clsOptions(const clsOptions&) = delete;
    clsOptions& operator=(const clsOptions&) = delete;

    // The program's single settings object, created on first use.
    static clsOptions& Instance();
    // Releases it (shut-down, after every window is gone).
    static void ReleaseInstance();

    // Links to the subsystems above this one; nullptr unregisters. None is
    // owned.
    void SetProjectorEngine(ProjectorEngineState* engine);
    void SetSlideshowMode(SlideshowModeSource* slideshow);
    void SetProjectorPictureHolder(ProjectorPictureHolder* holder);
    // The holder in use: the registered one or the object's own.
    ProjectorPictureHolder& PictureHolder();

    // The projector look as one value.
    const ProjectorLook& Look() const { return m_look; }

    // "True"/"False" in any letter case, or a number (0 is False); nullopt
    // for any other text.
    static std::optional<bool> TextToBoolean(const QString& text);

    // The automatic point size of the projected song text for the projector
    // monitor's width (the primary screen's when the projector is not set up
    // on a monitor of its own): 24 up to 640 pixels, 28 up to 800, else 36.
    qint16 AdjustFontSizeForProjectorRes() const;

    // The settings files. A load that finds its file missing, short or with a
    // value that does not fit takes the built-in default for each such line,
    // tells the user once and writes the file again; the short forms the
    // files have always allowed stay silent. A save returns true when it
    // wrote its file; it reports a failed write itself, and the old file is
    // then whole.
    void LoadGeneral();
    bool SaveGeneral();
    void LoadCCLI();
    bool SaveCCLI();
    void LoadPC();
    bool SavePC();
    void LoadMisc();
    bool SaveMisc();

    // The projector setup file named by ProOpsFilename (see
    // ProjectorSetupFile). Either call sets ProOpsFilename back to the
    // default profile, whatever the outcome. A file that is missing, has a
    // wrong header or is corrupt leaves the look as it was.
    bool LoadProjector();
    bool SaveProjector();

    // Every setting at the value a new installation starts with.
    void ApplyBuiltInDefaults();
    // First start: writes each settings file and the default projector
    // profile that the program folder lacks, from the built-in defaults.
    // False (reported) when one could not be written.
    static bool WriteMissingSettingsFiles();

    // Properties, in the settings' slot order. The window-state setters take
    // a Long and fail (false, value kept) outside the Integer range; the
    // text setter of ProjectorCopyrightFontItalic fails on a text that is no
    // Boolean.
    QString TransitionCurrent() const;
    void SetTransitionCurrent(const QString& value);
    bool TransitionsEnabled() const;
    void SetTransitionsEnabled(bool value);
    QString TransitionDefaultSong() const;
    void SetTransitionDefaultSong(const QString& value);
    QString TransitionLogo() const;
    void SetTransitionLogo(const QString& value);
    QString TransitionBibleVerse() const;
    void SetTransitionBibleVerse(const QString& value);
    QString TransitionShowPicture() const;
    void SetTransitionShowPicture(const QString& value);
    QString TransitionClearWords() const;
    void SetTransitionClearWords(const QString& value);
    QString TransitionClearAll() const;
    void SetTransitionClearAll(const QString& value);
    bool AutoDeleteCCLI() const;
    void SetAutoDeleteCCLI(bool value);
    QString CCLIImportFolder() const;
    void SetCCLIImportFolder(const QString& value);
    QString IntegrityWSPath() const;
    void SetIntegrityWSPath(const QString& value);
    bool IntegrityImportAutoPreview() const;
    void SetIntegrityImportAutoPreview(bool value);
    bool DeleteConfirmation() const;
    void SetDeleteConfirmation(bool value);
    QString FlashFolder() const;
    void SetFlashFolder(const QString& value);
    bool FlashLoop() const;
    void SetFlashLoop(bool value);
    bool PlayMacrosInPrimaryMonitor() const;
    void SetPlayMacrosInPrimaryMonitor(bool value);
    bool MacrosLoopContinuously() const;
    void SetMacrosLoopContinuously(bool value);
    qint32 PCTop() const;
    void SetPCTop(qint32 value);
    qint32 PCLeft() const;
    void SetPCLeft(qint32 value);
    bool ProjectorControlVisible() const;
    void SetProjectorControlVisible(bool value);
    qint16 PCComPort() const;
    void SetPCComPort(qint16 value);
    QString PCPowerOn() const;
    void SetPCPowerOn(const QString& value);
    QString PCPowerOff() const;
    void SetPCPowerOff(const QString& value);
    QString PCBlank() const;
    void SetPCBlank(const QString& value);
    QString PCUnBlank() const;
    void SetPCUnBlank(const QString& value);
    QString PCFreeze() const;
    void SetPCFreeze(const QString& value);
    QString PCUnFreeze() const;
    void SetPCUnFreeze(const QString& value);
    QString PCVGA1Input() const;
    void SetPCVGA1Input(const QString& value);
    QString PCVGA2Input() const;
    void SetPCVGA2Input(const QString& value);
    QString PCVideo1Input() const;
    void SetPCVideo1Input(const QString& value);
    QString PCVideo2Input() const;
    void SetPCVideo2Input(const QString& value);
    QString PCBaudRate() const;
    void SetPCBaudRate(const QString& value);
    qint16 PCDataBits() const;
    void SetPCDataBits(qint16 value);
    qint16 PCStopBits() const;
    void SetPCStopBits(qint16 value);
    QString PCParity() const;
    void SetPCParity(const QString& value);
    bool ShowDefaultSongFileNotice() const;
    void SetShowDefaultSongFileNotice(bool value);
    bool ShowMoreThanThreeMessage() const;
    void SetShowMoreThanThreeMessage(bool value);
    qint32 ShowImageBackgroundColor() const;
    void SetShowImageBackgroundColor(qint32 value);
    bool PlayOrderVisible() const;
    void SetPlayOrderVisible(bool value);
    qint32 PlayOrderTop() const;
    void SetPlayOrderTop(qint32 value);
    qint32 PlayOrderLeft() const;
    void SetPlayOrderLeft(qint32 value);
    bool VideoShowStillFrameWhenPaused() const;
    void SetVideoShowStillFrameWhenPaused(bool value);
    bool VideoPreviewMode() const;
    void SetVideoPreviewMode(bool value);
    QString VideoDirectory() const;
    void SetVideoDirectory(const QString& value);
    QString AudioDirectory() const;
    void SetAudioDirectory(const QString& value);
    bool FirstTimeRunning() const;
    void SetFirstTimeRunning(bool value);
    bool AutobackupsEnabled() const;
    void SetAutobackupsEnabled(bool value);
    bool AutobackupsDisabledThisSession() const;
    qint16 AutoBackupsSongsAdded() const;
    void SetAutoBackupsSongsAdded(qint16 value);
    QString AutoBackupsFolder() const;
    void SetAutoBackupsFolder(const QString& value);
    qint16 AutoBackupAfterXSongs() const;
    void SetAutoBackupAfterXSongs(qint16 value);
    qint16 AutoBackupKeepXFiles() const;
    void SetAutoBackupKeepXFiles(qint16 value);
    QString BibleVersion() const;
    void SetBibleVersion(const QString& value);
    bool ScreenSaverDisable() const;
    void SetScreenSaverDisable(bool value);
    qint16 FormattedSpacing() const;
    void SetFormattedSpacing(qint16 value);
    bool PrinterCentering() const;
    void SetPrinterCentering(bool value);
    qint16 PrinterFontSize() const;
    void SetPrinterFontSize(qint16 value);
    QString PrinterFontName() const;
    void SetPrinterFontName(const QString& value);
    bool PrinterFontItalic() const;
    void SetPrinterFontItalic(bool value);
    bool PrinterFontBold() const;
    void SetPrinterFontBold(bool value);
    bool PrinterFontUnderline() const;
    void SetPrinterFontUnderline(bool value);
    QString PPTLaunchMode() const;
    void SetPPTLaunchMode(const QString& value);
    qint16 SlideResolution() const;
    void SetSlideResolution(qint16 value);
    bool SlideExportResAutodetect() const;
    void SetSlideExportResAutodetect(bool value);
    bool ToolTips() const;
    void SetToolTips(bool value);
    bool Intro() const;
    void SetIntro(bool value);
    qint32 IconIndex() const;
    void SetIconIndex(qint32 value);
    QString IconFileName() const;
    void SetIconFileName(const QString& value);
    QString DefaultSongFile() const;
    void SetDefaultSongFile(const QString& value);
    bool ProjectorLabelsTransparant() const;
    void SetProjectorLabelsTransparant(bool value);
    bool ProjectorTransparantCopyright() const;
    void SetProjectorTransparantCopyright(bool value);
    QString ProjectorTitleAuthorFrame() const;
    void SetProjectorTitleAuthorFrame(const QString& value);
    qint16 ProjectorTitleFontSizeOffset() const;
    void SetProjectorTitleFontSizeOffset(qint16 value);
    qint16 ProjectorAuthorFontSizeOffset() const;
    void SetProjectorAuthorFontSizeOffset(qint16 value);
    qint16 ProjectorCopyrightFontSizeOffset() const;
    void SetProjectorCopyrightFontSizeOffset(qint16 value);
    QString ProjectorTitleFontName() const;
    void SetProjectorTitleFontName(const QString& value);
    QString ProjectorAuthorFontName() const;
    void SetProjectorAuthorFontName(const QString& value);
    QString ProjectorCopyrightFontName() const;
    void SetProjectorCopyrightFontName(const QString& value);
    bool ProjectorTitleFontBold() const;
    void SetProjectorTitleFontBold(bool value);
    bool ProjectorAuthorFontBold() const;
    void SetProjectorAuthorFontBold(bool value);
    bool ProjectorCopyrightFontBold() const;
    void SetProjectorCopyrightFontBold(bool value);
    bool ProjectorTitleFontItalic() const;
    void SetProjectorTitleFontItalic(bool value);
    bool ProjectorAuthorFontItalic() const;
    void SetProjectorAuthorFontItalic(bool value);
    QString ProjectorCopyrightFontItalic() const;
    bool SetProjectorCopyrightFontItalic(const QString& value);
    bool ProjectorTitleFontUnderline() const;
    void SetProjectorTitleFontUnderline(bool value);
    bool ProjectorAuthorFontUnderline() const;
    void SetProjectorAuthorFontUnderline(bool value);
    bool ProjectorCopyrightFontUnderline() const;
    void SetProjectorCopyrightFontUnderline(bool value);
    qint32 ProjectorTitleAuthorFrameColor() const;
    void SetProjectorTitleAuthorFrameColor(qint32 value);
    bool EnableAutoSpellCheck() const;
    void SetEnableAutoSpellCheck(bool value);
    bool CloseBverseWindow() const;
    void SetCloseBverseWindow(bool value);
    bool NewLineEachVerse() const;
    void SetNewLineEachVerse(bool value);
    QString ImageFileName() const;
    void SetImageFileName(const QString& value);
    QString InsertImageFilename() const;
    void SetInsertImageFilename(const QString& value);
    bool OperatorNotesVisible() const;
    void SetOperatorNotesVisible(bool value);
    QString LaunchPPDirectory() const;
    void SetLaunchPPDirectory(const QString& value);
    QString LaunchOtherDirectory() const;
    void SetLaunchOtherDirectory(const QString& value);
    qint32 ProjectorWidth() const;
    void SetProjectorWidth(qint32 value);
    bool ProjectorResAutoDetect() const;
    void SetProjectorResAutoDetect(bool value);
    QString CCLINumber() const;
    void SetCCLINumber(const QString& value);
    QString LogoFilename() const;
    void SetLogoFilename(const QString& value);
    bool AutoPreview() const;
    void SetAutoPreview(bool value);
    bool ShowSongInfoInMini() const;
    void SetShowSongInfoInMini(bool value);
    bool AutoPrevSetup() const;
    void SetAutoPrevSetup(bool value);
    QString DefaultImportCategory() const;
    void SetDefaultImportCategory(const QString& value);
    QString DefaultCategory() const;
    void SetDefaultCategory(const QString& value);
    bool AdjustedFontSizeToScreenRes() const;
    void SetAdjustedFontSizeToScreenRes(bool value);
    bool IncludeVerseNumbers() const;
    void SetIncludeVerseNumbers(bool value);
    qint32 AEWidth() const;
    void SetAEWidth(qint32 value);
    qint32 AEHEight() const;
    void SetAEHEight(qint32 value);
    qint16 AEWindowState() const;
    bool SetAEWindowState(qint32 value);
    qint32 AETop() const;
    void SetAETop(qint32 value);
    qint32 AELeft() const;
    void SetAELeft(qint32 value);
    qint32 RDWidth() const;
    void SetRDWidth(qint32 value);
    qint32 RDHEight() const;
    void SetRDHEight(qint32 value);
    qint16 RDWindowState() const;
    bool SetRDWindowState(qint32 value);
    qint32 RDTop() const;
    void SetRDTop(qint32 value);
    qint32 RDLeft() const;
    void SetRDLeft(qint32 value);
    qint32 DMWidth() const;
    void SetDMWidth(qint32 value);
    qint32 DMHEight() const;
    void SetDMHEight(qint32 value);
    qint16 DMWindowState() const;
    bool SetDMWindowState(qint32 value);
    qint32 DMTop() const;
    void SetDMTop(qint32 value);
    qint32 DMLeft() const;
    void SetDMLeft(qint32 value);
    qint32 QUWidth() const;
    void SetQUWidth(qint32 value);
    qint32 QUHEight() const;
    void SetQUHEight(qint32 value);
    qint16 QUWindowState() const;
    bool SetQUWindowState(qint32 value);
    qint32 QUTop() const;
    void SetQUTop(qint32 value);
    qint32 QULeft() const;
    void SetQULeft(qint32 value);
    qint32 STWidth() const;
    void SetSTWidth(qint32 value);
    qint32 STHEight() const;
    void SetSTHEight(qint32 value);
    qint16 STWindowState() const;
    bool SetSTWindowState(qint32 value);
    qint32 STTop() const;
    void SetSTTop(qint32 value);
    qint32 STLeft() const;
    void SetSTLeft(qint32 value);
    qint32 ONWidth() const;
    void SetONWidth(qint32 value);
    qint32 ONHEight() const;
    void SetONHEight(qint32 value);
    qint16 ONWindowState() const;
    bool SetONWindowState(qint32 value);
    qint32 ONTop() const;
    void SetONTop(qint32 value);
    qint32 ONLeft() const;
    void SetONLeft(qint32 value);
    QString CCLIAuditPeriodStart() const;
    void SetCCLIAuditPeriodStart(const QString& value);
    QString CCLIAuditPeriodEnd() const;
    void SetCCLIAuditPeriodEnd(const QString& value);
    bool CCLITrackingEnable() const;
    void SetCCLITrackingEnable(bool value);
    qint16 CCLIMinUsed() const;
    void SetCCLIMinUsed(qint16 value);
    bool ProjectorSaved() const;
    void SetProjectorSaved(bool value);
    bool CCLISaved() const;
    bool ProjectorChanged() const;
    void SetProjectorChanged(bool value);
    bool CCLIChanged() const;
    void SetCCLIChanged(bool value);
    bool GeneralChanged() const;
    void SetGeneralChanged(bool value);
    bool GeneralSaved() const;
    bool PromptFirst() const;
    void SetPromptFirst(bool value);
    QString ProOpsFilename() const;
    void SetProOpsFilename(const QString& value);
    QString VerticalCentered() const;
    void SetVerticalCentered(const QString& value);
    QString ProjectorHorizCentering() const;
    void SetProjectorHorizCentering(const QString& value);
    qint16 ProjectorDisplay() const;
    void SetProjectorDisplay(qint16 value);
    qint32 PreferredFontSize() const;
    void SetPreferredFontSize(qint32 value);
    bool DefaultFontItalic() const;
    void SetDefaultFontItalic(bool value);
    bool DefaultFontUnderline() const;
    void SetDefaultFontUnderline(bool value);
    bool DefaultFontBold() const;
    void SetDefaultFontBold(bool value);
    qint16 PreferredMinLines() const;
    void SetPreferredMinLines(qint16 value);
    qint16 PreferredMaxLines() const;
    void SetPreferredMaxLines(qint16 value);
    QString DefaultFontName() const;
    void SetDefaultFontName(const QString& value);
    bool UseBackgroundImage() const;
    void SetUseBackgroundImage(bool value);
    bool ShowKey() const;
    void SetShowKey(bool value);
    bool ShowNumber() const;
    void SetShowNumber(bool value);
    bool AutoDeleteSpaces() const;
    void SetAutoDeleteSpaces(bool value);
    bool AutoDeleteBlankLines() const;
    void SetAutoDeleteBlankLines(bool value);
    bool LoopVideoPlayback() const;
    void SetLoopVideoPlayback(bool value);
    bool ProjectorDefaultOveridesSongs() const;
    void SetProjectorDefaultOveridesSongs(bool value);
    QString ProjectorBackgroundImageFileName() const;
    void SetProjectorBackgroundImageFileName(const QString& value);
    QString DoubleSpace() const;
    void SetDoubleSpace(const QString& value);
    QString Shade() const;
    void SetShade(const QString& value);
    qint32 ShadeColor() const;
    void SetShadeColor(qint32 value);
    qint32 OutlineColor() const;
    void SetOutlineColor(qint32 value);
    qint32 FrameColor() const;
    void SetFrameColor(qint32 value);
    bool UseFrame() const;
    void SetUseFrame(bool value);
    qint32 DefaultForeColor() const;
    void SetDefaultForeColor(qint32 value);
    qint32 DefaultBackColor() const;
    void SetDefaultBackColor(qint32 value);
    QString ProjectorGradientType() const;
    void SetProjectorGradientType(const QString& value);
    qint32 ProjectorGradientColor() const;
    void SetProjectorGradientColor(qint32 value);
    bool TopDown() const;
    void SetTopDown(bool value);
    qint32 SongNameForeColor() const;
    void SetSongNameForeColor(qint32 value);
    qint32 SongNameBackColor() const;
    void SetSongNameBackColor(qint32 value);
    qint32 AuthorForeColor() const;
    void SetAuthorForeColor(qint32 value);
    qint32 AuthorBackColor() const;
    void SetAuthorBackColor(qint32 value);
    qint32 CopyrightForeColor() const;
    void SetCopyrightForeColor(qint32 value);
    qint32 CopyrightBackColor() const;
    void SetCopyrightBackColor(qint32 value);
    bool UseWindowsDefaults() const;
    void SetUseWindowsDefaults(bool value);
    bool UseFormBackgroundImage() const;
    void SetUseFormBackgroundImage(bool value);
    qint32 LabelColor() const;
    void SetLabelColor(qint32 value);
    bool MouseOnly() const;
    void SetMouseOnly(bool value);
    QString BackgroundImageFileName() const;
    void SetBackgroundImageFileName(const QString& value);
    qint32 TextBoxTextColor() const;
    void SetTextBoxTextColor(qint32 value);
    qint32 TextBackgroundColor() const;
    void SetTextBackgroundColor(qint32 value);
    qint32 ButtonBackgroundColor() const;
    void SetButtonBackgroundColor(qint32 value);
    qint32 FormBackgroundColor() const;
    void SetFormBackgroundColor(qint32 value);
    QString TextBoxFontName() const;
    void SetTextBoxFontName(const QString& value);
    bool TextBoxFontItalic() const;
    void SetTextBoxFontItalic(bool value);
    qint32 TextBoxFontSize() const;
    void SetTextBoxFontSize(qint32 value);
    bool textBoxFontBold() const;
    void SettextBoxFontBold(bool value);

private:
    struct LineSlot;
    enum class LineRead { Read, Missing, Bad };
    static const std::vector<LineSlot>& GeneralLines();
    static const std::vector<LineSlot>& CCLILines();
    static const std::vector<LineSlot>& PCLines();
    static const std::vector<LineSlot>& MiscLines();
    LineRead ReadSlot(SettingsFileReader& reader, const LineSlot& slot);
    void CopySlot(const LineSlot& slot, const clsOptions& from);
    void WriteSlot(TextFileWriter& writer, const LineSlot& slot) const;
    // Reads the lines of a table whose every line is required; missing and
    // bad lines take the built-in default. True when any did.
    bool ReadRequiredLines(SettingsFileReader& reader, const std::vector<LineSlot>& lines,
                           const clsOptions& defaults);
    // Loads a file whose every line is required, repairing it when needed.
    void LoadRequiredLines(const QString& name, const std::vector<LineSlot>& lines);
    bool AskOverwrite();
    bool WriteSettingsFile(const QString& name, const std::vector<LineSlot>& lines);
    void ReportRepaired(const QString& name);
    void SetMiscGroupDefaults(int group);
    void CheckBackupsFolder();

    ProjectorLook m_look;
    // A look has been read from a setup file (or the built-in one taken).
    bool m_lookLoaded = false;
    // Working number: the answer to the overwrite question.
    qint16 m_WorkInteger = 0;
    QString m_TransitionCurrent{};
    bool m_TransitionsEnabled{};
    QString m_TransitionDefaultSong{};
    QString m_TransitionLogo{};
    QString m_TransitionBibleVerse{};
    QString m_TransitionShowPicture{};
    QString m_TransitionClearWords{};
    QString m_TransitionClearAll{};
    bool m_AutoDeleteCCLI{};
    QString m_CCLIImportFolder{};
    QString m_IntegrityWSPath{};
    bool m_IntegrityImportAutoPreview{};
    bool m_DeleteConfirmation{};
    QString m_FlashFolder{};
    bool m_FlashLoop{};
    bool m_PlayMacrosInPrimaryMonitor{};
    bool m_MacrosLoopContinuously{};
    qint32 m_PCTop{};
    qint32 m_PCLeft{};
    bool m_ProjectorControlVisible{};
    qint16 m_PCComPort{};
    QString m_PCPowerOn{};
    QString m_PCPowerOff{};
    QString m_PCBlank{};
    QString m_PCUnBlank{};
    QString m_PCFreeze{};
    QString m_PCUnFreeze{};
    QString m_PCVGA1Input{};
    QString m_PCVGA2Input{};
    QString m_PCVideo1Input{};
    QString m_PCVideo2Input{};
    QString m_PCBaudRate{};
    qint16 m_PCDataBits{};
    qint16 m_PCStopBits{};
    QString m_PCParity{};
    bool m_ShowDefaultSongFileNotice{};
    bool m_ShowMoreThanThreeMessage{};
    qint32 m_ShowImageBackgroundColor{};
    bool m_PlayOrderVisible{};
    qint32 m_PlayOrderTop{};
    qint32 m_PlayOrderLeft{};
    bool m_VideoShowStillFrameWhenPaused{};
    bool m_VideoPreviewMode{};
    QString m_VideoDirectory{};
    QString m_AudioDirectory{};
    bool m_FirstTimeRunning{};
    bool m_AutobackupsEnabled{};
    bool m_AutobackupsDisabledThisSession{};
    qint16 m_AutoBackupsSongsAdded{};
    QString m_AutoBackupsFolder{};
    qint16 m_AutoBackupAfterXSongs{};
    qint16 m_AutoBackupKeepXFiles{};
    QString m_BibleVersion{};
    bool m_ScreenSaverDisable{};
    qint16 m_FormattedSpacing{};
    bool m_PrinterCentering{};
    qint16 m_PrinterFontSize{};
    QString m_PrinterFontName{};
    bool m_PrinterFontItalic{};
    bool m_PrinterFontBold{};
    bool m_PrinterFontUnderline{};
    QString m_PPTLaunchMode{};
    qint16 m_SlideResolution{};
    bool m_SlideExportResAutodetect{};
    bool m_ToolTips{};
    bool m_Intro{};
    QString m_DefaultSongFile{};
    bool m_EnableAutoSpellCheck{};
    bool m_CloseBverseWindow{};
    bool m_NewLineEachVerse{};
    QString m_ImageFileName{};
    QString m_InsertImageFilename{};
    bool m_OperatorNotesVisible{};
    QString m_LaunchPPDirectory{};
    QString m_LaunchOtherDirectory{};
    qint32 m_ProjectorWidth{};
    bool m_ProjectorResAutoDetect{};
    QString m_CCLINumber{};
    QString m_LogoFilename{};
    bool m_AutoPreview{};
    bool m_ShowSongInfoInMini{};
    bool m_AutoPrevSetup{};
    QString m_DefaultImportCategory{};
    QString m_DefaultCategory{};
    bool m_AdjustedFontSizeToScreenRes{};
    bool m_IncludeVerseNumbers{};
    qint32 m_AEWidth{};
    qint32 m_AEHEight{};
    qint16 m_AEWindowState{};
    qint32 m_AETop{};
    qint32 m_AELeft{};
    qint32 m_RDWidth{};
    qint32 m_RDHEight{};
    qint16 m_RDWindowState{};
    qint32 m_RDTop{};
    qint32 m_RDLeft{};
    qint32 m_DMWidth{};
    qint32 m_DMHEight{};
    qint16 m_DMWindowState{};
    qint32 m_DMTop{};
    qint32 m_DMLeft{};
    qint32 m_QUWidth{};
    qint32 m_QUHEight{};
    qint16 m_QUWindowState{};
    qint32 m_QUTop{};
    qint32 m_QULeft{};
    qint32 m_STWidth{};
    qint32 m_STHEight{};
    qint16 m_STWindowState{};
    qint32 m_STTop{};
    qint32 m_STLeft{};
    qint32 m_ONWidth{};
    qint32 m_ONHEight{};
    qint16 m_ONWindowState{};
    qint32 m_ONTop{};
    qint32 m_ONLeft{};
    QString m_CCLIAuditPeriodStart{};
    QString m_CCLIAuditPeriodEnd{};
    bool m_CCLITrackingEnable{};
    qint16 m_CCLIMinUsed{};
    bool m_ProjectorSaved{};
    bool m_CCLISaved{};
    bool m_ProjectorChanged{};
    bool m_CCLIChanged{};
    bool m_GeneralChanged{};
    bool m_GeneralSaved{};
    bool m_PromptFirst{};
    QString m_ProOpsFilename{};
    bool m_ShowKey{};
    bool m_ShowNumber{};
    bool m_AutoDeleteSpaces{};
    bool m_AutoDeleteBlankLines{};
    bool m_LoopVideoPlayback{};
    std::optional<bool> m_ProjectorDefaultOveridesSongs{};
    bool m_UseWindowsDefaults{};
    bool m_UseFormBackgroundImage{};
    qint32 m_LabelColor{};
    bool m_MouseOnly{};
    QString m_BackgroundImageFileName{};
    qint32 m_TextBoxTextColor{};
    qint32 m_TextBackgroundColor{};
    qint32 m_ButtonBackgroundColor{};
    qint32 m_FormBackgroundColor{};
    QString m_TextBoxFontName{};
    bool m_TextBoxFontItalic{};
    qint32 m_TextBoxFontSize{};
    bool m_textBoxFontBold{};

    ProjectorEngineState* m_engine = nullptr;
    SlideshowModeSource* m_slideshow = nullptr;
    ProjectorPictureHolder* m_pictureHolder = nullptr;
    std::unique_ptr<ProjectorPicture> m_ownPicture;
};
