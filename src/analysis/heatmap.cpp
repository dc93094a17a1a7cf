/*
 * Builds a grid of square cells over the sport's ground, spreads each added position over its four
 * nearest cells, and on demand blurs the grid with a separable Gaussian and scales it so its peak
 * is 1. Heatmap::add marks the cached density stale, and density() redoes the blur only after such
 * a change. HeatmapRaster reads that density to give a picture of any size: each pixel column's
 * grid column and weight are worked out once, and each picture row interpolates one grid line.
 * heatRamp turns the levels into colours that fade in over a surface colour.
 */
#include "analysis/heatmap.h"

#include <algorithm>
#include <cmath>

#include "model/field_ground.h"

namespace vexto {

namespace {

// Smoothing width as a share of the ground's length, and grid cells per smoothing width.
constexpr double kSmoothingShare = 1.0 / 32.0;
// With sigma one 32nd of the ground's length and a cell a quarter of sigma, the grid is always
// about 128 columns long. The rows follow the ground's shape: a ground half as deep as it is long
// gets about 64 rows.
constexpr double kCellsPerSigma = 4.0;

// One pass of a Gaussian blur along rows (stride 1) or columns (stride = columns).
void blur(std::vector<float>& v, int lines, int length, std::size_t step, std::size_t lineStep,
          const std::vector<float>& kernel) {
    // A 25-entry kernel gives a radius of 12 cells on each side of the centre.
    const int radius = static_cast<int>(kernel.size() / 2);
    // Each line is copied out first because the sums are written back in place, and they must read
    // only values that are not yet blurred.
    std::vector<float> in(static_cast<std::size_t>(length));
    for (int line = 0; line < lines; ++line) {
        float* base = v.data() + static_cast<std::size_t>(line) * lineStep;
        for (int i = 0; i < length; ++i) in[static_cast<std::size_t>(i)] = base[static_cast<std::size_t>(i) * step];
        for (int i = 0; i < length; ++i) {
            float sum = 0;
            // Near the ends of a line the kernel is cut off rather than renormalised, so the
            // weight that would fall outside the grid is lost.
            const int lo = std::max(0, i - radius), hi = std::min(length - 1, i + radius);
            for (int j = lo; j <= hi; ++j)
                sum += in[static_cast<std::size_t>(j)] * kernel[static_cast<std::size_t>(j - i + radius)];
            base[static_cast<std::size_t>(i) * step] = sum;
        }
    }
}

// Blends the three low bytes channel by channel and rounds each one; the top byte stays 0. A
// channel going from 0 to 255 at t = 0.5 gives lround(127.5) = 128.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

// Red goes in the lowest byte, which matches the 0x00BBGGRR layout that heatRamp uses.
constexpr std::uint32_t bgr(int r, int g, int b) {
    return static_cast<std::uint32_t>(r | (g << 8) | (b << 16));
}

}  // namespace

Heatmap::Heatmap(SportKind sport) : sport_(sport) {
    const FieldGround g = fieldGround(sport);
    groundX_ = g.groundX;
    groundY_ = g.groundY;
    unitsY_ = sportInfo(sport).unitsY;
    sigma_ = groundX_ * kSmoothingShare;
    cell_ = sigma_ / kCellsPerSigma;
    columns_ = static_cast<int>(std::ceil(groundX_ / cell_));
    rows_ = static_cast<int>(std::ceil(groundY_ / cell_));
    // Cells are stored row by row (index row * columns + column) and start at zero.
    counts_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0.0f);
}

void Heatmap::add(std::uint32_t x, std::uint32_t y) {
    // Cell centres lie at (i + 0.5) cells; a position shares itself among the four cells
    // around it, so the density peaks where the position is, not at a cell's centre.
    const double u = std::min<double>(x, kUnitsX) * groundX_ / kUnitsX / cell_ - 0.5;
    const double v = std::min<double>(y, unitsY_) * groundY_ / unitsY_ / cell_ - 0.5;
    // With 128 columns, a position at half of kUnitsX gives u = 63.5, so i = 63 and fu = 0.5, and
    // columns 63 and 64 take half each. At x = 0, u = -0.5 and i = -1; put clamps that to column
    // 0, which then receives both halves.
    const int i = static_cast<int>(std::floor(u)), j = static_cast<int>(std::floor(v));
    const float fu = static_cast<float>(u - i), fv = static_cast<float>(v - j);
    auto put = [&](int ci, int cj, float w) {
        ci = std::clamp(ci, 0, columns_ - 1);
        cj = std::clamp(cj, 0, rows_ - 1);
        counts_[static_cast<std::size_t>(cj) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(ci)] += w;
    };
    put(i, j, (1 - fu) * (1 - fv));
    put(i + 1, j, fu * (1 - fv));
    put(i, j + 1, (1 - fu) * fv);
    put(i + 1, j + 1, fu * fv);
    ++count_;
    // Any new position makes the cached density stale, so the next call to density() blurs again.
    smoothed_ = false;
}

void Heatmap::addMarks(const MarkedEventList& marks) {
    for (const MarkedEvent& m : marks) add(m.event.x, m.event.y);
}

