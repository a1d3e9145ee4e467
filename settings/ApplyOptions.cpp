#include "settings/ApplyOptions.h"

#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/FormScaling.h"
#include "core/OperatorWindow.h"
#include "core/PictureHolder.h"
#include "core/WindowLookup.h"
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

ProjectorPointerSetter& PointerSetter() {
    static ProjectorPointerSetter setter;
    return setter;
}

// Application workspace, button face, button text, highlight, window text,
// window background.
constexpr qint64 kWorkspace = 0x8000000C;
constexpr qint64 kButtonFace = 0x8000000F;
constexpr qint64 kButtonText = 0x80000012;
constexpr qint64 kHighlight = 0x8000000D;
constexpr qint64 kWindowText = 0x80000008;
constexpr qint64 kWindowBackground = 0x80000005;

void SetColour(QWidget* w, QPalette::ColorRole role, qint64 value) {
    QPalette p = w->palette();
    p.setColor(role, ColorFromValue(value));
    w->setPalette(p);
}

void SetBack(QWidget* w, qint64 value) {
    SetColour(w, QPalette::Window, value);
    SetColour(w, QPalette::Button, value);
    w->setAutoFillBackground(true);
}

bool IsMultiLine(const QWidget* c, const QString& kind) {
    if (kind == QLatin1String("SpellText"))
        return c->property("Style").toInt() == 0;
    if (c->property("MultiLine").isValid())
        return c->property("MultiLine").toBool();
    return qobject_cast<const QPlainTextEdit*>(c) || qobject_cast<const QTextEdit*>(c);
}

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

void SetTextFont(QWidget* box, const clsOptions& o, double size) {
    if (!box)
        return;
    QFont f = box->font();
    f.setFamily(QStringLiteral("Courier new"));
    if (!o.TextBoxFontName().isEmpty())
        f.setFamily(o.TextBoxFontName());
    f.setBold(o.textBoxFontBold());
    if (size > 0)
        f.setPointSizeF(size);
    f.setItalic(o.TextBoxFontItalic());
    box->setFont(f);
}

// The outer width over the width at load: how much the window has grown.
double GrowthOf(QWidget* form) {
    const auto* window = dynamic_cast<OperatorWindow*>(form);
    if (!window || window->InitialWidth <= 0)
        return 1.0;
    return double(form->frameGeometry().width() * TwipsPerPixel) / window->InitialWidth;
}

void TickOne(QWidget* form, const QStringList& entries, int chosen) {
    if (!form)
        return;
    for (int i = 0; i < entries.size(); ++i)
        if (auto* a = form->findChild<QAction*>(entries[i]))
            a->setChecked(i == chosen);
}

bool FileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

