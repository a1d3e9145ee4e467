/*
 * Describes the miscellaneous settings file as one ordered table, in which an entry ties a member
 * of MiscSettings to its default and, where needed, to a text form, a saved flag or a reset group.
 * The table itself reads and writes nothing; it is handed out through Lines(). The transition
 * defaults come from DefaultTransition as text, while their members hold Transition values, so
 * those entries also carry TransitionForm. CCLINumberCounts stands apart from the table and judges
 * only the text it is given.
 */
#include "settings/MiscSettings.h"

#include "settings/DefaultTransitions.h"

namespace {

// Window geometry is kept in twips; the defaults place each window inside a
// 1280 x 800 monitor with room for a panel.
constexpr qint32 Twips(int pixels) {
    // 15 twips make a pixel at 96 dots per inch (1440 / 96), so Twips(1000) is 15000. A changed
    // default should still fit the monitor assumed above: the AE window ends at 140 + 1000 = 1140
    // of 1280 pixels across and 40 + 700 = 740 of 800 down.
    return pixels * 15;
}

} // namespace

namespace {
// A transition string is kept word for word; its parts are read from it
// where the projector needs them.
LineTextForm<Transition> TransitionForm() {
    // This parse gives a value for whatever text it gets, so a transition line is not rejected
    // here, even when it is empty or malformed.
    return {[](const QString& text) { return std::optional<Transition>(Transition(text)); },
            [](const Transition& value) { return value.Text(); }};
}
} // namespace

// Variadic because an entry passes a default alone or a default and a text form. The name becomes
// a member pointer, so a misspelt one fails to compile.
#define LINE_OF(name, ...) SettingLine<MiscSettings>(&MiscSettings::name, __VA_ARGS__)

