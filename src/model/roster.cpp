/*
 * Reads and writes the fixed-size text fields of player buttons, finds roster players by number,
 * and reads the number at the start of a text. The text fields are NUL-padded char arrays. Writing
 * clears the whole array and keeps at most N-1 bytes, so a NUL always ends the text; reading stops
 * at the first NUL or at the end of the array.
 */
#include "model/roster.h"

#include <algorithm>
#include <cstring>

namespace vexto {

namespace {
template <std::size_t N>
void putText(std::array<char, N>& field, std::string_view text) {
    field.fill(0);
    // For example, a 60-byte name put into the 50-byte name field keeps its first 49 bytes.
    std::size_t n = std::min(text.size(), N - 1);
    std::memcpy(field.data(), text.data(), n);
}

template <std::size_t N>
std::string getText(const std::array<char, N>& field) {
    auto end = std::find(field.begin(), field.end(), '\0');
    return std::string(field.begin(), end);
}
}  // namespace

const Player* TeamRoster::findNumber(std::int32_t number) const {
    // Only the slots in use are searched, and the first match wins among duplicate numbers.
    for (std::size_t i = 0; i < size(); ++i)
        if (slots[i].number == number) return &slots[i];
    return nullptr;
}

PlayerButton::PlayerButton() {
    putText(spare, "F18");
    putText(name, "NEW");
    putText(numberText, "Empty");
}

std::string PlayerButton::nameText() const { return getText(name); }
std::string PlayerButton::numberTextText() const { return getText(numberText); }
void PlayerButton::setName(std::string_view t) { putText(name, t); }
void PlayerButton::setNumberText(std::string_view t) { putText(numberText, t); }

std::int32_t leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    // The sign is read once; a sign with no digits after it gives 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        v = v * 10 + (text[i++] - '0');
        // The value is clamped after each digit so the 64-bit value never overflows;
        // "-99999999999" gives -2147483647.
        if (v > 0x7FFFFFFF) v = 0x7FFFFFFF;
    }
    return static_cast<std::int32_t>(negative ? -v : v);
}

}  // namespace vexto
