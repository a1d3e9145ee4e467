#pragma once

#include <QString>
#include <stdexcept>

// A failure of the song file database layer: the file cannot be opened, a
// table or row is missing, a statement failed. Callers that report failures
// catch it and show Message() in their own message box.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString Message() const { return m_message; }

private:
    QString m_message;
};
