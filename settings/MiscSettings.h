#pragma once

#include "settings/SettingLine.h"
#include "settings/Transition.h"

#include <QString>
#include <vector>

// Everything else the program keeps between runs, the settings file
// "Misc.dat": one value, its fields in the file's line order (window geometry
// in twips). Files written by older versions end after the required lines or
// anywhere later; see clsOptions::LoadMisc.
struct MiscSettings {
    qint32 ShowImageBackgroundColor = 0;
    QString InsertImageFilename;
    QString ImageFileName;
    bool ProjectorResAutoDetect = false;
    bool SlideExportResAutodetect = false;
    bool ProjectorDefaultOveridesSongs = false;
    bool PlayOrderVisible = false;
    qint32 PlayOrderTop = 0;
    qint32 PlayOrderLeft = 0;
    bool PrinterCentering = false;
    qint16 FormattedSpacing = 0;
    QString PrinterFontName;
    bool PrinterFontItalic = false;
    bool PrinterFontBold = false;
    bool PrinterFontUnderline = false;
    qint16 PrinterFontSize = 0;
    qint16 SlideResolution = 0;
    qint32 ProjectorWidth = 0;
    bool Intro = false;
    qint32 AEWidth = 0;
    qint32 AEHEight = 0;
    qint32 AETop = 0;
    qint32 AELeft = 0;
    qint16 AEWindowState = 0;
    qint32 RDWidth = 0;
    qint32 RDHEight = 0;
    qint32 RDTop = 0;
    qint32 RDLeft = 0;
    qint16 RDWindowState = 0;
    qint32 DMWidth = 0;
    qint32 DMHEight = 0;
    qint32 DMTop = 0;
    qint32 DMLeft = 0;
    qint16 DMWindowState = 0;
    qint32 QUWidth = 0;
    qint32 QUHEight = 0;
    qint32 QUTop = 0;
    qint32 QULeft = 0;
    qint16 QUWindowState = 0;
    qint32 STWidth = 0;
    qint32 STHEight = 0;
    qint32 STTop = 0;
    qint32 STLeft = 0;
    qint16 STWindowState = 0;
    qint32 ONWidth = 0;
    qint32 ONHEight = 0;
    qint32 ONTop = 0;
    qint32 ONLeft = 0;
    qint16 ONWindowState = 0;
    QString LaunchPPDirectory;
    QString LaunchOtherDirectory;
    QString CCLINumber;
    bool OperatorNotesVisible = false;
    bool ShowKey = false;
    bool ShowNumber = false;
    bool AutoDeleteBlankLines = false;
    bool AutobackupsEnabled = false;
    qint16 AutoBackupAfterXSongs = 0;
    qint16 AutoBackupKeepXFiles = 0;
    qint16 AutoBackupsSongsAdded = 0;
    QString AutoBackupsFolder;
    bool ScreenSaverDisable = false;
    QString DefaultSongFile;
    bool CloseBverseWindow = false;
    bool ShowDefaultSongFileNotice = false;
    qint32 PCTop = 0;
    qint32 PCLeft = 0;
    bool ProjectorControlVisible = false;
    bool FirstTimeRunning = false;
    QString LogoFilename;
    bool AutoPreview = false;
    bool ShowSongInfoInMini = false;
    QString VideoDirectory;
    bool LoopVideoPlayback = false;
    bool ToolTips = false;
    bool EnableAutoSpellCheck = false;
    QString BibleVersion;
    bool AutoDeleteSpaces = false;
    bool IncludeVerseNumbers = false;
    QString CCLIImportFolder;
    bool AutoDeleteCCLI = false;
    bool DeleteConfirmation = false;
    bool AutoPrevSetup = false;
    QString DefaultImportCategory;
    QString DefaultCategory;
    bool VideoShowStillFrameWhenPaused = false;
    bool VideoPreviewMode = false;
    QString AudioDirectory;
    bool PlayMacrosInPrimaryMonitor = false;
    bool MacrosLoopContinuously = false;
    bool NewLineEachVerse = false;
    bool FlashLoop = false;
    QString FlashFolder;
    bool TransitionsEnabled = false;
    Transition TransitionDefaultSong;
    Transition TransitionLogo;
    Transition TransitionClearWords;
    Transition TransitionClearAll;
    Transition TransitionBibleVerse;
    Transition TransitionShowPicture;
    bool ShowMoreThanThreeMessage = false;
    QString PPTLaunchMode;
    QString IntegrityWSPath;
    bool IntegrityImportAutoPreview = false;

    // The lines every file has; the later ones are optional.
    static constexpr int kRequiredLines = 77;
    // When optional lines take their defaults during a load: before anything
    // is read; after the required lines; only once line 78 turned out to be
    // there (or the file is being repaired). Lines of no group keep what they
    // held when the file ends before them.
    static constexpr int kResetBeforeReading = 1;
    static constexpr int kResetAfterRequired = 2;
    static constexpr int kResetWithLaterLines = 3;

    // Whether a licence number (CCLINumber) counts as one: not empty, not "0",
    // not "NONE" in any letter case, compared as it stands (" 0" counts).
    static bool CCLINumberCounts(const QString& ccliNumber);

    static QString FileName() { return QStringLiteral("Misc.dat"); }
    static const std::vector<SettingLine<MiscSettings>>& Lines();
};
