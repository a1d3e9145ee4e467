/*
 * Shows one changed choice of a look on a window at once. PreviewOnCallingForm settles a
 * background or picture choice on the form itself and returns; the other choices go through the
 * form's controls, where the kind of each decides what it takes. The switch to or from the
 * desktop's colours does both, form first. SetButtonColour and PreviewFont hold the rules that
 * depend on more than the kind.
 */
#include "core/LookPreview.h"

#include "core/FormLook.h"
#include "core/FormScaling.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

bool IsOneOf(const QString& kind, std::initializer_list<const char*> kinds) {
    for (const char* k : kinds)
        if (kind == QLatin1String(k))
            return true;
    return false;
}

// The tags work in opposite ways: a button is coloured unless its tag opts out, a shape only when
// its tag opts in.
void SetButtonColour(QWidget* c, const QString& kind, qint64 colour) {
    if (kind == QLatin1String("CommandButton")) {
        if (ControlTag(c) != QLatin1String("Don't change color"))
            SetControlColor(c, QPalette::Button, colour);
    } else if (kind == QLatin1String("Shape") && ControlTag(c) == QLatin1String("ChangeMe")) {
        SetControlBackColor(c, colour);
    }
}

// A size of 0 stands for "keep the control's own". With FontSize 12 and a growth of 1.5 a
// multi-line text box gets 18 points; a spell-checking box with sizeSpellText set and no growth
// gets 12.
void PreviewFont(QWidget* c, const QString& kind, const WindowLook& look, const FontReach& reach) {
    double size = 0;
    if (kind == QLatin1String("TextBox")) {
        // Without growth a text box is left wholly alone, its font name and style included.
        if (reach.textBoxGrowth <= 0 || !IsMultiLineBox(c, kind))
            return;
        size = look.FontSize * reach.textBoxGrowth;
    } else if (kind == QLatin1String("SpellText")) {
        if (!IsMultiLineBox(c, kind))
            return;
        if (reach.sizeSpellText)
            size = look.FontSize * (reach.textBoxGrowth > 0 ? reach.textBoxGrowth : 1.0);
    } else {
        return;
    }
    // Starting from the control's own font keeps what the look does not hold, such as underlining.
    QFont f = c->font();
    f.setFamily(QStringLiteral("Courier new"));
    if (!look.FontName.isEmpty())
        f.setFamily(look.FontName);
    f.setBold(look.FontBold);
    f.setItalic(look.FontItalic);
    // Qt takes only point sizes above 0, so a look whose FontSize is 0 changes just name and
    // style.
    if (size > 0)
        f.setPointSizeF(size);
    c->setFont(f);
}

} // namespace

// A spell-checking box without a "Style" property reads as 0 and so counts as multi-line. For
// other kinds a "MultiLine" property that is set wins over the class: a QTextEdit with it false is
// a single-line box.
bool IsMultiLineBox(const QWidget* c, const QString& kind) {
    if (kind == QLatin1String("SpellText"))
        return c->property("Style").toInt() == 0;
    if (c->property("MultiLine").isValid())
        return c->property("MultiLine").toBool();
    return qobject_cast<const QPlainTextEdit*>(c) || qobject_cast<const QTextEdit*>(c);
}

void PreviewOnCallingForm(QWidget* form, const WindowLook& look, LookChoice changed,
                          const FontReach& reach) {
    if (!form)
        return;
    const bool windows = look.UseWindowsDefaults;
    switch (changed) {
    case LookChoice::WindowBackground:
        // The colour goes under the controls; a picture painted is not
        // painted again.
        SetFormBackColor(form, ColorFromValue(look.WindowBackColor));
        return;
    case LookChoice::Picture:
        if (look.UseBackgroundImage)
            PaintFormPicture(form);
        else
            ClearFormDrawing(form);
        return;
    case LookChoice::WindowsDefaults:
        SetFormBackColor(form, ColorFromValue(windows ? SystemWorkspace : look.WindowBackColor));
        if (!windows && look.UseBackgroundImage)
            PaintFormPicture(form);
        // Goes on to the controls, whose colours change with the same switch.
        break;
    default:
        break;
    }
    for (QWidget* c : FormControls(form)) {
        const QString kind = ControlKind(c);
        switch (changed) {
        case LookChoice::TextColor:
            if (IsOneOf(kind, {"ComboBox", "FileListBox", "SpellText", "TextBox"}))
                SetControlColor(c, QPalette::Text, look.TextColor);
            break;
        case LookChoice::TextBackground:
            if (IsOneOf(kind, {"ComboBox", "ListView", "ListBox", "SpellText", "TextBox"}))
                SetControlColor(c, QPalette::Base, look.TextBackColor);
            break;
        case LookChoice::LabelColor:
            if (kind == QLatin1String("Label"))
                SetControlColor(c, QPalette::WindowText, look.LabelColor);
            break;
        case LookChoice::Buttons:
            SetButtonColour(c, kind, look.ButtonColor);
            break;
        case LookChoice::Font:
            PreviewFont(c, kind, look, reach);
            break;
        case LookChoice::WindowsDefaults:
            // Both colours are set on one list of kinds here, so list boxes and list views take
            // the text colour too.
            if (IsOneOf(kind, {"ComboBox", "ListView", "ListBox", "SpellText", "TextBox"})) {
                SetControlColor(c, QPalette::Text, windows ? SystemWindowText : look.TextColor);
                SetControlColor(c, QPalette::Base,
                                windows ? SystemWindowBackground : look.TextBackColor);
            } else if (kind == QLatin1String("Label")) {
                SetControlColor(c, QPalette::WindowText,
                                windows ? SystemButtonText : look.LabelColor);
            } else {
                // Every remaining kind comes here; SetButtonColour passes over those that are
                // neither button nor shape.
                SetButtonColour(c, kind, windows ? SystemButtonFace : look.ButtonColor);
            }
            break;
        default:
            break;
        }
    }
}
