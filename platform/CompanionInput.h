#pragma once

#include "platform/CompanionLines.h"

#include <QObject>
#include <functional>

class QSocketNotifier;

// A companion program's standard input, the program's commands a line at a
// time (CompanionLines): each whole line goes to the handler as it comes. The
// end of the input (the program has gone or let go of its companion) quits
// the companion; a line past the bound, which the program never sends, ends
// it with status 2.
class CompanionInput : public QObject {
public:
    explicit CompanionInput(std::function<void(const QString&)> command, QObject* parent = nullptr);

private:
    void Read();

    QSocketNotifier* m_input;
    CompanionLines m_lines;
    std::function<void(const QString&)> m_command;
};
