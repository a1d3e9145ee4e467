#pragma once

#include "platform/DbConnection.h"
#include "platform/DbTable.h"
#include "platform/ProgramFolder.h"
#include "settings/clsOptions.h"
#include "songs/SongFileLayout.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/WindowManager.h"
#include "tests/support/XvfbServer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>

// What the tests that run a service with the whole program share.

// The desktop: a private X server split into two monitors, 1280 x 800 on the
// left and 1920 x 1080 beside it for the projector, with a window manager,
// and the program's private runtime folder in folder. The desktop is red, so
// that black on the second monitor can only be the program's. False, with
// error saying why, when the server or the manager did not start.
inline bool StartServiceDesktop(XvfbServer& x, WindowManager& manager, const QDir& folder,
                                QString* error) {
    if (!x.Start(QStringLiteral("3200x1080x24"))) {
        *error = x.ErrorString();
        return false;
    }
    if (!x.SplitIntoTwoMonitors()) {
        *error = QStringLiteral("xrandr did not split the screen into two monitors");
        return false;
    }
    // On a desktop: the navigation window is activated as it comes up, and
    // its first activation takes the program's command line.
    if (!manager.Start(x.Display())) {
        *error = manager.ErrorString();
        return false;
    }
    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    x.Run(QStringLiteral("xsetroot"), {QStringLiteral("-solid"), QStringLiteral("red")});
    return true;
}

// The program folder at home as a first start leaves it, for this process
// and the program it starts, with usage tracking off (its questions are not
// the service's) and without the notice that a song has more verses than
// boxes, which would wait for a click before the song's caption shows.
// Without transitions a part goes up on the projector whole at once. False,
// with error saying why, when the folder could not be made so.
inline bool SeedServiceFolder(const QString& home, bool transitions, QString* error) {
    qputenv("CANTICORAMA_HOME", home.toUtf8());
    ScriptedPrompter prompter;
    if (!ProgramFolder::Seed(error))
        return false;
    clsOptions options;
    bool saved = clsOptions::WriteMissingSettingsFiles();
    options.LoadMisc();
    options.Misc.TransitionsEnabled = transitions;
    options.Misc.ShowMoreThanThreeMessage = false;
    saved = saved && options.SaveMisc();
    options.LoadCCLI();
    options.Tracking.CCLITrackingEnable = false;
    saved = saved && options.SaveCCLI(false);
    if (!saved || !prompter.Questions().empty()) {
        *error = QStringLiteral("the settings were not written: ") +
                 prompter.Titles().join(QStringLiteral(", "));
        return false;
    }
    return true;
}

struct SampleSong {
    QString title;
    QString recordId;
    QString playOrder;
};

// The first songs by title of the sample song file in the program folder.
inline QList<SampleSong> FirstSampleSongs(int count) {
    QList<SampleSong> found;
    DbConnection db;
    db.Open(ProgramFolder::File(QStringLiteral("data/Songs.mdb")), DbConnection::ReadOnly);
    DbTable songs(db, SongFileLayout::SongTable(), DbTable::TitleOrder);
    for (bool more = songs.MoveFirst(); more && found.size() < count; more = songs.MoveNext())
        found.append({songs.Text(SongFileLayout::Title), songs.Text(SongFileLayout::RecordId),
                      songs.Text(SongFileLayout::PlayOrder)});
    return found;
}

// The projector monitor (or any picture) all black.
inline bool AllBlack(const QImage& image) {
    for (int y = 0; y < image.height(); y += 8)
        for (int x = 0; x < image.width(); x += 8)
            if (qGray(image.pixel(x, y)) > 16)
                return false;
    return !image.isNull();
}
