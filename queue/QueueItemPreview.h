#pragma once

#include "core/WindowLinksSet.h"

#include <QString>

class QueConsoleLink;
class QueueView;
class QWidget;

// The queue list editor's Preview of one file or verse item: each kind shown
// or started as the console would, here on the operator's own monitor (the
// projector kinds on the projector), with the questions and messages the
// console gives. The Flash preview's state is the editor's PlayFlash, which
// the Flash window's unload clears however it went.
class QueueItemPreview {
public:
    QueueItemPreview(QueueView& view, QueConsoleLink& console, const WindowLinksSet& links,
                     bool& playFlash);

    void SetDialogParent(QWidget* parent) { m_dialogParent = parent; }

    // Previews the item of that code; a file that is gone is reported.
    void Show(const QString& code);
    // Ends a Flash preview; false when none was open.
    bool EndFlash();

private:
    // A file that is there but cannot be used, with why.
    void TellUnusable(const QString& path, const QString& why);
    void ShowPicture(const QString& path);
    void LaunchOnProjector(const QString& path, int kind);
    // A quarter of the primary screen at its top left corner. A movie that
    // cannot play has been reported and its window gone.
    void PreviewFlash(const QString& path);
    void PreviewVideo(const QString& path);

    QueueView& m_view;
    QueConsoleLink& m_console;
    const WindowLinksSet m_links;
    bool& m_playFlash;
    QWidget* m_dialogParent = nullptr;
};