const std::vector<float>& Heatmap::density() const {
    // The result is cached in mutable members, so repeated reads with no add in between cost
    // nothing.
    if (smoothed_) return density_;
    density_ = counts_;
    // The kernel reaches three sigmas, which is ceil(3 * 4) = 12 cells.
    const int radius = static_cast<int>(std::ceil(3 * kCellsPerSigma));
    std::vector<float> kernel(static_cast<std::size_t>(2 * radius + 1));
    // The weights are 1 at the centre and exp(-0.5) four cells out. They do not sum to 1, but the
    // division by the peak below makes the scale irrelevant.
    for (int k = -radius; k <= radius; ++k)
        kernel[static_cast<std::size_t>(k + radius)] =
            static_cast<float>(std::exp(-0.5 * (k / kCellsPerSigma) * (k / kCellsPerSigma)));
    const auto cols = static_cast<std::size_t>(columns_);
    // The first pass runs along each row (neighbours are 1 apart, rows are columns_ apart). The
    // second pass runs down each column (neighbours are columns_ apart, columns are 1 apart).
    blur(density_, rows_, columns_, 1, cols, kernel);
    blur(density_, columns_, rows_, cols, 1, kernel);
    // Without positions every cell is 0, so the peak is 0 and the grid is left unscaled.
    const float peak = density_.empty() ? 0.0f : *std::max_element(density_.begin(), density_.end());
    if (peak > 0)
        for (float& d : density_) d /= peak;
    smoothed_ = true;
    return density_;
}

// Holds a reference to the heatmap's cached density, so the heatmap must outlive the raster and
// receive no new positions while the raster is in use.
HeatmapRaster::HeatmapRaster(const Heatmap& heatmap, int width, int height)
    : density_(heatmap.density()),
      columns_(heatmap.columns()),
      rows_(heatmap.rows()),
      width_(std::max(0, width)),
      height_(std::max(1, height)),
      column_(static_cast<std::size_t>(width_)),
      weight_(static_cast<std::size_t>(width_)),
      line_(static_cast<std::size_t>(columns_)) {
    const FieldGround g = fieldGround(heatmap.sport());
    // Pixel centres in grid cells: the picture spans the whole ground.
    const double cellsPerPixelX = g.groundX / heatmap.cellMetres() / std::max(1, width_);
    cellsPerPixelY_ = g.groundY / heatmap.cellMetres() / height_;
    for (int x = 0; x < width_; ++x) {
        // At width 256 each pixel spans half a cell: pixel 0 gives u = -0.25, which is clamped to
        // 0, and pixel 1 gives u = 0.25.
        const double u = std::clamp((x + 0.5) * cellsPerPixelX - 0.5, 0.0, columns_ - 1.0);
        // Capping i at columns_ - 2 keeps i + 1 in the grid. The last position, u = columns_ - 1,
        // then becomes i = columns_ - 2 with weight 1.
        const int i = std::min(static_cast<int>(u), columns_ - 2 < 0 ? 0 : columns_ - 2);
        column_[static_cast<std::size_t>(x)] = i;
        weight_[static_cast<std::size_t>(x)] = static_cast<float>(u - i);
    }
}

void HeatmapRaster::row(int y, std::uint8_t* out) const {
    // Same sampling as the columns, but done once per picture row. A grid of a single row uses
    // that row for both lines.
    const double v = std::clamp((y + 0.5) * cellsPerPixelY_ - 0.5, 0.0, rows_ - 1.0);
    const int j = std::min(static_cast<int>(v), std::max(0, rows_ - 2));
    const float fv = static_cast<float>(v - j);
    const float* a = density_.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(columns_);
    const float* b = rows_ > 1 ? a + columns_ : a;
    for (int i = 0; i < columns_; ++i) line_[static_cast<std::size_t>(i)] = a[i] + (b[i] - a[i]) * fv;
    const float* l = line_.data();
    const bool single = columns_ < 2;
    constexpr float scale = kHeatLevels - 1;
    for (int x = 0; x < width_; ++x) {
        const int i = column_[static_cast<std::size_t>(x)];
        const float w = weight_[static_cast<std::size_t>(x)];
        const float d = single ? l[0] : l[i] + (l[i + 1] - l[i]) * w;
        // The density runs from 0 to 1 and is rounded to a level from 0 to 127. Density below
        // about 0.004 becomes level 0, which leaves the pixel's surface colour as it is.
        out[x] = static_cast<std::uint8_t>(d * scale + 0.5f);
    }
}

std::array<std::uint32_t, kHeatLevels> heatRamp(std::uint32_t surface) {
    constexpr std::uint32_t green = bgr(20, 130, 20), yellow = bgr(255, 225, 0), red = bgr(215, 0, 0);
    constexpr double fadeIn = 0.2;  // share of the ramp over which it covers the surface
    std::array<std::uint32_t, kHeatLevels> ramp{};
    ramp[0] = surface;
    for (int level = 1; level < kHeatLevels; ++level) {
        const double t = static_cast<double>(level) / (kHeatLevels - 1);
        const std::uint32_t heat = t < 0.5 ? mix(green, yellow, t / 0.5) : mix(yellow, red, (t - 0.5) / 0.5);
        // Over the lowest fifth of the ramp the heat colour covers the surface only in part. Level
        // 12 (t ≈ 0.094) shows about 47% heat, and from level 26 up the heat colour shows alone.
        ramp[static_cast<std::size_t>(level)] = mix(surface, heat, std::min(1.0, t / fadeIn));
    }
    return ramp;
}

}  // namespace vexto
