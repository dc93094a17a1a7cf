#include "paint/field_painter.h"

#include <algorithm>
#include <cmath>

#include "model/field_ground.h"

namespace vexto {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegrees = 180.0 / kPi;

// Draws in metres on a canvas that shows `metresX` x `metresY` of ground; the court sits
// at (originX, originY) metres from the top-left corner. Lines are `lineWidth` pixels wide
// and centred on their metre position.
class Ground {
public:
    Ground(Canvas& c, double metresX, double metresY, double originX, double originY, int lineWidth, Colour line)
        : c_(c), mx_(metresX), my_(metresY), ox_(originX), oy_(originY), w_(std::max(1, lineWidth)), line_(line) {}

    // Pixel column / row of a court position in metres.
    int x(double m) const { return static_cast<int>(std::floor((ox_ + m) * c_.width() / mx_)); }
    int y(double m) const { return static_cast<int>(std::floor((oy_ + m) * c_.height() / my_)); }
    double pxPerMetreX() const { return c_.width() / mx_; }
    double pxPerMetreY() const { return c_.height() / my_; }
    int lineWidth() const { return w_; }
    void setLine(Colour line, int width) {
        line_ = line;
        w_ = std::max(1, width);
    }

    void area(double x0, double y0, double x1, double y1, Colour c) { c_.fillRect(x(x0), y(y0), x(x1), y(y1), c); }

    void hline(double x0, double x1, double ym) {
        const int a = lead();
        c_.fillRect(x(std::min(x0, x1)) - a, y(ym) - a, x(std::max(x0, x1)) - a + w_, y(ym) - a + w_, line_);
    }
    void vline(double xm, double y0, double y1) {
        const int a = lead();
        c_.fillRect(x(xm) - a, y(std::min(y0, y1)) - a, x(xm) - a + w_, y(std::max(y0, y1)) - a + w_, line_);
    }
    void frame(double x0, double y0, double x1, double y1) {
        hline(x0, x1, y0);
        hline(x0, x1, y1);
        vline(x0, y0, y1);
        vline(x1, y0, y1);
    }
    void segment(double x0, double y0, double x1, double y1) {
        c_.setPen({line_, w_, false});
        c_.line(x(x0), y(y0), x(x1), y(y1));
    }

    // A circle line of radius r around (cx, cy), or part of it (angles counter-clockwise
    // from three o'clock, as seen on the picture).
    void circle(double cx, double cy, double r) { arc(cx, cy, r, 0, 360); }
    void arc(double cx, double cy, double r, double startDegrees, double spanDegrees) {
        c_.setPen({line_, w_, false});
        c_.setBrush({0, true});
        const Box b = box(cx, cy, r, lead());
        c_.arc(b.left, b.top, b.right, b.bottom, startDegrees, spanDegrees);
    }
    // A dashed circle part: `dashes` dashes with gaps of the same length.
    void dashedArc(double cx, double cy, double r, double startDegrees, double spanDegrees, int dashes) {
        const double step = spanDegrees / (2 * dashes - 1);
        for (int i = 0; i < dashes; ++i) arc(cx, cy, r, startDegrees + 2 * i * step, step);
    }
    void disc(double cx, double cy, double r, Colour c) {
        c_.setPen({c, 1, true});
        c_.setBrush({c, false});
        const Box b = box(cx, cy, r, 0);
        c_.ellipse(b.left, b.top, b.right, b.bottom);
    }
    // A spot of the line colour that stays visible at any size.
    void spot(double cx, double cy) {
        const int r = std::max(1, static_cast<int>(std::lround(w_ * 0.8)));
        c_.setPen({line_, 1, true});
        c_.setBrush({line_, false});
        c_.ellipse(x(cx) - r, y(cy) - r, x(cx) + r + 1, y(cy) + r + 1);
    }

private:
    struct Box {
        int left, top, right, bottom;
    };
    int lead() const { return (w_ - 1) / 2; }  // pixels of a line before its position
    // The box of a circle whose line (drawn inside the box) is centred on radius r, the box
    // centred on the pixel of (cx, cy).
    Box box(double cx, double cy, double r, int lead) const {
        // The radius in whole pixels, measured as the lines are placed, so a circle meets the
        // straight lines drawn at the same distance.
        const int kx = std::max(0, x(cx + r) - x(cx)) + lead;
        const int ky = std::max(0, y(cy + r) - y(cy)) + lead;
        return {x(cx) - kx, y(cy) - ky, x(cx) + kx + 1, y(cy) + ky + 1};
    }

