#include "projector/TextEffect.h"

QString JoinTextEffect(const QString& shadow, const QString& outline) {
    const QString none = QStringLiteral("None");
    if (shadow == none)
        return outline == none ? none : QStringLiteral("Outline") + outline;
    if (outline == none)
        return shadow;
    return QStringLiteral("Both") + shadow + outline;
}

void SplitTextEffect(const QString& style, QString& shadow, QString& outline) {
    shadow = QStringLiteral("None");
    outline = QStringLiteral("None");
    const QString head = style.left(4);
    if (head == QLatin1String("True")) {
        shadow = QStringLiteral("LeftMed");
    } else if (head == QLatin1String("Righ")) {
        shadow = style == QLatin1String("Right") ? QStringLiteral("RightMed") : style;
    } else if (head == QLatin1String("Left")) {
        shadow = style;
    } else if (head == QLatin1String("Both")) {
        if (style == QLatin1String("BothRight")) {
            shadow = QStringLiteral("RightMed");
            outline = QStringLiteral("Med2");
        } else if (style.size() > 4) {
            // A left shadow word is 7 characters long, a right one 8.
            if (style.mid(4, 4) == QLatin1String("Left")) {
                shadow = style.mid(4, 7);
                outline = style.mid(11);
            } else {
                shadow = style.mid(4, 8);
                outline = style.mid(12);
            }
        } else {
            shadow = QStringLiteral("LeftMed");
            outline = QStringLiteral("Med2");
        }
    } else if (head == QLatin1String("Outl")) {
        outline = style == QLatin1String("Outline") ? QStringLiteral("Med2") : style.mid(7);
    }
}
