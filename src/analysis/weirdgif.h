#pragma once
// GIF87a writer for captured pictures: a 256-entry global colour table collected from the
// pixels in order of first appearance, background index 200, interlaced rows and LZW codes of
// 9 to 12 bits in 254-byte sub-blocks. A picture of more than 256 colours is reduced to a
// 256-colour palette first, so every pixel keeps a colour close to its own.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vexto {

// The export progress window's animation: `advance` is called at every 7000th pixel the
// encoder reads. The caller keeps the object for the whole run of the program, so the count
// carries over from one export to the next.
struct GifProgress {
    std::uint64_t pixelsRead = 0;
    std::function<void()> advance;
};

inline constexpr std::uint64_t kGifProgressStep = 7000;

// Encodes a width x height picture into `out` (replacing its contents). `pixels` holds rows of
// `stridePixels` values 0x??RRGGBB (the QImage RGB32 layout; the top byte is ignored). Fails
// with a Portuguese message in `error`, leaving `out` untouched, when the picture is empty or
// too large for a GIF file.
bool encodeGif(std::string& out, int width, int height, const std::uint32_t* pixels,
               std::size_t stridePixels, GifProgress* progress, std::string& error,
               bool interlace = true);

// Encodes as above and writes the file safely (temporary file renamed over the target). When the
// file cannot be created or written, nothing is left at `path` and `error` says why.
bool writeGifFile(const std::string& path, int width, int height, const std::uint32_t* pixels,
                  std::size_t stridePixels, GifProgress* progress, std::string& error);

}  // namespace vexto
