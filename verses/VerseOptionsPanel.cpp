/*
 * Runs the display options panel of the verse window. Handlers write a choice straight into
 * m_verse.Options and set OptionsChanged, which decides whether Cancel, Done and the load and save
 * commands ask first. Loading and saving work by pointing the document's OptionsFilename at a file
 * for one call and then back at the default file. After a load, ShowDisplayOptions copies the
 * options to the controls with FillingOptions up, so that control events arriving meanwhile are
 * not taken for the user's edits.
 */
#include "verses/VerseOptionsPanel.h"

#include "core/Dialogs.h"
#include "core/PathsAndLines.h"
#include "core/StartCommandLine.h"
#include "core/VersePanelConsole.h"
#include "platform/FileDialogRequest.h"
#include "platform/Pacer.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "projector/TextEffect.h"
#include "verses/clsBVerse.h"

#include <QFileInfo>
#include <QFont>
#include <QRegularExpression>
#include <cmath>

namespace {

using ColorRow = VersePanelView::ColorRow;

const QString DiscardTitle = QStringLiteral("Discard changes?");
const QString DiscardLoaded =
    QStringLiteral("Are you sure you want to discard the changes you have made?");

// Frame leaves the switch for the final return, so the function gives a title on every path;
// ColorOf is built the same way.
QString ColorTitle(ColorRow row) {
    switch (row) {
    case ColorRow::Text:
        return QStringLiteral("Select Bible verse text color");
    case ColorRow::Background:
        return QStringLiteral("Select Bible verse background color");
    case ColorRow::Gradient:
        return QStringLiteral("Select Bible verse gradient color");
    case ColorRow::Shade:
        return QStringLiteral("Select Bible verse shade color");
    case ColorRow::Outline:
        return QStringLiteral("Select Bible verse outline color");
    case ColorRow::Frame:
        break;
    }
    return QStringLiteral("Select Bible verse frame color");
}

// The gradient colour goes through an accessor, unlike the plain members beside it, because the
// options hold it as text. SetColor is the matching write, and a new row needs a case in both.
qint32 ColorOf(const VerseOptions& o, ColorRow row) {
    switch (row) {
    case ColorRow::Text:
        return o.TextColor;
    case ColorRow::Background:
        return o.BackgroundColor;
    case ColorRow::Gradient:
        return o.GradientColor();
    case ColorRow::Shade:
        return o.ShadeColor;
    case ColorRow::Outline:
        return o.OutlineColor;
    case ColorRow::Frame:
        break;
    }
    return o.FrameColor;
}

void SetColor(VerseOptions& o, ColorRow row, qint32 color) {
    switch (row) {
    case ColorRow::Text:
        o.TextColor = color;
        return;
    case ColorRow::Background:
        o.BackgroundColor = color;
        return;
    case ColorRow::Gradient:
        o.SetGradientColor(color);
        return;
    case ColorRow::Shade:
        o.ShadeColor = color;
        return;
    case ColorRow::Outline:
        o.OutlineColor = color;
        return;
    case ColorRow::Frame:
        o.FrameColor = color;
        return;
    }
}

// Shared by the load and the save command, so both start in the same folder and use the same
// suffix; only mode, title and filter differ.
FileDialogRequest SettingsDialog(FileDialogRequest::Mode mode, const QString& title,
                                 const QString& filter, QWidget* owner) {
    FileDialogRequest request;
    request.DialogMode = mode;
    request.Owner = owner;
    request.Title = title;
    request.NameFilters = {filter};
    request.DefaultSuffix = QStringLiteral("bvd");
    request.Folder = ProgramFolder::File(QStringLiteral("data/Bible/"));
    return request;
}

} // namespace

VerseOptionsPanel::VerseOptionsPanel(VersePanelView& view, clsBVerse& verse,
                                     VersePanelConsole& console)
    : m_view(view), m_verse(verse), m_console(console) {}

QString VerseOptionsPanel::SnapshotFilename() {
    return ProgramFolder::File(QStringLiteral("Bvtemp.dat"));
}

// The document works on whatever file OptionsFilename names. Setting the name back matters:
// cmdDODone_Click calls SaveOptions directly and counts on it naming the default file, not the
// snapshot or a file picked earlier.
void VerseOptionsPanel::LoadFrom(const QString& path) {
    m_verse.OptionsFilename = path;
    m_verse.LoadOptions();
    m_verse.OptionsFilename = clsBVerse::DefaultOptionsFilename();
}

