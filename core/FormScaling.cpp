/*
 * Stretches a window's controls in two ways: from the 640 x 480 design to the screen, and from a
 * recorded layout to the window's present size. Both walk the same depth-first list of controls
 * and choose a rule for each by its kind and tag. RecordControlLayout stores the sizes by position
 * in that list and ResizeControls reads them back by the same position, so the list must not
 * change in between. Qt passes a container's font on to its contents, so fonts that are to stay
 * are noted while scaling and put back at the end.
 */
#include "core/FormScaling.h"

#include "core/FormLook.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace {

const QString kDontResize = QStringLiteral("Don't resize me");

// Recorded font sizes are whole points: 8.25 and 8.5 both become 8, while 9.5 becomes 10.
qint32 RoundEven(double v) {
    return qint32(std::nearbyint(v)); // the default rounding mode takes halves to even
}

// Rounds to the nearest pixel, halves away from zero: 2250 twips give 150 pixels and 2258 give
// 151.
int TwipsToPixels(double twips) {
    return int(std::lround(twips / TwipsPerPixel));
}

// A kind listed here may still keep its font: ScaleFormToScreen excepts ListView, and
// ResizeControls excepts CheckBox, OptionButton and StatusBar.
bool HasFontSize(const QString& kind) {
    static const QStringList kinds = {
        QStringLiteral("TextBox"),  QStringLiteral("SpellText"),    QStringLiteral("CommandButton"),
        QStringLiteral("ListBox"),  QStringLiteral("FileListBox"),  QStringLiteral("ListView"),
        QStringLiteral("Label"),    QStringLiteral("Frame"),        QStringLiteral("ComboBox"),
        QStringLiteral("CheckBox"), QStringLiteral("OptionButton"), QStringLiteral("StatusBar"),
    };
    return kinds.contains(kind);
}

void SetPointSize(QWidget* w, double points) {
    // Qt reports -1 for a font sized in pixels, and a recorded 0 means the same, so such a font is
    // left as it is.
    if (points <= 0)
        return;
    QFont f = w->font();
    f.setPointSizeF(points);
    w->setFont(f);
}

// A "Line" that is no QFrame also gives false here and is then stretched as a vertical one.
bool IsHorizontalLine(const QWidget* w) {
    const auto* frame = qobject_cast<const QFrame*>(w);
    return frame && frame->frameShape() == QFrame::HLine;
}

// A control whose font the scaling leaves alone would still take its
// container's new font through Qt's font inheritance: its size is fixed at
// what it was before the container changed.
class KeptFontSizes {
public:
    void Keep(QWidget* control, double points) {
        if (points > 0)
            m_kept.append({control, points});
    }
    // Runs as the scaling function returns, once the containers have their new fonts. Only
    // pointers are held, so the controls must live until then.
    ~KeptFontSizes() {
        for (const auto& [control, points] : m_kept)
            SetPointSize(control, points);
    }

private:
    QList<std::pair<QWidget*, double>> m_kept;
};

// Appends a widget before going into its children, which gives the parent-first order. A child
// window is skipped together with everything in it.
void CollectControls(QWidget* parent, QList<QWidget*>* out) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        // Unnamed widgets and Qt's own parts (a main window's central widget,
        // a scroll area's viewport) are no controls but may hold some.
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            out->append(w);
        CollectControls(w, out);
    }
}

} // namespace

QString ControlKind(const QWidget* c) {
    // A "Kind" property wins over the class, even when it holds an empty string.
    const QVariant kind = c->property("Kind");
    if (kind.isValid())
        return kind.toString();
    // The order of the tests matters where Qt classes derive from each other: labels, text edits
    // and item views are QFrames too, so the frame test comes last.
    if (qobject_cast<const QPushButton*>(c))
        return QStringLiteral("CommandButton");
    if (qobject_cast<const QCheckBox*>(c))
        return QStringLiteral("CheckBox");
    if (qobject_cast<const QRadioButton*>(c))
        return QStringLiteral("OptionButton");
    if (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QPlainTextEdit*>(c) ||
        qobject_cast<const QTextEdit*>(c))
        return QStringLiteral("TextBox");
    if (qobject_cast<const QComboBox*>(c))
        return QStringLiteral("ComboBox");
    if (qobject_cast<const QTreeView*>(c) || qobject_cast<const QTableView*>(c))
        return QStringLiteral("ListView");
    if (qobject_cast<const QListView*>(c))
        return QStringLiteral("ListBox");
    if (qobject_cast<const QGroupBox*>(c))
        return QStringLiteral("Frame");
    if (qobject_cast<const QProgressBar*>(c))
        return QStringLiteral("ProgressBar");
    if (qobject_cast<const QStatusBar*>(c))
        return QStringLiteral("StatusBar");
    if (const auto* bar = qobject_cast<const QScrollBar*>(c))
        return bar->orientation() == Qt::Horizontal ? QStringLiteral("HScrollBar")
                                                    : QStringLiteral("VScrollBar");
    // The kind is worked out afresh on each call, so a label turns from "Label" into "Image" once
    // it is given a pixmap.
    if (const auto* label = qobject_cast<const QLabel*>(c))
        return label->pixmap().isNull() ? QStringLiteral("Label") : QStringLiteral("Image");
    if (const auto* frame = qobject_cast<const QFrame*>(c)) {
        if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine)
            return QStringLiteral("Line");
    }
    return QStringLiteral("PictureBox");
}

