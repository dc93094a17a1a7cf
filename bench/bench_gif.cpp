// Our GIF writer against giflib on a full-HD analysis-like picture. Ours starts from the RGB
// pixels (colour table and index lookup included); giflib gets the picture already indexed,
// with the same 256-entry table and interlaced rows. Both write a file.
#include <QFont>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/weirdgif.h"

namespace {

using Clock = std::chrono::steady_clock;

QImage analysisPicture() {
    const int w = 1920, h = 1080;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(0x30, 0x80, 0x30));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font("Liberation Sans");
    font.setPixelSize(10);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);

    // Field markings.
    const int fw = w - 220;
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(20, 20, fw - 40, h - 40);
    p.drawLine(fw / 2, 20, fw / 2, h - 20);
    p.drawEllipse(QPoint(fw / 2, h / 2), 120, 120);
    p.drawRect(20, h / 2 - 260, 220, 520);
    p.drawRect(fw - 240, h / 2 - 260, 220, 520);
    p.drawRect(20, h / 2 - 120, 80, 240);
    p.drawRect(fw - 100, h / 2 - 120, 80, 240);

    // Markers: numbered circles in a few colours, and crosses.
    const QColor colours[] = {Qt::white,   QColor(0x60, 0x60, 0xFF), Qt::yellow,  Qt::red,
                              Qt::cyan,    QColor(0xFF, 0x80, 0x00), Qt::magenta, QColor(0x00, 0x40, 0xA0),
                              QColor(0xA0, 0x20, 0x20), QColor(0xC0, 0xC0, 0xC0), QColor(0x40, 0xFF, 0x40),
                              Qt::black};
    const int nColours = static_cast<int>(std::size(colours));
    unsigned s = 12345;
    for (int i = 0; i < 48; ++i) {
        s = s * 1103515245u + 12345u;
        const int x = 40 + static_cast<int>((s >> 8) % static_cast<unsigned>(fw - 80));
        s = s * 1103515245u + 12345u;
        const int y = 40 + static_cast<int>((s >> 8) % static_cast<unsigned>(h - 80));
        const QColor& c = colours[i % nColours];
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(c);
        if (i % 3 == 2) {
            p.setPen(QPen(c, 2));
            p.drawLine(x - 5, y - 5, x + 5, y + 5);
            p.drawLine(x - 5, y + 5, x + 5, y - 5);
        } else {
            p.drawEllipse(QPoint(x, y), 8, 8);
            p.setPen(i % nColours == nColours - 1 ? Qt::white : Qt::black);
            p.drawText(QRect(x - 8, y - 8, 16, 16), Qt::AlignCenter, QString::number(i % 23 + 1));
        }
    }

    // Legend panel with names.
    p.fillRect(fw, 0, w - fw, h, QColor(0x80, 0x80, 0x80));
    for (int j = 0; j < 22; ++j) {
        p.setPen(colours[j % nColours]);
        p.drawText(fw + 10, 18 + 13 * j, QString("%1 - Jogador Número %2").arg(j + 1).arg(j * 7 % 30));
    }
    p.setPen(Qt::white);
    p.drawText(fw + 50, h - 40, "Certo");
    p.drawText(fw + 50, h - 15, "Errado");
    p.end();
    return image;
}

struct Indexed {
    std::vector<GifColorType> palette;   // 256 entries, first-appearance order
    std::vector<GifPixelType> indices;   // rows top to bottom
};

Indexed indexPicture(const QImage& image) {
    Indexed out;
    std::unordered_map<QRgb, int> index;
    out.palette.resize(256, GifColorType{0, 0, 0});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xFFFFFFu;
            auto [it, added] = index.emplace(c, static_cast<int>(index.size()));
            if (added) {
                if (it->second >= 256) throw std::runtime_error("benchmark picture has too many colours");
                out.palette[static_cast<std::size_t>(it->second)] = {static_cast<GifByteType>(qRed(c)),
                                                                   static_cast<GifByteType>(qGreen(c)),
                                                                   static_cast<GifByteType>(qBlue(c))};
            }
            out.indices.push_back(static_cast<GifPixelType>(it->second));
        }
    return out;
}

