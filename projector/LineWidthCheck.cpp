/*
 * Measures the lyric line at the caret in the projected text font and compares it with a limit.
 * SetFont has to run first, since until then Width measures in a default-made QFont. TooLong cuts
 * out the line with CaretLine, shortens it to its start and passes it to Width; a line exactly as
 * wide as the limit still fits.
 */
#include "projector/LineWidthCheck.h"

#include "platform/LongLines.h"
#include "projector/ImageSurface.h"
#include "projector/ScreenLook.h"
#include "settings/ProjectorLook.h"

const QList<int>& LineWidthCheck::Widths() {
    static const QList<int> widths = {640, 800, 1024, 1280, 1366, 1600, 1920, 2560, 3840};
    return widths;
}

int LineWidthCheck::DetectedWidth(int monitorWidth) {
    return monitorWidth > 0 ? monitorWidth : 800;
}

QString LineWidthCheck::CaretLine(const QString& text, int caret) {
    caret = std::clamp(caret, 0, int(text.size()));
    // At caret 0 the search would start from -1, which Qt takes as the last character. For "ab",
    // LF, "cd" and caret 3 it finds the line feed at 2, so start is 3.
    const qsizetype start = caret > 0 ? text.lastIndexOf(QLatin1Char('\n'), caret - 1) + 1 : 0;
    qsizetype end = text.indexOf(QLatin1Char('\n'), caret);
    if (end < 0)
        end = text.size();
    QString line = text.mid(start, end - start);
    // A CR of the line's end adds no width.
    while (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

void LineWidthCheck::SetFont(const ProjectorLook& look) {
    m_font = SongScreenLook(look).Font;
    m_font.setItalic(false);
    m_font.setUnderline(false);
}

int LineWidthCheck::Width(const QString& text) const {
    // Measured exactly as the projector's drawing surface measures.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    ImageSurface surface(image);
    surface.SetFont(m_font);
    return surface.TextWidth(text);
}

bool LineWidthCheck::TooLong(const QString& text, int caret, int limit, int* width) const {
    // The projector draws no more of a line than its start.
    const int w = Width(LineStart(CaretLine(text, caret), ScreenLineLength));
    if (width)
        *width = w;
    return w > limit;
}
