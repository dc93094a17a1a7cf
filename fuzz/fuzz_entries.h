#pragma once
// Entry points of the fuzz targets, also replayed over the corpus by the ordinary tests.
// Each parses the input; when the file is accepted it is installed into a fresh session
// and written again, and the written file must load back to the same bytes. A broken
// invariant aborts. Returns 1 when the input was accepted, 0 when it was refused.
#include <cstddef>
#include <cstdint>

namespace vexto {

int fuzzSessionFile(const std::uint8_t* data, std::size_t size);
int fuzzTeamFile(const std::uint8_t* data, std::size_t size);
int fuzzEventSequence(const std::uint8_t* data, std::size_t size);

}  // namespace vexto
