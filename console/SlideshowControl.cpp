/*
 * Turns keys and mouse clicks into presses on the hidden console, then reprints what the projector
 * shows. StartMode loads and shows the window, whose activation runs Form_Activate to prepare the
 * live output. Form_KeyDown and Form_MouseDown then serve the operator until EndMode restores the
 * output and brings the console back. The window is optional: m_view may be null, so each use of
 * it is guarded, and the mode can run without one.
 */
#include "console/SlideshowControl.h"

#include "console/ConsoleHandlers.h"
#include "console/ConsoleModes.h"
#include "console/ConsoleQueueList.h"
#include "console/ConsoleView.h"
#include "console/EngineSource.h"
#include "console/SlideshowView.h"
#include "core/FormRegistry.h"
#include "live/LiveOutput.h"
#include "platform/ProgramFolder.h"
#include "projector/ConsoleButtons.h"
#include "projector/ConsoleHotKeys.h"
#include "projector/SlideshowClicks.h"
#include "projector/clsProjector.h"
#include "projector/frmProjector.h"
#include "settings/clsOptions.h"

#include <QWidget>

using Button = ConsoleView::Button;
using Code = ConsoleHotKeys::Code;

// The view is told that its controller is going, so that it does not call back into a destroyed
// object.
SlideshowControl::~SlideshowControl() {
    if (m_view)
        m_view->ControllerGone();
}

// Kinds 2 and 6 share a text, as do 3 and 5. A number without a text, such as 0 or 9, gives an
// empty string, which StatusLines leaves out.
QString SlideshowControl::PrintSpecialItemKind(int kind) {
    switch (kind) {
    case 1:
        return QStringLiteral("Imported PowerPoint presentation");
    case 2:
    case 6:
        return QStringLiteral("Launched PowerPoint");
    case 3:
    case 5:
        return QStringLiteral("Launched other app or file");
    case 4:
        return QStringLiteral("Showing image");
    case 7:
        return QStringLiteral("Bible verse");
    case 8:
        return QStringLiteral("Video clip");
    case 10:
        return QStringLiteral("Audio clip");
    default:
        return {};
    }
}

// "-4/" gives sign -1 and value 4, stops at the slash and returns 4; "-10" returns 10. A longer
// number is cut: "-123" is read as "-12" and gives 12. Without digits the result is 0, a kind with
// no text.
int SlideshowControl::SpecialItemKind(const QString& code) {
    // The number at the start of the first three characters, as "-4/" or
    // "-10" read.
    const QString head = code.left(3);
    int i = 0, sign = 1, value = 0;
    if (i < head.size() && (head[i] == QLatin1Char('-') || head[i] == QLatin1Char('+')))
        sign = head[i++] == QLatin1Char('-') ? -1 : 1;
    for (; i < head.size() && head[i].isDigit(); ++i)
        value = value * 10 + head[i].digitValue();
    return qAbs(sign * value);
}

QString SlideshowControl::Centred(const QString& text, int windowWidth,
                                  const std::function<int(const QString&)>& widthOf) {
    // In a window 100 wide, a text of 40 leaves half = 30. With blanks 4 wide, seven make 28,
    // still under 30, so an eighth is added and the loop ends at 32. A text wider than the window
    // makes half negative and gets no blanks.
    const double half = (windowWidth - widthOf(text)) / 2.0;
    QString blanks;
    while (widthOf(blanks) < half) {
        const int before = widthOf(blanks);
        blanks += QLatin1Char(' ');
        // A font whose blank has no width cannot centre anything.
        if (widthOf(blanks) <= before)
            break;
    }
    return blanks + text;
}

// Lines are centred by the window's own text measurements; without a window they come back as they
// are. The closing empty string separates the banner from the status lines that PrintAll appends.
QStringList SlideshowControl::ModeBanner() const {
    const auto centre = [this](const char* text) {
        const QString line = QString::fromLatin1(text);
        if (!m_view)
            return line;
        const SlideshowView* view = m_view;
        return Centred(line, view->LineWidth(),
                       [view](const QString& t) { return view->TextWidth(t); });
    };
    return {centre("-Slideshow control mode-"), QString(),
            centre("left mouse button= next piece, right mouse button= previous piece."),
            centre("Press escape to return to normal mode."), QString()};
}

