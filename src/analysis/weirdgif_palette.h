#pragma once
// The colour table of a GIF picture and the mapping of its pixels to table indices. Colours
// are numbered in order of first appearance (rows top to bottom, each left to right); a
// picture of more than 256 colours is reduced to 256 by median cut first.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vexto::weirdgif {

struct Palette {
    std::array<std::uint32_t, 256> rgb{};  // 0x00RRGGBB; entries past `count` stay black
    int count = 0;
};

class ColourIndexer {
public:
    // `pixels` are rows of `stride` values 0x??RRGGBB; the top byte is ignored. Every pixel's
    // table index is found in one pass over the picture.
    ColourIndexer(const std::uint32_t* pixels, int width, int height, std::size_t stride);
    ~ColourIndexer();
    ColourIndexer(const ColourIndexer&) = delete;
    ColourIndexer& operator=(const ColourIndexer&) = delete;

    const Palette& palette() const { return palette_; }
    bool reduced() const { return reduced_; }

    // The table indices of row y, `width` bytes.
    const std::uint8_t* row(int y) const { return indices_.get() + static_cast<std::size_t>(y) * width_; }

private:
    std::size_t width_;
    Palette palette_;
    std::unique_ptr<std::uint8_t[]> indices_;  // rows top to bottom
    bool reduced_ = false;
};

}  // namespace vexto::weirdgif
