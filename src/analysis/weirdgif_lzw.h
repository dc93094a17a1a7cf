#pragma once
// LZW compression of 8-bit colour indices into GIF codes of 9 to 12 bits, least significant
// bit first: clear code 256, end code 257, an open-addressing dictionary of 5003 slots probed
// the way compress(1) does (primary XOR hash, secondary displacement).
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vexto::weirdgif {

class LzwWriter {
public:
    // Bytes `out` must hold for `pixels` pixels: 12 bits for every code that can be written.
    static std::size_t worstCaseBytes(std::size_t pixels);

    explicit LzwWriter(std::uint8_t* out);
    ~LzwWriter();
    LzwWriter(const LzwWriter&) = delete;
    LzwWriter& operator=(const LzwWriter&) = delete;

    void start(std::uint8_t firstPixel);                    // writes the clear code
    void feed(const std::uint8_t* p, const std::uint8_t* end);  // the pixels after the first
    std::size_t finish();  // writes the last prefix and the end code; the bytes produced

private:
    static constexpr int kHashSize = 5003;
    static constexpr int kClear = 256;
    static constexpr int kEnd = 257;
    static constexpr int kFirstFree = 258;
    static constexpr int kCodeLimit = 4096;
    static constexpr int kNoRun = -1;

    void writeCode(int code);
    void clearDictionary();

    std::int32_t hashKey_[kHashSize];
    std::uint16_t hashCode_[kHashSize];
    std::uint8_t* out_;
    std::size_t size_ = 0;
    std::uint64_t acc_ = 0;
    int bits_ = 0;
    int width_ = 9;
    int maxCode_ = 511;
    int nextFree_ = kFirstFree;
    bool clearFlag_ = false;
    int prefix_ = 0;

    // Shortcut through runs of one colour. When the prefix stands for colour c repeated k
    // times, the dictionary's codes for c repeated k+1, k+2, ... times are known without
    // hashing: runCodes_[c * 4096 + n] for n up to runKnown_[c]. A run of pixels then moves the
    // prefix in one step. Lookups never change the dictionary, so skipping them keeps the codes
    // written exactly those of the pixel-by-pixel search.
    int runColour_ = kNoRun;
    int runLength_ = 0;
    int runKnown_[256];
    std::unique_ptr<std::uint16_t[]> runCodes_;
};

}  // namespace vexto::weirdgif
