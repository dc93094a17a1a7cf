// Heatmaps: where the density peaks, what stays of the field, and the picture as exported.
#include <gtest/gtest.h>

#include <QImage>

#include <set>

#include "analysis/analysis_picture.h"
#include "analysis/heatmap.h"
#include "analysis/heatmap_painter.h"
#include "paint/field_painter.h"

namespace vexto {
namespace {

// Only x and y are set; every other field keeps its default.
MarkedEventList marksAt(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> points) {
    MarkedEventList marks;
    for (const auto& [x, y] : points) {
        MarkedEvent m;
        m.event.x = x;
        m.event.y = y;
        marks.push_back(m);
    }
    return marks;
}

// Every test below loops over these sports.
constexpr SportKind kSports[] = {SportKind::Soccer, SportKind::BeachVolleyball, SportKind::Futsal,
                                 SportKind::Basketball};

TEST(Heatmap, OneEventPeaksAtItsPointInEverySport) {
    const struct {
        std::uint32_t x, y;
    } points[] = {{100, 60}, {37, 150}, {290, 21}, {165, 80}};
    for (SportKind sport : kSports) {
        for (const auto& p : points) {
            // Skips a point that lies below the field's y range for this sport.
            if (p.y > static_cast<std::uint32_t>(unitsY(sport))) continue;
            Heatmap heatmap(sport);
            heatmap.add(p.x, p.y);
            // The height follows the sport's proportions, so units map to pixels as they would in
            // the window.
            const int w = 605, h = proportionalClientHeight(w, sport);
            const HeatmapRaster raster(heatmap, w, h);
            // The centre of the pixels at the top level, against the pixel a marker would take.
            std::vector<std::uint8_t> row(w);
            // Sums of the coordinates of pixels at the top level, whose mean is the centre of the
            // peak.
            double sx = 0, sy = 0, n = 0;
            int top = 0;
            for (int y = 0; y < h; ++y) {
                raster.row(y, row.data());
                for (int x = 0; x < w; ++x) {
                    top = std::max<int>(top, row[x]);
                    if (row[x] == kHeatLevels - 1) {
                        sx += x;
                        sy += y;
                        ++n;
                    }
                }
            }
            ASSERT_GT(n, 0) << "the peak reaches the top level";
            // The pixel a marker would take, scaled by w/330 across and h/unitsY down and then
            // truncated, plus 0.5 for its centre. For example, x = 100 at w = 605 gives
            // trunc(183.33) + 0.5 = 183.5.
            const double px = static_cast<int>(p.x * w / 330.0) + 0.5, py = static_cast<int>(p.y * h / unitsY(sport)) + 0.5;
            // Adding 0.5 turns the mean pixel index into a pixel centre; the peak may be up to two
            // pixels off.
            EXPECT_NEAR(sx / n + 0.5, px, 2.0) << sportInfo(sport).name << " at " << p.x << "," << p.y;
            EXPECT_NEAR(sy / n + 0.5, py, 2.0) << sportInfo(sport).name << " at " << p.x << "," << p.y;
            EXPECT_EQ(top, kHeatLevels - 1);
        }
    }
}

TEST(Heatmap, SmoothingIsRoundOnTheGround) {
    // The same spread across and along the field, in metres, for every sport.
    for (SportKind sport : kSports) {
        Heatmap heatmap(sport);
        // One event on the middle of the field, so the blob is not cut by an edge.
        heatmap.add(165, static_cast<std::uint32_t>(unitsY(sport) / 2));
        const auto& d = heatmap.density();
        int across = 0, along = 0;
        for (int i = 0; i < heatmap.columns(); ++i)
            along += d[static_cast<std::size_t>(heatmap.rows() / 2 * heatmap.columns() + i)] > 0.5f;
        for (int j = 0; j < heatmap.rows(); ++j)
            across += d[static_cast<std::size_t>(j * heatmap.columns() + heatmap.columns() / 2)] > 0.5f;
        EXPECT_NEAR(along, across, 2) << sportInfo(sport).name;
        EXPECT_GT(along, 4) << sportInfo(sport).name;
    }
}

// Without marks the heatmap must add nothing, for both values of the state's third field.
TEST(HeatmapPicture, EmptySelectionIsTheBareField) {
    for (SportKind sport : kSports) {
        const int w = 400, h = proportionalClientHeight(w, sport);
        for (bool insert : {false, true}) {
            const AnalysisViewState state{sport, 0, insert};
            EXPECT_EQ(renderHeatmapPicture(w, h, state, {}), renderAnalysisPicture(w, h, state, {}))
                << sportInfo(sport).name;
        }
    }
}

TEST(HeatmapPicture, DensityGoesUnderTheLinesFromGreenThroughYellowToRed) {
    const int w = 605, h = 385;
    const AnalysisViewState state{SportKind::Soccer, 2, false};
    const QImage field = renderAnalysisPicture(w, h, state, {});
    // Many events on the centre spot, a few by the left penalty area.
    MarkedEventList marks = marksAt({{40, 105}, {41, 100}});
    // Twenty copies on one spot against two near the left give one strong and one weak peak.
    for (int i = 0; i < 20; ++i) marks.push_back(marksAt({{165, 105}}).front());
    const QImage heat = renderHeatmapPicture(w, h, state, marks);
    ASSERT_EQ(heat.size(), field.size());

    // The first surface colour is the grass; any other pixel in the bare field counts as line,
    // spot or text.
    const QRgb grass = toQRgb(fieldSurfaceColours(SportKind::Soccer)[0]);
    int lines = 0, keptLines = 0, reddened = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb f = field.pixel(x, y), p = heat.pixel(x, y);
            if (f != grass) {
                ++lines;
                keptLines += p == f;
            }
            // Counts pixels that are clearly red: high red, low green and blue.
            reddened += qRed(p) > 180 && qGreen(p) < 120 && qBlue(p) < 40;
        }
    EXPECT_EQ(keptLines, lines) << "every line, spot and word stays over the density";
    EXPECT_GT(reddened, 100) << "around the centre spot";
    // Red at the centre (just off the halfway line), yellow-ish further out, grass far away.
    const QColor centre = heat.pixelColor(302 + 6, 192 + 6);
    EXPECT_GT(centre.red(), 180);
    EXPECT_LT(centre.green(), 120);
    // A corner far from every event stays bare grass.
    EXPECT_EQ(heat.pixel(560, 40), grass);
    const QColor side = heat.pixelColor(74, 190);  // near the few events on the left
    EXPECT_NE(side.rgb(), grass);
    EXPECT_GT(side.green(), side.red() / 2) << "a small density stays towards green and yellow";

