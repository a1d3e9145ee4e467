#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// What the display options panel's steps need of the verse window: the
// panel's controls following the options, the panel and its File menu shown
// or hidden, and the owner of its dialogs. The window sets controls without
// running their click handlers (the handlers follow user clicks only).
class VersePanelView {
public:
    enum class ColorRow { Text, Background, Gradient, Shade, Outline, Frame };

    virtual ~VersePanelView();
    // Every control from the verse document's options and the panel's
    // ShadeWord and OutlineWord; a word no button carries selects none in a
    // group whose steps say so (the group keeps its selection).
    virtual void FillControls() = 0;
    // fraDisplayOpts and mnuFile.
    virtual void ShowPanel(bool shown) = 0;
    // chkUseBackground ticked or not, and cmdBackground enabled with it.
    virtual void ShowUseBackground(bool ticked) = 0;
    virtual void ShowGradient(const QString& word) = 0;
    virtual void ShowColor(ColorRow row, qint32 color) = 0;
    virtual void ShowBackgroundName(const QString& name) = 0;
    // lblFont takes the options' font name, bold and italic.
    virtual void ShowFont() = 0;
    virtual QWidget* DialogOwner() = 0;
};
