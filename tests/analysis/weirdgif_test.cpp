/*
 * Checks the GIF encoder (encodeGif, writeGifFile) by building pictures in memory, encoding them
 * and reading the result back with the test reader, which exposes header fields, palette, code
 * stream, code widths and sub-block sizes. The picture generators (noise, mostlyFirstColour,
 * solid, field) feed the tests, and referenceGif rebuilds the expected file on its own so one test
 * can demand byte equality. Other tests pin the fixed header layout, the interlaced row order,
 * stride handling and colour reduction above 256 colours. They also cover the progress counter
 * shared across exports, and check that bad sizes and unwritable paths leave the output and the
 * file system untouched.
 */
#include "analysis/weirdgif.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "analysis/gif_reader.h"
#include "support/fakes.h"

namespace vexto {
namespace {

using test::GifFile;
using test::readGif;

// Pixels are in row-major order with no padding, so a pixel's index is y * width + x; at() does no
// bounds check.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> px;  // 0xAARRGGBB, rows packed
    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y * width + x)]; }
};

// Xorshift32 step that updates the state in place and returns it; a zero state stays zero, so
// seeds must be non-zero, as all the seeds used here are.
std::uint32_t xorshift(std::uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Runs of random length in `colours` colours; the alpha byte varies to show it is ignored.
Picture noise(int w, int h, int colours, std::uint32_t seed, int maxRun = 6) {
    Picture p{w, h, {}};
    std::uint32_t s = seed;
    std::uint32_t c = 0;
    int run = 0;
    for (int i = 0; i < w * h; ++i) {
        // A new colour starts once the run counter is used up; run is set to 0..maxRun-1 and
        // counted down past zero, so each run covers 1 to maxRun pixels.
        if (run-- <= 0) {
            // 0x010305 is odd, so different indices below 256 stay different even after the top
            // byte is masked off.
            c = (xorshift(s) % static_cast<std::uint32_t>(colours)) * 0x010305u;
            run = static_cast<int>(xorshift(s) % static_cast<std::uint32_t>(maxRun));
        }
        // Only the low 24 bits carry colour; the top byte is randomly 0x00 or 0xFF, so any
        // dependence on alpha would change the output.
        p.px.push_back((c & 0xFFFFFFu) | ((xorshift(s) & 1) ? 0xFF000000u : 0u));
    }
    return p;
}

// Mostly colour 0 (black, the first colour seen) in short runs, with other colours between.
Picture mostlyFirstColour(int w, int h, int colours, unsigned seed, int maxRun) {
    Picture p{w, h, {}};
    // Scrambles the seed with a multiplicative constant before the linear congruential steps
    // below.
    unsigned s = seed * 2654435761u;
    std::uint32_t c = 0;
    int run = 0;
    for (int i = 0; i < w * h; ++i) {
        if (run-- <= 0) {
            s = s * 1103515245u + 12345u;
            // One run in four (judged by bits 16 and up) takes the index times 0x010203; all
            // others are colour 0, and index 0 also gives 0, so black strings of two pixels recur
            // often.
            c = (s >> 16) % 4 == 0 ? ((s >> 8) % static_cast<unsigned>(colours)) * 0x010203u : 0;
            s = s * 1103515245u + 12345u;
            run = static_cast<int>((s >> 16) % static_cast<unsigned>(maxRun));
        }
        // Alpha is left at zero here.
        p.px.push_back(c);
    }
    return p;
}

// Fills w * h pixels with the one colour; the braces follow Picture's field order width, height,
// px.
Picture solid(int w, int h, std::uint32_t c) { return {w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), c)}; }

// A field-like picture: green, white lines, some coloured dots.
Picture field(int w, int h) {
    Picture p = solid(w, h, 0xFF208020u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t& c = p.px[static_cast<std::size_t>(y * w + x)];
            // White lines run along columns 3, w-4 and w/2 and along rows 2 and h-3.
            if (x == 3 || x == w - 4 || y == 2 || y == h - 3 || x == w / 2) c = 0xFFFFFFFFu;
            // Dots fall where 7x + 13y is a multiple of 97, in up to 30 colours from (x + y) % 30,
            // and they overwrite any line they cross.
            if ((x * 7 + y * 13) % 97 == 0) c = 0xFF000000u | static_cast<std::uint32_t>((x + y) % 30) * 0x070B05u;
        }
    return p;
}

