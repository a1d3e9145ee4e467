#include "tests/fuzz/FuzzJetFile.h"

#include "platform/JetReaderProcess.h"
#include "tests/fuzz/FuzzHome.h"
#include "utilities/jetread/JetReadReply.h"
#include "utilities/jetread/MdbJetSource.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QProcess>

namespace {
// The file of the fuzz home the source's path names; the reader program
// reads the input there.
const QString& InputFile() {
    static const QString path = FuzzHome::Instance().File(QStringLiteral("input.mdb"));
    return path;
}

// The reader's replies, each asked for once.
GuardedJetSource::Reader OnceEach(GuardedJetSource::Reader reader) {
    auto replies = std::make_shared<QHash<QStringList, std::optional<QByteArray>>>();
    return [replies, reader](const QStringList& arguments) {
        auto known = replies->constFind(arguments);
        if (known != replies->cend())
            return *known;
        const std::optional<QByteArray> reply = reader(arguments);
        replies->insert(arguments, reply);
        return reply;
    };
}
} // namespace

std::unique_ptr<GuardedJetSource> FuzzJetFile::Open(const QByteArray& bytes) {
    const std::shared_ptr<MdbJetSource> source = MdbJetSource::OpenBytes(bytes);
    if (!source)
        return nullptr;
    // The reply to the reader program's arguments (the file, then the table
    // asked for) from the bytes where they are: the file is not written.
    const auto reply = [source](const QStringList& arguments) {
        QByteArray whole;
        const std::optional<QString> table =
            arguments.size() > 1 ? std::optional<QString>(arguments.at(1)) : std::nullopt;
        JetReadReply::Write(*source, table, [&whole](const QByteArray& piece) {
            whole += piece;
            return true;
        });
        return std::optional<QByteArray>(whole);
    };
    return GuardedJetSource::OpenFile(InputFile(), OnceEach(reply));
}

std::unique_ptr<GuardedJetSource> FuzzJetFile::OpenGuarded(const QByteArray& bytes) {
    // The reader program is watched as the programs watch it, by a process
    // and timers of the application's.
    static int argc = 1;
    static char name[] = "fuzz_jetreader";
    static char* argv[] = {name, nullptr};
    static const QCoreApplication* const app =
        QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    FuzzHome::Write(InputFile(), bytes);
    const auto run = [](const QStringList& arguments) {
        JetReaderProcess::Limits limits;
        limits.milliseconds = 1500;
        return JetReaderProcess::Run(arguments, limits);
    };
    return GuardedJetSource::OpenFile(InputFile(), OnceEach(run));
}

void FuzzJetFile::Settle() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    const QDeadlineTimer deadline(5000);
    while (!app->findChildren<QProcess*>(Qt::FindDirectChildrenOnly).isEmpty() &&
           !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
