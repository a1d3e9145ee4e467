/*
 * Runs the dialog that edits colours, font and background picture of the program's windows.
 * Activate copies the stored settings into the dialog's own fields; each click changes those
 * fields, sets GeneralChanged and previews the result on the calling and side windows. The options
 * change only when ApplyDialogToOptions copies the fields back, and the file only when
 * WriteGeneral follows it. Save, Done, the close box and the end of the program all go through
 * that pair, while Cancel skips it.
 */
#include "settings/VisualPreferences.h"

#include "core/Dialogs.h"
#include "core/FormLook.h"
#include "core/PathsAndLines.h"
#include "core/PictureHolder.h"
#include "core/StartCommandLine.h"
#include "platform/Pacer.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "settings/ApplyOptions.h"
#include "settings/VisualPreferencesView.h"
#include "settings/clsOptions.h"

#include <QFont>
#include <cmath>

namespace {

// A colour value from a colour the dialog gave: red + 256 x green + 65536 x blue.
qint32 ColorValue(const QColor& c) {
    // Red 255, green 128 and blue 0 give 255 + 32768 = 33023.
    return qint32(c.red() + 256 * c.green() + 65536 * c.blue());
}

// A colour value as the preview takes it: the system colours keep their high bit.
qint64 Wide(qint32 value) {
    // Passing through quint32 stops the sign from being extended: -2147483643 becomes 2147483653,
    // not a negative 64-bit number.
    return qint64(quint32(value));
}

} // namespace

// The first callback tells whether choices are unsaved, the second asks about them and returns
// false to stay open.
VisualPreferences::VisualPreferences(clsOptions& options, VisualPreferencesView& view)
    : m_options(options), m_view(view),
      m_unsaved([this] { return m_options.GeneralChanged; }, [this] { return AskBeforeEnd(); }) {}

qint32 VisualPreferences::RoundedFontSize(double size) {
    // So 8.5 becomes 8 and 9.5 becomes 10.
    return qint32(std::nearbyint(size)); // the default rounding mode takes halves to even
}

WindowLook VisualPreferences::Look() const {
    WindowLook look;
    look.UseWindowsDefaults = UseWindowsDefault;
    look.UseBackgroundImage = UseBackground;
    look.WindowBackColor = Wide(WindowBackColor);
    look.TextColor = Wide(TextForeColor);
    look.TextBackColor = Wide(TextBackColor);
    look.LabelColor = Wide(LabelColor);
    look.ButtonColor = Wide(ButtonColor);
    look.FontName = SampleFontName;
    look.FontBold = SampleFontBold;
    look.FontItalic = SampleFontItalic;
    // The unrounded size from the font dialog wins when there is one; Activate sets it to 0, so
    // until a font is chosen the stored whole size is shown.
    look.FontSize = m_dialogFontSize > 0 ? m_dialogFontSize : TextFontSize;
    return look;
}

void VisualPreferences::Preview(LookChoice changed) {
    const WindowLook look = Look();
    if (m_calling)
        m_calling->PreviewLook(look, changed);
    // The calling window may be among the side windows; skipping it there keeps it from being
    // previewed twice.
    if (m_sideWindows)
        for (LookPreview* side : m_sideWindows())
            if (side && side != m_calling)
                side->PreviewLook(look, changed);
}

void VisualPreferences::Show() {
    m_view.ShowChoices(*this);
}

void VisualPreferences::Activate() {
    // An activation caused by the picture dialog must not reload the stored settings over choices
    // not yet saved. The flag is used up here, so the next activation loads normally.
    if (InPictureDialog) {
        InPictureDialog = false;
        return;
    }
    const GeneralSettings& g = m_options.General;
    PictureFileName = g.BackgroundImageFileName;
    TextFontSize = g.TextBoxFontSize;
    m_dialogFontSize = 0;
    SampleFontName = g.TextBoxFontName;
    SampleFontBold = g.textBoxFontBold;
    SampleFontItalic = g.TextBoxFontItalic;
    BackgroundImageCaption = FileNameOfPath(PictureFileName);
    // A box set from here runs its click handling when it changes, as a
    // click does: the calling window shows the stored choice.
    SetUseBackground(g.UseFormBackgroundImage);
    PictureButtonEnabled = g.UseFormBackgroundImage;
    ButtonColor = g.ButtonBackgroundColor;
    WindowBackColor = g.FormBackgroundColor;
    TextForeColor = g.TextBoxTextColor;
    TextBackColor = g.TextBackgroundColor;
    LabelColor = g.LabelColor;
    SetUseWindowsDefault(g.UseWindowsDefaults);
    PictureButtonEnabled = !g.UseWindowsDefaults;
    UseBackgroundEnabled = !g.UseWindowsDefaults;
    // Must come after the two Set calls above: their click handling sets the flag, and merely
    // opening the window would otherwise count as a change.
    m_options.GeneralChanged = false;
    Show();
}

