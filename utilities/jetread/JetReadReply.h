#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class JetSource;

// What the Jet reader answers for a database it opened: its catalogue, or
// the rows of one table (platform/JetReply.h), handed to put a piece at a
// time so that a large table is never held whole. The reader program writes
// the pieces to its standard output; the fuzz targets take them in their own
// process, where libmdb's faults are the findings.
class JetReadReply {
public:
    using Put = std::function<bool(const QByteArray&)>;
    // false as soon as put fails.
    static bool Write(const JetSource& source, const std::optional<QString>& table, const Put& put);
};
