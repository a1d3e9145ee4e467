/*
 * Checks the rules clsOptions keeps beside the plain values: which saved flag a change clears, how
 * text becomes a Boolean, what a number out of range does to a field, and which font size suits a
 * screen width. Most of the file is one table, where each row carries a function that changes a
 * single setting and the name of the flag it must clear. FakeEngine stands in for the projector
 * engine, so that monitor numbers and widths can be chosen freely. Tests that need a clsOptions
 * first create a TestHome and then a new object, so no row sees the changes of another.
 */
#include "settings/ProjectorEngineState.h"
#include "settings/clsOptions.h"
#include "tests/support/TestHome.h"

#include <QTest>
#include <functional>

using Setter = std::function<void(clsOptions&)>;
// Makes the function type known to Qt's meta-type system, which Qt Test uses to store column
// values. This is what lets a row carry code to run as well as data.
Q_DECLARE_METATYPE(Setter)

namespace {

// The overrides only return the public fields, so a test describes a screen set-up by plain
// assignment. As it stands, the engine is not initialized and sits on monitor 1; the font size
// rows show that either of these alone makes the primary screen's width count.
class FakeEngine : public ProjectorEngineState {
public:
    bool initialized = false;
    int monitor = 1;
    int monitorWidth = 0;
    int primaryWidth = 1280;
    bool InitializedSuccessfuly() const override { return initialized; }
    int ProjectorMonitorNumber() const override { return monitor; }
    int ProjectorMonitorWidth() const override { return monitorWidth; }
    int PrimaryScreenWidth() const override { return primaryWidth; }
};

} // namespace

// Slots ending in _data fill the table for the slot of the same name without the ending, so the
// two names must be changed together.
class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void newObject();
    void savedFlags_data();
    void savedFlags();
    void sameValueStillClearsFlag();
    void textBoolean_data();
    void textBoolean();
    void windowStateOverflow();
    void automaticFontSize_data();
    void automaticFontSize();
};

// A new object counts as saved and unchanged. The saved flags test builds on this: it looks for a
// flag that has gone from true to false, which means nothing unless all three start out true.
void OptionsTest::newObject() {
    TestHome home;
    clsOptions o;
    QCOMPARE(o.GeneralSaved(), true);
    QCOMPARE(o.CCLISaved(), true);
    QCOMPARE(o.ProjectorSaved, true);
    QCOMPARE(o.GeneralChanged, false);
    QCOMPARE(o.CCLIChanged, false);
    QCOMPARE(o.ProjectorChanged, false);
    QCOMPARE(o.Misc.ProjectorDefaultOveridesSongs, false);
}

