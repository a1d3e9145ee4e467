#include "settings/ApplyOptions.h"

#include "core/FormLook.h"
#include "core/FormScaling.h"
#include "core/LookPreview.h"
#include "core/OperatorWindow.h"
#include "core/PictureHolder.h"
#include "platform/ProgramFolder.h"
#include "settings/ProjectorPictureHolder.h"
#include "settings/clsOptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {

ProjectorWindowApplier& ProjectorApplier() {
    static ProjectorWindowApplier applier;
    return applier;
}

constexpr qint64 kWorkspace = SystemWorkspace;
constexpr qint64 kButtonFace = SystemButtonFace;
constexpr qint64 kButtonText = SystemButtonText;
constexpr qint64 kHighlight = SystemHighlight;
constexpr qint64 kWindowText = SystemWindowText;
constexpr qint64 kWindowBackground = SystemWindowBackground;

// The index RecordControlLayout gives each control.
int LayoutIndex(QWidget* form, QWidget* control) {
    int i = 0;
    for (QWidget* c : FormControls(form)) {
        if (ControlTag(c) == QLatin1String("Don't resize me"))
            continue;
        if (c == control)
            return i;
        ++i;
    }
    return -1;
}

bool FileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

void SetProjectorWindowApplier(ProjectorWindowApplier applier) {
    ProjectorApplier() = std::move(applier);
}

void ApplyToProjectorWindow(const ProjectorLook& look) {
    if (ProjectorApplier())
        ProjectorApplier()(look);
}