// The position of an entry is its line number in the file. Inserting, removing or moving one
// shifts the lines after it and makes existing files load into the wrong members, so a new setting
// belongs at the end. BibleVersion has to stay entry 77 to agree with kRequiredLines.
const std::vector<SettingLine<MiscSettings>>& MiscSettings::Lines() {
    static const std::vector<SettingLine<MiscSettings>> lines = {
        LINE_OF(ShowImageBackgroundColor, 0), // 1
        LINE_OF(InsertImageFilename, QString()),
        LINE_OF(ImageFileName, QString()),
        LINE_OF(ProjectorResAutoDetect, true),
        LINE_OF(SlideExportResAutodetect, true),
        LINE_OF(ProjectorDefaultOveridesSongs, false).Marks(SavedFlag::Projector),
        LINE_OF(PlayOrderVisible, false),
        LINE_OF(PlayOrderTop, 1200),
        LINE_OF(PlayOrderLeft, 1200),
        LINE_OF(PrinterCentering, false), // 10
        LINE_OF(FormattedSpacing, 1),
        LINE_OF(PrinterFontName, QStringLiteral("Arial")),
        LINE_OF(PrinterFontItalic, false, AnyBooleanTextForm()),
        LINE_OF(PrinterFontBold, false),
        LINE_OF(PrinterFontUnderline, false),
        LINE_OF(PrinterFontSize, 12),
        LINE_OF(SlideResolution, 2),
        LINE_OF(ProjectorWidth, 800).Marks(SavedFlag::General),
        LINE_OF(Intro, true, AnyBooleanTextForm()),
        LINE_OF(AEWidth, Twips(1000)), // 20
        LINE_OF(AEHEight, Twips(700)),
        LINE_OF(AETop, Twips(40)),
        LINE_OF(AELeft, Twips(140)),
        LINE_OF(AEWindowState, 0),
        LINE_OF(RDWidth, Twips(800)),
        LINE_OF(RDHEight, Twips(600)),
        LINE_OF(RDTop, Twips(80)),
        LINE_OF(RDLeft, Twips(240)),
        LINE_OF(RDWindowState, 0),
        LINE_OF(DMWidth, Twips(1200)), // 30
        LINE_OF(DMHEight, Twips(720)),
        LINE_OF(DMTop, Twips(30)),
        LINE_OF(DMLeft, Twips(40)),
        LINE_OF(DMWindowState, 0),
        LINE_OF(QUWidth, Twips(900)),
        LINE_OF(QUHEight, Twips(640)),
        LINE_OF(QUTop, Twips(60)),
        LINE_OF(QULeft, Twips(190)),
        LINE_OF(QUWindowState, 0),
        LINE_OF(STWidth, Twips(640)), // 40
        LINE_OF(STHEight, Twips(480)),
        LINE_OF(STTop, Twips(120)),
        LINE_OF(STLeft, Twips(320)),
        LINE_OF(STWindowState, 0),
        LINE_OF(ONWidth, Twips(400)),
        LINE_OF(ONHEight, Twips(300)),
        LINE_OF(ONTop, Twips(100)),
        LINE_OF(ONLeft, Twips(840)),
        LINE_OF(ONWindowState, 0),
        LINE_OF(LaunchPPDirectory, QString()), // 50
        LINE_OF(LaunchOtherDirectory, QString()),
        LINE_OF(CCLINumber, QString()).Marks(SavedFlag::CCLI),
        LINE_OF(OperatorNotesVisible, false),
        LINE_OF(ShowKey, false),
        LINE_OF(ShowNumber, false),
        LINE_OF(AutoDeleteBlankLines, false),
        LINE_OF(AutobackupsEnabled, true),
        LINE_OF(AutoBackupAfterXSongs, 10),
        LINE_OF(AutoBackupKeepXFiles, 5),
        LINE_OF(AutoBackupsSongsAdded, 0), // 60
        LINE_OF(AutoBackupsFolder, QStringLiteral("Default")),
        LINE_OF(ScreenSaverDisable, false),
        LINE_OF(DefaultSongFile, QString()),
        LINE_OF(CloseBverseWindow, true),
        LINE_OF(ShowDefaultSongFileNotice, true),
        LINE_OF(PCTop, 1200),
        LINE_OF(PCLeft, 1200),
        LINE_OF(ProjectorControlVisible, false),
        LINE_OF(FirstTimeRunning, true),
        LINE_OF(LogoFilename, QStringLiteral("Default")), // 70
        LINE_OF(AutoPreview, true),
        LINE_OF(ShowSongInfoInMini, true),
        LINE_OF(VideoDirectory, QString()),
        LINE_OF(LoopVideoPlayback, false),
        LINE_OF(ToolTips, true),
        LINE_OF(EnableAutoSpellCheck, true),
        LINE_OF(BibleVersion, QString()), // 77: the last required line
        LINE_OF(AutoDeleteSpaces, true).InResetGroup(kResetAfterRequired),
        LINE_OF(IncludeVerseNumbers, true).InResetGroup(kResetWithLaterLines),
        LINE_OF(CCLIImportFolder, QString()), // 80
        LINE_OF(AutoDeleteCCLI, false),
        LINE_OF(DeleteConfirmation, true).InResetGroup(kResetBeforeReading),
        LINE_OF(AutoPrevSetup, false).InResetGroup(kResetWithLaterLines),
        LINE_OF(DefaultImportCategory, QString()).InResetGroup(kResetWithLaterLines),
        LINE_OF(DefaultCategory, QString()).InResetGroup(kResetWithLaterLines),
        LINE_OF(VideoShowStillFrameWhenPaused, true).InResetGroup(kResetWithLaterLines),
        LINE_OF(VideoPreviewMode, false).InResetGroup(kResetWithLaterLines),
        LINE_OF(AudioDirectory, QString()).InResetGroup(kResetWithLaterLines),
        LINE_OF(PlayMacrosInPrimaryMonitor, false).InResetGroup(kResetBeforeReading),
        LINE_OF(MacrosLoopContinuously, true).InResetGroup(kResetBeforeReading), // 90
        LINE_OF(NewLineEachVerse, true).InResetGroup(kResetWithLaterLines),
        LINE_OF(FlashLoop, false).InResetGroup(kResetBeforeReading),
        LINE_OF(FlashFolder, QString()).InResetGroup(kResetBeforeReading),
        LINE_OF(TransitionsEnabled, true).InResetGroup(kResetBeforeReading),
        LINE_OF(TransitionDefaultSong, DefaultTransition(TransitionOccasion::Song),
                TransitionForm())
            .InResetGroup(kResetBeforeReading),
        LINE_OF(TransitionLogo, DefaultTransition(TransitionOccasion::Logo), TransitionForm())
            .InResetGroup(kResetBeforeReading),
        LINE_OF(TransitionClearWords, DefaultTransition(TransitionOccasion::ClearWords),
                TransitionForm())
            .InResetGroup(kResetBeforeReading),
        LINE_OF(TransitionClearAll, DefaultTransition(TransitionOccasion::ClearAll),
                TransitionForm())
            .InResetGroup(kResetBeforeReading),
        LINE_OF(TransitionBibleVerse, DefaultTransition(TransitionOccasion::BibleVerse),
                TransitionForm())
            .InResetGroup(kResetBeforeReading),
        LINE_OF(TransitionShowPicture, DefaultTransition(TransitionOccasion::ShowPicture),
                TransitionForm())
            .InResetGroup(kResetBeforeReading), // 100
        LINE_OF(ShowMoreThanThreeMessage, true).InResetGroup(kResetBeforeReading),
        LINE_OF(PPTLaunchMode, QStringLiteral("Open")).InResetGroup(kResetBeforeReading),
        LINE_OF(IntegrityWSPath, QString()).InResetGroup(kResetBeforeReading),
        LINE_OF(IntegrityImportAutoPreview, false).InResetGroup(kResetBeforeReading), // 104
    };
    // The table is built once, on the first call; callers share it by constant reference.
    return lines;
}

#undef LINE_OF

// The text is neither trimmed nor read as a number: "none" and "None" are turned down, while "00"
// and "NONE " with a blank at its end count.
bool MiscSettings::CCLINumberCounts(const QString& ccliNumber) {
    return !ccliNumber.isEmpty() && ccliNumber != QLatin1String("0") &&
           ccliNumber.toUpper() != QLatin1String("NONE");
}
