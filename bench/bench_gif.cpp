// Our GIF writer against giflib on three pictures: a mostly flat field, the same field with
// 2% of its pixels changed, and the program's own analysis picture of 1,000,000 events at
// 1920 wide. Ours starts from the RGB pixels (colour table and index lookup included);
// giflib gets each picture already indexed, with the same 256-entry table and interlaced
// rows. Both write a file; both are timed in every iteration and the ratio is reported.
#include <fcntl.h>
#include <unistd.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <chrono>
#include <ctime>
#include <random>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/analysis_def.h"
#include "analysis/analysis_picture.h"
#include "analysis/marked_events.h"
#include "analysis/weirdgif.h"

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of this thread: both encoders are all CPU work, and this figure is not disturbed
// by other processes on the machine.
double cpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A field with its markings, a few dozen marks and a legend: large flat areas.
QImage flatPicture() {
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

// The flat picture with 2% of its pixels set to other colours of the picture.
QImage noisyPicture() {
    QImage image = flatPicture();
    const QRgb colours[] = {qRgb(0x30, 0x80, 0x30), qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 255, 0),
                            qRgb(0x60, 0x60, 0xFF), qRgb(255, 0, 0), qRgb(0x80, 0x80, 0x80), qRgb(0, 255, 255)};
    std::mt19937 rng(2);
    const auto total = static_cast<unsigned>(image.width() * image.height());
    for (unsigned k = 0; k < total / 50; ++k) {
        const unsigned at = rng() % total;
        image.setPixel(static_cast<int>(at % static_cast<unsigned>(image.width())),
                       static_cast<int>(at / static_cast<unsigned>(image.width())), colours[rng() % 8]);
    }
    return image;
}

// What the program draws for an analysis of 1,000,000 events at 1920 wide: the soccer field
// covered with the marks of 23 players (roster markers of every shape and colour).
QImage busyPicture() {
    using namespace vexto;
    TeamRoster roster;
    const std::uint32_t shapes[] = {kShapeCross, kShapeTriangle, kShapeSquare, kShapeCircle, kShapeInvertedTriangle,
                                    kShapeStar, kShapeRhombus, kShapePlus, kShapePlayerNumber};
    const Colour colours[] = {0x000000, 0xFFFFFF, 0x00FFFF, 0x0000FF, 0xFF0000, 0x6060FF};
    roster.count = 23;
    for (int i = 0; i < 23; ++i)
        roster[static_cast<std::size_t>(i)] = Player{"Jogador", i + 1, {shapes[i % 9], colours[i % 6]}};
    EventList events;
    std::mt19937 rng(3);
    events.reserve(1'000'000);
    for (int k = 0; k < 1'000'000; ++k) {
        EventRecord e;
        e.player = 1 + rng() % 23;
        e.actionCode = 7000 + rng() % 9;
        e.outcome = static_cast<std::uint8_t>(3 + rng() % 2);
        e.x = rng() % 331;
        e.y = rng() % 211;
        events.append(e);
    }
    AnalysisDef def;
    def.markerShape = kUseRosterMarkers;
    MarkedEventList marks;
    addAnalysis(marks, def, events, roster, false);
    const int width = 1920;
    return renderAnalysisPicture(width, proportionalClientHeight(width, SportKind::Soccer),
                                 {SportKind::Soccer, 0, false}, marks);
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

const QImage& picture(int which) {
    static const QImage pictures[] = {flatPicture(), noisyPicture(), busyPicture()};
    return pictures[which];
}

// Both encoders in every iteration, timed separately, so the ratio comes from one run on the
// same machine state.
void BM_GifEncodeVsGiflib(benchmark::State& state) {
    const QImage& image = picture(static_cast<int>(state.range(0)));
    const Indexed indexed = indexPicture(image);
    const auto dir = std::filesystem::temp_directory_path();
    const std::string ours = (dir / "vexto-bench-ours.gif").string();
    const std::string theirs = (dir / "vexto-bench-giflib.gif").string();
    double oursSeconds = 0, giflibSeconds = 0;
    std::size_t ourBytes = 0;
    for (auto _ : state) {
        const double t0 = cpuNow();
        ourBytes = encodeOurs(image, ours);
        const double t1 = cpuNow();
        encodeGiflib(indexed, image.width(), image.height(), theirs);
        const double t2 = cpuNow();
        oursSeconds += t1 - t0;
        giflibSeconds += t2 - t1;
    }
    const auto giflibBytes = std::filesystem::file_size(theirs);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    const double n = static_cast<double>(state.iterations());
    state.SetLabel(state.range(0) == 0 ? "flat field" : state.range(0) == 1 ? "2% noise" : "1,000,000 marks");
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
BENCHMARK(BM_GifEncodeVsGiflib)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The export path as the program uses it (encode, then the safe save: temporary file, flush
// to disk, rename) against encoding and writing the same bytes straight to the file, also
// flushed to disk: the ratio is what the safety costs.
void BM_GifWriteFileSafelyVsPlainWrite(benchmark::State& state) {
    const QImage& image = picture(0);
    const auto dir = std::filesystem::temp_directory_path();
    const std::string safe = (dir / "vexto-bench-safe.gif").string();
    const std::string plain = (dir / "vexto-bench-plain.gif").string();
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image.constBits());
    const auto stride = static_cast<std::size_t>(image.bytesPerLine() / 4);
    double safeSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        std::string error;
        if (!vexto::writeGifFile(safe, image.width(), image.height(), pixels, stride, nullptr, error))
            state.SkipWithError(error.c_str());
        auto t1 = Clock::now();
        std::string bytes;
        if (!vexto::encodeGif(bytes, image.width(), image.height(), pixels, stride, nullptr, error))
            state.SkipWithError(error.c_str());
        const int fd = ::open(plain.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
            state.SkipWithError("plain write failed");
        ::close(fd);
        auto t2 = Clock::now();
        safeSeconds += std::chrono::duration<double>(t1 - t0).count();
        plainSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["safe_ms"] = safeSeconds / n * 1e3;
    state.counters["plain_ms"] = plainSeconds / n * 1e3;
    state.counters["ratio"] = safeSeconds / plainSeconds;
    std::filesystem::remove(safe);
    std::filesystem::remove(plain);
}
BENCHMARK(BM_GifWriteFileSafelyVsPlainWrite)->Unit(benchmark::kMillisecond);

}  // namespace