// Passes the width as the stride; a failure is recorded by EXPECT_TRUE with the error text, and
// whatever is in out is still returned.
std::string encode(const Picture& p, bool interlace = true, GifProgress* progress = nullptr) {
    std::string out, error;
    EXPECT_TRUE(encodeGif(out, p.width, p.height, p.px.data(), static_cast<std::size_t>(p.width),
                          progress, error, interlace))
        << error;
    return out;
}

// The same file written the slow, obvious way: a linear colour search, a bit-at-a-time
// accumulator and a packet buffer filled one byte at a time. It takes none of the encoder's
// shortcuts, so the two must agree byte for byte.
std::string referenceGif(const Picture& p, bool interlace) {
    // The palette is built in first-seen order of the 24-bit colours, which the encoder's output
    // has to reproduce entry for entry.
    std::vector<std::uint32_t> table;
    for (std::uint32_t c : p.px)
        if (std::find(table.begin(), table.end(), c & 0xFFFFFFu) == table.end()) table.push_back(c & 0xFFFFFFu);
    // This reference does no colour reduction, so its cases must stay within 256 colours.
    EXPECT_LE(table.size(), 256u);
    auto indexAt = [&](int x, int y) {
        return static_cast<int>(std::find(table.begin(), table.end(), p.at(x, y) & 0xFFFFFFu) - table.begin());
    };
    // Header, then width and height as little-endian 16-bit words.
    std::string out = "GIF87a";
    auto word = [&](int v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    word(p.width);
    word(p.height);
    // Screen flags 0xF7 and background index 200, then a zero aspect byte;
    // SmallPictureHasTheFixedLayout checks these bytes directly.
    out += "\xF7\xC8";
    out.push_back(0);
    // The global table always has 256 entries of R, G, B bytes, with unused entries zero.
    for (std::size_t i = 0; i < 256; ++i) {
        std::uint32_t c = i < table.size() ? table[i] : 0;
        out.push_back(static_cast<char>(c >> 16));
        out.push_back(static_cast<char>(c >> 8));
        out.push_back(static_cast<char>(c));
    }
    // Image descriptor: separator, left and top 0, full size, then the interlace flag 0x40 or 0,
    // and an LZW minimum code size of 8.
    out.push_back(0x2C);
    word(0);
    word(0);
    word(p.width);
    word(p.height);
    out.push_back(interlace ? 0x40 : 0);
    out.push_back(8);

    // Palette indices in the order the rows appear in the file.
    std::vector<int> sequence;
    int row = 0, pass = 0;
    for (int n = 0; n < p.height; ++n) {
        for (int x = 0; x < p.width; ++x) sequence.push_back(indexAt(x, row));
        if (!interlace) {
            ++row;
            continue;
        }
        // Interlaced passes start at rows 0, 4, 2, 1 and step 8, 8, 4, 2; past the bottom the row
        // jumps to the next pass's start, skipping passes that also start past it. Height 3: row
        // 0, then 8 and 4 are past, so 2, then 6 is past, so 1, giving 0, 2, 1.
        static const int step[4] = {8, 8, 4, 2}, next[4] = {4, 2, 1, 0};
        row += step[pass];
        while (pass < 3 && row >= p.height) row = next[pass++];
    }

    // Each flush writes a length byte, then the bytes; a block is flushed at 254 bytes, and an
    // empty buffer writes nothing, so no zero-length block comes before the terminator.
    std::string packet;
    auto flush = [&] {
        if (packet.empty()) return;
        out.push_back(static_cast<char>(packet.size()));
        out += packet;
        packet.clear();
    };
    auto addByte = [&](std::uint32_t b) {
        packet.push_back(static_cast<char>(b));
        if (packet.size() == 254) flush();
    };
    // The width starts at 9 bits for a minimum code size of 8; 256 is clear, 257 is end, so the
    // first free dictionary code is 258.
    int n = 9, maxCode = 511, freeCode = 258;
    bool clearFlag = false;
    std::uint32_t acc = 0;
    int bits = 0;
    // Writes the code least significant bit first. The width check comes after the write, so once
    // freeCode has passed maxCode the next code is one bit wider. At 12 bits maxCode becomes 4096
    // and freeCode stays below it, so the width never grows further. After a clear the width drops
    // to 9 only once the clear code itself has gone out at the old width.
    auto put = [&](int code) {
        for (int i = 0; i < n; ++i) {
            acc |= static_cast<std::uint32_t>((code >> i) & 1) << bits;
            if (++bits == 8) {
                addByte(acc);
                acc = 0;
                bits = 0;
            }
        }
        if (freeCode > maxCode || clearFlag) {
            if (clearFlag) {
                n = 9;
                maxCode = 511;
                clearFlag = false;
            } else {
                ++n;
                maxCode = n == 12 ? 4096 : (1 << n) - 1;
            }
        }
    };
    // Open-addressing dictionary of 5003 slots keyed by pixel * 4096 + prefix; -1 marks an empty
    // slot.
    std::vector<std::int32_t> keys(5003, -1);
    std::vector<int> codes(5003, 0);
    int prefix = sequence[0];
    put(256);
    for (std::size_t k = 1; k < sequence.size(); ++k) {
        const int c = sequence[k];
        const std::int32_t key = c * 4096 + prefix;
        // The first slot, (c * 16) xor prefix, is below 4096 because c < 256 and prefix < 4096, so
        // it always lies within the 5003 slots.
        int i = (c * 16) ^ prefix;
        bool found = keys[static_cast<std::size_t>(i)] == key;
        if (!found && keys[static_cast<std::size_t>(i)] >= 0) {
            // Further probes step back by 5003 - i (by 1 from slot 0), wrapping below zero.
            int d = i == 0 ? 1 : 5003 - i;
            for (;;) {
                i -= d;
                if (i < 0) i += 5003;
                if (keys[static_cast<std::size_t>(i)] == key) {
                    found = true;
                    break;
                }
                // A slot holding key 0 (two pixels of index 0) ends the probe as an empty one
                // does; the key-0 cases in BytesMatchTheSlowObviousEncoder need the encoder to
                // match this.
                if (keys[static_cast<std::size_t>(i)] <= 0) break;
            }
        }
        // A known string only extends the prefix, with no output.
        if (found) {
            prefix = codes[static_cast<std::size_t>(i)];
            continue;
        }
        // Emit the longest known string. Then either store the new string in the slot where
        // probing stopped or, once all 4096 codes are used, empty the dictionary and emit a clear
        // code.
        put(prefix);
        if (freeCode < 4096) {
            codes[static_cast<std::size_t>(i)] = freeCode++;
            keys[static_cast<std::size_t>(i)] = key;
        } else {
            std::fill(keys.begin(), keys.end(), -1);
            freeCode = 258;
            clearFlag = true;
            put(256);
        }
        // The unmatched pixel starts the next string.
        prefix = c;
    }
    // The last string, the end code and any partial byte go out, then the zero-length block and
    // the trailer 0x3B.
    put(prefix);
    put(257);
    if (bits > 0) addByte(acc);
    flush();
    out.push_back(0);
    out.push_back(0x3B);
    return out;
}

TEST(WeirdGif, SmallPictureHasTheFixedLayout) {
    // 5 x 3, colours first seen in the order red, blue, green.
    Picture p = solid(5, 3, 0xFF0000FFu);
    p.px[0] = 0xFFFF0000u;
    p.px[7] = 0xFF00FF00u;
    const std::string gif = encode(p);
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(gif.at(i)); };

    EXPECT_EQ(gif.substr(0, 6), "GIF87a");
    EXPECT_EQ(byte(6), 5);
    EXPECT_EQ(byte(7), 0);
    EXPECT_EQ(byte(8), 3);
    EXPECT_EQ(byte(9), 0);
    EXPECT_EQ(byte(10), 0xF7);
    EXPECT_EQ(byte(11), 200);
    EXPECT_EQ(byte(12), 0);
    const std::string table = gif.substr(13, 768);
    // Entries follow first-seen order: red at pixel 0, blue at pixel 1, green at pixel 7.
    EXPECT_EQ(table.substr(0, 9), std::string("\xFF\x00\x00\x00\x00\xFF\x00\xFF\x00", 9));
    EXPECT_EQ(table.substr(9), std::string(759, '\0'));
    // The image descriptor starts at 13 + 768 = 781, right after the header and the full table;
    // 0x40 shows that encode interlaces by default.
    EXPECT_EQ(gif.substr(781, 10), std::string("\x2C\x00\x00\x00\x00\x05\x00\x03\x00\x40", 10));
    EXPECT_EQ(byte(791), 8);
    EXPECT_EQ(gif.substr(gif.size() - 2), std::string("\x00\x3B", 2));

    const GifFile g = readGif(gif);
    // gifPixels returns 24-bit colours without alpha, in row order even though the file is
    // interlaced.
    EXPECT_EQ(test::gifPixels(g), std::vector<std::uint32_t>({0xFF0000, 0xFF, 0xFF, 0xFF, 0xFF,  //
                                                               0xFF, 0xFF, 0xFF00, 0xFF, 0xFF,  //
                                                               0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(WeirdGif, OneColourPictureUsesOneEntryFromClearToEndCode) {
    const GifFile g = readGif(encode(solid(350, 200, 0xFF336699u)));
    EXPECT_EQ(g.palette[0], 0x336699u);
    EXPECT_TRUE(std::all_of(g.palette.begin() + 1, g.palette.end(), [](std::uint32_t c) { return c == 0; }));
    EXPECT_EQ(g.background, 200);
    EXPECT_EQ(g.minCodeSize, 8);
    // Every pixel is palette index 0, and the stream holds one index per pixel.
    EXPECT_TRUE(std::all_of(g.stream.begin(), g.stream.end(), [](std::uint8_t i) { return i == 0; }));
    EXPECT_EQ(g.stream.size(), 350u * 200u);
    ASSERT_GE(g.codes.size(), 3u);
    EXPECT_EQ(g.codes.front(), 256);
    EXPECT_EQ(g.codeWidths.front(), 9);
    EXPECT_EQ(g.codes.back(), 257);
    // The end code appears once, as the final code.
    EXPECT_EQ(std::count(g.codes.begin(), g.codes.end(), 257), 1);
}

TEST(WeirdGif, SubBlocksHold254BytesButTheLast) {
    // Enough codes to fill the dictionary several times over, so clears and every code width
    // from 9 to 12 bits occur.
    const GifFile g = readGif(encode(noise(300, 200, 200, 7)));
    // More than ten blocks, each but the last exactly 254 bytes; the last may hold 1 to 254.
    ASSERT_GT(g.blockSizes.size(), 10u);
    for (std::size_t i = 0; i + 1 < g.blockSizes.size(); ++i) ASSERT_EQ(g.blockSizes[i], 254u) << "block " << i;
    EXPECT_GE(g.blockSizes.back(), 1u);
    EXPECT_LE(g.blockSizes.back(), 254u);
    // Equal counts mean no padding bytes follow the byte that holds the end code.
    EXPECT_EQ(g.bytesUsedByCodes, g.dataBytes) << "bytes after the end code";
    EXPECT_GT(std::count(g.codes.begin(), g.codes.end(), 256), 2);
    EXPECT_EQ(*std::max_element(g.codeWidths.begin(), g.codeWidths.end()), 12);
}

// Inclusive range from from to to, in steps of step.
std::vector<int> rows(int from, int to, int step) {
    std::vector<int> r;
    for (int y = from; y <= to; y += step) r.push_back(y);
    return r;
}

TEST(WeirdGif, InterlacedRowsComeInFourPasses) {
    std::vector<int> tall;
    // The expected order for 200 rows: rows 0..192 by 8, then 4..196 by 8, then 2..198 by 4, then
    // 1..199 by 2.
    for (const auto& part : {rows(0, 192, 8), rows(4, 196, 8), rows(2, 198, 4), rows(1, 199, 2)})
        tall.insert(tall.end(), part.begin(), part.end());
    struct Case {
        int width, height;
        bool interlace;
        std::vector<int> order;
    };
    const Case cases[] = {
        {350, 200, true, tall},
        {4, 1, true, {0}},
        {4, 2, true, {0, 1}},
        {3, 3, true, {0, 2, 1}},
        {5, 8, true, {0, 4, 2, 6, 1, 3, 5, 7}},
        {2, 11, true, {0, 8, 4, 2, 6, 10, 1, 3, 5, 7, 9}},
        {3, 5, false, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Row y is painted in its own colour, so the file order names the rows.
        Picture p = solid(c.width, c.height, 0);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) p.px[static_cast<std::size_t>(y * c.width + x)] = static_cast<std::uint32_t>(y) * 0x010101u;
        const GifFile g = readGif(encode(p, c.interlace));
        EXPECT_EQ(g.imageFlags, c.interlace ? 0x40 : 0x00);
        ASSERT_EQ(g.stream.size(), static_cast<std::size_t>(c.width * c.height));
        std::vector<int> order;
        for (int r = 0; r < c.height; ++r) {
            // The first index of each file row names its source row, and the rest of the row must
            // share that index.
            const std::uint32_t colour = g.palette[g.stream[static_cast<std::size_t>(r * c.width)]];
            order.push_back(static_cast<int>(colour & 0xFF));
            for (int x = 1; x < c.width; ++x)
                ASSERT_EQ(g.stream[static_cast<std::size_t>(r * c.width + x)], g.stream[static_cast<std::size_t>(r * c.width)]);
        }
        EXPECT_EQ(order, c.order);
    }
}

TEST(WeirdGif, BytesMatchTheSlowObviousEncoder) {
    Picture everyColour{257, 3, {}};  // exactly 256 colours
    // i * 7 mod 256 takes all 256 values as i goes from 0 to 255 because 7 is odd, so the picture
    // has exactly 256 grey levels.
    for (int i = 0; i < 257 * 3; ++i) everyColour.px.push_back(static_cast<std::uint32_t>((i * 7) % 256) * 0x010101u);
    const struct {
        const char* name;
        Picture picture;
        bool interlace;
    } cases[] = {
        {"single pixel", solid(1, 1, 0xFFABCDEFu), true},
        {"one colour", solid(350, 200, 0xFF00FF00u), true},
        {"two colours", noise(64, 64, 2, 3), true},
        {"field", field(333, 211), true},
        {"field, rows in order", field(333, 211), false},
        {"200 colours, many table clears", noise(300, 200, 200, 11, 3), true},
        {"runs of 256 colours", noise(401, 99, 256, 5, 40), true},
        {"exactly 256 colours", everyColour, true},
        // Here the dictionary entry for two pixels of colour 0 (key 0) loses its slot to
        // another key, which the run shortcut has to notice.
        {"key 0 overwritten", mostlyFirstColour(308, 178, 20, 258, 3), true},
        {"key 0 overwritten, long runs", mostlyFirstColour(309, 179, 21, 259, 4), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string gif = encode(c.picture, c.interlace);
        // Byte equality with the reference, then a decode check that one pixel comes back per
        // input pixel.
        EXPECT_TRUE(gif == referenceGif(c.picture, c.interlace));
        EXPECT_EQ(test::gifPixels(readGif(gif)).size(), c.picture.px.size());
    }
}

TEST(WeirdGif, ReadsRowsThroughTheStride) {
    const Picture p = field(37, 21);
    std::vector<std::uint32_t> padded;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) padded.push_back(p.at(x, y));
        // Three padding pixels per row make the stride 40 for a width of 37; the output must match
        // the unpadded picture.
        for (int x = 0; x < 3; ++x) padded.push_back(0xFF123456u + static_cast<std::uint32_t>(x));  // must not show up
    }
    std::string out, error;
    ASSERT_TRUE(encodeGif(out, p.width, p.height, padded.data(), 40, nullptr, error));
    EXPECT_EQ(out, encode(p));
}

TEST(WeirdGif, MoreThan256ColoursAreReducedToDistinctEntries) {
    // 256 colours plus one more: one entry has to serve two neighbouring colours, every other
    // colour keeps an entry of its own.
    Picture p{257, 5, {}};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 257; ++x) p.px.push_back(x == 256 ? 0xFF0A0B0Cu : static_cast<std::uint32_t>(x) * 0x010101u);
    GifFile g = readGif(encode(p));
    std::set<std::uint32_t> entries(g.palette.begin(), g.palette.end());
    // 256 distinct entries: no slot holds a duplicate.
    EXPECT_EQ(entries.size(), 256u);
    const std::vector<std::uint32_t> back = test::gifPixels(g);
    std::set<std::uint32_t> exact;
    int worst = 0;
    // Counts the colours that come back unchanged and the largest per-channel error over the
    // picture.
    for (std::size_t i = 0; i < back.size(); ++i) {
        if (back[i] == (p.px[i] & 0xFFFFFFu)) exact.insert(back[i]);
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(static_cast<int>((back[i] >> shift) & 0xFF) -
                                             static_cast<int>((p.px[i] >> shift) & 0xFF)));
    }
    EXPECT_GE(exact.size(), 255u);
    EXPECT_LE(worst, 1);

    // A smooth picture of 16384 colours: every pixel stays close to its colour.
    Picture smooth{256, 64, {}};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            smooth.px.push_back(static_cast<std::uint32_t>((x << 16) | ((y * 4) << 8) | ((x + y) & 0xFF)));
    g = readGif(encode(smooth));
    EXPECT_EQ(std::set<std::uint32_t>(g.palette.begin(), g.palette.end()).size(), 256u);
    const std::vector<std::uint32_t> got = test::gifPixels(g);
    worst = 0;
    for (std::size_t i = 0; i < got.size(); ++i)
        for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(static_cast<int>((got[i] >> shift) & 0xFF) -
                                             static_cast<int>((smooth.px[i] >> shift) & 0xFF)));
    EXPECT_LE(worst, 20);
}