void SetProjectorPointerSetter(ProjectorPointerSetter setter) {
    PointerSetter() = std::move(setter);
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

void OptionSetForm(QWidget* form, bool firstTime) {
    OptionSetForm(clsOptions::Instance(), form, firstTime);
}

void OptionSetForm(const clsOptions& o, QWidget* form, bool firstTime) {
    if (!form)
        return;
    const QString name = form->objectName();
    const bool windows = o.UseWindowsDefaults();

    // 1. Background colour.
    qint64 formColour = o.FormBackgroundColor();
    if (windows) {
        static const QStringList buttonFaced = {
            QStringLiteral("frmProgress"),       QStringLiteral("frmPrompt"),
            QStringLiteral("frmPPTOptions"),     QStringLiteral("frmMouseOnly"),
            QStringLiteral("frmQuePrintQuery"),  QStringLiteral("frmAutoBackup"),
            QStringLiteral("frmSelectCategory"), QStringLiteral("frmShowPlayOrder"),
            QStringLiteral("frmFonts"),          QStringLiteral("frmNotice"),
        };
        formColour = buttonFaced.contains(name) ? kButtonFace : kWorkspace;
    }
    SetFormBackColor(form, ColorFromValue(formColour));

    // 2. Background picture, on the four main operator windows only.
    static const QStringList pictured = {
        QStringLiteral("frmQue"),
        QStringLiteral("frmDisplayManager"),
        QStringLiteral("frmStartup"),
        QStringLiteral("frmAddEdit"),
    };
    if (pictured.contains(name) && o.UseFormBackgroundImage() && !windows)
        PaintFormPicture(form);
    else
        ClearFormDrawing(form);

    // 3 and 4. The controls.
    ControlLayout* layout = nullptr;
    if (!firstTime && name == QLatin1String("frmAddEdit"))
        layout = &AddEditLayout;
    else if (!firstTime && name == QLatin1String("frmDisplayManager"))
        layout = &DisplayManagerLayout;

    for (QWidget* c : FormControls(form)) {
        const QString kind = ControlKind(c);
        const QString tag = ControlTag(c);
        if (kind == QLatin1String("Frame")) {
            SetBack(c, windows ? formColour : o.FormBackgroundColor());
            SetColour(c, QPalette::WindowText, windows ? kButtonText : o.LabelColor());
        } else if (kind == QLatin1String("Line")) {
            if (auto* line = qobject_cast<QFrame*>(c))
                line->setFrameShadow(QFrame::Plain);
            SetColour(c, QPalette::WindowText, windows ? kHighlight : o.ButtonBackgroundColor());
        } else if (kind == QLatin1String("TextBox") || kind == QLatin1String("SpellText") ||
                   kind == QLatin1String("FileListBox") || kind == QLatin1String("ListView") ||
                   kind == QLatin1String("ListBox") || kind == QLatin1String("ComboBox")) {
            if (layout &&
                (kind == QLatin1String("TextBox") || kind == QLatin1String("SpellText")) &&
                IsMultiLine(c, kind)) {
                const int i = LayoutIndex(form, c);
                if (i >= 0 && i < ControlLayout::Size)
                    layout->FontSizes[i] = o.TextBoxFontSize();
            }
            SetColour(c, QPalette::Text, windows ? kWindowText : o.TextBoxTextColor());
            SetColour(c, QPalette::Base, windows ? kWindowBackground : o.TextBackgroundColor());
        } else if (kind == QLatin1String("OptionButton") || kind == QLatin1String("CheckBox")) {
            SetBack(c, windows ? formColour : o.FormBackgroundColor());
        } else if (kind == QLatin1String("Label")) {
            SetColour(c, QPalette::WindowText, windows ? kButtonText : o.LabelColor());
        } else if (kind == QLatin1String("CommandButton")) {
            if (tag != QLatin1String("Don't change color"))
                SetColour(c, QPalette::Button, windows ? kButtonFace : o.ButtonBackgroundColor());
        } else if (kind == QLatin1String("Shape")) {
            if (tag == QLatin1String("ChangeMe")) {
                const qint64 colour = windows ? kButtonFace : o.ButtonBackgroundColor();
                SetBack(c, colour);
                if (c->property("BackStyle").toInt() == 0)
                    SetColour(c, QPalette::WindowText,
                              windows ? kHighlight : o.ButtonBackgroundColor());
            }
        }
    }
}

void SetOptions(bool firstTime) {
    SetOptions(clsOptions::Instance(), firstTime);
}

void SetOptions(clsOptions& o, bool firstTime) {
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // 2. The operator windows' picture, held by the navigation window.
    const QString p = NormalisedBackgroundImage(o.BackgroundImageFileName());
    o.SetBackgroundImageFileName(p);
    LoadForm(QStringLiteral("frmStartup"));
    if (PictureHolder* holder = OperatorPictureHolder()) {
        if (!holder->LoadPicture(p))
            holder->ClearPicture();
    }

    // 3. The projector background picture.
    QString q = NormalisedProjectorImage(o.ProjectorBackgroundImageFileName());
    o.SetProjectorBackgroundImageFileName(q);
    if (q != QLatin1String("None") && o.UseBackgroundImage()) {
        if (!o.PictureHolder().LoadPicture(q))
            o.SetProjectorBackgroundImageFileName(QStringLiteral("None"));
    } else {
        o.PictureHolder().ClearPicture();
    }

    // 4. The look of the standing windows; the eight main ones are created
    // when they are not there yet.
    if (IsFormLoaded(QStringLiteral("frmGeneralOptions")))
        OptionSetForm(o, FindForm(QStringLiteral("frmGeneralOptions")), firstTime);
    for (const char* name : {"frmQue", "frmAddEdit", "frmStartup", "frmDisplayManager",
                             "frmMouseOnly", "frmFonts", "frmOperatorNotes", "frmShowPlayOrder"})
        OptionSetForm(o, LoadForm(QString::fromLatin1(name)), firstTime);
    if (IsFormLoaded(QStringLiteral("frmProjectorControl")))
        OptionSetForm(o, FindForm(QStringLiteral("frmProjectorControl")), firstTime);

    // 5 and 6. The song editor's text boxes grow with its window.
    if (QWidget* editor = FindForm(QStringLiteral("frmAddEdit"))) {
        const double f = GrowthOf(editor);
        for (const char* box : {"txtBridges", "txtRefrains", "txtStanzas", "txtViewEntire"})
            SetTextFont(editor->findChild<QWidget*>(QString::fromLatin1(box)), o,
                        f * o.TextBoxFontSize());
        if (auto* a = editor->findChild<QAction*>(QStringLiteral("mnuAutoDeleteBlankLines")))
            a->setChecked(o.AutoDeleteBlankLines());
    }

    // 7. The operator notes, one point smaller.
    if (QWidget* notes = FindForm(QStringLiteral("frmOperatorNotes")))
        SetTextFont(notes->findChild<QWidget*>(QStringLiteral("Text1")), o,
                    o.TextBoxFontSize() - 1);

    // 8. The console's part boxes.
    if (QWidget* console = FindForm(QStringLiteral("frmDisplayManager"))) {
        const double g = GrowthOf(console);
        for (int i = 0; i < 3; ++i) {
            SetTextFont(console->findChild<QWidget*>(QStringLiteral("txtStanza(%1)").arg(i)), o,
                        g * o.TextBoxFontSize());
            SetTextFont(console->findChild<QWidget*>(QStringLiteral("txtRefrain(%1)").arg(i)), o,
                        g * o.TextBoxFontSize());
        }
    }

    // 9. The projector window's own text.
    if (QWidget* projector = FindForm(QStringLiteral("frmProjector"))) {
        SetColour(projector, QPalette::WindowText, o.DefaultForeColor());
        QFont f = projector->font();
        f.setFamily(QStringLiteral("Courier new"));
        if (!o.DefaultFontName().isEmpty())
            f.setFamily(o.DefaultFontName());
        if (o.PreferredFontSize() > 0)
            f.setPointSize(o.PreferredFontSize());
        f.setBold(o.DefaultFontBold());
        projector->setFont(f);
    }

    // 10. The projector's pointer.
    if (PointerSetter())
        PointerSetter()(o.IconFileName(), o.IconIndex());

    // 11 and 12. The resolution menus.
    static const QList<int> widths = {640, 800, 1024, 1280, 1600};
    TickOne(FindForm(QStringLiteral("frmAddEdit")),
            {QStringLiteral("mnuProj640X480"), QStringLiteral("mnuProj800X600"),
             QStringLiteral("mnuProj1024X768"), QStringLiteral("mnuProj1280X960"),
             QStringLiteral("mnuProj1600X1200")},
            int(widths.indexOf(o.ProjectorWidth())));
    TickOne(FindForm(QStringLiteral("frmDisplayManager")),
            {QStringLiteral("mnu640X480"), QStringLiteral("mnu800x600"),
             QStringLiteral("mnu1024x768"), QStringLiteral("mnu1280x960"),
             QStringLiteral("mnu1600x1200")},
            o.SlideResolution() - 1);

    QApplication::restoreOverrideCursor();
}
