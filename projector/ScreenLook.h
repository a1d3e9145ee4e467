#pragma once

#include "projector/ScreenBackdrop.h"
#include "projector/VerseLook.h"
#include "settings/LookModes.h"
#include "settings/TextEffectStyle.h"

#include <QFont>
#include <QString>

struct ProjectorLook;

// The look one screen is drawn in: the projector look for songs and
// spontaneous text, or the projector look with the verse display options laid
// over it for a Bible passage. A value made for one drawing, the composed
// projector screen's or the mini view sketch's: the settings are never
// changed to draw a Bible screen.
struct ScreenLook : ScreenBackdrop {
    QFont Font;
    // The font name as the look gives it: the sketch takes it only when it
    // is installed.
    QString FontName;
    qint32 ForeColor = 0xFFFFFF;
    qint32 BackColor = 0;
    // Line spacing: "False", "One quarter", "Half", "Three quarters", "True",
    // or "Bverse" (a quarter line, Bible text).
    QString Spacing = QStringLiteral("False");
    VerticalWord VerticalCentered = VerticalPlacement::Centre;
    HorizontalWord HorizCentering = HorizontalPlacement::Centre;
    TextEffectStyle Shade = TextEffectStyle(QStringLiteral("None"));
    qint32 ShadeColor = 0;
    qint32 OutlineColor = 0;
    // The first line of the first screen of a passage (its reference) is
    // centred whatever the horizontal placement.
    bool FirstLineCentered = false;

    bool operator==(const ScreenLook&) const = default;
};

// The song look. The font falls back to "Courier New" when the look names
// none.
ScreenLook SongScreenLook(const ProjectorLook& look);
// The Bible look: the verse options in place of the text look, frame
// included; the font is never underlined.
ScreenLook VerseScreenLook(const ProjectorLook& look, const VerseLook& verse);