void VerseOptionsPanel::SaveTo(const QString& path) {
    m_verse.OptionsFilename = path;
    m_verse.SaveOptions();
    m_verse.OptionsFilename = clsBVerse::DefaultOptionsFilename();
}

// Without changes this is true and no question appears. Any answer but Yes counts as a refusal,
// and the caller must then stop before it loads anything.
bool VerseOptionsPanel::ConfirmDiscard(const QString& question) {
    return !OptionsChanged || Services::prompter().MsgBox(question, vbYesNo, DiscardTitle) == vbYes;
}

void VerseOptionsPanel::ShowDisplayOptions() {
    FillingOptions = true;
    // The two halves are split out before the fill because FillControls reads ShadeWord and
    // OutlineWord as well as the options.
    SplitTextEffect(m_verse.Options.Shading, ShadeWord, OutlineWord);
    m_view.FillControls();
    // Events still waiting from the fill are run here, while FillingOptions is up. Lowering the
    // flag first would let them reach the handlers as user changes and set OptionsChanged.
    Services::pacer().DoEvents();
    FillingOptions = false;
}

void VerseOptionsPanel::HidePanel() {
    Shown = false;
    m_view.ShowPanel(false);
}

void VerseOptionsPanel::LoadDisplaySettingsFile(const QString& path) {
    m_verse.OptionsFilename = path;
    m_verse.LoadOptions();
    // Unlike in LoadFrom, the controls are filled here too, while OptionsFilename still names the
    // loaded file. OptionsChanged is left to the caller.
    ShowDisplayOptions();
    m_verse.OptionsFilename = clsBVerse::DefaultOptionsFilename();
}

void VerseOptionsPanel::cmdOptions_Click() {
    // The snapshot takes the options as they stand in memory, not as the default file has them, so
    // Cancel returns to the state at opening even if that was never saved. It has to be written
    // before any handler can change an option.
    SaveTo(SnapshotFilename());
    ShowDisplayOptions();
    OptionsChanged = false;
    Shown = true;
    m_view.ShowPanel(true);
}

void VerseOptionsPanel::cmdDOCancel_Click() {
    if (OptionsChanged) {
        if (!ConfirmDiscard(QStringLiteral("Are you sure? Exit and discard changes?")))
            return;
        // The controls are not refilled, since the panel is about to be hidden and
        // cmdOptions_Click fills them at the next opening. Because both save commands clear
        // OptionsChanged, Cancel straight after a save skips this step and keeps the saved
        // settings.
        LoadFrom(SnapshotFilename());
    }
    HidePanel();
}

// Cancel keeps the panel open. No closes it but leaves the changes in the options, so they stay in
// use without being written; Yes writes them to the default file first.
void VerseOptionsPanel::cmdDODone_Click() {
    if (OptionsChanged) {
        const int answer = Services::prompter().MsgBox(
            QStringLiteral("New settings have not been saved. You must click 'Save as default' "
                           "if you want to keep the current settings the next time you run "
                           "Canticorama. Save your changes first?"),
            vbYesNoCancel, QStringLiteral("Save first?"));
        if (answer == vbCancel)
            return;
        if (answer == vbYes)
            m_verse.SaveOptions();
    }
    HidePanel();
}

void VerseOptionsPanel::cmdDOSave_Click() {
    // The question depends on OptionsChanged alone: with nothing changed the default file is
    // written again without asking.
    if (OptionsChanged &&
        Services::prompter().MsgBox(QStringLiteral("Are you sure? Overwrite previous settings?"),
                                    vbYesNo, QStringLiteral("Overwrite?")) != vbYes)
        return;
    SaveTo(clsBVerse::DefaultOptionsFilename());
    OptionsChanged = false;
}

void VerseOptionsPanel::cmdLoadDefaults_Click() {
    if (!ConfirmDiscard(DiscardLoaded))
        return;
    LoadFrom(clsBVerse::DefaultOptionsFilename());
    // The options in memory have been replaced, so the controls must be filled again before the
    // flag is cleared, or the panel would go on showing the discarded values.
    ShowDisplayOptions();
    OptionsChanged = false;
}

void VerseOptionsPanel::cmdTransition_Click() {
    m_console.mnuBibleTransition_Click();
}

