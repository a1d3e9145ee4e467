#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The convert program's run, without its window: the song file from the
// argument text or the Open dialog, the checks with their messages, then the
// upgrade of a version 1.0 SQLite file (SongFileUpgrade) or the import of a
// Jet file (JetSongImport) and the message that reports the outcome. Every
// question goes through the prompter; nothing is changed before the upgrade.
class ConvertMain {
public:
    // The argument text: every argument after the program's own name, joined
    // by one blank, quotes kept (the main program passes the path as one
    // argument; a path typed in pieces comes back whole).
    static QString ArgumentText(const QStringList& arguments);

    // One run on the argument text; owner (may be null) owns the dialog.
    static void Main(const QString& argumentText, QWidget* owner = nullptr);
};
