#pragma once

#include <QString>

class QWidget;

// The default song file, which the song editor, Rozadid time and the queue
// lists open on entering: chosen or cleared from the song editor's File menu.
class DefaultSongFile {
public:
    // Says what a default song file does, then lets the user pick one in
    // folder (the dialog owned by parent); a version 1.0 file is offered to
    // the converter, and is the default all the same.
    static void Select(QWidget* parent, const QString& folder);
    static void Clear();
};
