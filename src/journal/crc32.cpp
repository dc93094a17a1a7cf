/*
 * Computes CRC-32C, using the SSE4.2 crc32 instruction on x86-64 when the CPU has it and an
 * eight-bytes-at-a-time table method otherwise. Both paths invert on entry and exit, so passing a
 * previous result as crc continues it over more data.
 */
#include "journal/crc32.h"

#include <array>
#include <cstring>

#if defined(__x86_64__)
#include <nmmintrin.h>
#endif

namespace vexto {

namespace {

using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables makeTables() {
    Tables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        // Table 0 is the byte-at-a-time table for the reflected polynomial, built by shifting
        // right one bit eight times.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0x82F63B78u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    // Table k gives the effect of a byte followed by k zero bytes, so eight bytes fold in one
    // step.
    for (std::uint32_t i = 0; i < 256; ++i)
        for (std::size_t k = 1; k < 8; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    return t;
}

constexpr Tables kTables = makeTables();

#if defined(__x86_64__)
__attribute__((target("sse4.2"))) std::uint32_t crcInstruction(std::uint32_t crc, const unsigned char* p,
                                                               std::size_t size) {
    // The 64-bit instruction reads only the low 32 bits of the running value; memcpy loads eight
    // bytes at any alignment.
    std::uint64_t c = ~crc;
    while (size >= 8) {
        std::uint64_t v;
        std::memcpy(&v, p, 8);
        c = _mm_crc32_u64(c, v);
        p += 8;
        size -= 8;
    }
    auto c32 = static_cast<std::uint32_t>(c);
    while (size--) c32 = _mm_crc32_u8(c32, *p++);
    return ~c32;
}

const bool kHaveInstruction = [] {
    __builtin_cpu_init();  // needed before the test runs during static initialisation
    return __builtin_cpu_supports("sse4.2") != 0;
}();
#endif

}  // namespace

std::uint32_t crc32cPortable(std::uint32_t crc, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint32_t c = ~crc;
    while (size >= 8) {
        // The state is XORed into the first four bytes read little-endian, then each byte goes
        // through the table for its distance from the block's end.
        std::uint32_t lo = c ^ (static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
        c = kTables[7][lo & 0xFF] ^ kTables[6][(lo >> 8) & 0xFF] ^ kTables[5][(lo >> 16) & 0xFF] ^
            kTables[4][lo >> 24] ^ kTables[3][p[4]] ^ kTables[2][p[5]] ^ kTables[1][p[6]] ^ kTables[0][p[7]];
        p += 8;
        size -= 8;
    }
    while (size--) c = kTables[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
    return ~c;
}

std::uint32_t crc32c(std::uint32_t crc, const void* data, std::size_t size) {
#if defined(__x86_64__)
    if (kHaveInstruction) return crcInstruction(crc, static_cast<const unsigned char*>(data), size);
#endif
    return crc32cPortable(crc, data, size);
}

}  // namespace vexto