void VerseOptionsPanel::optShade_Click(const QString& word) {
    if (FillingOptions)
        return;
    OptionsChanged = true;
    ShadeWord = word;
    // Shading is one text made of both halves, so it is joined anew with the outline word as it
    // was. This relies on ShadeWord and OutlineWord matching the options, which ShowDisplayOptions
    // sees to after a load.
    m_verse.Options.Shading = JoinTextEffect(ShadeWord, OutlineWord);
}

void VerseOptionsPanel::optOutline_Click(const QString& word) {
    if (FillingOptions)
        return;
    OptionsChanged = true;
    OutlineWord = word;
    // The mirror of optShade_Click: here the shade word is the half carried over.
    m_verse.Options.Shading = JoinTextEffect(ShadeWord, OutlineWord);
}

void VerseOptionsPanel::optVertical_Click(const QString& word) {
    if (FillingOptions)
        return;
    OptionsChanged = true;
    m_verse.Options.VerticalCentered = word;
}

void VerseOptionsPanel::optHorizontal_Click(const QString& word) {
    if (FillingOptions)
        return;
    OptionsChanged = true;
    m_verse.Options.HorizontalCentering = word;
}

void VerseOptionsPanel::optGradient_Click(const QString& word) {
    if (FillingOptions)
        return;
    OptionsChanged = true;
    m_verse.Options.GradientType = word;
    // A gradient and a background picture exclude each other.
    if (word != QLatin1String("None") && m_verse.Options.UseBackgroundImage) {
        // Going through the handler changes the option and the check box together, as the view
        // sets controls without running their handlers. Passing false cannot lead back here,
        // because only a ticked box calls optGradient_Click.
        chkUseBackground_Click(false);
    }
}

void VerseOptionsPanel::chkUseBackground_Click(bool ticked) {
    if (FillingOptions)
        return;
    OptionsChanged = true;
    m_verse.Options.UseBackgroundImage = ticked;
    m_view.ShowUseBackground(ticked);
    if (ticked) {
        m_view.ShowGradient(QStringLiteral("None"));
        // ShowGradient only moves the control, so the option needs this call. It ends at once: the
        // word is "None", so optGradient_Click does not call back. Ticking the box with a gradient
        // on thus leaves UseBackgroundImage true and GradientType "None".
        optGradient_Click(QStringLiteral("None"));
    }
}

void VerseOptionsPanel::chkUseFrame_Click(bool ticked) {
    if (FillingOptions)
        return;
    OptionsChanged = true;
    m_verse.Options.UseFrame = ticked;
}

void VerseOptionsPanel::chkFirstLineSpace_Click(bool ticked) {
    if (FillingOptions)
        return;
    OptionsChanged = true;
    m_verse.Options.BibleFirstLineSpace = ticked;
}

void VerseOptionsPanel::chkFirstLineCentered_Click(bool ticked) {
    if (FillingOptions)
        return;
    OptionsChanged = true;
    m_verse.Options.BibleFirstLineCentered = ticked;
}

void VerseOptionsPanel::lblColor_Click(ColorRow row) {
    const qint32 color = m_console.DoColor(ColorTitle(row), ColorOf(m_verse.Options, row));
    // The value -1 means no colour was chosen, so the options, the control and OptionsChanged stay
    // as they are.
    if (color == -1)
        return;
    SetColor(m_verse.Options, row, color);
    m_view.ShowColor(row, color);
    OptionsChanged = true;
}

void VerseOptionsPanel::lblFont_Click() {
    const VerseOptions& o = m_verse.Options;
    QFont start(o.FontName);
    start.setBold(o.FontBold);
    start.setItalic(o.FontItalic);
    // QFont takes only point sizes above zero; for other values the dialog starts from the font's
    // own default size.
    if (o.FontSize > 0)
        start.setPointSize(o.FontSize);
    start.setUnderline(false);
    Services::pacer().DoEvents();
    const std::optional<QFont> chosen = Services::prompter().GetFont(
        m_view.DialogOwner(), start, QStringLiteral("Bible verse font properties"));
    if (!chosen)
        return;
    m_verse.Options.FontName = chosen->family();
    m_verse.Options.FontBold = chosen->bold();
    m_verse.Options.FontItalic = chosen->italic();
    // The dialog can return a fractional size while the option is whole. Under the usual rounding
    // mode halves go to the even number: 10.5 becomes 10 and 11.5 becomes 12.
    m_verse.Options.FontSize = static_cast<qint32>(std::nearbyint(chosen->pointSizeF()));
    m_view.ShowFont();
    OptionsChanged = true;
}

