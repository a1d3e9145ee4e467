#pragma once

#include <QString>

class QWidget;

// The Open dialog merge and convert ask for a song file with: the data
// folder's song files ("Canticorama! song files (*.mdb)"), an existing file
// only, owned by the backdrop. Pending events run first.
class SongFileDialog {
public:
    // The chosen path; "" after a cancel or a failure of the dialog.
    static QString Ask(QWidget* owner, const QString& title);
};
