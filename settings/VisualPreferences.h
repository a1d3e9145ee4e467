#pragma once

#include "core/LookPreview.h"
#include "core/SettingsBeingEdited.h"

#include <QString>
#include <functional>
#include <vector>

class clsOptions;
class VisualPreferencesView;

// The visual preferences: the look of the operator windows as the operator
// chooses it, shown at once on the window that opened the preferences (the
// calling window) and on the side windows beside it, and taken over by the
// settings object only when applied (Save, or Done after its question).
// "Genopts.dat" is written by Save and by Done's Yes; Cancel puts the stored
// look back on every window. The window's controls show these members.
class VisualPreferences {
public:
    // The five colour rows, in the order the window shows them.
    enum class ColorRow { WindowBackground, Text, TextBackground, Labels, Buttons };

    VisualPreferences(clsOptions& options, VisualPreferencesView& view);

    // The window every preview acts on; nullptr for none.
    void SetCallingForm(LookPreview* calling) { m_calling = calling; }
    LookPreview* CallingForm() const { return m_calling; }
    // The side windows that are open now (the operator notes, ...); each
    // applies to itself what it shows of a choice.
    void SetSideWindows(std::function<std::vector<LookPreview*>()> windows) {
        m_sideWindows = std::move(windows);
    }

    // The window became active: unless the picture dialog is running, its
    // choices are loaded from the settings object again.
    void Activate();
    // A click on a colour row's label: the colour dialog, then the preview.
    void ColorRowClicked(ColorRow row);
    // A click on the font sample (or on its label): the font dialog, then
    // the preview.
    void FontClicked();
    // A click on the "use background image" box, which has already changed.
    void UseBackgroundClicked(bool ticked);
    // A click on the box's label: the box's handling with its present state.
    void UseBackgroundLabelClicked();
    // "Background image>", or a click on the picture's name.
    void PictureButtonClicked();
    void PictureLabelClicked();
    // A click on the "use windows default" box, which has already changed;
    // its label toggles the box.
    void UseWindowsDefaultClicked(bool ticked);
    void UseWindowsDefaultLabelClicked();

    // Save, Done, Cancel (and Esc) and the close box. The close box runs
    // Done's handling and closes whatever it answered.
    void Save();
    void Done();
    void Cancel();
    void CloseRequested();

    // The choices into the settings object, then onto every open window.
    bool ApplyDialogToOptions();

    // The size the font dialog gave, rounded to a whole point, halves to
    // the even neighbour.
    static qint32 RoundedFontSize(double size);

    // State the window's controls show.
    QString PictureFileName;
    qint32 TextFontSize = 0;
    bool InPictureDialog = false;
    bool UseWindowsDefault = false;
    bool UseBackground = false;
    // The fills of the five swatches, colour values as the settings hold them.
    qint32 WindowBackColor = 0;
    qint32 TextForeColor = 0;
    qint32 TextBackColor = 0;
    qint32 LabelColor = 0;
    qint32 ButtonColor = 0;
    // The font sample: face, weight and slant (its size stays as designed).
    QString SampleFontName;
    bool SampleFontBold = false;
    bool SampleFontItalic = false;
    // The caption naming the picture.
    QString BackgroundImageCaption;
    // Which controls take clicks: the picture button, the "use background
    // image" box, and the five colour labels.
    bool PictureButtonEnabled = false;
    bool UseBackgroundEnabled = true;
    bool ColorLabelsEnabled = true;

private:
    enum class Closing { Stay, Close };
    // Done's question and what its answer does; whether the window may close.
    Closing AskBeforeClosing();
    WindowLook Look() const;
    void Preview(LookChoice changed);
    void SetUseBackground(bool ticked);
    void SetUseWindowsDefault(bool ticked);
    qint32 DoColor(qint32 initial, const QString& title);
    bool WriteGeneral();
    void Show();

    clsOptions& m_options;
    VisualPreferencesView& m_view;
    LookPreview* m_calling = nullptr;
    std::function<std::vector<LookPreview*>()> m_sideWindows;
    // The size the font dialog last gave, before rounding: what the font
    // preview shows.
    double m_dialogFontSize = 0;
    // The program's end asks Done's question; the window closes after it
    // as Done closes it.
    bool AskBeforeEnd();
    SettingsBeingEdited m_unsaved;
};
