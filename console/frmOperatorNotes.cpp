#include "console/frmOperatorNotes.h"

#include "core/FormLook.h"
#include "core/FormRegistry.h"
#include "core/FormScaling.h"
#include "core/OperatorNotesOpener.h"
#include "core/SideLookPreviews.h"
#include "core/WindowPlace.h"
#include "platform/LongLines.h"
#include "platform/ShownText.h"
#include "settings/ApplyOptions.h"
#include "settings/clsOptions.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QWindow>

namespace {
const QString CRLF = QStringLiteral("\r\n");

// The calling window is kept by its name (CallingForm): the notes reach the
// window of that name loaded now, one made again after an unload included.
OperatorNotesOpener* LoadedOpener(const QString& name) {
    return dynamic_cast<OperatorNotesOpener*>(FindForm(name));
}

int ToPixels(int twips) {
    return twips / TwipsPerPixel;
}
} // namespace

frmOperatorNotes::frmOperatorNotes() : m_notes(LoadedOpener) {
    setObjectName(QStringLiteral("frmOperatorNotes"));
    // A small floating window: sizable, with a close box only, outside the
    // task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Notes"));
    resize(3585 / TwipsPerPixel, 1545 / TwipsPerPixel);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setGeometry(140 / TwipsPerPixel, 140 / TwipsPerPixel, width() - 400 / TwipsPerPixel,
                       height() - 700 / TwipsPerPixel);
    Text1->installEventFilter(this);
    ScaleFormToScreen(this);
    m_notes.NotesActivated = false;
    SideLookPreviews::Join(this);
    FollowSettings(this, SettingsGroup::General, [this](bool) { ApplyFont(); });
}

frmOperatorNotes::~frmOperatorNotes() {
    SideLookPreviews::Leave(this);
}

QString frmOperatorNotes::Text() const {
    if (Text1->isReadOnly())
        return m_whole;
    QString text = Text1->toPlainText();
    return text.replace(QLatin1Char('\n'), CRLF);
}

// A line of notes is laid out whole however little of it shows: a line of a
// megabyte took seconds to open, and a million short lines as long. Notes
// with a line too long to show, or with more lines than a box shows, are
// shown cut and cannot be edited here, since the box would store the cut
// text; they keep their whole text.
void frmOperatorNotes::SetText(const QString& text) {
    const ShownText shown =
        ShownText::Of(text, QStringLiteral("The notes"), QStringLiteral("The song file"));
    m_whole = shown.Cut() ? text : QString();
    Text1->setReadOnly(shown.Cut());
    shown.ShowIn(*Text1);
}

void frmOperatorNotes::SetCaption(const QString& caption) {
    setWindowTitle(OneLine(caption));
}

void frmOperatorNotes::Show() {
    MiscSettings& misc = clsOptions::Instance().Misc;
    // A size never saved keeps the window's own.
    if (misc.ONWidth > 0 && misc.ONHEight > 0)
        WindowPlace(misc.ONWindowState, misc.ONWidth, misc.ONHEight, misc.ONLeft, misc.ONTop)
            .Restore(this);
    // Owned by the calling window for the window manager (it stays above
    // it), while the program keeps the window itself.
    if (QWidget* opener = FindForm(m_notes.CallingForm)) {
        winId();
        if (QWindow* own = windowHandle())
            own->setTransientParent(opener->window()->windowHandle());
    }
    show();
}

void frmOperatorNotes::Hide() {
    hide();
}

void frmOperatorNotes::FitNotesBox() {
    const QRect frame = frameGeometry();
    const QRect box =
        OperatorNotes::NotesBoxTwips(QSize(frame.width(), frame.height()) * TwipsPerPixel);
    Text1->setGeometry(ToPixels(box.left()), ToPixels(box.top()), ToPixels(box.width()),
                       ToPixels(box.height()));
}

void frmOperatorNotes::Form_Activate() {
    m_notes.NotesActivated = true;
    FitNotesBox();
}

void frmOperatorNotes::Form_Resize() {
    if (m_notes.NotesActivated)
        FitNotesBox();
}

void frmOperatorNotes::Form_Deactivate() {
    clsOptions& options = clsOptions::Instance();
    MiscSettings& misc = options.Misc;
    WindowPlace(misc.ONWindowState, misc.ONWidth, misc.ONHEight, misc.ONLeft, misc.ONTop)
        .Save(this);
    options.SaveMisc();
}

bool frmOperatorNotes::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    else if (event->type() == QEvent::WindowDeactivate && isVisible())
        Form_Deactivate();
    return QWidget::event(event);
}

void frmOperatorNotes::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

bool frmOperatorNotes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyRelease)
        Text1_KeyUp();
    return QWidget::eventFilter(watched, event);
}

void frmOperatorNotes::closeEvent(QCloseEvent* event) {
    if (property("Unloading").toBool()) {
        event->accept();
        return;
    }
    // The close box only hides the window, and the calling window unticks
    // its entry.
    event->ignore();
    m_notes.ClosedByOperator();
    hide();
}

void frmOperatorNotes::ApplyFont() {
    const clsOptions& options = clsOptions::Instance();
    OptionSetForm(options, this);
    SetTextBoxFont(Text1, options.General, options.General.TextBoxFontSize);
}

void frmOperatorNotes::PreviewLook(const WindowLook& look, LookChoice changed) {
    if (changed == LookChoice::Font) {
        QFont f = Text1->font();
        f.setFamily(QStringLiteral("Courier new"));
        if (!look.FontName.isEmpty())
            f.setFamily(look.FontName);
        f.setBold(look.FontBold);
        f.setItalic(look.FontItalic);
        if (look.FontSize > 1)
            f.setPointSizeF(look.FontSize - 1);
        Text1->setFont(f);
        return;
    }
    if (!isVisible())
        return;
    const bool windows = look.UseWindowsDefaults;
    switch (changed) {
    case LookChoice::WindowBackground:
        SetFormBackColor(this, ColorFromValue(look.WindowBackColor));
        break;
    case LookChoice::TextColor:
        SetControlColor(Text1, QPalette::Text, look.TextColor);
        break;
    case LookChoice::TextBackground:
        SetControlColor(Text1, QPalette::Base, look.TextBackColor);
        break;
    case LookChoice::WindowsDefaults:
        SetFormBackColor(this, ColorFromValue(windows ? SystemWorkspace : look.WindowBackColor));
        SetControlColor(Text1, QPalette::Text, windows ? SystemWindowText : look.TextColor);
        SetControlColor(Text1, QPalette::Base,
                        windows ? SystemWindowBackground : look.TextBackColor);
        break;
    default:
        break;
    }
}