// Returns -1 when the user cancels. No chosen colour can equal it, because ColorValue gives 0 to
// 16777215.
qint32 VisualPreferences::DoColor(qint32 initial, const QString& title) {
    Services::pacer().DoEvents();
    // A system colour preselects the colour it stands for now.
    const std::optional<QColor> chosen =
        Services::prompter().GetColor(m_view.DialogOwner(), ColorFromValue(Wide(initial)), title);
    if (!chosen || !chosen->isValid())
        return -1;
    return ColorValue(*chosen);
}

void VisualPreferences::ColorRowClicked(ColorRow row) {
    if (!ColorLabelsEnabled)
        return;
    struct Row {
        qint32* swatch;
        const char* title;
        LookChoice choice;
    };
    const Row rows[] = {
        {&WindowBackColor, "Select window background color", LookChoice::WindowBackground},
        {&TextForeColor, "Select text color", LookChoice::TextColor},
        {&TextBackColor, "Select text background color", LookChoice::TextBackground},
        {&LabelColor, "Select label color", LookChoice::LabelColor},
        {&ButtonColor, "Select button color", LookChoice::Buttons},
    };
    // The row number is the index, so the table must keep the order of ColorRow. Each entry points
    // at the field to change and names the part to preview.
    const Row& r = rows[int(row)];
    const qint32 c = DoColor(*r.swatch, QString::fromLatin1(r.title));
    if (c == -1)
        return;
    *r.swatch = c;
    m_options.GeneralChanged = true;
    Show();
    Preview(r.choice);
}

void VisualPreferences::FontClicked() {
    QFont initial(SampleFontName);
    initial.setBold(SampleFontBold);
    initial.setItalic(SampleFontItalic);
    // QFont accepts only point sizes above 0.
    if (TextFontSize > 0)
        initial.setPointSize(TextFontSize);
    Services::pacer().DoEvents();
    const std::optional<QFont> chosen = Services::prompter().GetFont(
        m_view.DialogOwner(), initial, QStringLiteral("Font properties"));
    if (!chosen)
        return;
    SampleFontName = chosen->family();
    SampleFontBold = chosen->bold();
    SampleFontItalic = chosen->italic();
    // The fraction is kept for the preview only: a chosen 10.5 is previewed as 10.5 but stored as
    // 10.
    m_dialogFontSize = chosen->pointSizeF();
    TextFontSize = RoundedFontSize(m_dialogFontSize);
    m_options.GeneralChanged = true;
    Show();
    Preview(LookChoice::Font);
}

// Fields are set before Preview, which builds its look from them. SetUseBackground comes through
// here too, so a change made by code also marks the settings unsaved.
void VisualPreferences::UseBackgroundClicked(bool ticked) {
    UseBackground = ticked;
    PictureButtonEnabled = ticked;
    Preview(LookChoice::Picture);
    m_options.GeneralChanged = true;
    Show();
}

void VisualPreferences::SetUseBackground(bool ticked) {
    // An unchanged tick causes no preview and leaves GeneralChanged alone.
    if (UseBackground != ticked)
        UseBackgroundClicked(ticked);
}

void VisualPreferences::UseBackgroundLabelClicked() {
    if (UseBackgroundEnabled)
        UseBackgroundClicked(UseBackground);
}

void VisualPreferences::PictureLabelClicked() {
    if (PictureButtonEnabled)
        PictureButtonClicked();
}

void VisualPreferences::PictureButtonClicked() {
    // Set before the dialog opens, so that Activate can tell a return from it from a real opening.
    InPictureDialog = true;
    // Emptied first, so that a name left by an earlier dialog cannot pass for a choice when this
    // one is cancelled.
    DialogFileName.clear();
    Services::pacer().DoEvents();
    ShowFileDialog(StartCommandLine() == QLatin1String("Debug") ? 0 : 1,
                   QStringLiteral("Select background image file"), QString(),
                   QStringLiteral("All Supported Formats|*.BMP;*.JPG|Windows Bitmap (BMP)|*.BMP|"
                                  "JPEG (JPG)|*.JPG"),
                   PictureFileName, FileNameOfPath(PictureFileName), m_view.DialogOwner(),
                   QStringLiteral("Open"));
    const QString chosen = DialogFileName;
    if (!chosen.isEmpty()) {
        // The name, the held picture and the caption change together, and only
        // when the file reads as a picture.
        PictureHolder* holder = OperatorPictureHolder();
        // The load comes before any field changes; when it fails, the old name and caption stay
        // and nothing is marked unsaved.
        if (holder && !holder->LoadPicture(chosen)) {
            Services::prompter().MsgBox(QStringLiteral("The picture file ") + chosen +
                                            QStringLiteral(" could not be read."),
                                        vbExclamation, QStringLiteral("Picture error!"));
        } else {
            PictureFileName = chosen;
            m_options.GeneralChanged = true;
            BackgroundImageCaption = FileNameOfPath(PictureFileName);
            Show();
            Preview(LookChoice::Picture);
        }
    }
    // Lets a waiting activation run while the flag is still set. The flag is then cleared in case
    // none came, or the next real activation would be skipped.
    Services::pacer().DoEvents();
    InPictureDialog = false;
}