TEST(WeirdGif, ProgressAdvancesEvery7000PixelsAcrossExports) {
    const struct {
        std::uint64_t start;
        std::vector<std::pair<int, int>> pictures;
        int advances;
    } cases[] = {
        {0, {{100, 69}}, 0},            // 6900 pixels
        {0, {{100, 70}}, 1},            // exactly 7000
        {0, {{100, 100}, {100, 100}}, 2},  // 20000 over two exports
        {6999, {{1, 1}}, 1},
        {0, {{7000, 3}}, 3},            // several within one row
        {13999, {{3, 2}, {2, 2}}, 1},
    };
    // pixelsRead carries over between exports, and advance fires each time it crosses a multiple
    // of 7000; from 13999, the first 6 pixels cross 14000 once and the next 4 cross nothing.
    for (const auto& c : cases) {
        GifProgress progress;
        progress.pixelsRead = c.start;
        int advances = 0;
        progress.advance = [&] { ++advances; };
        std::uint64_t total = c.start;
        for (auto [w, h] : c.pictures) {
            encode(solid(w, h, 0xFF000000u), true, &progress);
            total += static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
        }
        EXPECT_EQ(advances, c.advances) << "from " << c.start;
        // The counter ends at the start value plus every pixel read.
        EXPECT_EQ(progress.pixelsRead, total);
    }
}

