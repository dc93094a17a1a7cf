#include "analysis/weirdgif.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "files/atomic_file.h"

namespace vexto {

namespace {

constexpr int kMaxDimension = 65535;  // two-byte fields of the screen descriptor
constexpr int kBackgroundIndex = 200;
constexpr int kMinCodeSize = 8;
constexpr std::size_t kBlockSize = 254;

// ---------------------------------------------------------------------------------------------
// Colour table

struct Palette {
    std::array<std::uint32_t, 256> rgb{};  // 0x00RRGGBB; entries past `count` stay black
    int count = 0;
};

// Colour -> index for at most 256 colours: open addressing over a table four times that size,
// so a lookup costs a hash and (almost always) one probe.
class ExactColourMap {
public:
    ExactColourMap() { keys_.fill(kEmpty); }

    // The index of `c`, adding it to the palette when new; -1 once a 257th colour turns up.
    int indexOf(std::uint32_t c, Palette& palette) {
        std::uint32_t i = slotOf(c);
        while (keys_[i] != kEmpty) {
            if (keys_[i] == c) return index_[i];
            i = (i + 1) & (kSlots - 1);
        }
        if (palette.count == 256) return -1;
        keys_[i] = c;
        index_[i] = static_cast<std::uint8_t>(palette.count);
        palette.rgb[static_cast<std::size_t>(palette.count)] = c;
        return palette.count++;
    }

private:
    static constexpr std::uint32_t kSlots = 1024;
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;  // never a 24-bit colour
    static std::uint32_t slotOf(std::uint32_t c) { return (c * 0x9E3779B1u) >> 22; }

    std::array<std::uint32_t, kSlots> keys_;
    std::array<std::uint8_t, kSlots> index_{};
};

// Collects the colours in order of first appearance (rows top to bottom, each left to right)
// and writes each pixel's index. False when the picture has more than 256 colours.
bool indexExactly(const std::uint32_t* pixels, int width, int height, std::size_t stride,
                  Palette& palette, std::uint8_t* indices) {
    ExactColourMap map;
    std::uint32_t last = pixels[0] & 0xFFFFFFu;
    int lastIndex = map.indexOf(last, palette);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * stride;
        std::uint8_t* out = indices + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            std::uint32_t c = row[x] & 0xFFFFFFu;
            if (c != last) {
                int i = map.indexOf(c, palette);
                if (i < 0) return false;
                last = c;
                lastIndex = i;
            }
            out[x] = static_cast<std::uint8_t>(lastIndex);
        }
    }
    return true;
}

// Median cut for pictures of more than 256 colours. The box with the widest channel range is
// split at the pixel-weighted median of that channel, always between two different channel
// values, until there are 256 boxes. Boxes are therefore disjoint, each colour's entry (the
// weighted mean of its box, which lies inside the box) differs from every other, and no
// colour lies further from its entry than the extent of its box.
struct ColourCount {
    std::uint32_t rgb;
    std::uint64_t count;
};

struct Box {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::array<int, 3> lo{};
    std::array<int, 3> hi{};
};

int channelOf(std::uint32_t rgb, int ch) { return static_cast<int>((rgb >> (16 - 8 * ch)) & 0xFFu); }

void measure(Box& box, const std::vector<ColourCount>& colours) {
    box.lo = {255, 255, 255};
    box.hi = {0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (int ch = 0; ch < 3; ++ch) {
            int v = channelOf(colours[i].rgb, ch);
            box.lo[static_cast<std::size_t>(ch)] = std::min(box.lo[static_cast<std::size_t>(ch)], v);
            box.hi[static_cast<std::size_t>(ch)] = std::max(box.hi[static_cast<std::size_t>(ch)], v);
        }
    }
}

int widestChannel(const Box& box, int& range) {
    int best = 0;
    range = -1;
    for (int ch = 0; ch < 3; ++ch) {
        int r = box.hi[static_cast<std::size_t>(ch)] - box.lo[static_cast<std::size_t>(ch)];
        if (r > range) {
            range = r;
            best = ch;
        }
    }
    return best;
}