// Windows' own look and own choices exclude each other: ticking locks the picture controls and,
// through ColorLabelsEnabled, makes ColorRowClicked return at once. The chosen values stay in
// their fields and come back into use when the tick is removed.
void VisualPreferences::UseWindowsDefaultClicked(bool ticked) {
    UseWindowsDefault = ticked;
    UseBackgroundEnabled = !ticked;
    PictureButtonEnabled = !ticked;
    ColorLabelsEnabled = !ticked;
    Preview(LookChoice::WindowsDefaults);
    m_options.GeneralChanged = true;
    Show();
}

void VisualPreferences::SetUseWindowsDefault(bool ticked) {
    if (UseWindowsDefault != ticked)
        UseWindowsDefaultClicked(ticked);
}

void VisualPreferences::UseWindowsDefaultLabelClicked() {
    // The label has no tick of its own, so it passes the opposite of the current state.
    UseWindowsDefaultClicked(!UseWindowsDefault);
}

bool VisualPreferences::ApplyDialogToOptions() {
    clsOptions& o = m_options;
    o.Set(&GeneralSettings::UseWindowsDefaults, UseWindowsDefault);
    // The picture name is stored only with the tick set; without it the options keep their
    // previous name.
    if (UseBackground) {
        o.Set(&GeneralSettings::UseFormBackgroundImage, true);
        o.Set(&GeneralSettings::BackgroundImageFileName, PictureFileName);
    } else {
        o.Set(&GeneralSettings::UseFormBackgroundImage, false);
    }
    o.Set(&GeneralSettings::ButtonBackgroundColor, ButtonColor);
    o.Set(&GeneralSettings::TextBoxTextColor, TextForeColor);
    o.Set(&GeneralSettings::TextBackgroundColor, TextBackColor);
    o.Set(&GeneralSettings::FormBackgroundColor, WindowBackColor);
    o.Set(&GeneralSettings::LabelColor, LabelColor);
    o.Set(&GeneralSettings::textBoxFontBold, SampleFontBold);
    o.Set(&GeneralSettings::TextBoxFontName, SampleFontName);
    o.Set(&GeneralSettings::TextBoxFontSize, TextFontSize);
    o.Set(&GeneralSettings::TextBoxFontItalic, SampleFontItalic);
    // Every open window (the side windows among them) follows the settings
    // object's signal.
    SetOptions(o);
    return true;
}

bool VisualPreferences::WriteGeneral() {
    // The question was this window's own; a write that fails leaves the
    // choices unsaved, so that Done asks again.
    if (!m_options.SaveGeneral(false))
        return false;
    // Cleared only after a successful write, since AskBeforeClosing closes without a question once
    // it is false.
    m_options.GeneralChanged = false;
    return true;
}

void VisualPreferences::Save() {
    // Both tests are needed: the first covers options not yet written to the file, the second
    // choices still held only in this dialog.
    if (m_options.GeneralSaved() && !m_options.GeneralChanged)
        return;
    if (Services::prompter().MsgBox(QStringLiteral("Are you sure? Overwrite previous settings?"),
                                    vbYesNo) != vbYes)
        return;
    // The fields must reach the options before WriteGeneral, because it is the options that are
    // saved.
    if (!ApplyDialogToOptions())
        return;
    WriteGeneral();
}

// Decides whether the window may close, without unloading it; the callers do that. Yes applies and
// writes the choices, No applies them to the running program without writing, and Cancel does
// neither.
VisualPreferences::Closing VisualPreferences::AskBeforeClosing() {
    Services::pacer().DoEvents();
    if (!m_options.GeneralChanged)
        return Closing::Close;
    const int answer = Services::prompter().MsgBox(
        QStringLiteral("New settings have not been saved. Save your changes first?"), vbYesNoCancel,
        QStringLiteral("Save changes first?"));
    // Cancel is tested first, so that the short circuit keeps the choices from being applied.
    if (answer == vbCancel || !ApplyDialogToOptions())
        return Closing::Stay;
    // A failed write keeps the window open with the choices still marked unsaved.
    if (answer == vbYes && !WriteGeneral())
        return Closing::Stay;
    SetOptions(m_options);
    return Closing::Close;
}

// Serves as the second callback given to m_unsaved; the window is unloaded here only when the
// answer allows closing.
bool VisualPreferences::AskBeforeEnd() {
    if (AskBeforeClosing() == Closing::Stay)
        return false;
    m_view.Unload();
    return true;
}

void VisualPreferences::Done() {
    if (AskBeforeClosing() == Closing::Close)
        m_view.Unload();
}

void VisualPreferences::Cancel() {
    if (m_options.GeneralChanged) {
        if (Services::prompter().MsgBox(QStringLiteral("Are you sure? Exit and discard changes?"),
                                        vbYesNo, QStringLiteral("Discard changes?")) != vbYes)
            return;
        // The previews never touched the options, so applying them again takes the open windows
        // back from the previewed look.
        SetOptions(m_options);
    }
    m_view.Unload();
}

// The question still comes before the unloading, so that Yes or No can apply the choices while the
// dialog's fields exist.
void VisualPreferences::CloseRequested() {
    // The close box closes whatever Done's question was answered.
    AskBeforeClosing();
    m_view.Unload();
}
