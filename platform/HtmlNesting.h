#pragma once

#include <QByteArrayView>
#include <QStringView>

// How deep an HTML page nests its elements as Qt's text browser builds
// them. Qt builds and lays out such nesting by recursion: a help page of
// 3 MB with tables nested 6,000 deep ran the program out of stack, and
// 100,000 inline elements one inside another took it past 15 seconds. Its
// layout of a table also lays out each cell more than once, so that the
// time grows with each table nested inside another: 64 took minutes. A
// page that nests deeper than the bounds is refused with words before Qt
// sees it.
//
// The page is read the way Qt's own HTML reader reads it, not by looking
// for tag names: comments and declarations (<!...>, a CDATA section among
// them) hold no elements, nor do attribute values; every element counts,
// inline ones too; a closing tag closes the nearest open element of its own
// name and what that holds, and only where one is open; a cell or row
// outside a table opens the table Qt puts around it. Where Qt's rules hang
// on what the page's style may change, the count takes the deeper reading.
class HtmlNesting {
public:
    // Tables in tables: far deeper than any page of help nests them, still
    // laid out in a blink.
    static constexpr int MaxTableDepth = 8;
    // Elements in one another: far deeper than any page written by hand
    // nests them (html, body, a list in a list in a table cell, a link in
    // bold text are some ten), far below the depth that runs out of stack or
    // time, with a sanitizer's larger frames too.
    static constexpr int MaxDepth = 64;

    struct Depths {
        int tables = 0;
        int all = 0;
    };
    // The deepest nesting in html, of tables and of all elements (an element
    // never closed holds the rest of the page). It stops counting once a
    // bound is passed: one cell outside a table may pass it by three. Its
    // cost grows with the page, never with the nesting. A tag name that
    // holds a named character reference (&name;) is taken as past both
    // bounds: no page writes one, and what Qt would make of it is not
    // worked out here.
    static Depths Depth(QStringView html);
    // The page's bytes decoded as the text browser decodes them (a byte
    // order mark, else the charset a <meta> names, else UTF-8).
    static Depths Depth(QByteArrayView html);
    static bool TooDeep(const Depths& d) { return d.tables > MaxTableDepth || d.all > MaxDepth; }
    // Whether a page nests deeper than a bound.
    static bool TooDeep(QByteArrayView html) { return TooDeep(Depth(html)); }
};
