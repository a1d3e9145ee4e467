// What the Jet reader hands back, handled as the programs handle it: the
// replies read into a Jet source, then the Integrity import's readers and
// convert's Jet import over it. The reader runs libmdb over a file from
// outside, so its replies are outside bytes too. An input is the reader's
// replies one after another, each ended by "\nNEXT\n": the catalogue first,
// then the rows of each table in the catalogue's order; a reply the input
// lacks stands for a reader that gave none (it crashed or was stopped).
#include "platform/GuardedJetSource.h"
#include "songs/SongFileHelpers.h"
#include "tests/fuzz/FuzzHome.h"
#include "tests/fuzz/IntegrityReads.h"
#include "utilities/convert/JetSongImport.h"

#include <QDir>

namespace {
QList<QByteArray> Replies(const QByteArray& input) {
    static const QByteArray end("\nNEXT\n");
    QList<QByteArray> replies;
    qsizetype from = 0;
    for (qsizetype at = input.indexOf(end); at >= 0; at = input.indexOf(end, from)) {
        replies << input.mid(from, at - from);
        from = at + end.size();
    }
    replies << input.mid(from);
    return replies;
}

std::unique_ptr<GuardedJetSource> Open(const QString& path, const QList<QByteArray>& replies) {
    const std::optional<QList<JetReply::Table>> catalogue = JetReply::ReadCatalogue(replies.at(0));
    return GuardedJetSource::OpenFile(
        path, [replies, catalogue](const QStringList& arguments) -> std::optional<QByteArray> {
            if (arguments.size() == 1)
                return replies.at(0);
            for (qsizetype t = 0; catalogue && t < catalogue->size(); ++t)
                if (catalogue->at(t).name == arguments.at(1) && t + 1 < replies.size())
                    return replies.at(t + 1);
            return std::nullopt;
        });
}

// convert's import of a Jet song file the replies stand for: a version 1.5
// song file in its place, or the file as it was and no copy left beside it.
void Import(const QList<QByteArray>& replies) {
    static const QString path = FuzzHome::Instance().File(QStringLiteral("Old songs.mdb"));
    const QByteArray jet("Jet file");
    FuzzHome::Write(path, jet);
    JetSource::SetOpener([&](const QString& opened) { return Open(opened, replies); });
    QString backup;
    const SongFileUpgrade::Outcome outcome = JetSongImport::Import(path, &backup);
    JetSource::SetOpener({});
    if (outcome == SongFileUpgrade::Outcome::Converted) {
        FuzzHome::Require(SongFileVersion(path) == SongFileVersion15, "the import is version 1.5");
        FuzzHome::Require(FuzzHome::Read(backup) == jet, "the Jet file is the backup");
        QFile::remove(backup);
    } else {
        FuzzHome::Require(FuzzHome::Read(path) == jet, "a failed import leaves the file");
    }
    const QStringList left =
        QDir(FuzzHome::Instance().Path()).entryList({QStringLiteral("Old songs*")}, QDir::Files);
    FuzzHome::Require(left == QStringList{QStringLiteral("Old songs.mdb")},
                      "nothing is left beside the file");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> replies = Replies(FuzzHome::Bytes(data, size));
    const std::unique_ptr<GuardedJetSource> source = Open(QStringLiteral("iwsdata.mdb"), replies);
    if (!source)
        return 0;
    for (const QString& table : source->Tables()) {
        const std::optional<QStringList> fields = source->Fields(table);
        if (const std::optional<QList<QVariantList>> rows = source->Rows(table)) {
            FuzzHome::Require(fields.has_value(), "rows only of a table with fields");
            for (const QVariantList& row : *rows)
                FuzzHome::Require(row.size() == fields->size(), "one value per field");
        }
    }
    IntegrityReads::All(*source);
    JetSongImport::Version(*source);
    Import(replies);
    return 0;
}
