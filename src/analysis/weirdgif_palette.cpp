#include "analysis/weirdgif_palette.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace vexto::weirdgif {

namespace {

// Colour -> index for at most 256 colours, looked up once per pixel: a direct-mapped table
// of 4096 slots answers almost every pixel with one probe and no branch that fails; a colour
// whose slot is taken by another goes through a small open-addressed map of all colours.
class ExactColours {
public:
    ExactColours() {
        keys_.fill(kEmpty);
        recentKeys_.fill(kEmpty);
    }

    // The index of `c` (24 bits), adding it to the palette when new; -1 once a 257th colour
    // turns up.
    int indexOf(std::uint32_t c, Palette& palette) {
        const std::uint32_t r = (c * 0x9E3779B1u) >> (32 - kRecentBits);
        if (recentKeys_[r] == c) return recentIndex_[r];
        const int index = lookUp(c, palette);
        if (index >= 0) {
            recentKeys_[r] = c;
            recentIndex_[r] = static_cast<std::uint8_t>(index);
        }
        return index;
    }

private:
    static constexpr int kRecentBits = 12;
    static constexpr std::uint32_t kSlots = 1024;
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;  // never a 24-bit colour

    int lookUp(std::uint32_t c, Palette& palette) {
        std::uint32_t i = (c * 0x9E3779B1u) >> 22;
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

    std::array<std::uint32_t, 1u << kRecentBits> recentKeys_;
    std::array<std::uint8_t, 1u << kRecentBits> recentIndex_{};
    std::array<std::uint32_t, kSlots> keys_;
    std::array<std::uint8_t, kSlots> index_{};
};

}  // namespace

namespace {

// Median cut for pictures of more than 256 colours. The box with the widest channel range is
// split at the pixel-weighted median of that channel, always between two different channel
// values, until there are 256 boxes. Boxes are therefore disjoint, each box's entry (the
// weighted mean of its colours, which lies inside the box) differs from every other, and no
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

int channelOf(std::uint32_t rgb, std::size_t ch) { return static_cast<int>((rgb >> (16 - 8 * ch)) & 0xFFu); }

void measure(Box& box, const std::vector<ColourCount>& colours) {
    box.lo = {255, 255, 255};
    box.hi = {0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i)
        for (std::size_t ch = 0; ch < 3; ++ch) {
            const int v = channelOf(colours[i].rgb, ch);
            box.lo[ch] = std::min(box.lo[ch], v);
            box.hi[ch] = std::max(box.hi[ch], v);
        }
}

std::size_t widestChannel(const Box& box, int& range) {
    std::size_t best = 0;
    range = -1;
    for (std::size_t ch = 0; ch < 3; ++ch)
        if (box.hi[ch] - box.lo[ch] > range) {
            range = box.hi[ch] - box.lo[ch];
            best = ch;
        }
    return best;
}

// Splits `box` in two; the upper part is returned.
Box split(Box& box, std::vector<ColourCount>& colours) {
    int range = 0;
    const std::size_t ch = widestChannel(box, range);
    const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
    std::sort(first, last, [ch](const ColourCount& a, const ColourCount& b) {
        const int va = channelOf(a.rgb, ch), vb = channelOf(b.rgb, ch);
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
    std::size_t at = box.begin + 1;
    std::size_t bestDistance = SIZE_MAX;
    for (std::size_t i = box.begin + 1; i < box.end; ++i) {
        if (channelOf(colours[i - 1].rgb, ch) == channelOf(colours[i].rgb, ch)) continue;
        const std::size_t d = i > wanted ? i - wanted : wanted - i;
        if (d < bestDistance) {
            bestDistance = d;
            at = i;
        }
    }
    Box upper;
    upper.begin = at;
    upper.end = box.end;
    box.end = at;
    measure(box, colours);
    measure(upper, colours);
    return upper;
}

void reduce(const std::uint32_t* pixels, std::size_t w, std::size_t h, std::size_t stride,
            Palette& palette, std::uint8_t* indices) {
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
    all = {};

    std::vector<Box> boxes(1);
    boxes[0].end = colours.size();
    measure(boxes[0], colours);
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
        Box upper = split(boxes[pick], colours);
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
            for (std::size_t ch = 0; ch < 3; ++ch)
                sum[ch] += static_cast<std::uint64_t>(channelOf(colours[i].rgb, ch)) * colours[i].count;
            total += colours[i].count;
            lookup.emplace_back(colours[i].rgb, static_cast<std::uint32_t>(b));
        }
        std::uint32_t c = 0;
        for (std::size_t ch = 0; ch < 3; ++ch)
            c |= static_cast<std::uint32_t>((sum[ch] + total / 2) / total) << (16 - 8 * ch);
        boxColour[b] = c;
    }
    std::sort(lookup.begin(), lookup.end());

    // Table entries in order of first appearance, as for an exact table.
    std::vector<int> boxIndex(boxes.size(), -1);
    std::uint32_t last = 0xFFFFFFFFu;
    std::uint8_t lastIndex = 0;
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t c = pixels[y * stride + x] & 0xFFFFFFu;
            if (c != last) {
                const auto it = std::lower_bound(lookup.begin(), lookup.end(), std::make_pair(c, std::uint32_t{0}));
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

}  // namespace

ColourIndexer::ColourIndexer(const std::uint32_t* pixels, int width, int height, std::size_t stride)
    : width_(static_cast<std::size_t>(width)),
      indices_(std::make_unique_for_overwrite<std::uint8_t[]>(width_ * static_cast<std::size_t>(height))) {
    const auto h = static_cast<std::size_t>(height);
    auto exact = std::make_unique<ExactColours>();
    std::uint8_t* out = indices_.get();
    for (std::size_t y = 0; y < h; ++y, out += width_) {
        const std::uint32_t* row = pixels + y * stride;
        for (std::size_t x = 0; x < width_; ++x) {
            const int index = exact->indexOf(row[x] & 0xFFFFFFu, palette_);
            if (index < 0) {
                palette_ = Palette{};
                reduce(pixels, width_, h, stride, palette_, indices_.get());
                reduced_ = true;
                return;
            }
            out[x] = static_cast<std::uint8_t>(index);
        }
    }
}

ColourIndexer::~ColourIndexer() = default;

}  // namespace vexto::weirdgif