void quantise(const std::uint32_t* pixels, int width, int height, std::size_t stride,
              Palette& palette, std::uint8_t* indices) {
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t h = static_cast<std::size_t>(height);

    // Distinct colours with their pixel counts.
    std::vector<std::uint32_t> all(w * h);
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x) all[y * w + x] = pixels[y * stride + x] & 0xFFFFFFu;
    std::sort(all.begin(), all.end());
    std::vector<ColourCount> colours;
    for (std::size_t i = 0; i < all.size();) {
        std::size_t j = i;
        while (j < all.size() && all[j] == all[i]) ++j;
        colours.push_back({all[i], j - i});
        i = j;
    }
    all.clear();
    all.shrink_to_fit();

    std::vector<Box> boxes;
    boxes.reserve(256);
    Box first;
    first.end = colours.size();
    measure(first, colours);
    boxes.push_back(first);
    while (boxes.size() < 256) {
        std::size_t pick = boxes.size();
        int pickRange = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            int range = 0;
            widestChannel(boxes[b], range);
            if (range > pickRange) {
                pickRange = range;
                pick = b;
            }
        }
        if (pick == boxes.size()) break;  // every box holds a single colour
        Box& box = boxes[pick];
        int range = 0;
        const int ch = widestChannel(box, range);
        auto first_ = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
        auto last_ = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
        std::sort(first_, last_, [ch](const ColourCount& a, const ColourCount& b) {
            int va = channelOf(a.rgb, ch), vb = channelOf(b.rgb, ch);
            return va != vb ? va < vb : a.rgb < b.rgb;
        });
        std::uint64_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) total += colours[i].count;
        // Where the pixel-weighted median falls...
        std::size_t median = box.begin;
        for (std::uint64_t sum = 0; median < box.end; ++median) {
            sum += colours[median].count;
            if (sum * 2 >= total) break;
        }
        const std::size_t wanted = median + 1;
        // ...moved to the nearest place where the channel value changes.
        std::size_t split = 0;
        std::size_t bestDistance = SIZE_MAX;
        for (std::size_t i = box.begin + 1; i < box.end; ++i) {
            if (channelOf(colours[i - 1].rgb, ch) == channelOf(colours[i].rgb, ch)) continue;
            std::size_t d = i > wanted ? i - wanted : wanted - i;
            if (d < bestDistance) {
                bestDistance = d;
                split = i;
            }
        }
        Box upper;
        upper.begin = split;
        upper.end = box.end;
        box.end = split;
        measure(box, colours);
        measure(upper, colours);
        boxes.push_back(upper);
    }

    // Each box's entry is the rounded weighted mean of its colours; `lookup` maps a colour to
    // its box.
    std::vector<std::uint32_t> boxColour(boxes.size());
    std::vector<std::pair<std::uint32_t, std::uint32_t>> lookup;
    lookup.reserve(colours.size());
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        std::uint64_t sum[3] = {0, 0, 0};
        std::uint64_t total = 0;
        for (std::size_t i = boxes[b].begin; i < boxes[b].end; ++i) {
            for (int ch = 0; ch < 3; ++ch)
                sum[ch] += static_cast<std::uint64_t>(channelOf(colours[i].rgb, ch)) * colours[i].count;
            total += colours[i].count;
            lookup.emplace_back(colours[i].rgb, static_cast<std::uint32_t>(b));
        }
        std::uint32_t c = 0;
        for (int ch = 0; ch < 3; ++ch)
            c |= static_cast<std::uint32_t>((sum[ch] + total / 2) / total) << (16 - 8 * ch);
        boxColour[b] = c;
    }
    std::sort(lookup.begin(), lookup.end());

    // Table entries in order of first appearance, as for an exact table.
    std::vector<int> boxIndex(boxes.size(), -1);
    std::uint32_t last = 0xFFFFFFFFu;
    std::uint8_t lastIndex = 0;
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            std::uint32_t c = pixels[y * stride + x] & 0xFFFFFFu;
            if (c != last) {
                auto it = std::lower_bound(lookup.begin(), lookup.end(),
                                           std::make_pair(c, std::uint32_t{0}));
                int& index = boxIndex[it->second];
                if (index < 0) {
                    index = palette.count;
                    palette.rgb[static_cast<std::size_t>(palette.count++)] = boxColour[it->second];
                }
                last = c;
                lastIndex = static_cast<std::uint8_t>(index);
            }
            indices[y * w + x] = lastIndex;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// LZW compression with variable-length codes, as in the classic compress(1) hashing scheme.

class LzwEncoder {
public:
    // `out` must hold the worst case: 12 bits for every code written.
    explicit LzwEncoder(std::uint8_t* out) : out_(out) { std::memset(hashKey_, 0xFF, sizeof hashKey_); }

