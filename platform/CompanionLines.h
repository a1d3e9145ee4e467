#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The bytes a companion program and the program send each other, as they
// come, cut into lines of UTF-8 (both ends read through this). A line that
// grows past MaxLine without its end is a broken peer: Broken holds from
// then on, and nothing more is kept.
class CompanionLines {
public:
    // A path of the longest a Linux file system takes, and a message's words,
    // fit with room to spare.
    static constexpr qsizetype MaxLine = 16384;

    void Append(const QByteArray& bytes);
    // The next whole line, if one has come.
    std::optional<QString> Next();
    bool Broken() const { return m_broken; }
    // How many bytes wait to be taken as lines.
    qsizetype Pending() const { return m_pending.size(); }

private:
    void Overlong();

    QByteArray m_pending;
    qsizetype m_searched = 0;
    bool m_broken = false;
};
