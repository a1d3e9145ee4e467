#include "settings/ProjectorEngineState.h"
#include "settings/clsOptions.h"
#include "tests/support/TestHome.h"

#include <QTest>
#include <functional>

using Setter = std::function<void(clsOptions&)>;
Q_DECLARE_METATYPE(Setter)

namespace {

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

class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void newObject();
    void savedFlags_data();
    void savedFlags();
    void sameValueStillClearsFlag();
    void variantAndTextBoolean();
    void windowStateOverflow();
    void automaticFontSize_data();
    void automaticFontSize();
};

void OptionsTest::newObject() {
    TestHome home;
    clsOptions o;
    QCOMPARE(o.PromptFirst(), false);
    QCOMPARE(o.GeneralSaved(), true);
    QCOMPARE(o.CCLISaved(), true);
    QCOMPARE(o.ProjectorSaved(), true);
    QCOMPARE(o.GeneralChanged(), false);
    QCOMPARE(o.CCLIChanged(), false);
    QCOMPARE(o.ProjectorChanged(), false);
    QCOMPARE(o.ProOpsFilename(), home.File("Proopts.dat"));
    QCOMPARE(o.TransitionCurrent(), QString());
    QCOMPARE(o.ProjectorDefaultOveridesSongs(), false);
}

void OptionsTest::savedFlags_data() {
    QTest::addColumn<Setter>("set");
    QTest::addColumn<QString>("clears");
    QTest::newRow("TransitionCurrent")
        << Setter([](clsOptions& o) { o.SetTransitionCurrent(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("TransitionsEnabled")
        << Setter([](clsOptions& o) { o.SetTransitionsEnabled(true); }) << QStringLiteral("None");
    QTest::newRow("TransitionDefaultSong")
        << Setter([](clsOptions& o) { o.SetTransitionDefaultSong(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("TransitionLogo")
        << Setter([](clsOptions& o) { o.SetTransitionLogo(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("TransitionBibleVerse")
        << Setter([](clsOptions& o) { o.SetTransitionBibleVerse(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("TransitionShowPicture")
        << Setter([](clsOptions& o) { o.SetTransitionShowPicture(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("TransitionClearWords")
        << Setter([](clsOptions& o) { o.SetTransitionClearWords(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("TransitionClearAll")
        << Setter([](clsOptions& o) { o.SetTransitionClearAll(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("AutoDeleteCCLI")
        << Setter([](clsOptions& o) { o.SetAutoDeleteCCLI(true); }) << QStringLiteral("None");
    QTest::newRow("CCLIImportFolder")
        << Setter([](clsOptions& o) { o.SetCCLIImportFolder(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("IntegrityWSPath")
        << Setter([](clsOptions& o) { o.SetIntegrityWSPath(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("IntegrityImportAutoPreview")
        << Setter([](clsOptions& o) { o.SetIntegrityImportAutoPreview(true); })
        << QStringLiteral("None");
    QTest::newRow("DeleteConfirmation")
        << Setter([](clsOptions& o) { o.SetDeleteConfirmation(true); }) << QStringLiteral("None");
    QTest::newRow("FlashFolder") << Setter([](clsOptions& o) {
        o.SetFlashFolder(QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("FlashLoop") << Setter([](clsOptions& o) { o.SetFlashLoop(true); })
                               << QStringLiteral("None");
    QTest::newRow("PlayMacrosInPrimaryMonitor")
        << Setter([](clsOptions& o) { o.SetPlayMacrosInPrimaryMonitor(true); })
        << QStringLiteral("None");
    QTest::newRow("MacrosLoopContinuously")
        << Setter([](clsOptions& o) { o.SetMacrosLoopContinuously(true); })
        << QStringLiteral("None");
    QTest::newRow("PCTop") << Setter([](clsOptions& o) { o.SetPCTop(qint32(3)); })
                           << QStringLiteral("None");
    QTest::newRow("PCLeft") << Setter([](clsOptions& o) { o.SetPCLeft(qint32(3)); })
                            << QStringLiteral("None");
    QTest::newRow("ProjectorControlVisible")
        << Setter([](clsOptions& o) { o.SetProjectorControlVisible(true); })
        << QStringLiteral("None");
    QTest::newRow("PCComPort") << Setter([](clsOptions& o) { o.SetPCComPort(qint16(3)); })
                               << QStringLiteral("None");
    QTest::newRow("PCPowerOn") << Setter([](clsOptions& o) { o.SetPCPowerOn(QStringLiteral("x")); })
                               << QStringLiteral("None");
    QTest::newRow("PCPowerOff") << Setter([](clsOptions& o) {
        o.SetPCPowerOff(QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCBlank") << Setter([](clsOptions& o) { o.SetPCBlank(QStringLiteral("x")); })
                             << QStringLiteral("None");
    QTest::newRow("PCUnBlank") << Setter([](clsOptions& o) { o.SetPCUnBlank(QStringLiteral("x")); })
                               << QStringLiteral("None");
    QTest::newRow("PCFreeze") << Setter([](clsOptions& o) { o.SetPCFreeze(QStringLiteral("x")); })
                              << QStringLiteral("None");
    QTest::newRow("PCUnFreeze") << Setter([](clsOptions& o) {
        o.SetPCUnFreeze(QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCVGA1Input") << Setter([](clsOptions& o) {
        o.SetPCVGA1Input(QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCVGA2Input") << Setter([](clsOptions& o) {
        o.SetPCVGA2Input(QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCVideo1Input")
        << Setter([](clsOptions& o) { o.SetPCVideo1Input(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("PCVideo2Input")
        << Setter([](clsOptions& o) { o.SetPCVideo2Input(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("PCBaudRate") << Setter([](clsOptions& o) {
        o.SetPCBaudRate(QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("PCDataBits") << Setter([](clsOptions& o) { o.SetPCDataBits(qint16(3)); })
                                << QStringLiteral("None");
    QTest::newRow("PCStopBits") << Setter([](clsOptions& o) { o.SetPCStopBits(qint16(3)); })
                                << QStringLiteral("None");
    QTest::newRow("PCParity") << Setter([](clsOptions& o) { o.SetPCParity(QStringLiteral("x")); })
                              << QStringLiteral("None");
    QTest::newRow("ShowDefaultSongFileNotice")
        << Setter([](clsOptions& o) { o.SetShowDefaultSongFileNotice(true); })
        << QStringLiteral("None");
    QTest::newRow("ShowMoreThanThreeMessage")
        << Setter([](clsOptions& o) { o.SetShowMoreThanThreeMessage(true); })
        << QStringLiteral("None");
    QTest::newRow("ShowImageBackgroundColor")
        << Setter([](clsOptions& o) { o.SetShowImageBackgroundColor(qint32(3)); })
        << QStringLiteral("None");
    QTest::newRow("PlayOrderVisible")
        << Setter([](clsOptions& o) { o.SetPlayOrderVisible(true); }) << QStringLiteral("None");
    QTest::newRow("PlayOrderTop") << Setter([](clsOptions& o) { o.SetPlayOrderTop(qint32(3)); })
                                  << QStringLiteral("None");
    QTest::newRow("PlayOrderLeft")
        << Setter([](clsOptions& o) { o.SetPlayOrderLeft(qint32(3)); }) << QStringLiteral("None");
    QTest::newRow("VideoShowStillFrameWhenPaused")
        << Setter([](clsOptions& o) { o.SetVideoShowStillFrameWhenPaused(true); })
        << QStringLiteral("None");
    QTest::newRow("VideoPreviewMode")
        << Setter([](clsOptions& o) { o.SetVideoPreviewMode(true); }) << QStringLiteral("None");
    QTest::newRow("VideoDirectory")
        << Setter([](clsOptions& o) { o.SetVideoDirectory(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("AudioDirectory")
        << Setter([](clsOptions& o) { o.SetAudioDirectory(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("FirstTimeRunning")
        << Setter([](clsOptions& o) { o.SetFirstTimeRunning(true); }) << QStringLiteral("None");
    QTest::newRow("AutobackupsEnabled")
        << Setter([](clsOptions& o) { o.SetAutobackupsEnabled(true); }) << QStringLiteral("None");
    QTest::newRow("AutoBackupsSongsAdded")
        << Setter([](clsOptions& o) { o.SetAutoBackupsSongsAdded(qint16(3)); })
        << QStringLiteral("None");
    QTest::newRow("AutoBackupsFolder")
        << Setter([](clsOptions& o) { o.SetAutoBackupsFolder(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("AutoBackupAfterXSongs")
        << Setter([](clsOptions& o) { o.SetAutoBackupAfterXSongs(qint16(3)); })
        << QStringLiteral("None");
    QTest::newRow("AutoBackupKeepXFiles")
        << Setter([](clsOptions& o) { o.SetAutoBackupKeepXFiles(qint16(3)); })
        << QStringLiteral("None");
    QTest::newRow("BibleVersion") << Setter([](clsOptions& o) {
        o.SetBibleVersion(QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("ScreenSaverDisable")
        << Setter([](clsOptions& o) { o.SetScreenSaverDisable(true); }) << QStringLiteral("None");
    QTest::newRow("FormattedSpacing")
        << Setter([](clsOptions& o) { o.SetFormattedSpacing(qint16(3)); })
        << QStringLiteral("None");
    QTest::newRow("PrinterCentering")
        << Setter([](clsOptions& o) { o.SetPrinterCentering(true); }) << QStringLiteral("None");
    QTest::newRow("PrinterFontSize")
        << Setter([](clsOptions& o) { o.SetPrinterFontSize(qint16(3)); }) << QStringLiteral("None");
    QTest::newRow("PrinterFontName")
        << Setter([](clsOptions& o) { o.SetPrinterFontName(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("PrinterFontItalic")
        << Setter([](clsOptions& o) { o.SetPrinterFontItalic(true); }) << QStringLiteral("None");
    QTest::newRow("PrinterFontBold")
        << Setter([](clsOptions& o) { o.SetPrinterFontBold(true); }) << QStringLiteral("None");
    QTest::newRow("PrinterFontUnderline")
        << Setter([](clsOptions& o) { o.SetPrinterFontUnderline(true); }) << QStringLiteral("None");
    QTest::newRow("PPTLaunchMode")
        << Setter([](clsOptions& o) { o.SetPPTLaunchMode(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("SlideResolution")
        << Setter([](clsOptions& o) { o.SetSlideResolution(qint16(3)); }) << QStringLiteral("None");
    QTest::newRow("SlideExportResAutodetect")
        << Setter([](clsOptions& o) { o.SetSlideExportResAutodetect(true); })
        << QStringLiteral("None");
    QTest::newRow("ToolTips") << Setter([](clsOptions& o) { o.SetToolTips(true); })
                              << QStringLiteral("None");
    QTest::newRow("Intro") << Setter([](clsOptions& o) { o.SetIntro(true); })
                           << QStringLiteral("None");
    QTest::newRow("IconIndex") << Setter([](clsOptions& o) { o.SetIconIndex(qint32(3)); })
                               << QStringLiteral("None");
    QTest::newRow("IconFileName") << Setter([](clsOptions& o) {
        o.SetIconFileName(QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("DefaultSongFile")
        << Setter([](clsOptions& o) { o.SetDefaultSongFile(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorLabelsTransparant")
        << Setter([](clsOptions& o) { o.SetProjectorLabelsTransparant(true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorTransparantCopyright")
        << Setter([](clsOptions& o) { o.SetProjectorTransparantCopyright(true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorTitleAuthorFrame")
        << Setter([](clsOptions& o) { o.SetProjectorTitleAuthorFrame(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorTitleFontSizeOffset")
        << Setter([](clsOptions& o) { o.SetProjectorTitleFontSizeOffset(qint16(3)); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorAuthorFontSizeOffset")
        << Setter([](clsOptions& o) { o.SetProjectorAuthorFontSizeOffset(qint16(3)); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorCopyrightFontSizeOffset")
        << Setter([](clsOptions& o) { o.SetProjectorCopyrightFontSizeOffset(qint16(3)); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorTitleFontName")
        << Setter([](clsOptions& o) { o.SetProjectorTitleFontName(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorAuthorFontName")
        << Setter([](clsOptions& o) { o.SetProjectorAuthorFontName(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorCopyrightFontName")
        << Setter([](clsOptions& o) { o.SetProjectorCopyrightFontName(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorTitleFontBold")
        << Setter([](clsOptions& o) { o.SetProjectorTitleFontBold(true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorAuthorFontBold")
        << Setter([](clsOptions& o) { o.SetProjectorAuthorFontBold(true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorCopyrightFontBold")
        << Setter([](clsOptions& o) { o.SetProjectorCopyrightFontBold(true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorTitleFontItalic")
        << Setter([](clsOptions& o) { o.SetProjectorTitleFontItalic(true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorAuthorFontItalic")
        << Setter([](clsOptions& o) { o.SetProjectorAuthorFontItalic(true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorCopyrightFontItalic")
        << Setter([](clsOptions& o) { o.SetProjectorCopyrightFontItalic(QStringLiteral("True")); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorTitleFontUnderline")
        << Setter([](clsOptions& o) { o.SetProjectorTitleFontUnderline(true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorAuthorFontUnderline")
        << Setter([](clsOptions& o) { o.SetProjectorAuthorFontUnderline(true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorCopyrightFontUnderline")
        << Setter([](clsOptions& o) { o.SetProjectorCopyrightFontUnderline(true); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorTitleAuthorFrameColor")
        << Setter([](clsOptions& o) { o.SetProjectorTitleAuthorFrameColor(qint32(3)); })
        << QStringLiteral("None");
    QTest::newRow("EnableAutoSpellCheck")
        << Setter([](clsOptions& o) { o.SetEnableAutoSpellCheck(true); }) << QStringLiteral("None");
    QTest::newRow("CloseBverseWindow")
        << Setter([](clsOptions& o) { o.SetCloseBverseWindow(true); }) << QStringLiteral("None");
    QTest::newRow("NewLineEachVerse")
        << Setter([](clsOptions& o) { o.SetNewLineEachVerse(true); }) << QStringLiteral("None");
    QTest::newRow("ImageFileName")
        << Setter([](clsOptions& o) { o.SetImageFileName(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("InsertImageFilename")
        << Setter([](clsOptions& o) { o.SetInsertImageFilename(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("OperatorNotesVisible")
        << Setter([](clsOptions& o) { o.SetOperatorNotesVisible(true); }) << QStringLiteral("None");
    QTest::newRow("LaunchPPDirectory")
        << Setter([](clsOptions& o) { o.SetLaunchPPDirectory(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("LaunchOtherDirectory")
        << Setter([](clsOptions& o) { o.SetLaunchOtherDirectory(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorWidth") << Setter([](clsOptions& o) { o.SetProjectorWidth(qint32(3)); })
                                    << QStringLiteral("General");
    QTest::newRow("ProjectorResAutoDetect")
        << Setter([](clsOptions& o) { o.SetProjectorResAutoDetect(true); })
        << QStringLiteral("None");
    QTest::newRow("CCLINumber") << Setter([](clsOptions& o) {
        o.SetCCLINumber(QStringLiteral("x"));
    }) << QStringLiteral("CCLI");
    QTest::newRow("LogoFilename") << Setter([](clsOptions& o) {
        o.SetLogoFilename(QStringLiteral("x"));
    }) << QStringLiteral("None");
    QTest::newRow("AutoPreview") << Setter([](clsOptions& o) { o.SetAutoPreview(true); })
                                 << QStringLiteral("None");
    QTest::newRow("ShowSongInfoInMini")
        << Setter([](clsOptions& o) { o.SetShowSongInfoInMini(true); }) << QStringLiteral("None");
    QTest::newRow("AutoPrevSetup")
        << Setter([](clsOptions& o) { o.SetAutoPrevSetup(true); }) << QStringLiteral("None");
    QTest::newRow("DefaultImportCategory")
        << Setter([](clsOptions& o) { o.SetDefaultImportCategory(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("DefaultCategory")
        << Setter([](clsOptions& o) { o.SetDefaultCategory(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("AdjustedFontSizeToScreenRes")
        << Setter([](clsOptions& o) { o.SetAdjustedFontSizeToScreenRes(true); })
        << QStringLiteral("None");
    QTest::newRow("IncludeVerseNumbers")
        << Setter([](clsOptions& o) { o.SetIncludeVerseNumbers(true); }) << QStringLiteral("None");
    QTest::newRow("AEWidth") << Setter([](clsOptions& o) { o.SetAEWidth(qint32(3)); })
                             << QStringLiteral("None");
    QTest::newRow("AEHEight") << Setter([](clsOptions& o) { o.SetAEHEight(qint32(3)); })
                              << QStringLiteral("None");
    QTest::newRow("AEWindowState")
        << Setter([](clsOptions& o) { o.SetAEWindowState(2); }) << QStringLiteral("None");
    QTest::newRow("AETop") << Setter([](clsOptions& o) { o.SetAETop(qint32(3)); })
                           << QStringLiteral("None");
    QTest::newRow("AELeft") << Setter([](clsOptions& o) { o.SetAELeft(qint32(3)); })
                            << QStringLiteral("None");
    QTest::newRow("RDWidth") << Setter([](clsOptions& o) { o.SetRDWidth(qint32(3)); })
                             << QStringLiteral("None");
    QTest::newRow("RDHEight") << Setter([](clsOptions& o) { o.SetRDHEight(qint32(3)); })
                              << QStringLiteral("None");
    QTest::newRow("RDWindowState")
        << Setter([](clsOptions& o) { o.SetRDWindowState(2); }) << QStringLiteral("None");
    QTest::newRow("RDTop") << Setter([](clsOptions& o) { o.SetRDTop(qint32(3)); })
                           << QStringLiteral("None");
    QTest::newRow("RDLeft") << Setter([](clsOptions& o) { o.SetRDLeft(qint32(3)); })
                            << QStringLiteral("None");
    QTest::newRow("DMWidth") << Setter([](clsOptions& o) { o.SetDMWidth(qint32(3)); })
                             << QStringLiteral("None");
    QTest::newRow("DMHEight") << Setter([](clsOptions& o) { o.SetDMHEight(qint32(3)); })
                              << QStringLiteral("None");
    QTest::newRow("DMWindowState")
        << Setter([](clsOptions& o) { o.SetDMWindowState(2); }) << QStringLiteral("None");
    QTest::newRow("DMTop") << Setter([](clsOptions& o) { o.SetDMTop(qint32(3)); })
                           << QStringLiteral("None");
    QTest::newRow("DMLeft") << Setter([](clsOptions& o) { o.SetDMLeft(qint32(3)); })
                            << QStringLiteral("None");
    QTest::newRow("QUWidth") << Setter([](clsOptions& o) { o.SetQUWidth(qint32(3)); })
                             << QStringLiteral("None");
    QTest::newRow("QUHEight") << Setter([](clsOptions& o) { o.SetQUHEight(qint32(3)); })
                              << QStringLiteral("None");
    QTest::newRow("QUWindowState")
        << Setter([](clsOptions& o) { o.SetQUWindowState(2); }) << QStringLiteral("None");
    QTest::newRow("QUTop") << Setter([](clsOptions& o) { o.SetQUTop(qint32(3)); })
                           << QStringLiteral("None");
    QTest::newRow("QULeft") << Setter([](clsOptions& o) { o.SetQULeft(qint32(3)); })
                            << QStringLiteral("None");
    QTest::newRow("STWidth") << Setter([](clsOptions& o) { o.SetSTWidth(qint32(3)); })
                             << QStringLiteral("None");
    QTest::newRow("STHEight") << Setter([](clsOptions& o) { o.SetSTHEight(qint32(3)); })
                              << QStringLiteral("None");
    QTest::newRow("STWindowState")
        << Setter([](clsOptions& o) { o.SetSTWindowState(2); }) << QStringLiteral("None");
    QTest::newRow("STTop") << Setter([](clsOptions& o) { o.SetSTTop(qint32(3)); })
                           << QStringLiteral("None");
    QTest::newRow("STLeft") << Setter([](clsOptions& o) { o.SetSTLeft(qint32(3)); })
                            << QStringLiteral("None");
    QTest::newRow("ONWidth") << Setter([](clsOptions& o) { o.SetONWidth(qint32(3)); })
                             << QStringLiteral("None");
    QTest::newRow("ONHEight") << Setter([](clsOptions& o) { o.SetONHEight(qint32(3)); })
                              << QStringLiteral("None");
    QTest::newRow("ONWindowState")
        << Setter([](clsOptions& o) { o.SetONWindowState(2); }) << QStringLiteral("None");
    QTest::newRow("ONTop") << Setter([](clsOptions& o) { o.SetONTop(qint32(3)); })
                           << QStringLiteral("None");
    QTest::newRow("ONLeft") << Setter([](clsOptions& o) { o.SetONLeft(qint32(3)); })
                            << QStringLiteral("None");
    QTest::newRow("CCLIAuditPeriodStart")
        << Setter([](clsOptions& o) { o.SetCCLIAuditPeriodStart(QStringLiteral("x")); })
        << QStringLiteral("CCLI");
    QTest::newRow("CCLIAuditPeriodEnd")
        << Setter([](clsOptions& o) { o.SetCCLIAuditPeriodEnd(QStringLiteral("x")); })
        << QStringLiteral("CCLI");
    QTest::newRow("CCLITrackingEnable")
        << Setter([](clsOptions& o) { o.SetCCLITrackingEnable(true); }) << QStringLiteral("CCLI");
    QTest::newRow("CCLIMinUsed") << Setter([](clsOptions& o) { o.SetCCLIMinUsed(qint16(3)); })
                                 << QStringLiteral("None");
    QTest::newRow("ProOpsFilename")
        << Setter([](clsOptions& o) { o.SetProOpsFilename(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("VerticalCentered")
        << Setter([](clsOptions& o) { o.SetVerticalCentered(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorHorizCentering")
        << Setter([](clsOptions& o) { o.SetProjectorHorizCentering(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorDisplay")
        << Setter([](clsOptions& o) { o.SetProjectorDisplay(qint16(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("PreferredFontSize")
        << Setter([](clsOptions& o) { o.SetPreferredFontSize(qint32(3)); })
        << QStringLiteral("General");
    QTest::newRow("DefaultFontItalic")
        << Setter([](clsOptions& o) { o.SetDefaultFontItalic(true); }) << QStringLiteral("None");
    QTest::newRow("DefaultFontUnderline")
        << Setter([](clsOptions& o) { o.SetDefaultFontUnderline(true); }) << QStringLiteral("None");
    QTest::newRow("DefaultFontBold")
        << Setter([](clsOptions& o) { o.SetDefaultFontBold(true); }) << QStringLiteral("Projector");
    QTest::newRow("PreferredMinLines")
        << Setter([](clsOptions& o) { o.SetPreferredMinLines(qint16(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("PreferredMaxLines")
        << Setter([](clsOptions& o) { o.SetPreferredMaxLines(qint16(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("DefaultFontName")
        << Setter([](clsOptions& o) { o.SetDefaultFontName(QStringLiteral("x")); })
        << QStringLiteral("Projector");
    QTest::newRow("UseBackgroundImage")
        << Setter([](clsOptions& o) { o.SetUseBackgroundImage(true); })
        << QStringLiteral("Projector");
    QTest::newRow("ShowKey") << Setter([](clsOptions& o) { o.SetShowKey(true); })
                             << QStringLiteral("None");
    QTest::newRow("ShowNumber") << Setter([](clsOptions& o) { o.SetShowNumber(true); })
                                << QStringLiteral("None");
    QTest::newRow("AutoDeleteSpaces")
        << Setter([](clsOptions& o) { o.SetAutoDeleteSpaces(true); }) << QStringLiteral("None");
    QTest::newRow("AutoDeleteBlankLines")
        << Setter([](clsOptions& o) { o.SetAutoDeleteBlankLines(true); }) << QStringLiteral("None");
    QTest::newRow("LoopVideoPlayback")
        << Setter([](clsOptions& o) { o.SetLoopVideoPlayback(true); }) << QStringLiteral("None");
    QTest::newRow("ProjectorDefaultOveridesSongs")
        << Setter([](clsOptions& o) { o.SetProjectorDefaultOveridesSongs(true); })
        << QStringLiteral("Projector");
    QTest::newRow("ProjectorBackgroundImageFileName")
        << Setter([](clsOptions& o) { o.SetProjectorBackgroundImageFileName(QStringLiteral("x")); })
        << QStringLiteral("Projector");
    QTest::newRow("DoubleSpace") << Setter([](clsOptions& o) {
        o.SetDoubleSpace(QStringLiteral("x"));
    }) << QStringLiteral("Projector");
    QTest::newRow("Shade") << Setter([](clsOptions& o) { o.SetShade(QStringLiteral("x")); })
                           << QStringLiteral("None");
    QTest::newRow("ShadeColor") << Setter([](clsOptions& o) { o.SetShadeColor(qint32(3)); })
                                << QStringLiteral("None");
    QTest::newRow("OutlineColor") << Setter([](clsOptions& o) { o.SetOutlineColor(qint32(3)); })
                                  << QStringLiteral("None");
    QTest::newRow("FrameColor") << Setter([](clsOptions& o) { o.SetFrameColor(qint32(3)); })
                                << QStringLiteral("None");
    QTest::newRow("UseFrame") << Setter([](clsOptions& o) { o.SetUseFrame(true); })
                              << QStringLiteral("None");
    QTest::newRow("DefaultForeColor")
        << Setter([](clsOptions& o) { o.SetDefaultForeColor(qint32(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("DefaultBackColor")
        << Setter([](clsOptions& o) { o.SetDefaultBackColor(qint32(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("ProjectorGradientType")
        << Setter([](clsOptions& o) { o.SetProjectorGradientType(QStringLiteral("x")); })
        << QStringLiteral("None");
    QTest::newRow("ProjectorGradientColor")
        << Setter([](clsOptions& o) { o.SetProjectorGradientColor(qint32(3)); })
        << QStringLiteral("None");
    QTest::newRow("TopDown") << Setter([](clsOptions& o) { o.SetTopDown(true); })
                             << QStringLiteral("Projector");
    QTest::newRow("SongNameForeColor")
        << Setter([](clsOptions& o) { o.SetSongNameForeColor(qint32(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("SongNameBackColor")
        << Setter([](clsOptions& o) { o.SetSongNameBackColor(qint32(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("AuthorForeColor")
        << Setter([](clsOptions& o) { o.SetAuthorForeColor(qint32(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("AuthorBackColor")
        << Setter([](clsOptions& o) { o.SetAuthorBackColor(qint32(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("CopyrightForeColor")
        << Setter([](clsOptions& o) { o.SetCopyrightForeColor(qint32(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("CopyrightBackColor")
        << Setter([](clsOptions& o) { o.SetCopyrightBackColor(qint32(3)); })
        << QStringLiteral("Projector");
    QTest::newRow("UseWindowsDefaults")
        << Setter([](clsOptions& o) { o.SetUseWindowsDefaults(true); }) << QStringLiteral("None");
    QTest::newRow("UseFormBackgroundImage")
        << Setter([](clsOptions& o) { o.SetUseFormBackgroundImage(true); })
        << QStringLiteral("None");
    QTest::newRow("LabelColor") << Setter([](clsOptions& o) { o.SetLabelColor(qint32(3)); })
                                << QStringLiteral("General");
    QTest::newRow("MouseOnly") << Setter([](clsOptions& o) { o.SetMouseOnly(true); })
                               << QStringLiteral("None");
    QTest::newRow("BackgroundImageFileName")
        << Setter([](clsOptions& o) { o.SetBackgroundImageFileName(QStringLiteral("x")); })
        << QStringLiteral("Projector");
    QTest::newRow("TextBoxTextColor")
        << Setter([](clsOptions& o) { o.SetTextBoxTextColor(qint32(3)); })
        << QStringLiteral("General");
    QTest::newRow("TextBackgroundColor")
        << Setter([](clsOptions& o) { o.SetTextBackgroundColor(qint32(3)); })
        << QStringLiteral("General");
    QTest::newRow("ButtonBackgroundColor")
        << Setter([](clsOptions& o) { o.SetButtonBackgroundColor(qint32(3)); })
        << QStringLiteral("General");
    QTest::newRow("FormBackgroundColor")
        << Setter([](clsOptions& o) { o.SetFormBackgroundColor(qint32(3)); })
        << QStringLiteral("General");
    QTest::newRow("TextBoxFontName")
        << Setter([](clsOptions& o) { o.SetTextBoxFontName(QStringLiteral("x")); })
        << QStringLiteral("General");
    QTest::newRow("TextBoxFontItalic")
        << Setter([](clsOptions& o) { o.SetTextBoxFontItalic(true); }) << QStringLiteral("None");
    QTest::newRow("TextBoxFontSize")
        << Setter([](clsOptions& o) { o.SetTextBoxFontSize(qint32(3)); })
        << QStringLiteral("General");
    QTest::newRow("textBoxFontBold")
        << Setter([](clsOptions& o) { o.SettextBoxFontBold(true); }) << QStringLiteral("General");
}

// Each setter clears exactly the saved flag of its group, or none.
void OptionsTest::savedFlags() {
    QFETCH(Setter, set);
    QFETCH(QString, clears);
    TestHome home(false);
    clsOptions o;
    set(o);
    QCOMPARE(o.ProjectorSaved(), clears != "Projector");
    QCOMPARE(o.GeneralSaved(), clears != "General");
    QCOMPARE(o.CCLISaved(), clears != "CCLI");
    QCOMPARE(o.ProjectorChanged(), false);
    QCOMPARE(o.GeneralChanged(), false);
    QCOMPARE(o.CCLIChanged(), false);
}

void OptionsTest::sameValueStillClearsFlag() {
    TestHome home(false);
    clsOptions o;
    o.SetDefaultForeColor(o.DefaultForeColor());
    QCOMPARE(o.ProjectorSaved(), false);
    o.SetProjectorSaved(true);
    o.SetPreferredFontSize(30);
    QCOMPARE(o.GeneralSaved(), false);
    QCOMPARE(o.ProjectorSaved(), true);
    QCOMPARE(o.Look().PreferredFontSize, 30);
}

void OptionsTest::variantAndTextBoolean() {
    TestHome home(false);
    clsOptions o;
    o.SetProjectorDefaultOveridesSongs(true);
    QCOMPARE(o.ProjectorDefaultOveridesSongs(), true);

    QVERIFY(o.SetProjectorCopyrightFontItalic("True"));
    QCOMPARE(o.ProjectorCopyrightFontItalic(), QString("True"));
    QVERIFY(o.SetProjectorCopyrightFontItalic("0"));
    QCOMPARE(o.ProjectorCopyrightFontItalic(), QString("False"));
    QVERIFY(o.SetProjectorCopyrightFontItalic("-1"));
    QCOMPARE(o.ProjectorCopyrightFontItalic(), QString("True"));
    QVERIFY(!o.SetProjectorCopyrightFontItalic("yes"));
    QCOMPARE(o.ProjectorCopyrightFontItalic(), QString("True"));
}

void OptionsTest::windowStateOverflow() {
    TestHome home(false);
    clsOptions o;
    QVERIFY(o.SetDMWindowState(2));
    QVERIFY(!o.SetDMWindowState(40000));
    QCOMPARE(o.DMWindowState(), qint16(2));
    QVERIFY(o.SetDMWindowState(-32768));
    QCOMPARE(o.DMWindowState(), qint16(-32768));
}

void OptionsTest::automaticFontSize_data() {
    QTest::addColumn<bool>("initialized");
    QTest::addColumn<int>("monitor");
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("monitorWidth");
    QTest::addColumn<int>("primaryWidth");
    QTest::addColumn<int>("size");
    QTest::newRow("projector 640") << true << 2 << 2 << 640 << 1280 << 24;
    QTest::newRow("projector 641") << true << 2 << 2 << 641 << 1280 << 28;
    QTest::newRow("projector 800") << true << 2 << 2 << 800 << 1280 << 28;
    QTest::newRow("projector 1024") << true << 2 << 2 << 1024 << 640 << 36;
    QTest::newRow("display 1: primary 800") << true << 2 << 1 << 1280 << 800 << 28;
    QTest::newRow("not set up: primary 640") << false << 2 << 2 << 1280 << 640 << 24;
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
    FakeEngine engine;
    engine.initialized = initialized;
    engine.monitor = monitor;
    engine.monitorWidth = monitorWidth;
    engine.primaryWidth = primaryWidth;
    clsOptions o;
    o.SetProjectorEngine(&engine);
    o.SetProjectorDisplay(qint16(display));
    QCOMPARE(o.AdjustFontSizeForProjectorRes(), qint16(size));
}

QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
