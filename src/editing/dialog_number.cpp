/*
 * Parses a dialog field as an unsigned 32-bit decimal number, returning 0 for anything it does not
 * accept.
 */
#include "editing/dialog_number.h"

#include <limits>

namespace vexto {

std::uint32_t dialogNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t digits = i;
    std::uint64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
        // The check runs in 64 bits after each digit, so an overflow is caught before it could
        // wrap. "4294967296" passes the limit at its last digit and gives 0.
        if (value > std::numeric_limits<std::uint32_t>::max()) return 0;
    }
    // If no digit was read, as with "" or "   ", the result is 0.
    if (i == digits) return 0;
    for (; i < text.size(); ++i)
        if (text[i] != ' ') return 0;
    return static_cast<std::uint32_t>(value);
}

}  // namespace vexto
