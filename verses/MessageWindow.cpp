/*
 * Runs the steps behind the message window: it answers the window's events, keeps the duration and
 * the history, and writes back through the view. txtDuration holds the duration as typed,
 * udDuration as a whole number of seconds. Writing to the duration box leads back into
 * txtDuration_Change, so the handlers store their value before they write.
 */
#include "verses/MessageWindow.h"

#include "core/PathsAndLines.h"
#include "core/VerseConsole.h"
#include "live/LiveOutput.h"
#include "platform/Prompter.h"
#include "platform/Services.h"
#include "platform/ShownText.h"
#include "projector/clsProjector.h"
#include "verses/MessageHistory.h"
#include "verses/MessageView.h"
#include "verses/VerseOptionsPanel.h"

#include <cmath>

MessageWindow::MessageWindow(MessageView& view, VerseConsole& console)
    : m_view(view), m_console(console) {}

clsProjector& MessageWindow::Engine() const {
    return m_engine ? *m_engine : clsProjector::Instance();
}

ShownText MessageWindow::Shown(const QString& message) {
    return ShownText::Of(message, QStringLiteral("The message"),
                         QStringLiteral("The message window"));
}

QString MessageWindow::HistoryPrompt() {
    return QStringLiteral("Click to select a previous message...");
}

void MessageWindow::Load() {
    History = MessageHistory::Read(MessageHistory::FileName());
    m_view.ShowHistory(History);
}

void MessageWindow::cboMessage_Click(int index) {
    // Turns away -1 as well as a position past the list.
    if (index < 0 || index >= History.size())
        return;
    m_view.SetMessageText(History.at(index));
    m_view.ShowHistory(History);
    if (const ShownText shown = Shown(History.at(index)); shown.Cut())
        Services::prompter().MsgBox(shown.Words(), vbInformation, ShownText::Title());
}

// Measured in the projector line's own font: a message wider than the line
// flashes red while it is typed; it may still be shown, wrapped.
void MessageWindow::stxtMessage_Change(const QString& text) {
    if (!LiveOutput::Of(Engine()).MessageFits(text)) {
        m_view.ShowTooWide(true);
        // Each change that is still too wide starts the timer again, so the red lasts until 500 ms
        // after the last of them.
        m_view.StartLineTooLongTimer();
    }
}

void MessageWindow::tmrLineTooLong_Timer() {
    m_view.ShowTooWide(false);
}

void MessageWindow::txtDuration_Change(const QString& text) {
    txtDuration = text;
    // Writing "60" runs this handler again, and that inner call stores both the text and the
    // value; nothing is left to do after it.
    if (VerseOptionsPanel::LeadingNumber(text) > LongestDuration) {
        m_view.SetDurationText(QString::number(LongestDuration));
        return;
    }
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    // Empty, unreadable or infinite text gives way to the last whole value. That one parses, so
    // the handler does not run in circles.
    if (!number || !std::isfinite(value)) {
        m_view.SetDurationText(QString::number(udDuration));
        return;
    }
    // A value the up-down does not take (0) leaves it as it was, while the
    // box keeps what was typed.
    const long rounded = std::lround(value);
    // "2.5" rounds to 3, which the up-down shows while the box still reads 2.5.
    if (rounded >= 1 && rounded <= LongestDuration) {
        udDuration = int(rounded);
        m_view.ShowDurationValue(udDuration);
    }
}

void MessageWindow::udDuration_Change(int value) {
    udDuration = value;
    m_view.SetDurationText(QString::number(value));
}

void MessageWindow::cmdDisplay_Click() {
    const QString message = m_view.MessageText();
    // The macro line takes the duration as typed, the engine below takes the whole value: after
    // "2.5" the line says 2.5 and the engine gets 3.
    m_console.MacroRecord(QStringLiteral("Message ") + txtDuration.trimmed() + QLatin1Char(' ') +
                              EncodeForLine(message),
                          QString());
    LiveOutput::Of(Engine()).StartMessage(message, udDuration);
    // The message shows whether or not the history can be written.
    MessageHistory::Update(MessageHistory::FileName(), message);
    m_view.Unload();
}

void MessageWindow::cmdCancel_Click() {
    m_view.Unload();
}
