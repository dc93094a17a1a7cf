/*
 * Converts between Windows-1252 bytes and UTF-8. Decoding maps each byte to one code point through
 * the kHigh table for 0x80..0x9F and emits it with putUtf8. Encoding reads each UTF-8 sequence and
 * maps it back with toByte. A byte that is not valid UTF-8 is copied as it is, and an undefined
 * high byte comes back as itself, so such bytes survive a round trip.
 */
#include "model/cp1252.h"

#include <array>
#include <cstdint>

namespace vexto {
namespace {

// Code points of bytes 0x80..0x9F; 0 where the code page leaves the byte undefined
// (those bytes are passed through as the same Latin-1 code point).
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one, two or three UTF-8 bytes, which covers code points below 0x10000. For example 0xE9
// gives 0xC3 (0xC0 | 0xE9 >> 6) and then 0xA9 (0x80 | 0x29).
void putUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char toByte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    // This is the reverse of cp1252ToUtf8 passing an undefined byte through as its own code point:
    // that code point maps back to the same byte.
    if (c >= 0x80 && c < 0xA0 && kHigh[c - 0x80] == 0) return static_cast<char>(c);
    return '?';
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (unsigned char b : bytes) {
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0) c = kHigh[b - 0x80];
        putUtf8(out, c);
    }
    return out;
}

std::string utf8ToCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b0 = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length; 0 means it is not a lead byte. For "é", the
        // bytes C3 A9 give len 2, c = 0x03, then (0x03 << 6) | 0x29 = 0xE9, which toByte keeps as
        // byte 0xE9.
        std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
        bool ok = len != 0 && i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k)
            ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (!ok) {  // not UTF-8: keep the byte as it is
            out += static_cast<char>(b0);
            ++i;
            continue;
        }
        // Four-byte sequences decode to code points of 0x10000 and above, and toByte turns them
        // into '?'.
        char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        for (std::size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += toByte(c);
        i += len;
    }
    return out;
}

std::string clampText(std::string_view bytes, std::size_t maxBytes) {
    // Text after the first NUL is dropped before the byte limit is applied, so a maxBytes of 0
    // gives an empty string.
    auto nul = bytes.find('\0');
    if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);
    return std::string(bytes.substr(0, maxBytes));
}

}  // namespace vexto
