#pragma once

#include <QFont>
#include <QList>
#include <QString>

struct ProjectorLook;

// What the song editor's line-width check measures: the line of a lyric text
// that holds the caret, in the projected text font, at the 96 dots an inch of
// the projector's own drawing surface, so that a line the editor passes is a
// line the projector draws on one line.
class LineWidthCheck {
public:
    // The widths the "Projector width" menu offers, smallest first: the
    // five of older settings files, which keep their meaning, then today's
    // common projector widths.
    static const QList<int>& Widths();
    // The width a projector monitor this many pixels wide gets: its own,
    // whether or not the menu lists it, so that the check measures against
    // what the projector shows; 800 while no monitor has been set up.
    static int DetectedWidth(int monitorWidth);
    // The line of text that holds the caret (caret characters before it),
    // without its line end: the text from the character after the last line
    // feed before the caret to the next line end.
    static QString CaretLine(const QString& text, int caret);

    // The projected text font of look: its name, bold and size, never italic
    // or underlined.
    void SetFont(const ProjectorLook& look);
    QFont Font() const { return m_font; }
    // The width of text, in pixels, in that font.
    int Width(const QString& text) const;
    // Whether the line at the caret is wider than limit pixels; *width, when
    // given, receives its width.
    bool TooLong(const QString& text, int caret, int limit, int* width = nullptr) const;

private:
    QFont m_font;
};
