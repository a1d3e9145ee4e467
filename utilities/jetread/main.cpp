// canticorama-jetread FILE [TABLE]: writes the catalogue of the Jet database
// FILE, or the rows of its table TABLE, to the standard output as a reply
// (platform/JetReply.h). Exit code 0 with a whole reply; 1 when the file is
// no Jet database or cannot be read; 2 when called wrongly. Started by the
// programs under limits (platform/JetReaderProcess.h), one read a run.
#include "utilities/jetread/JetReadReply.h"
#include "utilities/jetread/MdbJetSource.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("Usage: canticorama-jetread FILE [TABLE]\n", stderr);
        return 2;
    }
    const std::unique_ptr<MdbJetSource> source = MdbJetSource::OpenFile(QFile::decodeName(argv[1]));
    if (!source)
        return 1;
    const std::optional<QString> table =
        argc == 3 ? std::optional<QString>(QString::fromLocal8Bit(argv[2])) : std::nullopt;
    const bool written = JetReadReply::Write(*source, table, [](const QByteArray& bytes) {
        return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) ==
               size_t(bytes.size());
    });
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
