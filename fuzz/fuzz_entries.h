#pragma once
// Entry points of the fuzz targets, also replayed over the corpus by the ordinary tests.
// Each writes the input to a file and loads it from there the way the programs do (the
// desktop's load and the command line's read), and checks that the in-memory parser judges
// the bytes the same way. An accepted file is written again and must load back to the same
// bytes; a refused one must leave the working session as it was. A broken invariant aborts.
// Returns 1 when the input was accepted, 0 when it was refused.
#include <cstddef>
#include <cstdint>

namespace vexto {

int fuzzSessionFile(const std::uint8_t* data, std::size_t size);
int fuzzTeamFile(const std::uint8_t* data, std::size_t size);
int fuzzEventSequence(const std::uint8_t* data, std::size_t size);

// The words of `vexto-cli batch` (separated by NUL bytes in the input): when they are
// accepted, every file the batch would write lies in the chosen folder under a plain name.
int fuzzBatchArgs(const std::uint8_t* data, std::size_t size);

}  // namespace vexto
