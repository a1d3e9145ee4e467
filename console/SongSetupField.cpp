/*
 * Builds a new setup field by splitting the old one with CurrentSong, replacing one part and
 * joining the parts again; nothing is stored here.
 */
#include "console/SongSetupField.h"

#include "console/CurrentSong.h"

QString SongSetupField::WithSetupFile(const QString& field, const QString& file) {
    const QString transition = CurrentSong::TransitionPart(field);
    return transition.isEmpty() ? file : file + QLatin1Char(';') + transition;
}

// The semicolon is written even when the setup part is empty, so a transition T alone gives ";T".
QString SongSetupField::WithTransition(const QString& field, const QString& transition) {
    return CurrentSong::SetupFilePart(field) + QLatin1Char(';') + transition;
}

QString SongSetupField::WithUseDefaultTransition(const QString& field, bool useDefault) {
    const QString setup = CurrentSong::SetupFilePart(field);
    const QString transition = CurrentSong::TransitionPart(field);
    // Without a kept transition there is nothing for the "*" to mark, so the tick leaves no trace
    // in the field.
    if (transition.isEmpty())
        return setup;
    return setup + (useDefault ? QStringLiteral(";*") : QStringLiteral(";")) + transition;
}
