/*
 * Shortens a caption by its measured width until it fits its list.
 */
#include "utilities/merge/FileNameFit.h"

#include <QFontMetrics>

QString FileNameFit::Fit(const QString& caption, const QFontMetrics& metrics, int listWidth) {
    auto tooWide = [&](const QString& text) {
        return metrics.horizontalAdvance(text) >= listWidth;
    };
    if (!tooWide(caption))
        return caption;
    const QString dots = QStringLiteral("...");
    QString fitted = caption.left(std::max<qsizetype>(0, caption.size() - 3)) + dots;
    // Dropping four characters and adding three dots turns "abcd..." into "abc..."; bare dots end
    // the loop even when still too wide.
    while (tooWide(fitted) && fitted.size() > dots.size())
        fitted = fitted.left(std::max<qsizetype>(0, fitted.size() - 4)) + dots;
    return fitted;
}
