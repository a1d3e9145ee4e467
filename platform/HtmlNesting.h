#pragma once

#include <QByteArrayView>

// How deep an HTML page nests the elements Qt's text layout lays out one
// inside another. Qt builds and lays out such nesting by recursion: a help
// page of 3 MB with tables nested 6,000 deep ran the program out of stack.
// Its layout of a table also lays out each cell more than once, so that the
// time grows with each table nested inside another: 64 took minutes. A
// page that nests deeper than the bounds is refused with words before Qt
// sees it.
class HtmlNesting {
public:
    // Tables in tables: far deeper than any page of help nests them, still
    // laid out in a blink.
    static constexpr int MaxTableDepth = 8;
    // Tables, lists, block quotes and divisions in one another: far deeper
    // than any page written by hand nests them, far below the depth that
    // runs out of stack, with a sanitizer's larger frames too.
    static constexpr int MaxDepth = 64;

    struct Depths {
        int tables = 0;
        int all = 0;
    };
    // The deepest nesting in html, of tables and of all those elements,
    // counted by their opening and closing tags (an element never closed
    // counts as holding the rest of the page). It stops counting once a
    // bound is passed. Reads each byte at most twice: its cost grows with
    // the page, never with the nesting.
    static Depths Depth(QByteArrayView html);
    // Whether a page nests deeper than a bound.
    static bool TooDeep(QByteArrayView html) {
        const Depths d = Depth(html);
        return d.tables > MaxTableDepth || d.all > MaxDepth;
    }
};
