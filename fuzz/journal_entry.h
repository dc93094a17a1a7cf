#pragma once
// Entry point of the journal fuzz target, also replayed over its corpus by the ordinary
// tests. The input is written to a file (and, in its second form, the session file copy the
// journal keeps beside it) and recovered the way the desktop and vexto-cli do;
// a recovered session must give the same state from the bytes in memory and write a file
// that loads back. A broken invariant aborts. Returns 1 when something was recovered.
#include <cstddef>
#include <cstdint>

namespace vexto {

int fuzzJournal(const std::uint8_t* data, std::size_t size);

}  // namespace vexto
