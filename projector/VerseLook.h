#pragma once

#include "projector/ScreenBackdrop.h"
#include "settings/LookModes.h"
#include "settings/TextEffectStyle.h"

#include <QString>

// How Bible text looks on the projector: the verse display options as one
// value. The engine takes a copy for each paging or drawing and never puts
// it into the settings.
struct VerseLook : ScreenBackdrop {
    qint16 LinesPerPage = 4;
    QString FontName = QStringLiteral("Arial");
    bool FontBold = false;
    bool FontItalic = false;
    qint32 FontSize = 28;
    qint32 TextColor = 0xFFFFFF;
    qint32 BackgroundColor = 0;
    TextEffectStyle Shading;
    qint32 ShadeColor = 0;
    qint32 OutlineColor = 0;
    VerticalWord VerticalCentered = VerticalPlacement::Centre;
    HorizontalWord HorizontalCentering = HorizontalPlacement::Centre;
    bool BibleFirstLineCentered = false;
};
