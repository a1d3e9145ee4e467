#pragma once

#include <QString>

class QWidget;
class SearchedSongReceiver;

// What the openers ask of the song search window, which stands beside them:
// it searches songFile ("" for the song editor's unsaved working copy) and
// hands the chosen song to the receiver the opener gives (itself; none
// takes no song), for as long as that receiver lives.
class SongSearchWindow {
public:
    virtual ~SongSearchWindow() = default;
    // Shows the window modeless, owned by opener, for the file and the
    // receiver.
    virtual void ShowFor(QWidget* opener, const QString& songFile,
                         SearchedSongReceiver* receiver) = 0;
    // Empties the result list and the preview.
    virtual void Clear() = 0;

    // The loaded search window, else a new one from its factory; nullptr
    // when the program has none registered.
    static SongSearchWindow* Load();
    // The window's name in the registry.
    static QString FormName() { return QStringLiteral("frmSearch"); }
};
