// libFuzzer target: fuzzBatchArgs over arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vexto::fuzzBatchArgs(data, size);
    return 0;
}