// Each row pairs a setter with the flag it must clear: "Projector", "General", "CCLI", or "None"
// when all three stay set. Neither the struct a setting lives in nor its name decides the flag, so
// a new setting needs its own row with the flag looked up, not guessed from its neighbours. The
// row name is what a failure prints, and it matches the member being set.
void OptionsTest::savedFlags_data() {
    QTest::addColumn<Setter>("set");
    QTest::addColumn<QString>("clears");
    // The lambda is wrapped in Setter because a value must have exactly the type of its column,
    // and a bare lambda has a type of its own. In this row the setter runs, "None" matches no flag
    // name, and so all three flags are expected to be true still.
    QTest::newRow("TransitionsEnabled")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::TransitionsEnabled, true); })
        << QStringLiteral("None");
    // The text "x" is no real transition. Only the flags are compared afterwards, so any value
    // will do as long as it converts to the member's type.
    QTest::newRow("TransitionDefaultSong") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::TransitionDefaultSong, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("TransitionLogo")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::TransitionLogo, QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("TransitionBibleVerse") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::TransitionBibleVerse, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("TransitionShowPicture") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::TransitionShowPicture, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("TransitionClearWords") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::TransitionClearWords, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("TransitionClearAll") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::TransitionClearAll, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("AutoDeleteCCLI")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::AutoDeleteCCLI, true); })
        << QStringLiteral("None");
    QTest::newRow("CCLIImportFolder") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::CCLIImportFolder, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("IntegrityWSPath")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::IntegrityWSPath, QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("IntegrityImportAutoPreview")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::IntegrityImportAutoPreview, true); })
        << QStringLiteral("None");
    QTest::newRow("DeleteConfirmation")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::DeleteConfirmation, true); })
        << QStringLiteral("None");
    QTest::newRow("FlashFolder") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::FlashFolder, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("FlashLoop") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::FlashLoop, true);
    }) << QStringLiteral("None");
    QTest::newRow("PlayMacrosInPrimaryMonitor")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::PlayMacrosInPrimaryMonitor, true); })
        << QStringLiteral("None");
    QTest::newRow("MacrosLoopContinuously")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::MacrosLoopContinuously, true); })
        << QStringLiteral("None");
    // Numbers are cast to a definite width, qint32 for positions and sizes and qint16 for the
    // small counts and window states. The value 3 has no meaning of its own.
    QTest::newRow("PCTop") << Setter([](clsOptions& o) { o.Set(&MiscSettings::PCTop, qint32(3)); })
                           << QStringLiteral("None");
    QTest::newRow("PCLeft") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::PCLeft, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("ProjectorControlVisible")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::ProjectorControlVisible, true); })
        << QStringLiteral("None");
    // The serial settings begin here, and none of them clears a flag. The port is passed as text,
    // although it looks like a number, while the data and stop bits further down are passed as
    // numbers.
    QTest::newRow("PCComPort") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCComPort, QStringLiteral("3"));
    }) << QStringLiteral("None");
    QTest::newRow("PCPowerOn") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCPowerOn, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCPowerOff") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCPowerOff, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCBlank") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCBlank, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCUnBlank") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCUnBlank, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCFreeze") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCFreeze, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCUnFreeze") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCUnFreeze, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCVGA1Input") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCVGA1Input, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCVGA2Input") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCVGA2Input, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCVideo1Input") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCVideo1Input, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCVideo2Input") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCVideo2Input, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCBaudRate") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCBaudRate, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCDataBits") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCDataBits, qint16(3));
    }) << QStringLiteral("None");
    QTest::newRow("PCStopBits") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCStopBits, qint16(3));
    }) << QStringLiteral("None");
    QTest::newRow("PCParity") << Setter([](clsOptions& o) {
        o.Set(&SerialControlSettings::PCParity, QStringLiteral("x"));
    }) << QStringLiteral("None");
    // Back to MiscSettings. A long run of these settings clears nothing; the first that does is
    // ProjectorWidth, further down.
    QTest::newRow("ShowDefaultSongFileNotice")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::ShowDefaultSongFileNotice, true); })
        << QStringLiteral("None");
    QTest::newRow("ShowMoreThanThreeMessage")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::ShowMoreThanThreeMessage, true); })
        << QStringLiteral("None");
    QTest::newRow("ShowImageBackgroundColor")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::ShowImageBackgroundColor, qint32(3)); })
        << QStringLiteral("None");
    QTest::newRow("PlayOrderVisible")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::PlayOrderVisible, true); })
        << QStringLiteral("None");
    QTest::newRow("PlayOrderTop") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::PlayOrderTop, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("PlayOrderLeft")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::PlayOrderLeft, qint32(3)); })
        << QStringLiteral("None");
    QTest::newRow("VideoShowStillFrameWhenPaused")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::VideoShowStillFrameWhenPaused, true); })
        << QStringLiteral("None");
    QTest::newRow("VideoPreviewMode")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::VideoPreviewMode, true); })
        << QStringLiteral("None");
    QTest::newRow("VideoDirectory")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::VideoDirectory, QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("AudioDirectory")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::AudioDirectory, QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("FirstTimeRunning")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::FirstTimeRunning, true); })
        << QStringLiteral("None");
    QTest::newRow("AutobackupsEnabled")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::AutobackupsEnabled, true); })
        << QStringLiteral("None");
    QTest::newRow("AutoBackupsSongsAdded")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::AutoBackupsSongsAdded, qint16(3)); })
        << QStringLiteral("None");
    QTest::newRow("AutoBackupsFolder") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::AutoBackupsFolder, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("AutoBackupAfterXSongs")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::AutoBackupAfterXSongs, qint16(3)); })
        << QStringLiteral("None");
    QTest::newRow("AutoBackupKeepXFiles")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::AutoBackupKeepXFiles, qint16(3)); })
        << QStringLiteral("None");
    QTest::newRow("BibleVersion") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::BibleVersion, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("ScreenSaverDisable")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::ScreenSaverDisable, true); })
        << QStringLiteral("None");
    QTest::newRow("FormattedSpacing")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::FormattedSpacing, qint16(3)); })
        << QStringLiteral("None");
    QTest::newRow("PrinterCentering")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::PrinterCentering, true); })
        << QStringLiteral("None");
    QTest::newRow("PrinterFontSize")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::PrinterFontSize, qint16(3)); })
        << QStringLiteral("None");
    QTest::newRow("PrinterFontName")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::PrinterFontName, QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("PrinterFontItalic")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::PrinterFontItalic, true); })
        << QStringLiteral("None");
    QTest::newRow("PrinterFontBold")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::PrinterFontBold, true); })
        << QStringLiteral("None");
    QTest::newRow("PrinterFontUnderline")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::PrinterFontUnderline, true); })
        << QStringLiteral("None");
    QTest::newRow("PPTLaunchMode")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::PPTLaunchMode, QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("SlideResolution")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::SlideResolution, qint16(3)); })
        << QStringLiteral("None");
    QTest::newRow("SlideExportResAutodetect")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::SlideExportResAutodetect, true); })
        << QStringLiteral("None");
    QTest::newRow("ToolTips") << Setter([](clsOptions& o) { o.Set(&MiscSettings::ToolTips, true); })
                              << QStringLiteral("None");
    QTest::newRow("Intro") << Setter([](clsOptions& o) { o.Set(&MiscSettings::Intro, true); })
                           << QStringLiteral("None");
    // These two belong to ProjectorLook but leave ProjectorSaved alone. Membership of that struct
    // is not enough to clear the projector flag.
    QTest::newRow("IconIndex") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::IconIndex, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("IconFileName") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::IconFileName, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("DefaultSongFile")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::DefaultSongFile, QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorLabelsTransparant")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::ProjectorLabelsTransparant, true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorTransparantCopyright")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::ProjectorTransparantCopyright, true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorTitleAuthorFrame") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::ProjectorTitleAuthorFrame, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("ProjectorTitleFontSizeOffset") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::ProjectorTitleFontSizeOffset, qint16(3));
    }) << QStringLiteral("None");
    QTest::newRow("ProjectorAuthorFontSizeOffset") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::ProjectorAuthorFontSizeOffset, qint16(3));
    }) << QStringLiteral("None");
    QTest::newRow("ProjectorCopyrightFontSizeOffset") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::ProjectorCopyrightFontSizeOffset, qint16(3));
    }) << QStringLiteral("None");
    QTest::newRow("ProjectorTitleFontName") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::ProjectorTitleFontName, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("ProjectorAuthorFontName") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::ProjectorAuthorFontName, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("ProjectorCopyrightFontName") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::ProjectorCopyrightFontName, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("ProjectorTitleFontBold")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::ProjectorTitleFontBold, true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorAuthorFontBold")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::ProjectorAuthorFontBold, true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorCopyrightFontBold")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::ProjectorCopyrightFontBold, true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorTitleFontItalic")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::ProjectorTitleFontItalic, true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorAuthorFontItalic")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::ProjectorAuthorFontItalic, true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorCopyrightFontItalic")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::ProjectorCopyrightFontItalic, true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorTitleFontUnderline")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::ProjectorTitleFontUnderline, true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorAuthorFontUnderline")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::ProjectorAuthorFontUnderline, true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorCopyrightFontUnderline") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::ProjectorCopyrightFontUnderline, true);
    }) << QStringLiteral("None");
    QTest::newRow("ProjectorTitleAuthorFrameColor") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::ProjectorTitleAuthorFrameColor, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("EnableAutoSpellCheck")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::EnableAutoSpellCheck, true); })
        << QStringLiteral("None");
    QTest::newRow("CloseBverseWindow")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::CloseBverseWindow, true); })
        << QStringLiteral("None");
    QTest::newRow("NewLineEachVerse")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::NewLineEachVerse, true); })
        << QStringLiteral("None");
    QTest::newRow("ImageFileName")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::ImageFileName, QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("InsertImageFilename") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::InsertImageFilename, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("OperatorNotesVisible")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::OperatorNotesVisible, true); })
        << QStringLiteral("None");
    QTest::newRow("LaunchPPDirectory") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::LaunchPPDirectory, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("LaunchOtherDirectory") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::LaunchOtherDirectory, QStringLiteral("x"));
    }) << QStringLiteral("None");
    // A MiscSettings member that clears the general flag, and not the projector flag its name
    // suggests. The next row, automatic detection of the same resolution, clears none.
    QTest::newRow("ProjectorWidth")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::ProjectorWidth, qint32(3)); })
        << QStringLiteral("General");
    QTest::newRow("ProjectorResAutoDetect")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::ProjectorResAutoDetect, true); })
        << QStringLiteral("None");
    // The one MiscSettings row that clears the CCLI flag; the others that do so are in
    // TrackingSettings.
    QTest::newRow("CCLINumber") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::CCLINumber, QStringLiteral("x"));
    }) << QStringLiteral("CCLI");
    QTest::newRow("LogoFilename") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::LogoFilename, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("AutoPreview") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::AutoPreview, true);
    }) << QStringLiteral("None");
    QTest::newRow("ShowSongInfoInMini")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::ShowSongInfoInMini, true); })
        << QStringLiteral("None");
    QTest::newRow("AutoPrevSetup")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::AutoPrevSetup, true); })
        << QStringLiteral("None");
    QTest::newRow("DefaultImportCategory") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::DefaultImportCategory, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("DefaultCategory")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::DefaultCategory, QStringLiteral("x")); })
        << QStringLiteral("None");
    // The one row that assigns a member of clsOptions directly and does not go through Set. It
    // records that a plain assignment to this member touches no flag.
    QTest::newRow("AdjustedFontSizeToScreenRes")
        << Setter([](clsOptions& o) { o.AdjustedFontSizeToScreenRes = true; })
        << QStringLiteral("None");
    QTest::newRow("IncludeVerseNumbers")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::IncludeVerseNumbers, true); })
        << QStringLiteral("None");
    // Six groups of five rows follow, told apart by the prefixes AE, RD, DM, QU, ST and ON. Each
    // sets a width, height, window state, top and left, and none of the thirty clears a flag, so
    // these values can change without the options counting as unsaved.
    QTest::newRow("AEWidth") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::AEWidth, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("AEHEight") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::AEHEight, qint32(3));
    }) << QStringLiteral("None");
    // Window states are 16-bit, unlike the 32-bit positions around them. The overflow test further
    // down checks what happens when a line of a settings file does not fit that range.
    QTest::newRow("AEWindowState")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::AEWindowState, qint16(2)); })
        << QStringLiteral("None");
    QTest::newRow("AETop") << Setter([](clsOptions& o) { o.Set(&MiscSettings::AETop, qint32(3)); })
                           << QStringLiteral("None");
    QTest::newRow("AELeft") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::AELeft, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("RDWidth") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::RDWidth, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("RDHEight") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::RDHEight, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("RDWindowState")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::RDWindowState, qint16(2)); })
        << QStringLiteral("None");
    QTest::newRow("RDTop") << Setter([](clsOptions& o) { o.Set(&MiscSettings::RDTop, qint32(3)); })
                           << QStringLiteral("None");
    QTest::newRow("RDLeft") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::RDLeft, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("DMWidth") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::DMWidth, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("DMHEight") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::DMHEight, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("DMWindowState")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::DMWindowState, qint16(2)); })
        << QStringLiteral("None");
    QTest::newRow("DMTop") << Setter([](clsOptions& o) { o.Set(&MiscSettings::DMTop, qint32(3)); })
                           << QStringLiteral("None");
    QTest::newRow("DMLeft") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::DMLeft, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("QUWidth") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::QUWidth, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("QUHEight") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::QUHEight, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("QUWindowState")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::QUWindowState, qint16(2)); })
        << QStringLiteral("None");
    QTest::newRow("QUTop") << Setter([](clsOptions& o) { o.Set(&MiscSettings::QUTop, qint32(3)); })
                           << QStringLiteral("None");
    QTest::newRow("QULeft") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::QULeft, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("STWidth") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::STWidth, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("STHEight") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::STHEight, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("STWindowState")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::STWindowState, qint16(2)); })
        << QStringLiteral("None");
    QTest::newRow("STTop") << Setter([](clsOptions& o) { o.Set(&MiscSettings::STTop, qint32(3)); })
                           << QStringLiteral("None");
    QTest::newRow("STLeft") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::STLeft, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("ONWidth") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::ONWidth, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("ONHEight") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::ONHEight, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("ONWindowState")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::ONWindowState, qint16(2)); })
        << QStringLiteral("None");
    QTest::newRow("ONTop") << Setter([](clsOptions& o) { o.Set(&MiscSettings::ONTop, qint32(3)); })
                           << QStringLiteral("None");
    QTest::newRow("ONLeft") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::ONLeft, qint32(3));
    }) << QStringLiteral("None");
    // The two ends of the audit period and the tracking switch clear the CCLI flag, and so does
    // CCLINumber above.
    QTest::newRow("CCLIAuditPeriodStart") << Setter([](clsOptions& o) {
        o.Set(&TrackingSettings::CCLIAuditPeriodStart, QStringLiteral("x"));
    }) << QStringLiteral("CCLI");
    QTest::newRow("CCLIAuditPeriodEnd") << Setter([](clsOptions& o) {
        o.Set(&TrackingSettings::CCLIAuditPeriodEnd, QStringLiteral("x"));
    }) << QStringLiteral("CCLI");
    QTest::newRow("CCLITrackingEnable")
        << Setter([](clsOptions& o) { o.Set(&TrackingSettings::CCLITrackingEnable, true); })
        << QStringLiteral("CCLI");
    // The exception among the tracking settings: changing the minimum use leaves all three flags
    // set.
    QTest::newRow("CCLIMinUsed") << Setter([](clsOptions& o) {
        o.Set(&TrackingSettings::CCLIMinUsed, qint16(3));
    }) << QStringLiteral("None");
    // The two placement settings clear nothing, but the display number two rows on does clear the
    // projector flag.
    QTest::newRow("VerticalCentered") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::VerticalCentered, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("ProjectorHorizCentering") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::ProjectorHorizCentering, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("ProjectorDisplay")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::ProjectorDisplay, qint16(3)); })
        << QStringLiteral("Projector");
    // This is a ProjectorLook member, yet it clears the general flag and leaves ProjectorSaved
    // alone. The test after the table checks the same case again together with the stored value.
    QTest::newRow("PreferredFontSize")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::PreferredFontSize, qint32(3)); })
        << QStringLiteral("General");
    // Italic and underline of the default font clear nothing, while bold and the font's name clear
    // "Projector". The four look alike but must not be given one common rule.
    QTest::newRow("DefaultFontItalic")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::DefaultFontItalic, true); })
        << QStringLiteral("None");
    QTest::newRow("DefaultFontUnderline")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::DefaultFontUnderline, true); })
        << QStringLiteral("None");
    QTest::newRow("DefaultFontBold")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::DefaultFontBold, true); })
        << QStringLiteral("Projector");
    QTest::newRow("PreferredMinLines")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::PreferredMinLines, qint16(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("PreferredMaxLines")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::PreferredMaxLines, qint16(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("DefaultFontName") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::DefaultFontName, QStringLiteral("x"));
    }) << QStringLiteral("Projector");
    // Whether a picture is used and which file it is, two rows in different places, both clear the
    // projector flag.
    QTest::newRow("UseBackgroundImage")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::UseBackgroundImage, true); })
        << QStringLiteral("Projector");
    QTest::newRow("ShowKey") << Setter([](clsOptions& o) { o.Set(&MiscSettings::ShowKey, true); })
                             << QStringLiteral("None");
    QTest::newRow("ShowNumber") << Setter([](clsOptions& o) {
        o.Set(&MiscSettings::ShowNumber, true);
    }) << QStringLiteral("None");
    QTest::newRow("AutoDeleteSpaces")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::AutoDeleteSpaces, true); })
        << QStringLiteral("None");
    QTest::newRow("AutoDeleteBlankLines")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::AutoDeleteBlankLines, true); })
        << QStringLiteral("None");
    QTest::newRow("LoopVideoPlayback")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::LoopVideoPlayback, true); })
        << QStringLiteral("None");
    // The only MiscSettings member that clears the projector flag. A rule that went by struct
    // would miss it.
    QTest::newRow("ProjectorDefaultOveridesSongs")
        << Setter([](clsOptions& o) { o.Set(&MiscSettings::ProjectorDefaultOveridesSongs, true); })
        << QStringLiteral("Projector");
    QTest::newRow("ProjectorBackgroundImageFileName") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::ProjectorBackgroundImageFileName, QStringLiteral("x"));
    }) << QStringLiteral("Projector");
    // Line spacing clears the projector flag. The shade, outline and frame settings after it,
    // which are ProjectorLook members too, clear none.
    QTest::newRow("DoubleSpace") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::DoubleSpace, QStringLiteral("x"));
    }) << QStringLiteral("Projector");
    QTest::newRow("Shade") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::Shade, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("ShadeColor") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::ShadeColor, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("OutlineColor") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::OutlineColor, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("FrameColor") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::FrameColor, qint32(3));
    }) << QStringLiteral("None");
    QTest::newRow("UseFrame") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::UseFrame, true);
    }) << QStringLiteral("None");
    // The default text and back colours clear the projector flag, unlike the shade, outline and
    // frame colours just above.
    QTest::newRow("DefaultForeColor")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::DefaultForeColor, qint32(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("DefaultBackColor")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::DefaultBackColor, qint32(3)); })
        << QStringLiteral("Projector");
    // The gradient's type and second colour clear nothing, although TopDown, the row after them,
    // clears "Projector".
    QTest::newRow("ProjectorGradientType") << Setter([](clsOptions& o) {
        o.Set(&ProjectorLook::ProjectorGradientType, QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("ProjectorGradientColor")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::ProjectorGradientColor, qint32(3)); })
        << QStringLiteral("None");
    QTest::newRow("TopDown") << Setter([](clsOptions& o) { o.Set(&ProjectorLook::TopDown, true); })
                             << QStringLiteral("Projector");
    QTest::newRow("SongNameForeColor")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::SongNameForeColor, qint32(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("SongNameBackColor")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::SongNameBackColor, qint32(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("AuthorForeColor")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::AuthorForeColor, qint32(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("AuthorBackColor")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::AuthorBackColor, qint32(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("CopyrightForeColor")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::CopyrightForeColor, qint32(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("CopyrightBackColor")
        << Setter([](clsOptions& o) { o.Set(&ProjectorLook::CopyrightBackColor, qint32(3)); })
        << QStringLiteral("Projector");
    // The GeneralSettings rows start here, and the first two clear nothing. Switching to the
    // Windows colours is thus no unsaved change, while editing one of the colours below is.
    QTest::newRow("UseWindowsDefaults")
        << Setter([](clsOptions& o) { o.Set(&GeneralSettings::UseWindowsDefaults, true); })
        << QStringLiteral("None");
    QTest::newRow("UseFormBackgroundImage")
        << Setter([](clsOptions& o) { o.Set(&GeneralSettings::UseFormBackgroundImage, true); })
        << QStringLiteral("None");
    QTest::newRow("LabelColor") << Setter([](clsOptions& o) {
        o.Set(&GeneralSettings::LabelColor, qint32(3));
    }) << QStringLiteral("General");
    QTest::newRow("MouseOnly") << Setter([](clsOptions& o) {
        o.Set(&GeneralSettings::MouseOnly, true);
    }) << QStringLiteral("None");
    // A GeneralSettings member that clears the projector flag and not the general one, the reverse
    // of PreferredFontSize.
    QTest::newRow("BackgroundImageFileName") << Setter([](clsOptions& o) {
        o.Set(&GeneralSettings::BackgroundImageFileName, QStringLiteral("x"));
    }) << QStringLiteral("Projector");
    QTest::newRow("TextBoxTextColor")
        << Setter([](clsOptions& o) { o.Set(&GeneralSettings::TextBoxTextColor, qint32(3)); })
        << QStringLiteral("General");
    QTest::newRow("TextBackgroundColor")
        << Setter([](clsOptions& o) { o.Set(&GeneralSettings::TextBackgroundColor, qint32(3)); })
        << QStringLiteral("General");
    QTest::newRow("ButtonBackgroundColor")
        << Setter([](clsOptions& o) { o.Set(&GeneralSettings::ButtonBackgroundColor, qint32(3)); })
        << QStringLiteral("General");
    QTest::newRow("FormBackgroundColor")
        << Setter([](clsOptions& o) { o.Set(&GeneralSettings::FormBackgroundColor, qint32(3)); })
        << QStringLiteral("General");
    QTest::newRow("TextBoxFontName") << Setter([](clsOptions& o) {
        o.Set(&GeneralSettings::TextBoxFontName, QStringLiteral("x"));
    }) << QStringLiteral("General");
    // Italic clears nothing here, although the name, size and bold of the same text box font clear
    // the general flag.
    QTest::newRow("TextBoxFontItalic")
        << Setter([](clsOptions& o) { o.Set(&GeneralSettings::TextBoxFontItalic, true); })
        << QStringLiteral("None");
    QTest::newRow("TextBoxFontSize")
        << Setter([](clsOptions& o) { o.Set(&GeneralSettings::TextBoxFontSize, qint32(3)); })
        << QStringLiteral("General");
    // The member's name begins with a small letter, unlike its neighbours, and the row name
    // follows it.
    QTest::newRow("textBoxFontBold")
        << Setter([](clsOptions& o) { o.Set(&GeneralSettings::textBoxFontBold, true); })
        << QStringLiteral("General");
}

// Each setting changed through Set clears exactly the saved flag its row
// names, or none.
void OptionsTest::savedFlags() {
    // The fetched type has to be the same as the column's, which is why both use the alias Setter.
    // The local name set must match the column name as well, since that name is what finds the
    // value.
    QFETCH(Setter, set);
    QFETCH(QString, clears);
    TestHome home(false);
    clsOptions o;
    set(o);
    // Each flag is expected to be true unless the row names it, so one row checks both that the
    // right flag went and that the other two stayed. The comparison is exact: a name that is none
    // of the three literals acts like "None", so a misspelt flag in a new row would be read as
    // "clears nothing".
    QCOMPARE(o.ProjectorSaved, clears != "Projector");
    QCOMPARE(o.GeneralSaved(), clears != "General");
    QCOMPARE(o.CCLISaved(), clears != "CCLI");
    // Saved and changed are separate states. Set may clear a saved flag, but it must not raise any
    // of the changed flags.
    QCOMPARE(o.ProjectorChanged, false);
    QCOMPARE(o.GeneralChanged, false);
    QCOMPARE(o.CCLIChanged, false);
}

// Set does not compare the old value with the new one; the call itself counts as a change. A
// shortcut that skipped equal values would break the first comparison here.
void OptionsTest::sameValueStillClearsFlag() {
    TestHome home(false);
    clsOptions o;
    o.Set(&ProjectorLook::DefaultForeColor, o.Look.DefaultForeColor);
    QCOMPARE(o.ProjectorSaved, false);
    // The flag is put back by hand so that the next call starts with a set projector flag.
    // Otherwise it would still be false from the first call, and the check that PreferredFontSize
    // leaves it alone could not succeed.
    o.ProjectorSaved = true;
    // Here the value is compared as well as the flags, so this is also the place that shows Set
    // really storing what it is given, in this case 30.
    o.Set(&ProjectorLook::PreferredFontSize, 30);
    QCOMPARE(o.GeneralSaved(), false);
    QCOMPARE(o.ProjectorSaved, true);
    QCOMPARE(o.Look.PreferredFontSize, 30);
}

// Words match in any case and with blanks around them, and numbers count too: "0" is false and
// "-1" is true. "yes" and the empty text are not Booleans at all, which is different from false.
void OptionsTest::textBoolean_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // -1: no Boolean
    QTest::newRow("True") << "True" << 1;
    QTest::newRow("false, any case") << "fALSE" << 0;
    QTest::newRow("zero") << "0" << 0;
    // Two meanings of minus one meet here. The text "-1" converts to true, so its expected value
    // is 1, while a -1 in the value column means that no conversion is expected.
    QTest::newRow("minus one") << "-1" << 1;
    QTest::newRow("blanks around") << " True " << 1;
    QTest::newRow("yes") << "yes" << -1;
    QTest::newRow("empty") << "" << -1;
}

// The general text-to-Boolean conversion, as the look's copyright italic
// line and the any-Boolean lines of the settings files read it.
void OptionsTest::textBoolean() {
    QFETCH(QString, text);
    QFETCH(int, value);
    const std::optional<bool> converted = clsOptions::TextToBoolean(text);
    // An expected 0 or 1 requires a result and -1 requires none. For "fALSE" the value 0 gives
    // true on the right, so the optional must be filled, and its content is then compared as
    // int(false), which is 0.
    QCOMPARE(converted.has_value(), value >= 0);
    if (converted)
        QCOMPARE(int(*converted), value);
}

// Window states are Integers: a line beyond that range is bad and leaves the
// state as it was.
void OptionsTest::windowStateOverflow() {
    using Outcome = SettingLine<MiscSettings>::Outcome;
    const SettingLine<MiscSettings>& line = MiscSettings::Lines().at(33); // line 34
    MiscSettings misc;
    // The starting value 2 is neither the default nor anything the inputs below could produce, so
    // finding it again proves the bad line wrote nothing.
    misc.DMWindowState = 2;
    // 40000 is above 32767, the largest 16-bit Integer. Cut down to 16 bits it would become
    // -25536, so the test asks for Bad and an untouched field, not for a wrapped number.
    SettingsFileReader big(QByteArray(" 40000\n"));
    QCOMPARE(line.Read(big, misc), Outcome::Bad);
    QCOMPARE(misc.DMWindowState, qint16(2));
    // -32768 is the lowest 16-bit value and still valid, which shows that the range check includes
    // its end. A new reader is used because the first was made for the other line. Read now has to
    // replace the 2 that the bad line left in place.
    SettingsFileReader low(QByteArray("-32768\n"));
    QCOMPARE(line.Read(low, misc), Outcome::Read);
    QCOMPARE(misc.DMWindowState, qint16(-32768));
}

// Widths up to 640 give 24, 641 to 800 give 28, and 1024 or more give 36 in these rows. The
// projector's own width counts only if the engine is initialized, is on a monitor other than 1,
// and the display setting is not 1; otherwise the primary screen's width is used.
void OptionsTest::automaticFontSize_data() {
    QTest::addColumn<bool>("initialized");
    QTest::addColumn<int>("monitor");
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("monitorWidth");
    QTest::addColumn<int>("primaryWidth");
    QTest::addColumn<int>("size");
    // This row and the next one hold the first step exactly: 640 still belongs to the small size
    // and 641 no longer does. The primary width of 1280 would give 36, so using the wrong screen
    // would also fail.
    QTest::newRow("projector 640") << true << 2 << 2 << 640 << 1280 << 24;
    QTest::newRow("projector 641") << true << 2 << 2 << 641 << 1280 << 28;
    QTest::newRow("projector 800") << true << 2 << 2 << 800 << 1280 << 28;
    // The primary screen is made the small one here. Its 640 would give 24, so the expected 36 can
    // only come from the projector's 1024.
    QTest::newRow("projector 1024") << true << 2 << 2 << 1024 << 640 << 36;
    // The last three rows each break one condition and leave the other two met. Here it is the
    // display setting: the monitor's 1280 would give 36, but the primary screen's 800 gives 28.
    QTest::newRow("display 1: primary 800") << true << 2 << 1 << 1280 << 800 << 28;
    // The engine is not initialized, so its monitor width of 1280 is ignored and the primary 640
    // gives 24.
    QTest::newRow("not set up: primary 640") << false << 2 << 2 << 1280 << 640 << 24;
    // With the engine on monitor 1 the monitor's 800 is passed over, which would have given 28,
    // and the primary 1280 gives 36.
    QTest::newRow("engine on monitor 1: primary 1280") << true << 1 << 2 << 800 << 1280 << 36;
}

void OptionsTest::automaticFontSize() {
    QFETCH(bool, initialized);
    QFETCH(int, monitor);
    QFETCH(int, display);
    QFETCH(int, monitorWidth);
    QFETCH(int, primaryWidth);
    QFETCH(int, size);
    TestHome home(false);
    // Declared before the options object, which is given its address below. Locals are destroyed
    // in reverse order, so the engine outlives the options that point to it.
    FakeEngine engine;
    engine.initialized = initialized;
    engine.monitor = monitor;
    engine.monitorWidth = monitorWidth;
    engine.primaryWidth = primaryWidth;
    clsOptions o;
    // The engine has to be handed over before the size is asked for, since a new clsOptions is not
    // given one anywhere in this test.
    o.SetProjectorEngine(&engine);
    // The display number is an option and not part of the engine, so it is set apart from the four
    // engine fields. The call clears ProjectorSaved as well, which does not matter here.
    o.Set(&ProjectorLook::ProjectorDisplay, qint16(display));
    // The size is taken from the return value. The test makes no claim about whether
    // PreferredFontSize changes too.
    QCOMPARE(o.AdjustFontSizeForProjectorRes(), qint16(size));
}

// The generated moc code is included at the end, where the class it describes is already complete.
QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
