#pragma once

#include "settings/LookModes.h"

#include <QFont>
#include <QString>

struct ProjectorLook;

// The look of the song information lines: fonts (their sizes are set where
// the lines are drawn), colours, the frame of the title and author block and
// the transparency choices.
struct SongInfoLook {
    QFont TitleFont;
    QFont AuthorFont;
    QFont CopyrightFont;
    qint32 FrameColor = 0;
    TitleFrameWord FrameStyle = TitleFrameStyle::None;
    // Title and author without background bars and without the frame.
    bool LabelsTransparent = true;
    // Copyright line without its background bar.
    bool CopyrightTransparent = true;
    qint32 TitleForeColor = 0xFFFFFF;
    qint32 TitleBackColor = 0;
    qint32 AuthorForeColor = 0xFFFFFF;
    qint32 AuthorBackColor = 0;
    qint32 CopyrightForeColor = 0xFFFFFF;
    qint32 CopyrightBackColor = 0;

    static SongInfoLook FromLook(const ProjectorLook& look);

    bool operator==(const SongInfoLook&) const = default;
};

// The three lines as built from the current song.
struct SongInfoCaptions {
    QString Title;
    QString Author;
    QString Copyright;

    bool operator==(const SongInfoCaptions&) const = default;
};

// What the console holds of the current song, each empty when the song has
// no such value.
struct SongInfoFields {
    QString SongName;
    QString SongNumber;
    QString SongKey;
    QString Author;
    QString Date;
    QString Publisher;

    bool operator==(const SongInfoFields&) const = default;
};
