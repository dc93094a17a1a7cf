#pragma once
// Memory that a load fills at once (a million events is 24 MB) is best mapped in large
// pages: each page fault then brings 2 MB instead of 4 KB, and the kernel's work per fault
// (charging, zeroing, mapping) is done 512 times less often.
#include <cstddef>

namespace vexto {

// Asks for large pages over the part of [data, data + bytes) that holds whole large pages.
// Only advice: memory stays as it is where the system does not follow it.
void adviseLargePages(const void* data, std::size_t bytes);

}  // namespace vexto
