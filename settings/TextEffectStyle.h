#pragma once

#include <QString>

// The text-effect style of a look, the "shade" word: which shadow and which
// outline the projected lines get. The word is kept exactly as read and
// written back so; the drawing asks the parsed parts.
//
// The stored forms: "None", a shadow word ("LeftMin" ... "RightMax"),
// "Outline" + an outline word ("Min", "Med1", "Med2", "Max"), or "Both" + a
// shadow word + an outline word. Older files kept one level only ("True",
// "Right", "Both", "BothRight", "Outline"); those read as the middle levels.
// A word that is not understood reads as no effect, except for what its
// first letters still say (a "Both..." or "Outl..." word asks for an outline
// whatever follows, and a level the drawing does not know leaves its count
// as the line before left it).
class TextEffectStyle {
public:
    enum class Shadow { None, Left, Right };
    // Shadow levels; Other is a level word the drawing does not know.
    enum class Level { Min, Med, Max, Other };
    enum class Outline { None, Min, Med1, Med2, Max, Other };

    TextEffectStyle() : TextEffectStyle(QString()) {}
    TextEffectStyle(const QString& word);

    QString Word() const { return m_word; }
    operator QString() const { return m_word; }
    bool operator==(const TextEffectStyle& other) const { return m_word == other.m_word; }
    bool operator==(const QString& word) const { return m_word == word; }

    // The shadow and outline words of the style (a shadow word "None" or
    // like "LeftMed", an outline word "None" or like "Med2").
    QString ShadowWord() const { return m_shadowWord; }
    QString OutlineWord() const { return m_outlineWord; }
    static void Split(const QString& style, QString& shadow, QString& outline);

    Shadow ShadowSide() const { return m_side; }
    Level ShadowLevel() const { return m_level; }
    // The shadow word names a level after its side ("Left" alone does not).
    bool ShadowHasLevel() const { return m_shadowWord.size() > 4; }
    // The word asks for an outline ("Outl..." or "Both...").
    bool Outlined() const { return m_outlined; }
    Outline OutlineLevel() const { return m_outline; }

private:
    QString m_word;
    QString m_shadowWord;
    QString m_outlineWord;
    Shadow m_side = Shadow::None;
    Level m_level = Level::Other;
    bool m_outlined = false;
    Outline m_outline = Outline::None;
};
