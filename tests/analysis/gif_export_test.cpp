/*
 * Tests exportWindowAsGif by writing pictures into a temporary folder and reading them back with
 * Qt's reader. Pictures of up to 256 colours must come back exactly, whatever their size, format
 * or row stride. Pictures with more colours must come back within a bound. A failed export must
 * leave no file, and progress must count pixels across exports. drawnPicture makes deterministic
 * test pictures, and readBack and coloursOf compare them.
 */
#include "analysis/gif_export.h"

#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/fakes.h"

namespace vexto {
namespace {

// A picture like the analysis window's: a field, lines, markers, text, plus scattered pixels
// in up to 200 other colours.
QImage drawnPicture(int w, int h, std::uint32_t seed) {
    QImage image(w, h, QImage::Format_RGB32);
    // Drawing without antialiasing keeps the colours few: the green ground, white, the marker blue
    // and the scattered pixels.
    image.fill(QColor(0x20, 0x90, 0x30));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        QFont font("Liberation Sans");
        font.setPixelSize(10);
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawLine(0, h / 2, w, h / 2);
        painter.drawRect(1, 1, w / 3, h / 3);
        painter.setBrush(QColor(0x60, 0x60, 0xFF));
        painter.drawEllipse(w / 2, 0, 6, 6);
        painter.drawText(2, h - 2, "7 Ana");
    }
    // A linear congruential generator with the constants 1664525 and 1013904223, so each seed
    // always gives the same pixels; x, y and the colour come from different bits.
    std::uint32_t s = seed;
    // About one pixel in nine is overwritten.
    for (int i = 0; i < w * h / 9; ++i) {
        s = s * 1664525u + 1013904223u;
        const int x = static_cast<int>((s >> 8) % static_cast<std::uint32_t>(w));
        const int y = static_cast<int>((s >> 16) % static_cast<std::uint32_t>(h));
        // k stays below 200, so at most 200 scattered colours join the drawn ones, and the test
        // asserts the total is at most 256.
        const std::uint32_t k = (s >> 24) % 200u;
        // An opaque colour with red k, green 3k modulo 256 and blue 255 - k.
        image.setPixel(x, y, 0xFF000000u | (k << 16) | (((k * 3) & 0xFFu) << 8) | (255u - k));
    }
    return image;
}

QImage readBack(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    // Converted to RGB32 so it compares pixel for pixel with the sources; a file that cannot be
    // read fails the test with the reader's message.
    return image.convertToFormat(QImage::Format_RGB32);
}

std::set<QRgb> coloursOf(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours;
}

TEST(GifExport, PicturesOfUpTo256ColoursComeBackExactly) {
    test::TempDir dir;
    // No heights 3 and 4 here: Qt's GIF reader misplaces the rows of an interlaced picture
    // whose second pass is empty. The encoder's row order for them is checked by the core
    // tests with a decoder of their own.
    const QSize sizes[] = {{1, 1}, {7, 1}, {5, 2}, {9, 5}, {13, 8}, {33, 17}, {351, 200}, {602, 313}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        // The width serves as the seed, so each size gets its own scatter.
        const QImage source = drawnPicture(size.width(), size.height(), static_cast<std::uint32_t>(size.width()));
        ASSERT_LE(coloursOf(source).size(), 256u);
        const std::string path = dir.path("round.gif");
        std::string error;
        ASSERT_TRUE(exportWindowAsGif(source, path, nullptr, error)) << error;
        EXPECT_EQ(readBack(path), source);
    }
}

TEST(GifExport, OtherImageFormatsAreConverted) {
    test::TempDir dir;
    const QImage rgb = drawnPicture(41, 23, 3);
    // Rows wider than the picture: the encoder must follow bytesPerLine.
    std::vector<std::uint32_t> padded(static_cast<std::size_t>(50 * 23), 0xFFFF00FFu);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 41; ++x) padded[static_cast<std::size_t>(y * 50 + x)] = rgb.pixel(x, y);
    // 200 bytes per row is 50 pixels for a 41-pixel-wide picture, so each row ends in nine padding
    // pixels that must not appear in the file.
    const QImage strided(reinterpret_cast<const uchar*>(padded.data()), 41, 23, 200, QImage::Format_RGB32);
    const QImage images[] = {
        rgb.convertToFormat(QImage::Format_ARGB32),
        rgb.convertToFormat(QImage::Format_RGB888),
        rgb.convertToFormat(QImage::Format_Indexed8),
        strided,
    };
    for (const QImage& image : images) {
        SCOPED_TRACE(image.format());
        std::string error;
        ASSERT_TRUE(exportWindowAsGif(image, dir.path("f.gif"), nullptr, error)) << error;
        // Each format must come back as its own RGB32 conversion.
        EXPECT_EQ(readBack(dir.path("f.gif")), image.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(GifExport, MoreThan256ColoursComeBackClose) {
    test::TempDir dir;
    QImage source(320, 180, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) source.setPixel(x, y, qRgb(x * 255 / 319, y * 255 / 179, (x * y) % 256));
    std::string error;
    ASSERT_TRUE(exportWindowAsGif(source, dir.path("many.gif"), nullptr, error)) << error;
    const QImage back = readBack(dir.path("many.gif"));
    ASSERT_EQ(back.size(), source.size());
    // All 256 entries in use and distinct.
    EXPECT_EQ(coloursOf(back).size(), 256u);
    int worst = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QRgb a = source.pixel(x, y), b = back.pixel(x, y);
            // worst ends as the largest difference of any channel at any pixel.
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 40);  // 256 boxes over colours spread through the whole cube
}

TEST(GifExport, FailureLeavesNoFile) {
    test::TempDir dir;
    std::string error;
    // A null image is refused with a message containing "vazia".
    EXPECT_FALSE(exportWindowAsGif(QImage(), dir.path("null.gif"), nullptr, error));
    EXPECT_NE(error.find("vazia"), std::string::npos) << error;

    error.clear();
    const std::string path = dir.path("no/such/folder.gif");
    // For a folder that does not exist, the message names the path, and the temporary folder stays
    // empty.
    EXPECT_FALSE(exportWindowAsGif(drawnPicture(10, 10, 1), path, nullptr, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_empty(dir.dir()));
}

TEST(GifExport, ProgressCountsThePixelsOfEachExport) {
    test::TempDir dir;
    GifProgress progress;
    int advances = 0;
    progress.advance = [&] { ++advances; };
    std::string error;
    ASSERT_TRUE(exportWindowAsGif(drawnPicture(100, 50, 1), dir.path("a.gif"), &progress, error));
    // The first export does not call advance and the second calls it once, while pixelsRead adds
    // up both 100 x 50 pictures to 10000.
    EXPECT_EQ(advances, 0);
    ASSERT_TRUE(exportWindowAsGif(drawnPicture(100, 50, 2), dir.path("b.gif"), &progress, error));
    EXPECT_EQ(advances, 1);
    EXPECT_EQ(progress.pixelsRead, 10000u);
}

}  // namespace
}  // namespace vexto
