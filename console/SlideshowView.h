#pragma once

#include <QString>
#include <QStringList>

// What the slideshow control window shows of its controller: the banner and
// the status lines, its caption, itself, and the help page.
class SlideshowView {
public:
    virtual ~SlideshowView() = default;
    // Clears the window and prints the lines from the top.
    virtual void ShowLines(const QStringList& lines) = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // The window's width and a text's width, in its font, for centring.
    virtual int LineWidth() const = 0;
    virtual int TextWidth(const QString& text) const = 0;
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
    virtual bool WindowVisible() const = 0;
    virtual void ShowHelp() = 0;
    // The controller goes first (the console is unloaded before this
    // window): the window no longer reaches it.
    virtual void ControllerGone() = 0;
};
