#pragma once
// The density of event positions on a sport's field, for heatmaps. The grid covers the whole
// field picture with square cells in metres, so the smoothing is round on the real ground
// whatever the sport; its width scales with the ground, so a beach court is not one blur.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/marked_events.h"
#include "model/sport.h"

namespace vexto {

// Levels of density a picture shows; level 0 leaves the field as it is.
constexpr int kHeatLevels = 128;

class Heatmap {
public:
    explicit Heatmap(SportKind sport);

    // A position in field units; positions off the picture count at its nearest edge.
    void add(std::uint32_t x, std::uint32_t y);
    void addMarks(const MarkedEventList& marks);
    std::size_t count() const { return count_; }

    // The smoothed density, highest 1; 0 everywhere without positions. Cells are row by row.
    const std::vector<float>& density() const;
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    double cellMetres() const { return cell_; }
    double smoothingMetres() const { return sigma_; }
    SportKind sport() const { return sport_; }

private:
    SportKind sport_;
    double groundX_, groundY_, unitsY_;
    double sigma_, cell_;
    int columns_, rows_;
    std::vector<float> counts_;
    mutable std::vector<float> density_;
    mutable bool smoothed_ = false;
    std::size_t count_ = 0;
};

// The density levels of a width x height picture of the field, pixel by pixel, sampled
// smoothly between the grid's cells.
class HeatmapRaster {
public:
    HeatmapRaster(const Heatmap& heatmap, int width, int height);
    // `width` levels of picture row y.
    void row(int y, std::uint8_t* out) const;

private:
    const std::vector<float>& density_;
    int columns_, rows_, width_, height_;
    double cellsPerPixelY_;
    std::vector<std::int32_t> column_;  // left grid column of each pixel
    std::vector<float> weight_;         // share of the right one
    mutable std::vector<float> line_;   // the grid interpolated at the row's height
};

// The colours of the levels over a surface of the field (0x00BBGGRR): level 0 is the surface
// itself; the ramp runs from the field's green through yellow to red, fading in over the
// surface's own colour in the lowest levels.
std::array<std::uint32_t, kHeatLevels> heatRamp(std::uint32_t surface);

}  // namespace vexto