    Canvas& c_;
    double mx_, my_, ox_, oy_;
    int w_;
    Colour line_;
};

// Line width at the field picture's own size, scaled with the canvas.
int scaledWidth(const Canvas& c, int atPictureSize, int pictureHeight) {
    const double s = std::min(c.width() / 605.0, c.height() / static_cast<double>(pictureHeight));
    return std::max(1, static_cast<int>(std::lround(atPictureSize * s)));
}

constexpr Colour kWhite = rgb(255, 255, 255);

// The ground and painted areas of each picture; everything else drawn on them is a line, a
// mark or a word.
constexpr Colour kSoccerGrass = rgb(20, 130, 20);
constexpr Colour kBeachFreeZone = rgb(222, 192, 128), kBeachCourt = rgb(236, 212, 158);
constexpr Colour kFutsalFloor = rgb(200, 110, 60), kFutsalCourt = rgb(40, 100, 170);
constexpr Colour kBasketFloor = rgb(40, 70, 130), kBasketCourt = rgb(222, 172, 110), kBasketPaint = rgb(190, 80, 50);

// The ground of the sport as the painter places it.
Ground groundOf(Canvas& c, SportKind sport, int lineWidth, Colour line) {
    const FieldGround f = fieldGround(sport);
    return Ground(c, f.groundX, f.groundY, f.originX, f.originY, lineWidth, line);
}

// ---- Soccer: a 105 x 68 m pitch in 110 x 70 m of ground (the 330 x 210 units exactly) ----

// "ATAQUE" over an arrow, in the open ground of the half the team attacks, between the
// penalty area and the centre circle.
void attackArrow(Canvas& c, Ground& g, bool towardsLeft) {
    const int cx = g.x(towardsLeft ? 34.5 : 105.0 - 34.5);
    const int t = g.lineWidth();
    const int len = std::max(24, c.width() / 9);
    const int head = 4 * t + 2, spread = 2 * t + 1;  // two-to-one slopes step cleanly
    c.setFont(labelFont());
    c.setTextColour(kWhite);
    c.setTransparentText(true);
    const char* label = "ATAQUE";
    const int textTop = g.y(3.0);
    c.text(cx - c.textWidth(label) / 2, textTop, label);
    const int ay = std::max(textTop + c.textHeight() + spread, g.y(10.0));
    const int left = cx - len / 2, right = cx + len / 2;
    c.setPen({kWhite, 1, true});
    c.setBrush({kWhite, false});
    if (towardsLeft) {
        c.fillRect(left + head, ay - t / 2, right, ay - t / 2 + t, kWhite);
        c.polygon({{left, ay}, {left + head, ay - spread}, {left + head, ay + spread + 1}, {left, ay + 1}});
    } else {
        c.fillRect(left, ay - t / 2, right - head, ay - t / 2 + t, kWhite);
        c.polygon({{right, ay}, {right - head, ay - spread}, {right - head, ay + spread + 1}, {right, ay + 1}});
    }
}

}  // namespace

