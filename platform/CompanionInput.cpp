/*
 * Reads standard input from the event loop, one chunk a turn, so a slow handler delays the next
 * read.
 */
#include "platform/CompanionInput.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

CompanionInput::CompanionInput(std::function<void(const QString&)> command, QObject* parent)
    : QObject(parent), m_input(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this)),
      m_command(std::move(command)) {
    connect(m_input, &QSocketNotifier::activated, this, &CompanionInput::Read);
}

void CompanionInput::Read() {
    char buffer[4096];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) {
        // At its end the input stays readable, so a notifier left enabled would keep firing until
        // the loop has quit.
        m_input->setEnabled(false);
        QCoreApplication::quit();
        return;
    }
    m_lines.Append(QByteArray(buffer, got));
    while (const std::optional<QString> line = m_lines.Next())
        m_command(*line);
    if (m_lines.Broken()) {
        m_input->setEnabled(false);
        QCoreApplication::exit(2);
    }
}
