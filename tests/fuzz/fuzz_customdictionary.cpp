// The custom dictionary file: any bytes give a list of storable words, once
// each, and writing that list reads back the same.
#include "platform/CustomDictionary.h"
#include "tests/fuzz/FuzzHome.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList words = CustomDictionary::Parse(FuzzHome::Bytes(data, size));
    for (const QString& word : words)
        FuzzHome::Require(CustomDictionary::IsStorableWord(word), "only storable words");
    FuzzHome::Require(QSet<QString>(words.begin(), words.end()).size() == words.size(),
                      "each word once");
    FuzzHome::Require(CustomDictionary::Parse(CustomDictionary::Format(words)) == words,
                      "what is written reads back the same");
    return 0;
}
