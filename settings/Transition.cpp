/*
 * Builds a transition string from its parts and cuts it up again by counting blanks, leaving the
 * words themselves to TransitionPart.
 */
#include "settings/Transition.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

Transition Transition::Join(const TransitionEffectWord& entranceType,
                            const EffectDirectionWord& entranceDirection, int entranceSpeed,
                            qint32 color, const TransitionEffectWord& exitType,
                            const EffectDirectionWord& exitDirection, int exitSpeed) {
    return Transition(QStringList{
        TransitionPart(entranceType, entranceDirection, QString::number(entranceSpeed)).Text(),
        QString::number(color),
        TransitionPart(exitType, exitDirection, QString::number(exitSpeed)).Text()}
                          .join(QLatin1Char(' ')));
}

TransitionPart Transition::Entrance() const {
    // In "Iris Out 15 0 None --- 10" the third blank is at 11, which leaves "Iris Out 15". A text
    // with fewer blanks is all entrance.
    const qsizetype third = TransitionPart::NthBlank(m_text, 3);
    return third < 0 ? m_text : m_text.left(third);
}

TransitionPart Transition::Exit() const {
    // Without a fourth blank the exit is empty, and so reads as "None --- 25".
    const qsizetype fourth = TransitionPart::NthBlank(m_text, 4);
    return fourth < 0 ? QString() : m_text.mid(fourth + 1);
}

QString Transition::ColorWord() const {
    if (m_text.isEmpty())
        return QStringLiteral("0");
    return TransitionPart::WordOf(m_text, 4);
}

qint32 Transition::ColorWordNumber(const QString& word) {
    // NumberOf has already turned infinities and NaN into 0; the clamp then keeps the cast within
    // range, since converting a larger double would be undefined.
    const double v = std::nearbyint(TransitionPart::NumberOf(word));
    return qint32(std::clamp(v, double(INT32_MIN), double(INT32_MAX)));
}
