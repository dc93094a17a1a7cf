/*
 * Parses a single-image GIF87a byte string into a GifFile. readGif walks the header, the optional
 * global palette, one image descriptor and its data sub-blocks, then passes the joined data to
 * lzwDecode, which fills in the colour indices and records each code and its width in the same
 * GifFile. gifPixels then maps those indices through the palette and puts interlaced rows back in
 * picture order. Any layout the reader does not expect throws std::runtime_error through fail, so
 * a test sees a malformed file as an exception rather than as a partial result.
 */
#pragma once
// A small GIF reader for the tests, written from the format itself rather than from our
// encoder: it parses the blocks, decodes the LZW stream with the usual decoder rules and keeps
// every code it read, so tests can look at the file at byte and code level.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexto::test {

struct GifFile {
    int width = 0;
    int height = 0;
    int screenFlags = 0;
    int background = 0;
    int aspect = 0;
    // Entries beyond the palette size given in the screen flags stay zero.
    std::array<std::uint32_t, 256> palette{};  // 0xRRGGBB
    // Stays -1 until the image descriptor has been read.
    int left = -1;
    int top = -1;
    int imageWidth = 0;
    int imageHeight = 0;
    int imageFlags = 0;
    int minCodeSize = 0;
    // The length byte of each data sub-block, in file order; the closing zero-length block is not
    // included.
    std::vector<std::size_t> blockSizes;
    std::vector<int> codes;       // every code in the stream, clear and end codes included
    std::vector<int> codeWidths;  // the width each was read with
    std::vector<std::uint8_t> stream;  // colour indices in file order
    // The sum of blockSizes, i.e. every byte of LZW data before padding is considered.
    std::size_t dataBytes = 0;
    std::size_t bytesUsedByCodes = 0;  // whole bytes up to and including the end code
};