std::size_t encodeOurs(const QImage& image, const std::string& path) {
    std::string bytes, error;
    if (!vexto::encodeGif(bytes, image.width(), image.height(),
                          reinterpret_cast<const std::uint32_t*>(image.constBits()),
                          static_cast<std::size_t>(image.bytesPerLine() / 4), nullptr, error))
        throw std::runtime_error(error);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot create " + path);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return bytes.size();
}

void encodeGiflib(const Indexed& picture, int w, int h, const std::string& path) {
    int err = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &err);
    if (!gif) throw std::runtime_error("giflib cannot create " + path);
    ColorMapObject* map = GifMakeMapObject(256, picture.palette.data());
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 200, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, w, h, true, nullptr) == GIF_OK;
    static constexpr int kStart[4] = {0, 4, 2, 1};
    static constexpr int kStep[4] = {8, 8, 4, 2};
    for (int pass = 0; ok && pass < 4; ++pass)
        for (int y = kStart[pass]; ok && y < h; y += kStep[pass])
            ok = EGifPutLine(gif, const_cast<GifPixelType*>(picture.indices.data()) + static_cast<std::size_t>(y) * static_cast<std::size_t>(w), w) == GIF_OK;
    EGifCloseFile(gif, &err);
    GifFreeMapObject(map);
    if (!ok) throw std::runtime_error("giflib failed");
}

// Both encoders in every iteration, timed separately, so the ratio comes from one run on the
// same machine state.
void BM_GifEncodeVsGiflib(benchmark::State& state) {
    static const QImage image = analysisPicture();
    static const Indexed indexed = indexPicture(image);
    const auto dir = std::filesystem::temp_directory_path();
    const std::string ours = (dir / "vexto-bench-ours.gif").string();
    const std::string theirs = (dir / "vexto-bench-giflib.gif").string();
    double oursSeconds = 0, giflibSeconds = 0;
    std::size_t ourBytes = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        ourBytes = encodeOurs(image, ours);
        auto t1 = Clock::now();
        encodeGiflib(indexed, image.width(), image.height(), theirs);
        auto t2 = Clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        giflibSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const auto giflibBytes = std::filesystem::file_size(theirs);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    const double n = static_cast<double>(state.iterations());
    state.counters["colours"] = static_cast<double>(colours.size());
    state.counters["ours_ms"] = oursSeconds / n * 1e3;
    state.counters["giflib_ms"] = giflibSeconds / n * 1e3;
    state.counters["time_ratio"] = oursSeconds / giflibSeconds;
    state.counters["ours_bytes"] = static_cast<double>(ourBytes);
    state.counters["giflib_bytes"] = static_cast<double>(giflibBytes);
    state.counters["size_ratio"] = static_cast<double>(ourBytes) / static_cast<double>(giflibBytes);
    std::filesystem::remove(ours);
    std::filesystem::remove(theirs);
}
BENCHMARK(BM_GifEncodeVsGiflib)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The export path as the program uses it: encode and save through a temporary file that is
// flushed to disk before it replaces the target.
void BM_GifWriteFileSafely(benchmark::State& state) {
    static const QImage image = analysisPicture();
    const std::string path = (std::filesystem::temp_directory_path() / "vexto-bench-safe.gif").string();
    for (auto _ : state) {
        std::string error;
        if (!vexto::writeGifFile(path, image.width(), image.height(),
                                 reinterpret_cast<const std::uint32_t*>(image.constBits()),
                                 static_cast<std::size_t>(image.bytesPerLine() / 4), nullptr, error))
            state.SkipWithError(error.c_str());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_GifWriteFileSafely)->Unit(benchmark::kMillisecond);

}  // namespace