QString ControlTag(const QWidget* c) {
    return c->property("Tag").toString();
}

QList<QWidget*> FormControls(QWidget* form) {
    QList<QWidget*> controls;
    CollectControls(form, &controls);
    return controls;
}

// Qt's width() and height() leave out the window manager's frame, so these are inner sizes.
int InnerWidthTwips(const QWidget* form) {
    return form->width() * TwipsPerPixel;
}

int InnerHeightTwips(const QWidget* form) {
    return form->height() * TwipsPerPixel;
}

void ScaleFormToScreen(QWidget* form) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // On a 1280 x 960 screen both factors are 2; on 1920 x 1080 X is 3 and Y is 2.25, so shapes
    // may change their proportions. Fonts follow X alone.
    const double X = screen->size().width() / 640.0;
    const double Y = screen->size().height() / 480.0;
    form->move(0, 0);

    // Read every control's design geometry and font first: a control's font
    // follows its container's until it is set, so scaling a frame before its
    // contents would otherwise scale the contents twice.
    struct Design {
        QWidget* control;
        QRect geometry;
        double points;
    };
    QList<Design> designs;
    for (QWidget* c : FormControls(form))
        designs.append({c, c->geometry(), c->font().pointSizeF()});

    // Edges of the controls tagged "Left", "Right" and "Bottom", taken after scaling; with several
    // of one tag the last in the list counts.
    int M = 0, R = 0, B = 0;
    KeptFontSizes kept;
    for (const Design& d : designs) {
        QWidget* c = d.control;
        const QString kind = ControlKind(c);
        const QString tag = ControlTag(c);
        const QRect g = d.geometry;
        if (kind == QLatin1String("Line")) {
            // A line keeps its thickness; its end points move with the screen.
            if (IsHorizontalLine(c))
                c->setGeometry(qRound(g.x() * X), qRound(g.y() * Y), qRound(g.width() * X),
                               g.height());
            else
                c->setGeometry(qRound(g.x() * X), qRound(g.y() * Y), g.width(),
                               qRound(g.height() * Y));
        } else if (tag == kDontResize || kind == QLatin1String("CheckBox") ||
                   kind == QLatin1String("OptionButton")) {
            // Check boxes and option buttons keep their size and font here and only move with the
            // screen.
            c->move(qRound(g.x() * X), qRound(g.y() * Y));
            kept.Keep(c, d.points);
        } else {
            c->setGeometry(qRound(g.x() * X), qRound(g.y() * Y), qRound(g.width() * X),
                           qRound(g.height() * Y));
            // List boxes grow a little less than the other fonts on screens wider than 640: 11
            // points at X = 2 become 20, not 22.
            if (kind == QLatin1String("ListBox"))
                SetPointSize(c, X > 1 ? d.points * X / 1.1 : d.points * X);
            else if (kind != QLatin1String("ListView") && HasFontSize(kind))
                SetPointSize(c, d.points * X);
            else
                kept.Keep(c, d.points);
        }
        if (tag == QLatin1String("Left"))
            M = c->x();
        else if (tag == QLatin1String("Right"))
            R = c->x() + c->width();
        else if (tag == QLatin1String("Bottom"))
            B = c->y() + c->height();
    }
    // Without a control tagged "Bottom" the window keeps its size. Otherwise the left margin is
    // repeated at the right and below: M = 20, R = 600 and B = 400 give 620 x 420, plus the menu
    // bar.
    if (B != 0) {
        // The content's size; a main window adds its menu bar above it.
        int chrome = 0;
        // The size hint is used because it does not depend on the menu bar having been laid out
        // already.
        if (auto* main = qobject_cast<QMainWindow*>(form); main && main->menuWidget())
            chrome = main->menuWidget()->sizeHint().height();
        form->resize(R + M, B + M + chrome);
    }
}

