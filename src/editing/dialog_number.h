#pragma once
// Numbers typed into dialog fields (shirt numbers, action codes).
#include <cstdint>
#include <string_view>

namespace vexto {

// Read the way the dialogs have always read a number: leading blanks skipped, then decimal
// digits, then nothing but blanks. Anything else, an empty field or a value beyond 32 bits
// gives 0.
std::uint32_t dialogNumber(std::string_view text);

}  // namespace vexto