// An empty queue gives a single blank, which does not begin with "-", so StatusLines treats it
// like a song and prints the page text. With items but none selected the index is -1, for which
// value() returns an empty string, with the same effect.
QString SlideshowControl::SelectedCode() const {
    if (m_consoleView.QueueCount() == 0)
        return QStringLiteral(" ");
    return m_queue.Codes().value(m_consoleView.QueueSelected() - 1);
}

QStringList SlideshowControl::StatusLines(bool keyAction) {
    Q_UNUSED(keyAction);
    clsProjector& projector = m_engines.Engine();
    QStringList lines;
    const QString code = SelectedCode();
    if (!code.startsWith(QLatin1Char('-'))) {
        // The page's lines end in CR LF each; the last makes no line of its
        // own.
        QString text = projector.CurrentText();
        if (text.endsWith(QStringLiteral("\r\n")))
            text.chop(2);
        lines << text.split(QStringLiteral("\r\n"));
    } else {
        const QString kind = PrintSpecialItemKind(SpecialItemKind(code));
        if (!kind.isEmpty())
            lines << kind;
    }
    if (LiveOutput::Of(projector).State().Frozen())
        lines << QStringLiteral("Projector frozen");
    return lines;
}

void SlideshowControl::PrintAll(bool keyAction) {
    if (!m_view)
        return;
    // The banner ends in its own blank line: a click adds none.
    QStringList lines = ModeBanner();
    lines << StatusLines(keyAction);
    m_view->ShowLines(lines);
}

void SlideshowControl::SetCaption(const QString& caption) {
    if (m_view)
        m_view->SetCaption(caption);
}

void SlideshowControl::StartMode() {
    // Set before the window shows, because the activation that follows reads it. A later
    // activation finds it false and leaves SavedTopDown alone.
    m_keepTopDown = true;
    // Loading the form is expected to set m_view through SetView, hence the second test. If there
    // is still no window, Form_Activate is called directly, so the live output is prepared all the
    // same.
    if (!m_view)
        LoadForm(QStringLiteral("frmMouseOnly"));
    if (m_view)
        m_view->ShowWindow();
    else
        Form_Activate();
}

void SlideshowControl::Form_Activate() {
    clsProjector& projector = m_engines.Engine();
    LiveOutput& live = LiveOutput::Of(projector);
    // The freeze button's caption comes back with the unfreeze.
    if (live.State().Frozen())
        live.Unfreeze();
    if (m_view)
        m_view->ShowLines(ModeBanner());
    // The mode draws top-down off; the look keeps its value.
    live.HoldTopDownOff();
    // Only the activation that starts the mode keeps the look's value.
    if (m_keepTopDown) {
        SavedTopDown = clsOptions::Instance().Look.TopDown;
        m_keepTopDown = false;
    }
    if (projector.ProjectorMonitorNumber() == 1) {
        // The projector window covers this one and takes the clicks itself,
        // under an invisible pointer.
        live.UsePointerIcon(ProgramFolder::File(QStringLiteral("Blank.ico")), 0);
        if (m_view)
            m_view->HideWindow();
        projector.Window().show();
    }
    // Comes last, so a visible slides window ends up active rather than this one or the projector
    // window.
    if (QWidget* slides = FindForm(QStringLiteral("frmPPT")); slides && slides->isVisible())
        slides->activateWindow();
}