QString NormalisedBackgroundImage(const QString& name) {
    QString p = name;
    if (p.isEmpty() || p.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        p = QStringLiteral("None");
    if (p == QLatin1String("NotSet") || p == QLatin1String("None"))
        p = ProgramFolder::File(QStringLiteral("background.jpg"));
    if (!FileExists(p))
        p = ProgramFolder::File(QStringLiteral("background.jpg"));
    return p;
}

QString NormalisedProjectorImage(const QString& name) {
    QString q = name;
    if (q == QLatin1String("NotSet"))
        q = ProgramFolder::File(QStringLiteral("Projector.jpg"));
    if (q != QLatin1String("None") && !FileExists(q))
        q = ProgramFolder::File(QStringLiteral("Projector.jpg"));
    if (!FileExists(q))
        q = QStringLiteral("None");
    return q;
}

void FollowSettings(QObject* window, SettingsGroup group,
                    const std::function<void(bool again)>& apply) {
    QObject::connect(&clsOptions::Instance(), clsOptions::SignalOf(group), window,
                     [apply] { apply(true); });
    apply(false);
}

void OptionSetForm(const clsOptions& o, QWidget* form, ControlLayout* fontSizes) {
    if (!form)
        return;
    const GeneralSettings& g = o.General;
    const bool windows = g.UseWindowsDefaults;
    const FormBackdrop backdrop = FormBackdropOf(form);

    // 1. Background colour.
    qint64 formColour = g.FormBackgroundColor;
    if (windows)
        formColour = backdrop == FormBackdrop::ButtonFace ? kButtonFace : kWorkspace;
    SetFormBackColor(form, ColorFromValue(formColour));

    // 2. Background picture, on the main operator windows only.
    if (backdrop == FormBackdrop::Picture && g.UseFormBackgroundImage && !windows)
        PaintFormPicture(form);
    else
        ClearFormDrawing(form);

    // 3 and 4. The controls.
    for (QWidget* c : FormControls(form)) {
        const QString kind = ControlKind(c);
        const QString tag = ControlTag(c);
        if (kind == QLatin1String("Frame")) {
            SetControlBackColor(c, windows ? formColour : g.FormBackgroundColor);
            SetControlColor(c, QPalette::WindowText, windows ? kButtonText : g.LabelColor);
        } else if (kind == QLatin1String("Line")) {
            if (auto* line = qobject_cast<QFrame*>(c))
                line->setFrameShadow(QFrame::Plain);
            SetControlColor(c, QPalette::WindowText,
                            windows ? kHighlight : g.ButtonBackgroundColor);
        } else if (kind == QLatin1String("TextBox") || kind == QLatin1String("SpellText") ||
                   kind == QLatin1String("FileListBox") || kind == QLatin1String("ListView") ||
                   kind == QLatin1String("ListBox") || kind == QLatin1String("ComboBox")) {
            if (fontSizes &&
                (kind == QLatin1String("TextBox") || kind == QLatin1String("SpellText")) &&
                IsMultiLineBox(c, kind)) {
                const int i = LayoutIndex(form, c);
                if (i >= 0 && i < ControlLayout::Size)
                    fontSizes->FontSizes[i] = g.TextBoxFontSize;
            }
            SetControlColor(c, QPalette::Text, windows ? kWindowText : g.TextBoxTextColor);
            SetControlColor(c, QPalette::Base, windows ? kWindowBackground : g.TextBackgroundColor);
        } else if (kind == QLatin1String("OptionButton") || kind == QLatin1String("CheckBox")) {
            SetControlBackColor(c, windows ? formColour : g.FormBackgroundColor);
        } else if (kind == QLatin1String("Label")) {
            SetControlColor(c, QPalette::WindowText, windows ? kButtonText : g.LabelColor);
        } else if (kind == QLatin1String("CommandButton")) {
            if (tag != QLatin1String("Don't change color"))
                SetControlColor(c, QPalette::Button,
                                windows ? kButtonFace : g.ButtonBackgroundColor);
        } else if (kind == QLatin1String("Shape")) {
            if (tag == QLatin1String("ChangeMe")) {
                const qint64 colour = windows ? kButtonFace : g.ButtonBackgroundColor;
                SetControlBackColor(c, colour);
                if (c->property("BackStyle").toInt() == 0)
                    SetControlColor(c, QPalette::WindowText,
                                    windows ? kHighlight : g.ButtonBackgroundColor);
            }
        }
    }
}

void SetTextBoxFont(QWidget* box, const GeneralSettings& g, double size) {
    if (!box)
        return;
    QFont f = box->font();
    f.setFamily(QStringLiteral("Courier new"));
    if (!g.TextBoxFontName.isEmpty())
        f.setFamily(g.TextBoxFontName);
    f.setBold(g.textBoxFontBold);
    if (size > 0)
        f.setPointSizeF(size);
    f.setItalic(g.TextBoxFontItalic);
    box->setFont(f);
}

double WindowGrowth(QWidget* form) {
    const auto* window = dynamic_cast<OperatorWindow*>(form);
    if (!window || window->DesignWidthTwips() <= 0)
        return 1.0;
    return double(form->frameGeometry().width() * TwipsPerPixel) / window->DesignWidthTwips();
}

void TickOne(const QList<QAction*>& entries, int chosen) {
    for (int i = 0; i < entries.size(); ++i)
        entries[i]->setChecked(i == chosen);
}

void SetOptions() {
    SetOptions(clsOptions::Instance());
}

void SetOptions(clsOptions& o) {
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // The operator windows' picture.
    const QString p = NormalisedBackgroundImage(o.General.BackgroundImageFileName);
    o.Set(&GeneralSettings::BackgroundImageFileName, p);
    if (PictureHolder* holder = OperatorPictureHolder()) {
        if (!holder->LoadPicture(p))
            holder->ClearPicture();
    }

    // The projector background picture.
    const QString q = NormalisedProjectorImage(o.Look.ProjectorBackgroundImageFileName);
    o.Set(&ProjectorLook::ProjectorBackgroundImageFileName, q);
    if (q != QLatin1String("None") && o.Look.UseBackgroundImage) {
        if (!o.PictureHolder().LoadPicture(q))
            o.Set(&ProjectorLook::ProjectorBackgroundImageFileName, QStringLiteral("None"));
    } else {
        o.PictureHolder().ClearPicture();
    }

    // Each window applies what it shows of the visual preferences and of the
    // other settings; the projector window takes its text and pointer.
    o.NotifyChanged(SettingsGroup::General);
    o.NotifyChanged(SettingsGroup::Misc);
    if (ProjectorApplier())
        ProjectorApplier()(o.Look);

    QApplication::restoreOverrideCursor();
}