void paintSoccerField(Canvas& c, std::uint32_t attackIndication) {
    c.fill(kSoccerGrass);
    Ground g = groundOf(c, SportKind::Soccer, scaledWidth(c, 3, 385), kWhite);
    constexpr double L = 105.0, W = 68.0, mid = W / 2;
    g.frame(0, 0, L, W);
    g.vline(L / 2, 0, W);
    g.circle(L / 2, mid, 9.15);
    g.spot(L / 2, mid);
    const double swing = std::acos(5.5 / 9.15) * kDegrees;  // the arc outside the penalty area
    for (int side = 0; side < 2; ++side) {
        const double goal = side == 0 ? 0.0 : L, dir = side == 0 ? 1.0 : -1.0;
        g.frame(std::min(goal, goal + dir * 16.5), mid - 20.16, std::max(goal, goal + dir * 16.5), mid + 20.16);
        g.frame(std::min(goal, goal + dir * 5.5), mid - 9.16, std::max(goal, goal + dir * 5.5), mid + 9.16);
        g.spot(goal + dir * 11.0, mid);
        g.arc(goal + dir * 11.0, mid, 9.15, side == 0 ? -swing : 180.0 - swing, 2 * swing);
        g.frame(std::min(goal, goal - dir * 2.0), mid - 3.66, std::max(goal, goal - dir * 2.0), mid + 3.66);
    }
    g.arc(0, 0, 1.0, 270, 90);
    g.arc(L, 0, 1.0, 180, 90);
    g.arc(0, W, 1.0, 0, 90);
    g.arc(L, W, 1.0, 90, 90);
    if (attackIndication == 0 || attackIndication == 1) attackArrow(c, g, attackIndication == 0);
}

// ---- Beach volleyball: the 16 x 8 m court in 24 x 12 m of sand (its free zone) ----------

void paintBeachVolleyballCourt(Canvas& c) {
    c.fill(kBeachFreeZone);
    Ground g = groundOf(c, SportKind::BeachVolleyball, scaledWidth(c, 2, 303), rgb(0, 70, 200));
    g.area(0, 0, 16, 8, kBeachCourt);
    g.frame(0, 0, 16, 8);
    // The net over the middle of the court, posts 1 m outside the sidelines.
    const Colour net = rgb(60, 60, 60);
    g.setLine(net, std::max(1, g.lineWidth() - 1));
    g.vline(8, -1.0, 9.0);
    g.disc(8, -1.0, 0.3, net);
    g.disc(8, 9.0, 0.3, net);
    // Antennas above the sidelines.
    g.disc(8, 0, 0.15, rgb(220, 0, 0));
    g.disc(8, 8, 0.15, rgb(220, 0, 0));
}

// ---- Futsal: a 40 x 20 m court in 42 x 21 m of floor -------------------------------------

void paintFutsalCourt(Canvas& c) {
    c.fill(kFutsalFloor);
    Ground g = groundOf(c, SportKind::Futsal, scaledWidth(c, 2, 303), kWhite);
    constexpr double L = 40.0, W = 20.0, mid = W / 2;
    g.area(0, 0, L, W, kFutsalCourt);
    g.frame(0, 0, L, W);
    g.vline(L / 2, 0, W);
    g.circle(L / 2, mid, 3.0);
    g.spot(L / 2, mid);
    for (int side = 0; side < 2; ++side) {
        const double goal = side == 0 ? 0.0 : L, dir = side == 0 ? 1.0 : -1.0;
        // Penalty area: quarter circles of 6 m around the goalposts joined by a 3.16 m line.
        g.vline(goal + dir * 6.0, mid - 1.58, mid + 1.58);
        g.arc(goal, mid - 1.58, 6.0, side == 0 ? 0.0 : 90.0, 90.0);
        g.arc(goal, mid + 1.58, 6.0, side == 0 ? 270.0 : 180.0, 90.0);
        g.spot(goal + dir * 6.0, mid);
        g.spot(goal + dir * 10.0, mid);
        // Marks 5 m either side of the second penalty mark.
        g.spot(goal + dir * 10.0, mid - 5.0);
        g.spot(goal + dir * 10.0, mid + 5.0);
        // Goal, 3 m wide, 1 m deep.
        g.frame(std::min(goal, goal - dir * 1.0), mid - 1.5, std::max(goal, goal - dir * 1.0), mid + 1.5);
        // Substitution zones on the bench side, 5 m from the halfway line.
        g.vline(L / 2 + dir * 5.0, W - 0.4, W + 0.4);
        g.vline(L / 2 + dir * 10.0, W - 0.4, W + 0.4);
    }
    g.arc(0, 0, 0.25, 270, 90);
    g.arc(L, 0, 0.25, 180, 90);
    g.arc(0, W, 0.25, 0, 90);
    g.arc(L, W, 0.25, 90, 90);
}