TEST(WeirdGif, EmptyOrOversizedPictureIsRefused) {
    const std::uint32_t pixel = 0;
    const struct {
        int w, h;
    } cases[] = {{0, 5}, {5, 0}, {0, 0}, {-3, 4}, {65536, 1}};
    for (const auto& c : cases) {
        std::string out = "kept", error;
        EXPECT_FALSE(encodeGif(out, c.w, c.h, &pixel, 1, nullptr, error)) << c.w << "x" << c.h;
        EXPECT_FALSE(error.empty());
        // A refused picture leaves out unchanged and puts a reason in error.
        EXPECT_EQ(out, "kept");
    }
    test::TempDir dir;
    std::string error;
    EXPECT_FALSE(writeGifFile(dir.path("empty.gif"), 0, 10, &pixel, 1, nullptr, error));
    // The empty picture is reported with a message containing "vazia", and no file is created.
    EXPECT_NE(error.find("vazia"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dir.path("empty.gif")));
}

TEST(WeirdGif, FileIsReplacedOrNotCreatedAtAll) {
    test::TempDir dir;
    const Picture p = field(40, 30);
    std::string error;

    test::writeFile(dir.path("a.gif"), "old contents");
    // An existing file is overwritten with exactly the bytes encode produces; the stride 40 equals
    // the width here.
    ASSERT_TRUE(writeGifFile(dir.path("a.gif"), p.width, p.height, p.px.data(), 40, nullptr, error)) << error;
    EXPECT_EQ(test::readFile(dir.path("a.gif")), encode(p));

    // A path in a missing folder and a path that is itself a folder must both fail, with a message
    // naming the path.
    for (const std::string& path : {dir.path("missing/b.gif"), dir.dir()}) {
        error.clear();
        EXPECT_FALSE(writeGifFile(path, p.width, p.height, p.px.data(), 40, nullptr, error)) << path;
        EXPECT_NE(error.find("Não foi possível gravar o arquivo GIF"), std::string::npos) << error;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    // Afterwards the folder holds only a.gif, so the failed writes leave nothing behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.dir()), {}), 1);
}

}  // namespace
}  // namespace vexto
