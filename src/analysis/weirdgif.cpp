/*
 * Turns a 32-bit RGB picture into GIF87a bytes. ColourIndexer maps each pixel to a palette index,
 * and compress feeds those indices row by row to LzwWriter into a buffer sized for the worst case.
 * encodeGif then wraps the codes in the header, the 256-entry colour table, the image descriptor
 * and length-prefixed sub-blocks. A GifProgress counter shared across exports paces the progress
 * animation, and writeGifFile writes the finished bytes atomically.
 */
#include "analysis/weirdgif.h"

#include <algorithm>
#include <memory>

#include "analysis/weirdgif_lzw.h"
#include "analysis/weirdgif_palette.h"
#include "files/atomic_file.h"

namespace vexto {

namespace {

constexpr int kMaxDimension = 65535;  // two-byte fields of the screen descriptor
constexpr int kBackgroundIndex = 200;
constexpr int kMinCodeSize = 8;
// Each sub-block is this many data bytes plus one length byte.
constexpr std::size_t kBlockSize = 254;

// Runs the rows through the compressor in file order, calling the progress animation at every
// 7000th pixel read.
std::size_t compress(weirdgif::ColourIndexer& colours, int width, int height, bool interlace,
                     GifProgress* progress, std::uint8_t* out) {
    weirdgif::LzwWriter lzw(out);
    const auto w = static_cast<std::size_t>(width);
    std::uint64_t untilAdvance = kGifProgressStep;
    // Resumes the count where the last export stopped: with pixelsRead 10500, the next advance
    // comes after 3500 pixels, at the 14000th overall.
    if (progress) untilAdvance = kGifProgressStep - progress->pixelsRead % kGifProgressStep;
    bool firstPixel = true;

    auto readRow = [&](int y) {
        const std::uint8_t* p = colours.row(y);
        const std::uint8_t* end = p + w;
        // The first pixel seeds the compressor's prefix through start and still counts as one
        // pixel read.
        if (firstPixel) {
            lzw.start(*p++);
            firstPixel = false;
            if (progress && --untilAdvance == 0) {
                untilAdvance = kGifProgressStep;
                if (progress->advance) progress->advance();
            }
        }
        if (!progress) {
            lzw.feed(p, end);
            return;
        }
        while (p != end) {
            // Pixels are fed in chunks that end exactly on a step boundary, so advance fires at
            // every 7000th pixel even inside a row.
            const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(untilAdvance, static_cast<std::uint64_t>(end - p)));
            lzw.feed(p, p + n);
            p += n;
            untilAdvance -= n;
            if (untilAdvance == 0) {
                untilAdvance = kGifProgressStep;
                if (progress->advance) progress->advance();
            }
        }
    };

    if (interlace) {
        // The four GIF interlace passes; for height 10 the rows go 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
        static constexpr int kStart[4] = {0, 4, 2, 1};
        static constexpr int kStep[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = kStart[pass]; y < height; y += kStep[pass]) readRow(y);
    } else {
        for (int y = 0; y < height; ++y) readRow(y);
    }
    // pixelsRead is bumped only after the whole picture, while the in-row countdown lives in
    // untilAdvance.
    if (progress) progress->pixelsRead += static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    return lzw.finish();
}

void putWord(std::string& out, int v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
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
    weirdgif::ColourIndexer colours(pixels, width, height, stridePixels);
    // The compressed size is unknown before compression, so the buffer is sized for the largest
    // output.
    std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[weirdgif::LzwWriter::worstCaseBytes(count)]);
    const std::size_t dataSize = compress(colours, width, height, interlace, progress, data.get());

    std::string gif;
    // 13 bytes of signature and screen descriptor, 768 of colour table, 11 of image descriptor and
    // code size, the data, one length byte per block, the terminator and the trailer.
    gif.reserve(13 + 768 + 11 + dataSize + dataSize / kBlockSize + 3);
    gif.append("GIF87a");
    putWord(gif, width);
    putWord(gif, height);
    // Global colour table, 8 bits of colour resolution, not sorted, 256 entries.
    gif.push_back(static_cast<char>(0xF7));
    gif.push_back(static_cast<char>(kBackgroundIndex));
    gif.push_back(0);
    for (std::uint32_t c : colours.palette().rgb) {
        gif.push_back(static_cast<char>((c >> 16) & 0xFF));
        gif.push_back(static_cast<char>((c >> 8) & 0xFF));
        gif.push_back(static_cast<char>(c & 0xFF));
    }
    // Image separator, then a full-size image at (0, 0) with no local colour table.
    gif.push_back(0x2C);
    putWord(gif, 0);
    putWord(gif, 0);
    putWord(gif, width);
    putWord(gif, height);
    gif.push_back(interlace ? 0x40 : 0x00);
    // A minimum code size of 8 makes 256 the clear code and 257 the end code, matching LzwWriter.
    gif.push_back(static_cast<char>(kMinCodeSize));
    // For example, 600 data bytes become blocks of 254, 254 and 92 bytes.
    for (std::size_t at = 0; at < dataSize; at += kBlockSize) {
        std::size_t n = std::min(kBlockSize, dataSize - at);
        gif.push_back(static_cast<char>(n));
        gif.append(reinterpret_cast<const char*>(data.get() + at), n);
    }
    // A zero-length block ends the image data; 0x3B ends the file.
    gif.push_back(0);
    gif.push_back(0x3B);
    // `out` changes only here, so every failure above leaves it as it was.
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

}  // namespace vexto
