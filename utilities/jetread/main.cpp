// canticorama-jetread FILE [TABLE]: writes the catalogue of the Jet database
// FILE, or the rows of its table TABLE, to the standard output as a reply
// (platform/JetReply.h). Exit code 0 with a whole reply; 1 when the file is
// no Jet database or cannot be read; 2 when called wrongly. Started by the
// programs under limits (platform/JetReaderProcess.h), one read a run.
#include "platform/JetReply.h"
#include "utilities/jetread/MdbJetSource.h"

#include <QFile>

#include <cstdio>

namespace {
bool Put(const QByteArray& bytes) {
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("Usage: canticorama-jetread FILE [TABLE]\n", stderr);
        return 2;
    }
    const std::unique_ptr<MdbJetSource> source = MdbJetSource::OpenFile(QFile::decodeName(argv[1]));
    if (!source)
        return 1;
    bool written = false;
    if (argc == 2) {
        written = Put(JetReply::Catalogue(*source));
    } else {
        const QString table = QString::fromLocal8Bit(argv[2]);
        const std::optional<QStringList> fields = source->Fields(table);
        const std::optional<QList<QVariantList>> rows = fields ? source->Rows(table) : std::nullopt;
        if (!rows) {
            written = Put(JetReply::Unreadable());
        } else {
            written = Put(JetReply::RowsStart(int(fields->size())));
            for (const QVariantList& row : *rows)
                written = written && Put(JetReply::Row(row));
            written = written && Put(JetReply::RowsEnd());
        }
    }
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
