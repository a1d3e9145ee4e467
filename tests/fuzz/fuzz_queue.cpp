// The queue file through clsQue::Load, alone or merged into a queue that
// holds items already (the first byte chooses).
#include "songs/clsQue.h"
#include "tests/fuzz/FuzzHome.h"

namespace {

// Loaded, but for a song file that is not on this machine: the queue's
// items are all there, which is what is checked.
bool LoadedItems(const QStringList& titles) {
    for (const QString& title : titles)
        if (title != QLatin1String("Missing song file!"))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::Instance();
    const QString path = home.File(QStringLiteral("Fuzzed.que"));
    const QString saved = home.File(QStringLiteral("Saved.que"));
    FuzzHome::Write(path, FuzzHome::Bytes(data + 1, size - 1));
    const bool merge = data[0] & 1;
    home.Prompter().Clear();

    clsQue first;
    if (merge) {
        first.AddItem(QStringLiteral("Amazing Grace"), QStringLiteral(" 3"));
        first.AddItem(QStringLiteral("*Genesis 1:1"), QStringLiteral("In the beginning"));
    }
    first.SetFileName(path);
    first.Load(merge);
    if (!LoadedItems(home.Prompter().Titles()))
        return 0;
    FuzzHome::Require(first.QueCount() >= 0 && first.QueCount() <= clsQue::Slots,
                      "the item count fits the slots");
    first.SetFileName(saved);
    FuzzHome::Require(first.Save(), "a loaded queue saves");

    home.Prompter().Clear();
    clsQue second;
    second.SetFileName(saved);
    second.Load(false);
    FuzzHome::Require(LoadedItems(home.Prompter().Titles()), "a saved queue loads");
    FuzzHome::Require(second.Bytes() == first.Bytes(), "a saved queue loads back the same");
    return 0;
}
