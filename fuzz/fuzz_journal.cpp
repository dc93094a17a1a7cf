// libFuzzer target: fuzzJournal over arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "journal_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexto::fuzzJournal(data, size);
    return 0;
}