// Call this while the window has the inner size later passed to ResizeControls as h0 and w0, since
// the ratios are taken against it.
ControlLayout RecordControlLayout(QWidget* form) {
    ControlLayout layout;
    int i = 0;
    for (QWidget* c : FormControls(form)) {
        // Skipped controls take no index. ResizeControls skips by the same test, so changing this
        // tag after recording would shift every later entry.
        if (ControlTag(c) == kDontResize)
            continue;
        if (i < ControlLayout::Size) {
            const double points = c->font().pointSizeF();
            layout.FontSizes[i] = points > 0 ? RoundEven(points) : 0;
            layout.Heights[i] = c->height() * TwipsPerPixel;
            layout.Widths[i] = c->width() * TwipsPerPixel;
            layout.Tops[i] = c->y() * TwipsPerPixel;
            layout.Lefts[i] = c->x() * TwipsPerPixel;
        }
        ++i;
    }
    return layout;
}

void ResizeControls(QWidget* form, int h0, int w0, const ControlLayout& layout) {
    // A minimised window has no useful size to scale to, and a base size of 0 would divide by
    // zero.
    if (form->isMinimized() || h0 <= 0 || w0 <= 0)
        return;
    // The ratio is always taken from the recorded layout, so rounding does not add up over
    // repeated resizes. With w0 = 9600 and a window 960 pixels wide, X is 14400 / 9600 = 1.5, and
    // a control of 1500 twips becomes 150 pixels wide.
    const float Y = float(InnerHeightTwips(form)) / float(h0);
    const float X = float(InnerWidthTwips(form)) / float(w0);
    static const QStringList sizedWithFont = {
        QStringLiteral("TextBox"), QStringLiteral("SpellText"),   QStringLiteral("CommandButton"),
        QStringLiteral("ListBox"), QStringLiteral("FileListBox"), QStringLiteral("Label"),
        QStringLiteral("Frame"),   QStringLiteral("ComboBox"),    QStringLiteral("ListView"),
    };
    static const QStringList sizedOnly = {
        QStringLiteral("PictureBox"), QStringLiteral("HScrollBar"), QStringLiteral("ProgressBar"),
        QStringLiteral("Image"),      QStringLiteral("Shape"),
    };
    const QList<QWidget*> controls = FormControls(form);
    KeptFontSizes kept;
    // The fonts to keep are read in a pass of their own, before the next loop changes any
    // container's font and with it what its contents report.
    for (QWidget* c : controls) {
        const QString kind = ControlKind(c);
        if (ControlTag(c) == kDontResize || (!sizedWithFont.contains(kind) && HasFontSize(kind)))
            kept.Keep(c, c->font().pointSizeF());
    }
    int i = 0;
    for (QWidget* c : controls) {
        if (ControlTag(c) == kDontResize)
            continue;
        // Controls beyond the 201 recorded entries stay as they are.
        if (i >= ControlLayout::Size)
            break;
        const QString kind = ControlKind(c);
        const int height = TwipsToPixels(Y * layout.Heights[i]);
        const int width = TwipsToPixels(X * layout.Widths[i]);
        const int top = TwipsToPixels(Y * layout.Tops[i]);
        const int left = TwipsToPixels(X * layout.Lefts[i]);
        if (sizedWithFont.contains(kind)) {
            c->setGeometry(left, top, width, height);
            SetPointSize(c, double(X) * layout.FontSizes[i]);
            // A tree view's first column is made as wide as the whole control.
            if (kind == QLatin1String("ListView")) {
                if (auto* tree = qobject_cast<QTreeView*>(c))
                    tree->setColumnWidth(0, width);
            }
        } else if (sizedOnly.contains(kind)) {
            c->setGeometry(left, top, width, height);
        } else if (kind == QLatin1String("StatusBar")) {
            // Only the height is scaled; the width stays as it is.
            c->resize(c->width(), height);
        } else if (kind == QLatin1String("OptionButton") || kind == QLatin1String("CheckBox")) {
            c->move(left, top);
        }
        // Kinds that no branch handles, such as "Line", stay put but still use up their index, as
        // they did when recording.
        ++i;
    }
    if (FormBackdropOf(form) == FormBackdrop::Picture && FormPicturePainted())
        PaintFormPicture(form);
    else
        ClearFormDrawing(form);
}
