#pragma once

#include <cstddef>
#include <cstdint>

// The Jet targets' mutation: libmdb refuses a file whose first page (the
// database header) is not a Jet header, so mutations anywhere in a seed
// mostly spoil the header and never reach the catalogue and the tables.
// Seven mutations in eight keep the first page and change only the pages
// after it; the eighth may change anything, so the header is fuzzed too.
// Include it in exactly one target's source: it defines libFuzzer's hook.

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace JetPages {
// Jet 3 pages are 2 KB, Jet 4 pages 4 KB: the version byte at 0x14 says which.
inline size_t HeaderSize(const uint8_t* data, size_t size) {
    return size > 0x14 && data[0x14] != 0 ? 4096 : 2048;
}
} // namespace JetPages

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    const size_t header = JetPages::HeaderSize(data, size);
    if (seed % 8 != 0 && size > header && maxSize > header)
        return header + LLVMFuzzerMutate(data + header, size - header, maxSize - header);
    return LLVMFuzzerMutate(data, size, maxSize);
}
