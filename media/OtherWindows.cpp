/*
 * Finds desktop windows by title and asks them to close, through one shared object made on the
 * first call to Desktop().
 */
#include "media/OtherWindows.h"

#include "core/WindowLookup.h"
#include "platform/X11WindowList.h"

namespace {
class X11OtherWindows : public OtherWindows {
public:
    quint32 FindTitlePrefix(const QString& prefix) override {
        return FindWindowByTitle(prefix, MatchPrefix, true, false);
    }
    quint32 FindTitleSuffix(const QString& suffix) override {
        // Only a title's first 255 characters are compared, so a suffix lying beyond them isn't
        // found.
        for (const X11WindowList::Window& w : X11WindowList::TopLevelWindows())
            if (!w.title.isEmpty() && w.title.left(255).endsWith(suffix))
                return w.id;
        return 0;
    }
    void RequestClose(quint32 window) override { X11WindowList::Close(window); }
};
} // namespace

OtherWindows& OtherWindows::Desktop() {
    static X11OtherWindows desktop;
    return desktop;
}
