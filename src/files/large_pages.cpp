/*
 * Rounds a range inward to whole 2 MiB pages and asks the kernel to back them with large pages.
 */
#include "files/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace vexto {

void adviseLargePages(const void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kLarge = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // A range starting at 3 MiB and 5 MiB long gives first = 4 MiB and last = 8 MiB, so the advice
    // covers 4 MiB.
    const std::uintptr_t first = (begin + kLarge - 1) & ~(kLarge - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kLarge - 1);
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace vexto
