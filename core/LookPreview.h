#pragma once

#include <QString>

class QWidget;

// The look the visual preferences window holds while the operator chooses it,
// before anything is applied to the settings: colours as the settings files
// hold them (see ColorFromValue), the text box font as the font dialog gave
// it (its size not rounded).
struct WindowLook {
    bool UseWindowsDefaults = false;
    // The background picture is painted on the calling window.
    bool UseBackgroundImage = false;
    qint64 WindowBackColor = 0;
    qint64 TextColor = 0;
    qint64 TextBackColor = 0;
    qint64 LabelColor = 0;
    qint64 ButtonColor = 0;
    QString FontName;
    bool FontBold = false;
    bool FontItalic = false;
    double FontSize = 0;
};

// The choice of the visual preferences window that has just changed.
enum class LookChoice {
    WindowBackground,
    TextColor,
    TextBackground,
    LabelColor,
    Buttons,
    Font,
    Picture,
    WindowsDefaults,
};

// A window on which the visual preferences window shows a choice at once:
// the window that opened it (the navigation window, the song editor, the
// queue list editor, the console) and the side windows beside them (the
// operator notes, ...). The window sets its own controls from the look; the
// stored look comes back when the settings object next signals a change.
class LookPreview {
public:
    virtual ~LookPreview() = default;
    virtual void PreviewLook(const WindowLook& look, LookChoice changed) = 0;
};

// The visual preferences window as its openers see it.
class LookPreviewHost {
public:
    virtual ~LookPreviewHost() = default;
    // The window that opened it, on which every preview acts; nullptr for none.
    virtual void SetCallingForm(LookPreview* calling) = 0;
};

// How far a font choice reaches on a calling window. Multi-line text boxes
// take it only on the windows that size them with the window (the console
// and the song editor): textBoxGrowth is then the window's growth, 0
// elsewhere. Multi-line spell-checking boxes take the name and style on
// every window, the size only where sizeSpellText is set (the song editor).
struct FontReach {
    double textBoxGrowth = 0;
    bool sizeSpellText = false;
};

// The preview rows on a calling window: which kinds of control each choice
// reaches and with what. The text colour skips list boxes and list views,
// the text background skips file lists; a button tagged "Don't change color"
// keeps its colours, as it does when the look is applied.
void PreviewOnCallingForm(QWidget* form, const WindowLook& look, LookChoice changed,
                          const FontReach& reach = {});

// Whether a text control shows several lines (a spell-checking box by its
// style 0, a text box by its "MultiLine" property or its kind of editor).
bool IsMultiLineBox(const QWidget* control, const QString& kind);

// The system colours the look of the desktop's colours uses.
constexpr qint64 SystemWorkspace = 0x8000000C;
constexpr qint64 SystemButtonFace = 0x8000000F;
constexpr qint64 SystemButtonText = 0x80000012;
constexpr qint64 SystemHighlight = 0x8000000D;
constexpr qint64 SystemWindowText = 0x80000008;
constexpr qint64 SystemWindowBackground = 0x80000005;