// Escape returns before the reprint, since the window is then hidden. Other keys go through the
// numpad switch and the Ctrl+X test and end in PrintAll. A button pressed through press() sets
// KeyCode to 0, which tells the caller the key is used up and keeps it from matching the later
// test.
void SlideshowControl::Form_KeyDown(int& KeyCode, int Shift) {
    ConsoleView& view = m_consoleView;
    ConsoleHandlers& c = m_handlers;
    WasFrozen = LiveOutput::Of(m_engines.Engine()).State().Frozen();
    const auto press = [&KeyCode](const std::function<void()>& click) {
        click();
        KeyCode = 0;
    };
    if (KeyCode == Code::Escape) {
        EndMode();
        return;
    }
    // This is F2. KeyCode is kept, and the status is still reprinted below.
    if (KeyCode == Code::F1 + 1 && m_view)
        m_view->ShowHelp();
    switch (ConsoleHotKeys::NumpadDigit(KeyCode)) {
    case 6:
        if (view.Enabled(Button::NextSub))
            press([&c] { c.cmdNextSub_Click(); });
        break;
    case 4:
        if (view.Enabled(Button::PrevSub))
            press([&c] { c.cmdPrevSub_Click(); });
        break;
    // With NextFull disabled and the first item selected, as after a queue was shown without
    // opening it, the key opens that item. This path leaves KeyCode as it was.
    case 2:
        if (view.Enabled(Button::NextFull))
            press([&c] { c.cmdNextFull_Click(); });
        else if (view.QueueCount() > 0 && view.QueueSelected() == 1)
            c.lstQueList_DBLClick();
        break;
    case 8:
        if (view.Enabled(Button::PrevFull))
            press([&c] { c.cmdPrevFull_Click(); });
        break;
    case 5: {
        // The state is read after the press, so the item is reopened only when this press ended a
        // freeze. The size test also leaves out the single blank that SelectedCode gives for an
        // empty queue.
        press([&c] { c.cmdFreeze_Click(); });
        // A picture, slide or verse comes back with the unfreeze.
        const QString code = SelectedCode();
        if (!LiveOutput::Of(m_engines.Engine()).State().Frozen() && code.size() > 1 &&
            code.startsWith(QLatin1Char('-')))
            c.lstQueList_DBLClick();
        break;
    }
    case 9:
        press([&c] { c.cmdPrevQue_Click(); });
        break;
    case 3:
        press([&c] { c.cmdNextQue_Click(); });
        break;
    case 0:
        // While the projector is frozen this key does nothing but reprint the status, and the same
        // goes for 1 below.
        if (!LiveOutput::Of(m_engines.Engine()).State().Frozen())
            press([&c] { c.cmdClear_Click(); });
        break;
    case 1:
        if (!LiveOutput::Of(m_engines.Engine()).State().Frozen() &&
            view.Enabled(Button::ClearWords))
            press([&c] { c.cmdClearWords_Click(); });
        break;
    default:
        break;
    }
    // Ctrl alone: Ctrl+Shift+X is another key.
    if (KeyCode == 'X' && Shift == ConsoleHotKeys::Ctrl)
        c.mnuShowCross_Click();
    PrintAll(true);
}

// The parameter Button hides the alias of the same name here, so the tests compare plain mouse
// button numbers. WasFrozen is taken before the click can change the state. m_buttons() is called
// at the click, as the console is linked later than this object is built.
void SlideshowControl::Form_MouseDown(int Button) {
    clsProjector& projector = m_engines.Engine();
    WasFrozen = LiveOutput::Of(projector).State().Frozen();
    if (Button == 2)
        SlideshowClicks::Right(projector, m_buttons());
    else if (Button == 1)
        SlideshowClicks::Left(m_buttons());
    PrintAll(false);
}

// The mode flags go off first, then the live output gets back the look's top-down value and
// display and is cleared. The console is shown last, once this window is hidden.
void SlideshowControl::EndMode() {
    clsProjector& projector = m_engines.Engine();
    LiveOutput& live = LiveOutput::Of(projector);
    clsOptions& options = clsOptions::Instance();
    options.General.MouseOnly = false;
    m_modes.Set(ConsoleView::Mode::Slideshow, false);
    live.EndTopDownHold(options.Look.TopDown);
    // The projector is moved only if it is on another display than the look asks for. The monitor
    // number is read again below, so the test for showing the window uses the display after the
    // move.
    if (projector.ProjectorMonitorNumber() != options.Look.ProjectorDisplay) {
        live.PlaceOn(options.Look.ProjectorDisplay);
    }
    live.Clear(false);
    // On the primary monitor the projector window would cover the console
    // it gives way to; elsewhere it shows again.
    if (projector.InitializedSuccessfuly() && projector.ProjectorMonitorNumber() > 1)
        projector.Window().show();
    // The mode's invisible pointer goes.
    live.UsePointerIcon(options.Look.IconFileName, options.Look.IconIndex);
    // Stopped so that a pending NextSub tick does not advance the song after the mode has ended.
    m_consoleView.StopTimer(ConsoleView::Timer::NextSub);
    if (m_view)
        m_view->HideWindow();
    m_consoleView.ShowConsole();
}
