#pragma once

#include <QString>

class QWidget;
class UsageTrackingOptions;

// What the usage tracking options window shows of its controller.
class UsageTrackingOptionsView {
public:
    virtual ~UsageTrackingOptionsView() = default;
    // Shows the tick, the period texts and the minimum uses the controller holds.
    virtual void ShowOptions(const UsageTrackingOptions& options) = 0;
    virtual void ShowCaption(const QString& caption) = 0;
    // Hides the window, gives the focus to the navigation window and unloads.
    virtual void Unload() = 0;
    // The report window with the text and caption, modal; returns once it
    // is closed.
    virtual void ShowReport(const QString& text, const QString& caption) = 0;
    // The window the dialogs are owned by.
    virtual QWidget* DialogOwner() = 0;
};
