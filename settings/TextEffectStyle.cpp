/*
 * Turns a stored style word into a shadow word and an outline word, and those into the side, level
 * and outline that drawing asks for. The constructor runs Split first and derives the rest from
 * its two results, so a stored form that Split does not know ends as "None" for both.
 */
#include "settings/TextEffectStyle.h"

#include <QLatin1String>

void TextEffectStyle::Split(const QString& style, QString& shadow, QString& outline) {
    shadow = QStringLiteral("None");
    outline = QStringLiteral("None");
    const QString head = style.left(4);
    if (head == QLatin1String("True")) {
        shadow = QStringLiteral("LeftMed");
    } else if (head == QLatin1String("Righ")) {
        // Bare "Right" is the one-level form and becomes "RightMed"; a longer word such as
        // "RightMax" passes unchanged.
        shadow = style == QLatin1String("Right") ? QStringLiteral("RightMed") : style;
    } else if (head == QLatin1String("Left")) {
        shadow = style;
    } else if (head == QLatin1String("Both")) {
        // This must come before the length test: cut by position, "BothRight" would give the
        // shadow "Right" and an empty outline.
        if (style == QLatin1String("BothRight")) {
            shadow = QStringLiteral("RightMed");
            outline = QStringLiteral("Med2");
        } else if (style.size() > 4) {
            // A left shadow word is 7 characters long, a right one 8.
            if (style.mid(4, 4) == QLatin1String("Left")) {
                // "BothLeftMinMed1" gives "LeftMin" from position 4 and "Med1" from position 11.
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
        // "Outline" is 7 letters long, so "OutlineMed1" leaves "Med1".
        outline = style == QLatin1String("Outline") ? QStringLiteral("Med2") : style.mid(7);
    }
}

TextEffectStyle::TextEffectStyle(const QString& word) : m_word(word) {
    Split(word, m_shadowWord, m_outlineWord);

    if (m_shadowWord.startsWith(QLatin1String("Left")))
        m_side = Shadow::Left;
    else if (m_shadowWord.size() > 4 && m_shadowWord.startsWith(QLatin1String("Right")))
        m_side = Shadow::Right;
    if (m_side != Shadow::None) {
        // The three letters after the side name the level.
        const QString level = m_shadowWord.mid(m_side == Shadow::Left ? 4 : 5, 3);
        // A level that matches none of the three stays at its initial Other, as for "Left" alone,
        // which has a side but no level.
        if (level == QLatin1String("Min"))
            m_level = Level::Min;
        else if (level == QLatin1String("Med"))
            m_level = Level::Med;
        else if (level == QLatin1String("Max"))
            m_level = Level::Max;
    }

    // Taken from the whole word, so "OutlineXyz" still counts as outlined while its level becomes
    // Other.
    m_outlined = word.startsWith(QLatin1String("Outl")) || word.startsWith(QLatin1String("Both"));
    if (m_outlineWord == QLatin1String("None"))
        m_outline = Outline::None;
    else if (m_outlineWord == QLatin1String("Min"))
        m_outline = Outline::Min;
    else if (m_outlineWord == QLatin1String("Med1"))
        m_outline = Outline::Med1;
    else if (m_outlineWord == QLatin1String("Med2"))
        m_outline = Outline::Med2;
    else if (m_outlineWord == QLatin1String("Max"))
        m_outline = Outline::Max;
    else
        m_outline = Outline::Other;
}