namespace detail {

inline void fail(const std::string& why) { throw std::runtime_error("bad GIF: " + why); }

// Holds a reference to the caller's string, so it must not outlive it; every read goes through
// byte, which throws rather than reading past the end.
struct Cursor {
    const std::string& b;
    std::size_t at = 0;
    int byte() {
        if (at >= b.size()) fail("truncated at byte " + std::to_string(at));
        return static_cast<unsigned char>(b[at++]);
    }
    // Little-endian: bytes 0x5E 0x01 give 350. The low byte is read in its own statement so that
    // the two reads happen in order.
    int word() {
        int lo = byte();
        return lo | (byte() << 8);
    }
};

// Each table entry is a prefix code plus a final byte; root codes below clear have prefix -1. With
// minCodeSize 8, clear is 256, end is 257, the first new entry is 258 and codes start 9 bits wide.
inline std::vector<std::uint8_t> lzwDecode(const std::vector<std::uint8_t>& data, GifFile& g) {
    const int clear = 1 << g.minCodeSize;
    const int end = clear + 1;
    std::vector<int> prefix(4096, -1);
    std::vector<std::uint8_t> suffix(4096, 0);
    for (int i = 0; i < clear; ++i) suffix[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    // Walks the prefix chain back from code to its root, collecting final bytes, then reverses
    // them into string order.
    auto expand = [&](int code) {
        std::vector<std::uint8_t> s;
        for (int c = code; c >= 0; c = prefix[static_cast<std::size_t>(c)]) s.push_back(suffix[static_cast<std::size_t>(c)]);
        return std::vector<std::uint8_t>(s.rbegin(), s.rend());
    };
    std::vector<std::uint8_t> out;
    int width = g.minCodeSize + 1;
    int next = clear + 2;
    int prev = -1;
    std::size_t bit = 0;
    for (;;) {
        // Codes are packed least significant bit first. If the remaining bits cannot hold a whole
        // code, the data ran out before an end code.
        if (bit + static_cast<std::size_t>(width) > data.size() * 8) fail("code stream has no end code");
        int code = 0;
        for (int i = 0; i < width; ++i, ++bit)
            code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
        g.codes.push_back(code);
        g.codeWidths.push_back(width);
        if (code == clear) {
            width = g.minCodeSize + 1;
            next = clear + 2;
            prev = -1;
            continue;
        }
        if (code == end) break;
        // The first code at the start or after a clear must be a root colour; it is output as is
        // and adds no table entry.
        if (prev < 0) {
            if (code >= clear) fail("first code after a clear is not a colour");
            out.push_back(static_cast<std::uint8_t>(code));
            prev = code;
            continue;
        }
        std::vector<std::uint8_t> s;
        if (code < next) {
            s = expand(code);
        } else if (code == next) {
            s = expand(prev);
            s.push_back(s.front());
        } else {
            fail("code " + std::to_string(code) + " beyond the table (" + std::to_string(next) + ")");
        }
        out.insert(out.end(), s.begin(), s.end());
        // The table stops at 4096 entries; later codes are still decoded but add nothing.
        if (next < 4096) {
            prefix[static_cast<std::size_t>(next)] = prev;
            suffix[static_cast<std::size_t>(next)] = s.front();
            ++next;
        }
        // Widens once the next free code no longer fits. For example, when next reaches 512 at
        // width 9, the following codes are read with 10 bits. Width never goes above 12.
        if (next == (1 << width) && width < 12) ++width;
        prev = code;
    }
    // Counts a partly used last byte as whole, so dataBytes minus this value is the number of
    // bytes after the end code's byte.
    g.bytesUsedByCodes = (bit + 7) / 8;
    return out;
}

}  // namespace detail

// Accepts only GIF87a with no extension blocks: the image separator 0x2C must follow the palette
// directly, and after the one image only the trailer 0x3B may follow, with nothing after it.
inline GifFile readGif(const std::string& bytes) {
    GifFile g;
    detail::Cursor c{bytes};
    std::string magic;
    for (int i = 0; i < 6; ++i) magic.push_back(static_cast<char>(c.byte()));
    if (magic != "GIF87a") detail::fail("signature " + magic);
    g.width = c.word();
    g.height = c.word();
    g.screenFlags = c.byte();
    g.background = c.byte();
    g.aspect = c.byte();
    if (g.screenFlags & 0x80) {
        // The low three flag bits give the table size as 2 << n; for example, n = 7 gives 256
        // entries.
        const int entries = 2 << (g.screenFlags & 7);
        for (int i = 0; i < entries; ++i) {
            int r = c.byte(), gr = c.byte(), b = c.byte();
            g.palette[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>((r << 16) | (gr << 8) | b);
        }
    }
    if (c.byte() != 0x2C) detail::fail("no image separator");
    g.left = c.word();
    g.top = c.word();
    g.imageWidth = c.word();
    g.imageHeight = c.word();
    g.imageFlags = c.byte();
    // Used as read; lzwDecode derives the clear and end codes from it.
    g.minCodeSize = c.byte();
    std::vector<std::uint8_t> data;
    for (;;) {
        int n = c.byte();
        if (n == 0) break;
        g.blockSizes.push_back(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) data.push_back(static_cast<std::uint8_t>(c.byte()));
    }
    if (c.byte() != 0x3B) detail::fail("no trailer");
    if (c.at != bytes.size()) detail::fail("bytes after the trailer");
    g.dataBytes = data.size();
    g.stream = detail::lzwDecode(data, g);
    return g;
}

// The picture in rows top to bottom, whatever the file order.
inline std::vector<std::uint32_t> gifPixels(const GifFile& g) {
    const auto w = static_cast<std::size_t>(g.imageWidth);
    const auto h = static_cast<std::size_t>(g.imageHeight);
    // A stream with more or fewer indices than the image area cannot be mapped to rows.
    if (g.stream.size() != w * h) detail::fail("pixel count " + std::to_string(g.stream.size()));
    std::vector<std::size_t> rows;
    // With the interlace flag, file rows come in four passes: 0, 8, 16…, then 4, 12…, then 2, 6…,
    // then 1, 3…. rows[r] is the picture row of the r-th file row; for h = 5 it is 0, 4, 2, 1, 3.
    if (g.imageFlags & 0x40) {
        for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (std::size_t y = static_cast<std::size_t>(start); y < h; y += static_cast<std::size_t>(step)) rows.push_back(y);
    } else {
        for (std::size_t y = 0; y < h; ++y) rows.push_back(y);
    }
    std::vector<std::uint32_t> px(w * h);
    for (std::size_t r = 0; r < h; ++r)
        for (std::size_t x = 0; x < w; ++x) px[rows[r] * w + x] = g.palette[g.stream[r * w + x]];
    return px;
}

}  // namespace vexto::test
