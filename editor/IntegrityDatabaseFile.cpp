/*
 * Finds the Integrity database on disk and opens it, starting from the option
 * Misc.IntegrityWSPath. ListIntegritySongs asks for a folder if the option is empty, then resolves
 * the path, opens the file and reads the songs. Open does the resolving and opening alone and
 * never prompts.
 */
#include "editor/IntegrityDatabaseFile.h"

#include "core/Dialogs.h"
#include "platform/JetSource.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/clsOptions.h"

#include <QDir>
#include <QFileInfo>

QString IntegrityDatabaseFile::DefaultFolder() {
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        prefix = QDir::homePath() + QStringLiteral("/.wine");
    // cleanPath drops a trailing slash, so a prefix of "/x/" gives "/x/drive_c/..." without a
    // doubled one.
    return QDir::cleanPath(prefix) + QStringLiteral("/drive_c/Program Files/Rozadid Software 4/");
}

QString IntegrityDatabaseFile::Existing(const QString& path) {
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (info.isFile())
        return path;
    // Letter case is ignored in the file name alone; the folder must exist as written.
    // "iwsdata.mdb" thus finds "IWSDATA.MDB", and a missing folder lists no names and gives "".
    const QDir folder = info.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return {};
}

std::optional<IntegritySongList> IntegrityDatabaseFile::ListIntegritySongs(QWidget* owner,
                                                                           Failure* failure) {
    // Lets each failing path record its reason and return an empty result in one statement;
    // failure may be null.
    const auto fail = [failure](Failure why) {
        if (failure)
            *failure = why;
        return std::nullopt;
    };
    clsOptions& options = clsOptions::Instance();
    // A reference to the option itself: assigning or clearing path changes the setting, which
    // SaveMisc then stores.
    QString& path = options.Misc.IntegrityWSPath;
    if (path.isEmpty()) {
        bool noFolder = false;
        // The file name is appended without a separator, so the folder has to end with "/", as
        // DefaultFolder does.
        const QString chosen =
            BrowseForFolder(owner,
                            QStringLiteral("Select the folder containing the Integrity Software "
                                           "data file: iwsdata.mdb. This is the same as the "
                                           "Integrity Rozadid Software installation folder by "
                                           "default."),
                            DefaultFolder(), &noFolder) +
            FileName();
        // The user who cancels knows no folder was chosen: told nothing.
        if (noFolder && Existing(chosen).isEmpty())
            return fail(Failure::Cancelled);
        path = chosen;
        options.SaveMisc();
    }
    const QString existing = Existing(path);
    if (existing.isEmpty()) {
        Services::prompter().MsgBox(
            QStringLiteral("Integrity Rozadid Software data file not found."), vbInformation,
            QStringLiteral("Data not found"));
        path.clear();
        options.SaveMisc();
        return fail(Failure::NotFound);
    }
    const std::unique_ptr<JetSource> source = JetSource::Open(existing);
    std::optional<IntegritySongList> songs;
    if (source)
        songs = IntegritySongList::Read(*source);
    // Reached both when the file did not open and when its songs could not be read. The setting
    // stays, since the file was found.
    if (!songs)
        return fail(Failure::Unreadable);
    return songs;
}

std::unique_ptr<JetSource> IntegrityDatabaseFile::Open() {
    const QString existing = Existing(clsOptions::Instance().Misc.IntegrityWSPath);
    return existing.isEmpty() ? nullptr : JetSource::Open(existing);
}
