#pragma once
// The colour table of a GIF picture and the mapping of its pixels to table indices. Colours
// are numbered in order of first appearance (rows top to bottom, each left to right); a
// picture of more than 256 colours is reduced to 256 by median cut first.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexto::weirdgif {

struct Palette {
    std::array<std::uint32_t, 256> rgb{};  // 0x00RRGGBB; entries past `count` stay black
    int count = 0;
};

class ColourIndexer {
public:
    // `pixels` are rows of `stride` values 0x??RRGGBB; the top byte is ignored.
    ColourIndexer(const std::uint32_t* pixels, int width, int height, std::size_t stride);
    ~ColourIndexer();
    ColourIndexer(const ColourIndexer&) = delete;
    ColourIndexer& operator=(const ColourIndexer&) = delete;

    const Palette& palette() const { return palette_; }
    bool reduced() const { return !reduced_.empty(); }

    // The table indices of row y, `width` bytes, valid until the next call.
    const std::uint8_t* row(int y);

private:
    class ExactMap;

    const std::uint32_t* pixels_;
    std::size_t width_;
    std::size_t stride_;
    Palette palette_;
    std::unique_ptr<ExactMap> exact_;
    std::vector<std::uint8_t> rowBuffer_;
    std::vector<std::uint8_t> reduced_;  // every index, when the picture had to be reduced
};

}  // namespace vexto::weirdgif