    void start(std::uint8_t firstPixel) {
        prefix_ = firstPixel;
        writeCode(kClear);
    }

    // Feeds the pixels [p, end) after the first one.
    void feed(const std::uint8_t* p, const std::uint8_t* end) {
        int prefix = prefix_;
        for (; p != end; ++p) {
            const int c = *p;
            const std::int32_t key = (c << 12) + prefix;
            int i = (c << 4) ^ prefix;
            if (hashKey_[i] == key) {
                prefix = hashCode_[i];
                continue;
            }
            if (hashKey_[i] >= 0) {
                // Secondary displacement; an empty (or zero-key) slot ends the probe.
                const int d = i == 0 ? 1 : kHashSize - i;
                bool found = false;
                for (;;) {
                    i -= d;
                    if (i < 0) i += kHashSize;
                    if (hashKey_[i] == key) {
                        found = true;
                        break;
                    }
                    if (hashKey_[i] <= 0) break;
                }
                if (found) {
                    prefix = hashCode_[i];
                    continue;
                }
            }
            writeCode(prefix);
            if (nextFree_ < kCodeLimit) {
                hashCode_[i] = static_cast<std::uint16_t>(nextFree_++);
                hashKey_[i] = key;
            } else {
                std::memset(hashKey_, 0xFF, sizeof hashKey_);
                nextFree_ = kFirstFree;
                clearFlag_ = true;
                writeCode(kClear);
            }
            prefix = c;
        }
        prefix_ = prefix;
    }

    // Writes the last prefix and the end code; returns the number of bytes produced.
    std::size_t finish() {
        writeCode(prefix_);
        writeCode(kEnd);
        while (bits_ > 0) {
            out_[size_++] = static_cast<std::uint8_t>(acc_);
            acc_ >>= 8;
            bits_ = bits_ > 8 ? bits_ - 8 : 0;
        }
        return size_;
    }

private:
    static constexpr int kHashSize = 5003;
    static constexpr int kClear = 256;
    static constexpr int kEnd = 257;
    static constexpr int kFirstFree = 258;
    static constexpr int kCodeLimit = 4096;

    void writeCode(int code) {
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

    std::int32_t hashKey_[kHashSize];
    std::uint16_t hashCode_[kHashSize]{};
    std::uint8_t* out_;
    std::size_t size_ = 0;
    std::uint64_t acc_ = 0;
    int bits_ = 0;
    int width_ = 9;
    int maxCode_ = 511;
    int nextFree_ = kFirstFree;
    bool clearFlag_ = false;
    int prefix_ = 0;
};

// Runs the pixels through the encoder in file order, calling the progress animation at every
// 7000th pixel read.
std::size_t compress(const std::uint8_t* indices, int width, int height, bool interlace,
                     GifProgress* progress, std::uint8_t* out) {
    auto lzw = std::make_unique<LzwEncoder>(out);
    const std::size_t w = static_cast<std::size_t>(width);
    std::uint64_t untilAdvance = kGifProgressStep;
    if (progress) untilAdvance = kGifProgressStep - progress->pixelsRead % kGifProgressStep;
    bool firstPixel = true;

    auto readRow = [&](int y) {
        const std::uint8_t* p = indices + static_cast<std::size_t>(y) * w;
        const std::uint8_t* end = p + w;
        if (firstPixel) {
            lzw->start(*p++);
            firstPixel = false;
            if (progress && --untilAdvance == 0) {
                untilAdvance = kGifProgressStep;
                if (progress->advance) progress->advance();
            }
        }
        if (!progress) {
            lzw->feed(p, end);
            return;
        }
        while (p != end) {
            std::size_t n = std::min<std::uint64_t>(untilAdvance, static_cast<std::size_t>(end - p));
            lzw->feed(p, p + n);
            p += n;
            untilAdvance -= n;
            if (untilAdvance == 0) {
                untilAdvance = kGifProgressStep;
                if (progress->advance) progress->advance();
            }
        }
    };

    if (interlace) {
        static constexpr int kStart[4] = {0, 4, 2, 1};
        static constexpr int kStep[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = kStart[pass]; y < height; y += kStep[pass]) readRow(y);
    } else {
        for (int y = 0; y < height; ++y) readRow(y);
    }
    if (progress) progress->pixelsRead += static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    return lzw->finish();
}

void putWord(std::string& out, int v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

std::size_t utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

// The last `chars` characters of `s`, never splitting a UTF-8 sequence.
std::string lastChars(const std::string& s, std::size_t chars) {
    std::size_t n = 0;
    std::size_t i = s.size();
    while (i > 0 && n < chars) {
        --i;
        while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
        ++n;
    }
    return s.substr(i);
}

}  // namespace

bool encodeGif(std::string& out, int width, int height, const std::uint32_t* pixels,
               std::size_t stridePixels, GifProgress* progress, std::string& error, bool interlace) {
    if (width <= 0 || height <= 0 || pixels == nullptr) {
        error = "A imagem está vazia (largura ou altura zero); não há o que gravar em GIF.";
        return false;
    }
    if (width > kMaxDimension || height > kMaxDimension) {
        error = "A imagem é grande demais para um arquivo GIF (no máximo 65535 x 65535 pixels).";
        return false;
    }
    if (stridePixels < static_cast<std::size_t>(width)) {
        error = "A imagem tem linhas mais curtas que a sua largura.";
        return false;
    }

    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unique_ptr<std::uint8_t[]> indices(new std::uint8_t[count]);
    Palette palette;
    if (!indexExactly(pixels, width, height, stridePixels, palette, indices.get())) {
        palette = Palette{};
        quantise(pixels, width, height, stridePixels, palette, indices.get());
    }

    // Worst case: one 12-bit code per pixel, the clear codes between full tables, the first
    // clear code and the end code.
    const std::size_t codes = count + count / 3000 + 4;
    std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[codes * 3 / 2 + 8]);
    const std::size_t dataSize = compress(indices.get(), width, height, interlace, progress, data.get());
    indices.reset();

