// The message history: any bytes read into at most ten whole lines; what is
// written back reads the same, and an update over them puts the message
// first, once.
#include "tests/fuzz/FuzzHome.h"
#include "verses/MessageHistory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzHome::Bytes(data, size);
    const QStringList messages = MessageHistory::Parse(bytes);
    FuzzHome::Require(messages.size() <= MessageHistory::Entries, "ten messages at most");
    for (const QString& message : messages)
        FuzzHome::Require(!message.contains(QLatin1Char('\r')) &&
                              !message.contains(QLatin1Char('\n')),
                          "a message is one line");
    FuzzHome::Require(MessageHistory::Parse(MessageHistory::Compose(messages)) == messages,
                      "what is written reads back the same");

    const QString path = FuzzHome::Instance().File(QStringLiteral("Messages.dat"));
    FuzzHome::Write(path, bytes);
    const QString message = QStringLiteral("Fuzzed, message");
    FuzzHome::Require(MessageHistory::Update(path, message), "the history is rewritten");
    const QStringList updated = MessageHistory::Read(path);
    FuzzHome::Require(!updated.isEmpty() && updated.size() <= MessageHistory::Entries,
                      "one to ten messages after an update");
    FuzzHome::Require(updated.first() == message && updated.count(message) == 1,
                      "the message first, once");
    return 0;
}
