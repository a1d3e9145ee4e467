#include "tests/fuzz/FuzzJetFile.h"

#include "platform/JetReaderProcess.h"
#include "tests/fuzz/FuzzHome.h"

#include <QHash>

std::unique_ptr<GuardedJetSource> FuzzJetFile::Open(const QByteArray& bytes) {
    static const QString path = FuzzHome::Instance().File(QStringLiteral("input.mdb"));
    FuzzHome::Write(path, bytes);
    auto replies = std::make_shared<QHash<QStringList, std::optional<QByteArray>>>();
    return GuardedJetSource::OpenFile(path, [replies](const QStringList& arguments) {
        auto known = replies->constFind(arguments);
        if (known != replies->cend())
            return *known;
        JetReaderProcess::Limits limits;
        limits.milliseconds = 1500;
        const std::optional<QByteArray> reply = JetReaderProcess::Run(arguments, limits);
        replies->insert(arguments, reply);
        return reply;
    });
}
