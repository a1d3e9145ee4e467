#pragma once

#include "platform/ShownText.h"

#include <QString>
#include <QStringList>

class MessageView;
class VerseConsole;
class clsProjector;

// The steps of the message window: the history list, the width warning, the
// rules of the duration box and its up-down (1 to 60 seconds), Display and
// Cancel. Display hands the message to the projector engine's message line,
// which flashes it for the duration and shows the console's label; the
// history "Messages.dat" then takes it at its top.
class MessageWindow {
public:
    // The console records the message while a macro is being recorded.
    MessageWindow(MessageView& view, VerseConsole& console);

    clsProjector& Engine() const;
    // nullptr goes back to the program's engine.
    void UseEngine(clsProjector* engine) { m_engine = engine; }

    static QString HistoryPrompt();
    // A message as its box shows it.
    static ShownText Shown(const QString& message);
    static constexpr int LongestDuration = 60;

    // The up-down's value and the duration box's text.
    int udDuration = 10;
    QString txtDuration = QStringLiteral("10");
    // The messages the history list holds, newest first.
    QStringList History;

    void Load();
    void cboMessage_Click(int index);
    void stxtMessage_Change(const QString& text);
    void tmrLineTooLong_Timer();
    void txtDuration_Change(const QString& text);
    void udDuration_Change(int value);
    void cmdDisplay_Click();
    void cmdCancel_Click();

private:
    MessageView& m_view;
    VerseConsole& m_console;
    clsProjector* m_engine = nullptr;
};
