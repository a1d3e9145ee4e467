#pragma once

#include <QString>

// A top-level window of any program on the desktop, 0 for none.
using WindowHandle = quint32;

enum WindowMatch : short {
    MatchPrefix = 0,   // the title begins with the search text
    MatchContains = 1, // the search text occurs anywhere in the title
    MatchExact = 2,    // the title equals the search text
};

// Whether a window of this program with exactly that name is loaded (and not
// being unloaded).
bool IsFormLoaded(const QString& name);

// The first matching top-level window, topmost first; titles are compared by
// their first 255 characters. Any other match kind matches nothing.
WindowHandle FindWindowByTitle(const QString& title, short matchKind, bool caseSensitive,
                               bool visibleOnly);
// FindWindowByTitle over visible windows; a found window is restored when
// minimised and brought to the front.
WindowHandle ActivateWindowByTitle(const QString& title, short matchKind, bool caseSensitive);

// The matching rule alone, for a title already in hand.
bool TitleMatches(const QString& title, const QString& search, short matchKind, bool caseSensitive);
