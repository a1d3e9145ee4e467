#pragma once

#include "projector/ScreenBackdrop.h"
#include "projector/VerseLook.h"

#include <QFont>
#include <QString>

struct ProjectorLook;

// The look one screen is composed in: the projector look for songs and
// spontaneous text, or the projector look with the verse display options laid
// over it for a Bible passage. A value made for one composition: the settings
// are never changed to draw a Bible screen.
struct ScreenLook : ScreenBackdrop {
    QFont Font;
    qint32 ForeColor = 0xFFFFFF;
    qint32 BackColor = 0;
    // Line spacing: "False", "One quarter", "Half", "Three quarters", "True",
    // or "Bverse" (a quarter line, Bible text).
    QString Spacing = QStringLiteral("False");
    QString VerticalCentered = QStringLiteral("True");
    QString HorizCentering = QStringLiteral("True");
    QString Shade = QStringLiteral("None");
    qint32 ShadeColor = 0;
    qint32 OutlineColor = 0;
    // The first line of the first screen of a passage (its reference) is
    // centred whatever the horizontal placement.
    bool FirstLineCentered = false;
};

// The song look. The font falls back to "Courier New" when the look names
// none.
ScreenLook SongScreenLook(const ProjectorLook& look);
// The Bible look: the verse options in place of the text look, frame
// included; the font is never underlined.
ScreenLook VerseScreenLook(const ProjectorLook& look, const VerseLook& verse);