    // Few enough colours for the GIF to keep every pixel exactly, even on three surfaces.
    for (SportKind sport : kSports) {
        MarkedEventList spread;
        // Scatters 400 events over the field by stepping x and y with different strides.
        for (std::uint32_t i = 0; i < 400; ++i) spread.push_back(marksAt({{(i * 37) % 331, (i * 53) % 179}}).front());
        const QImage picture = renderHeatmapPicture(w, proportionalClientHeight(w, sport), {sport, 0, false}, spread);
        // Counts distinct colours, since a GIF palette holds at most 256.
        std::set<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < w; ++x) colours.insert(picture.pixel(x, y));
        EXPECT_LE(colours.size(), 256u) << sportInfo(sport).name;
    }
}

// Each ramp runs from the surface colour, through a yellow midpoint, to a fixed red at the last
// level.
TEST(HeatmapRamp, StartsOnTheSurfaceAndEndsRed) {
    for (SportKind sport : kSports)
        for (Colour surface : fieldSurfaceColours(sport)) {
            const auto ramp = heatRamp(surface);
            EXPECT_EQ(ramp[0], surface);
            EXPECT_EQ(ramp[kHeatLevels - 1], rgb(215, 0, 0));
            const Colour middle = ramp[kHeatLevels / 2];
            EXPECT_GT(redOf(middle), 200);
            EXPECT_GT(greenOf(middle), 200) << "yellow half way";
            EXPECT_LT(blueOf(middle), 40);
        }
}

}  // namespace
}  // namespace vexto
