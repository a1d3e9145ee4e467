#include "utilities/merge/SongView.h"

#include "core/PathsAndLines.h"
#include "songs/SongFileLayout.h"

namespace {
QString block(const QString& heading, int n, const QVariant& field) {
    const QString text = field.isValid() && !field.isNull() ? field.toString() : QString();
    if (text.isEmpty())
        return {};
    return heading + QLatin1Char(' ') + QString::number(n) + QStringLiteral("\r\n") + text +
           QStringLiteral("\r\n\r\n");
}
} // namespace

QString SongView::Text(const QVariantList& fields) {
    QString view;
    for (int k = 1; k <= 14; ++k)
        view += block(QStringLiteral("Verse"), k, fields.value(5 + k));
    for (int k = 1; k <= 5; ++k) {
        view += block(QStringLiteral("Chorus"), k, fields.value(SongFileLayout::Chorus(k)));
        view += block(QStringLiteral("Bridge"), k, fields.value(SongFileLayout::Bridge(k)));
    }
    return RemoveMarkerChars(view);
}

QString SongView::RemoveMarkerChars(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!IsSlashMarker(c) && !IsAngleMarker(c)) {
            kept += c;
            continue;
        }
        if (text.size() - i - 1 >= 3)
            i += 2;
    }
    return kept;
}
