/*
 * Builds and recognises the names of temporary files written beside a save target. temporaryStem
 * fixes the prefix for one target, either ".name" or, when that would be too long, a shortened
 * name plus a hash of the full name. temporaryName appends kTemporaryMark and a fresh
 * six-character tag to that stem, and isTemporaryOf checks a folder entry against the same layout.
 * The stem is the state they share: callers derive it once and pass it to both.
 */
#include "files/temporary_names.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace vexto {

namespace {

constexpr std::size_t kHashLength = 8;

// This is the 32-bit FNV-1a hash over the bytes of the full name, so two long names sharing a
// shortened prefix still get different stems.
std::uint32_t fnv1a(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

std::uint64_t mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

bool isTagCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string temporaryStem(std::string_view name, std::size_t longestName) {
    // extra is 1 + 5 + 6 = 12 bytes. With a longestName of 255, any name up to 243 bytes is kept
    // whole as ".name".
    const std::size_t extra = 1 + kTemporaryMark.size() + kTemporaryTagLength;  // "." in front
    if (name.size() + extra <= longestName) return "." + std::string(name);
    // Shortened at a character boundary (a UTF-8 sequence is never cut), then "~" and the hash.
    std::size_t keep = longestName > extra + 1 + kHashLength ? longestName - extra - 1 - kHashLength : 0;
    keep = std::min(keep, name.size());
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    static const char hex[] = "0123456789abcdef";
    std::string stem = "." + std::string(name.substr(0, keep)) + "~";
    const std::uint32_t h = fnv1a(name);
    // Eight hex digits, most significant nibble first.
    for (int shift = 28; shift >= 0; shift -= 4) stem += hex[(h >> shift) & 0xF];
    return stem;
}

std::string temporaryName(const std::string& stem) {
    static std::atomic<std::uint64_t> counter{0};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The counter makes two calls in the same clock tick differ, and the process id shifted up by
    // 40 bits separates processes. mix then spreads all of these bits over the whole word.
    std::uint64_t bits = mix(now ^ (static_cast<std::uint64_t>(::getpid()) << 40) ^ mix(counter++));
    std::string name = stem;
    name += kTemporaryMark;
    // Each tag character is the next base-62 digit of bits, least significant first, so every
    // character comes from the letters table.
    for (std::size_t i = 0; i < kTemporaryTagLength; ++i, bits /= 62) name += letters[bits % 62];
    return name;
}

bool isTemporaryOf(std::string_view entry, std::string_view stem) {
    // The length check comes first, so the prefix and mark comparisons can never run past the
    // entry.
    if (entry.size() != stem.size() + kTemporaryMark.size() + kTemporaryTagLength) return false;
    if (entry.substr(0, stem.size()) != stem || entry.substr(stem.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    for (char c : entry.substr(stem.size() + kTemporaryMark.size()))
        if (!isTagCharacter(c)) return false;
    return true;
}

}  // namespace vexto
