#include "analysis/weirdgif_lzw.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vexto::weirdgif {

namespace {

// How many of the `limit` bytes from p equal c (p[0] is known to).
std::size_t sameBytes(const std::uint8_t* p, std::uint8_t c, std::size_t limit) {
    std::size_t n = 0;
    if constexpr (std::endian::native == std::endian::little) {
        const std::uint64_t pattern = 0x0101010101010101ull * c;
        while (limit - n >= 8) {
            std::uint64_t v;
            std::memcpy(&v, p + n, sizeof v);
            if (const std::uint64_t diff = v ^ pattern) return n + static_cast<std::size_t>(std::countr_zero(diff) >> 3);
            n += 8;
        }
    }
    while (n < limit && p[n] == c) ++n;
    return n;
}

}  // namespace

std::size_t LzwWriter::worstCaseBytes(std::size_t pixels) {
    // One code per pixel at most, a clear code whenever the table fills (every 3838 new
    // entries), the first clear code, the last prefix and the end code.
    const std::size_t codes = pixels + pixels / 3000 + 4;
    return codes * 3 / 2 + 8;
}

LzwWriter::LzwWriter(std::uint8_t* out) : out_(out), runCodes_(new std::uint16_t[256 * kCodeLimit]) {
    clearDictionary();
}

LzwWriter::~LzwWriter() = default;

void LzwWriter::clearDictionary() {
    std::memset(hashKey_, 0xFF, sizeof hashKey_);
    std::fill(std::begin(runKnown_), std::end(runKnown_), 1);
}

void LzwWriter::writeCode(int code) {
    acc_ |= static_cast<std::uint64_t>(code) << bits_;
    bits_ += width_;
    if (bits_ >= 32) {
        out_[size_] = static_cast<std::uint8_t>(acc_);
        out_[size_ + 1] = static_cast<std::uint8_t>(acc_ >> 8);
        out_[size_ + 2] = static_cast<std::uint8_t>(acc_ >> 16);
        out_[size_ + 3] = static_cast<std::uint8_t>(acc_ >> 24);
        size_ += 4;
        acc_ >>= 32;
        bits_ -= 32;
    }
    // A clear code goes out at the old width; the width grows only after the code written
    // while the next free code already exceeds the largest code of the current width.
    if (nextFree_ > maxCode_ || clearFlag_) {
        if (clearFlag_) {
            width_ = 9;
            maxCode_ = 511;
            clearFlag_ = false;
        } else {
            ++width_;
            maxCode_ = width_ == 12 ? kCodeLimit : (1 << width_) - 1;
        }
    }
}

void LzwWriter::start(std::uint8_t firstPixel) {
    prefix_ = firstPixel;
    runColour_ = firstPixel;
    runLength_ = 1;
    writeCode(kClear);
}

void LzwWriter::feed(const std::uint8_t* p, const std::uint8_t* end) {
    int prefix = prefix_;
    int runColour = runColour_;
    int runLength = runLength_;
    while (p != end) {
        const int c = *p;
        if (c == runColour && runLength < runKnown_[c]) {
            const auto known = static_cast<std::size_t>(runKnown_[c] - runLength);
            const std::size_t n = sameBytes(p, static_cast<std::uint8_t>(c),
                                            std::min(known, static_cast<std::size_t>(end - p)));
            runLength += static_cast<int>(n);
            prefix = runCodes_[static_cast<std::size_t>(c * kCodeLimit + runLength)];
            p += n;
            continue;
        }
        ++p;
        const std::int32_t key = (c << 12) + prefix;
        int i = (c << 4) ^ prefix;
        bool found = hashKey_[i] == key;
        if (!found && hashKey_[i] >= 0) {
            // Secondary displacement; an empty slot, or one whose key is 0, ends the probe.
            const int d = i == 0 ? 1 : kHashSize - i;
            for (;;) {
                i -= d;
                if (i < 0) i += kHashSize;
                if (hashKey_[i] == key) {
                    found = true;
                    break;
                }
                if (hashKey_[i] <= 0) break;
            }
        }
        if (found) {
            prefix = hashCode_[i];
            if (c == runColour)
                ++runLength;
            else
                runColour = kNoRun;
            continue;
        }
        writeCode(prefix);
        if (nextFree_ < kCodeLimit) {
            // Key 0 (two pixels of colour 0) is the one entry a new key may take the slot of;
            // the run of colour 0 then has to be learnt again.
            if (hashKey_[i] == 0) runKnown_[0] = 1;
            hashCode_[i] = static_cast<std::uint16_t>(nextFree_);
            hashKey_[i] = key;
            if (c == runColour && runLength == runKnown_[c]) {
                runCodes_[static_cast<std::size_t>(c * kCodeLimit + runLength + 1)] = static_cast<std::uint16_t>(nextFree_);
                runKnown_[c] = runLength + 1;
            }
            ++nextFree_;
        } else {
            clearDictionary();
            nextFree_ = kFirstFree;
            clearFlag_ = true;
            writeCode(kClear);
        }
        prefix = c;
        runColour = c;
        runLength = 1;
    }
    prefix_ = prefix;
    runColour_ = runColour;
    runLength_ = runLength;
}

std::size_t LzwWriter::finish() {
    writeCode(prefix_);
    writeCode(kEnd);
    while (bits_ > 0) {
        out_[size_++] = static_cast<std::uint8_t>(acc_);
        acc_ >>= 8;
        bits_ = bits_ > 8 ? bits_ - 8 : 0;
    }
    return size_;
}

}  // namespace vexto::weirdgif