// ---- Basketball (FIBA): a 28 x 15 m court in 29 x 15.64 m of floor ----------------------

void paintBasketballCourt(Canvas& c) {
    constexpr double L = 28.0, W = 15.0, mid = W / 2;
    c.fill(kBasketFloor);
    Ground g = groundOf(c, SportKind::Basketball, scaledWidth(c, 2, 327), kWhite);
    const Colour paint = kBasketPaint;
    g.area(0, 0, L, W, kBasketCourt);
    g.disc(L / 2, mid, 1.8, paint);
    g.frame(0, 0, L, W);
    g.vline(L / 2, 0, W);
    g.circle(L / 2, mid, 1.8);
    const double corner = std::sqrt(6.75 * 6.75 - 6.6 * 6.6);  // where the 3-point arc meets its straight lines
    const double swing = std::atan2(6.6, corner) * kDegrees;
    for (int side = 0; side < 2; ++side) {
        const double end = side == 0 ? 0.0 : L, dir = side == 0 ? 1.0 : -1.0;
        const double basket = end + dir * 1.575;
        const double toward = side == 0 ? 0.0 : 180.0;  // angle pointing into the court
        // Restricted area, painted, with the free-throw circle.
        g.area(std::min(end, end + dir * 5.8), mid - 2.45, std::max(end, end + dir * 5.8), mid + 2.45, paint);
        g.frame(std::min(end, end + dir * 5.8), mid - 2.45, std::max(end, end + dir * 5.8), mid + 2.45);
        g.arc(end + dir * 5.8, mid, 1.8, toward - 90, 180);
        g.dashedArc(end + dir * 5.8, mid, 1.8, toward + 90, 180, 5);
        // Three-point line.
        g.hline(end, basket + dir * corner, 0.9);
        g.hline(end, basket + dir * corner, W - 0.9);
        g.arc(basket, mid, 6.75, toward - swing, 2 * swing);
        // No-charge semicircle, backboard and ring.
        g.arc(basket, mid, 1.25, toward - 90, 180);
        g.hline(end + dir * 1.2, basket, mid - 1.25);
        g.hline(end + dir * 1.2, basket, mid + 1.25);
        g.vline(end + dir * 1.2, mid - 0.9, mid + 0.9);
        g.disc(basket, mid, 0.3, rgb(255, 120, 0));
        g.disc(basket, mid, 0.15, paint);
        // Throw-in lines, 8.325 m from the end line, outside the court.
        g.vline(end + dir * 8.325, -0.15, 0);
        g.vline(end + dir * 8.325, W, W + 0.15);
    }
}

std::vector<Colour> fieldSurfaceColours(SportKind sport) {
    switch (sport) {
        case SportKind::BeachVolleyball: return {kBeachFreeZone, kBeachCourt};
        case SportKind::Futsal: return {kFutsalFloor, kFutsalCourt};
        case SportKind::Basketball: return {kBasketFloor, kBasketCourt, kBasketPaint};
        case SportKind::Soccer:
        default: return {kSoccerGrass};
    }
}

void paintField(Canvas& canvas, SportKind sport, std::uint32_t attackIndication) {
    switch (sport) {
        case SportKind::BeachVolleyball: paintBeachVolleyballCourt(canvas); break;
        case SportKind::Futsal: paintFutsalCourt(canvas); break;
        case SportKind::Basketball: paintBasketballCourt(canvas); break;
        case SportKind::Soccer:
        default: paintSoccerField(canvas, attackIndication); break;
    }
}

}  // namespace vexto