void VerseOptionsPanel::cmdBackground_Click() {
    // The dialog's result comes back in this shared variable, and its being empty is the sign that
    // nothing was picked. Clearing it first keeps the choice of an earlier dialog from being taken
    // for this one.
    DialogFileName.clear();
    Services::pacer().DoEvents();
    const QString current = m_verse.Options.BackgroundImageFileName;
    // If the current picture still exists, the dialog starts at it with its name filled in;
    // otherwise it starts in the graphics folder with no name.
    const bool there = !current.isEmpty() && QFileInfo(current).isFile();
    ShowFileDialog(StartCommandLine() == QLatin1String("Debug") ? 0 : 1,
                   QStringLiteral("Select Bible background image file"), QString(),
                   QStringLiteral("All Supported Formats|*.BMP;*.JPG|Windows Bitmap "
                                  "(BMP)|*.BMP|JPEG (JPG)|*.JPG"),
                   there ? current : ProgramFolder::File(QStringLiteral("graphics/")),
                   there ? FileNameOfPath(current) : QString(), m_view.DialogOwner(),
                   QStringLiteral("Open"));
    if (DialogFileName.isEmpty())
        return;
    OptionsChanged = true;
    // The options keep the full path while the view gets the bare file name. UseBackgroundImage is
    // not touched, so picking a picture does not by itself turn it on.
    m_verse.Options.BackgroundImageFileName = DialogFileName;
    m_view.ShowBackgroundName(FileNameOfPath(DialogFileName));
}

// For example "12abc" gives 12, "1e2x" gives 100, "2.5" gives 2, "3.5" gives 4, and "abc" or an
// empty text gives 0. An exponent without digits is left out, so "1e" gives 1.
qint32 VerseOptionsPanel::LeadingNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return 0;
    const double value = std::nearbyint(m.captured(1).toDouble());
    // A text such as "1e999" overflows to infinity and counts as 0, whereas a finite value that is
    // too large is held at the nearest 32-bit limit. Both steps must come before the cast, which
    // is undefined for a double outside the range.
    if (!std::isfinite(value))
        return 0;
    return static_cast<qint32>(std::clamp(value, -2147483648.0, 2147483647.0));
}

// An emptied box stores 0, and no message is given for text that is not a number.
void VerseOptionsPanel::txtLines_Change(const QString& text) {
    if (FillingOptions)
        return;
    // The box takes two characters, so the value always fits the member.
    m_verse.Options.LinesPerPage =
        static_cast<qint16>(std::clamp<qint32>(LeadingNumber(text), -32768, 32767));
    OptionsChanged = true;
}

void VerseOptionsPanel::mnuLoadOptions_Click() {
    if (!ConfirmDiscard(DiscardLoaded))
        return;
    const FileDialogRequest request = SettingsDialog(
        FileDialogRequest::Mode::Open, QStringLiteral("Load Bible verse display settings"),
        QStringLiteral("Bible verse display files (*.bvd)"), m_view.DialogOwner());
    Services::pacer().DoEvents();
    const std::optional<QString> chosen = Services::prompter().FileDialog(request);
    if (!chosen)
        return;
    // Set before the load and not cleared after it, so that Cancel brings the snapshot back and
    // Done offers to save the loaded settings as the default.
    OptionsChanged = true;
    m_console.MacroRecord(QStringLiteral("Bible verse display settings"), *chosen);
    LoadDisplaySettingsFile(*chosen);
}

void VerseOptionsPanel::mnuSaveOptions_Click() {
    const FileDialogRequest request = SettingsDialog(
        FileDialogRequest::Mode::Save, QStringLiteral("Save display settings as..."),
        QStringLiteral("Bible verse display settings files (*.bvd)"), m_view.DialogOwner());
    Services::pacer().DoEvents();
    const std::optional<QString> chosen = Services::prompter().FileDialog(request);
    if (!chosen)
        return;
    // Refusing to overwrite ends the command with nothing written and OptionsChanged as it was, so
    // the changes still count as unsaved.
    if (QFileInfo::exists(*chosen) &&
        Services::prompter().MsgBox(QStringLiteral("The file: ") + FileNameOfPath(*chosen) +
                                        QStringLiteral(" already exists. Do you want to "
                                                       "overwrite it?"),
                                    vbYesNo, QStringLiteral("Confirm overwrite")) != vbYes)
        return;
    SaveTo(*chosen);
    OptionsChanged = false;
}