    std::string gif;
    gif.reserve(13 + 768 + 11 + dataSize + dataSize / kBlockSize + 3);
    gif.append("GIF87a");
    putWord(gif, width);
    putWord(gif, height);
    // Global colour table, 8 bits of colour resolution, not sorted, 256 entries.
    gif.push_back(static_cast<char>(0xF7));
    gif.push_back(static_cast<char>(kBackgroundIndex));
    gif.push_back(0);
    for (std::uint32_t c : palette.rgb) {
        gif.push_back(static_cast<char>((c >> 16) & 0xFF));
        gif.push_back(static_cast<char>((c >> 8) & 0xFF));
        gif.push_back(static_cast<char>(c & 0xFF));
    }
    gif.push_back(0x2C);
    putWord(gif, 0);
    putWord(gif, 0);
    putWord(gif, width);
    putWord(gif, height);
    gif.push_back(interlace ? 0x40 : 0x00);
    gif.push_back(static_cast<char>(kMinCodeSize));
    for (std::size_t at = 0; at < dataSize; at += kBlockSize) {
        std::size_t n = std::min(kBlockSize, dataSize - at);
        gif.push_back(static_cast<char>(n));
        gif.append(reinterpret_cast<const char*>(data.get() + at), n);
    }
    gif.push_back(0);
    gif.push_back(0x3B);
    out.swap(gif);
    return true;
}

bool writeGifFile(const std::string& path, int width, int height, const std::uint32_t* pixels,
                  std::size_t stridePixels, GifProgress* progress, std::string& error) {
    std::string bytes;
    if (!encodeGif(bytes, width, height, pixels, stridePixels, progress, error)) return false;
    std::string reason;
    if (!writeFileAtomically(path, bytes, reason)) {
        error = "Não foi possível gravar o arquivo GIF \"" + path + "\": " + reason + ".";
        return false;
    }
    return true;
}

GifProgressTexts gifProgressTexts(const std::string& fileName, int width, int height) {
    constexpr std::size_t kLine = 39;  // characters that fit the progress window
    const std::string before = "Exporting ";
    const std::string after = "...";
    std::string name = fileName.substr(fileName.find_last_of('/') + 1);
    const std::size_t room = kLine - before.size() - after.size();
    if (utf8Length(name) > room) name = "\xE2\x80\xA6" + lastChars(name, room - 1);  // "…"
    GifProgressTexts texts;
    texts.line1 = before + name + after;
    texts.line2 = std::to_string(width) + "x" + std::to_string(height) + "x256";
    return texts;
}

}  // namespace vexto
