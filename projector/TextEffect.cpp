/*
 * Joins a shadow word and an outline word into the one stored style and splits it again through
 * the settings code. For example, "LeftMin" with "Max" joins to "BothLeftMinMax".
 */
#include "projector/TextEffect.h"

#include "settings/TextEffectStyle.h"

QString JoinTextEffect(const QString& shadow, const QString& outline) {
    const QString none = QStringLiteral("None");
    if (shadow == none)
        return outline == none ? none : QStringLiteral("Outline") + outline;
    if (outline == none)
        return shadow;
    return QStringLiteral("Both") + shadow + outline;
}

void SplitTextEffect(const QString& style, QString& shadow, QString& outline) {
    TextEffectStyle::Split(style, shadow, outline);
}
