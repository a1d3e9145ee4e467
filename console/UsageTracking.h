#pragma once

#include <QString>
#include <functional>

class ConsoleModes;

// Whether the console tracks the use of its songs now ("Tracking on" in
// the menu and the caption), and where a use is written: to the song
// file's usage table (nothing while the console's modes play a macro),
// unless a test puts another writer in.
class UsageTracking {
public:
    using Writer = std::function<void(const QString& songFile, qint32 recordId, const QString& kind,
                                      qint16 count)>;

    explicit UsageTracking(const ConsoleModes& modes);

    bool On() const { return m_on; }
    void SetOn(bool on) { m_on = on; }

    // Appends count uses of kind of the song recordId to songFile; a
    // failure throws.
    void Record(const QString& songFile, qint32 recordId, const QString& kind, qint16 count) const {
        m_writer(songFile, recordId, kind, count);
    }
    void UseWriter(Writer writer) { m_writer = std::move(writer); }

private:
    bool m_on = false;
    Writer m_writer;
};
