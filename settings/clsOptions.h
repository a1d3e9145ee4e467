#pragma once

#include "settings/GeneralSettings.h"
#include "settings/MiscSettings.h"
#include "settings/ProjectorLook.h"
#include "settings/SerialControlSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsGroup.h"
#include "settings/TrackingSettings.h"
#include "settings/Transition.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <type_traits>

class ProjectorEngineState;
class SlideshowModeSource;
class ProjectorPictureHolder;
class ProjectorPicture;
class Prompter;

// How a projector setup load ended. Anything but Loaded is a failure. A file
// that is missing, has a wrong header or is corrupt leaves the look as it was;
// with PictureNotFound the look was taken, naming the shipped picture instead.
enum class ProjectorSetupLoad { Loaded, FileNotFound, WrongHeader, Corrupt, PictureNotFound };

// The settings object: every setting of the program, one plain value per
// settings file (General, Tracking, Serial, Misc) plus the projector look,
// and the reading and writing of those files and of the projector setup
// files. Read a setting by its field; change it by assigning the field, or
// through Set() where the setting's row marks a saved flag, then tell the
// windows with NotifyChanged(). A load emits its group's signal itself.
//
// The program uses one object, Instance(); tests make their own.
class clsOptions : public QObject {
    Q_OBJECT
public:
    clsOptions();
    ~clsOptions() override;

    // The program's single settings object, created on first use.
    static clsOptions& Instance();
    // Releases it (shut-down, after every window is gone).
    static void ReleaseInstance();

    GeneralSettings General;
    TrackingSettings Tracking;
    SerialControlSettings Serial;
    MiscSettings Misc;
    ProjectorLook Look;

    // Working state kept in no file.
    // The transition the projector runs next.
    // The look's font size is the automatic one (the last setup file read
    // left its size line empty, or the built-in look was taken).
    bool AdjustedFontSizeToScreenRes = false;
    // The windows holding unsaved changes of the visual preferences, the usage
    // tracking options and the projector setups.
    bool GeneralChanged = false;
    bool CCLIChanged = false;
    bool ProjectorChanged = false;
    // The projector look has been saved since it last changed; the projector
    // setups window sets it after saving a setup file of its own.
    bool ProjectorSaved = true;
    // The visual preferences and the usage tracking options have been saved
    // since they last changed; only their saves set these again.
    bool GeneralSaved() const { return m_generalSaved; }
    bool CCLISaved() const { return m_ccliSaved; }
    // Auto backups are off for this run: their network folder was away at
    // start-up and the user chose to do without.
    bool AutobackupsDisabledThisSession() const { return m_autobackupsDisabledThisSession; }

    // Changes one setting of any group and marks the saved flag its row names
    // (even when the value does not change). Plain assignment is the same
    // for settings that mark nothing.
    template <typename Values, typename T>
    void Set(T Values::*field, const std::type_identity_t<T>& value) {
        Values& values = ValuesOf<Values>();
        values.*field = value;
        Mark(FlagOf(values, &(values.*field)));
    }

    // Emits the group's change signal, after a caller changed its values.
    void NotifyChanged(SettingsGroup group);
    // The change signal of a group, to connect to.
    using ChangeSignal = void (clsOptions::*)();
    static ChangeSignal SignalOf(SettingsGroup group);

    // Links to the subsystems above this one; nullptr unregisters. None is
    // owned.
    void SetProjectorEngine(ProjectorEngineState* engine);
    void SetSlideshowMode(SlideshowModeSource* slideshow);
    void SetProjectorPictureHolder(ProjectorPictureHolder* holder);
    // The holder in use: the registered one or the object's own.
    ProjectorPictureHolder& PictureHolder();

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
    // then whole. With ask set, the saves of the visual preferences and the
    // usage tracking options first ask "Are you sure? Overwrite previous
    // settings?"; windows that asked their own question pass false.
    void LoadGeneral();
    bool SaveGeneral(bool ask);
    void LoadCCLI();
    bool SaveCCLI(bool ask);
    void LoadPC();
    bool SavePC();
    void LoadMisc();
    bool SaveMisc();

    // A projector setup file (see ProjectorSetupFile for its variants). With
    // ask set, the load reports a missing file, a wrong header and a font
    // that cannot be used, and the save asks before overwriting; a corrupt
    // file is reported always, a background picture that cannot be taken
    // once, until a picture is taken.
    ProjectorSetupLoad LoadProjector(const QString& path, bool ask);
    // Tells that a setup's background picture could not be taken: too
    // large when its header says so (it is there all the same), else not
    // found. With replaced, the look took the shipped picture in its place
    // (loading a setup does that), and a picture that is there is told to
    // be named in the setup no more.
    static void ReportBackgroundRefused(Prompter& prompter, const QString& picture,
                                        bool replaced = false);
    // The box for a background picture that is not a file to be read, as
    // text and title: "not found", or what is there instead (a folder, a
    // FIFO, a device) when something is.
    struct BackgroundMessage {
        QString text;
        QString title;
    };
    static BackgroundMessage BackgroundNotAFile(const QString& picture);
    bool SaveProjector(const QString& path, bool ask);
    // Writes the look as the current setup, "Curproj.dat" in the program
    // folder, without the overwrite question. A file there that does not read
    // as a setup (damaged, or far larger than any setup) is replaced and
    // told as repaired, as the other settings files are.
    bool SaveCurrentSetup();

    // Every setting at the value a new installation starts with.
    void ApplyBuiltInDefaults();
    // First start: writes each settings file and the default projector
    // profile that the program folder lacks, from the built-in defaults.
    // A fresh miscellaneous settings file names defaultSongFile (the sample
    // songs the program folder was seeded with) as the default song file,
    // so the first start opens on songs; later starts keep the user's
    // choice, an emptied one too. False (reported) when one could not be
    // written.
    static bool WriteMissingSettingsFiles(const QString& defaultSongFile = {});

signals:
    void GeneralSettingsChanged();
    void TrackingSettingsChanged();
    void SerialSettingsChanged();
    void MiscSettingsChanged();
    void LookChanged();

private:
    template <typename Values> Values& ValuesOf();
    template <typename Values> static SavedFlag FlagOf(const Values& values, const void* field) {
        return SettingsFile::FlagOf(values, field);
    }
    // The look's fields that mark a saved flag; its lines are ProjectorSetupFile's.
    static SavedFlag FlagOf(const ProjectorLook& look, const void* field);
    void Mark(SavedFlag flag);
    void CheckBackupsFolder();

    bool m_generalSaved = true;
    bool m_ccliSaved = true;
    bool m_autobackupsDisabledThisSession = false;
    // A look has been read from a setup file (or the built-in one taken).
    bool m_lookLoaded = false;
    // The background picture last refused, which is told once: start-up
    // reads the default profile twice, and a song's setup is read at each
    // of its loads. A picture taken forgets it.
    QString m_backgroundRefused;

    ProjectorEngineState* m_engine = nullptr;
    SlideshowModeSource* m_slideshow = nullptr;
    ProjectorPictureHolder* m_pictureHolder = nullptr;
    std::unique_ptr<ProjectorPicture> m_ownPicture;
};

template <> inline GeneralSettings& clsOptions::ValuesOf() {
    return General;
}
template <> inline TrackingSettings& clsOptions::ValuesOf() {
    return Tracking;
}
template <> inline SerialControlSettings& clsOptions::ValuesOf() {
    return Serial;
}
template <> inline MiscSettings& clsOptions::ValuesOf() {
    return Misc;
}
template <> inline ProjectorLook& clsOptions::ValuesOf() {
    return Look;
}
