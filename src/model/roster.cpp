#include "model/roster.h"

#include <algorithm>
#include <cstring>

namespace vexto {

namespace {
template <std::size_t N>
void putText(std::array<char, N>& field, std::string_view text) {
    field.fill(0);
    std::size_t n = std::min(text.size(), N - 1);
    std::memcpy(field.data(), text.data(), n);
}

template <std::size_t N>
std::string getText(const std::array<char, N>& field) {
    auto end = std::find(field.begin(), field.end(), '\0');
    return std::string(field.begin(), end);
}

void putLe32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t getLe32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
}  // namespace

const Player* TeamRoster::findNumber(std::int32_t number) const {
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

void PlayerButton::writeImage(unsigned char* out) const {
    putLe32(out, 0);
    std::memcpy(out + 4, spare.data(), spare.size());
    std::memcpy(out + 28, name.data(), name.size());
    std::memcpy(out + 78, numberText.data(), numberText.size());
    putLe32(out + 128, static_cast<std::uint32_t>(number));
}

PlayerButton PlayerButton::fromImage(const unsigned char* in) {
    PlayerButton b;
    std::memcpy(b.spare.data(), in + 4, b.spare.size());
    std::memcpy(b.name.data(), in + 28, b.name.size());
    std::memcpy(b.numberText.data(), in + 78, b.numberText.size());
    b.number = static_cast<std::int32_t>(getLe32(in + 128));
    return b;
}

std::int32_t leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        v = v * 10 + (text[i++] - '0');
        if (v > 0x7FFFFFFF) v = 0x7FFFFFFF;
    }
    return static_cast<std::int32_t>(negative ? -v : v);
}

}  // namespace vexto
