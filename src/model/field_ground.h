#pragma once
// The ground each sport's field picture shows, in metres. The stored field units span the
// whole picture, (0, 0) to (330, units Y); the court or pitch lies inside it with a margin of
// run-off ground, its top-left corner at (originX, originY) metres from the picture's corner.
#include "model/sport.h"

namespace vexto {

struct FieldGround {
    double groundX, groundY;  // metres of ground the picture shows
    double originX, originY;  // the court's top-left corner, from the picture's
    double courtX, courtY;    // the court itself
};

constexpr FieldGround fieldGround(SportKind sport) {
    switch (sport) {
        case SportKind::BeachVolleyball: return {24.0, 12.0, 4.0, 2.0, 16.0, 8.0};
        case SportKind::Futsal: return {42.0, 21.0, 1.0, 0.5, 40.0, 20.0};
        case SportKind::Basketball: {
            // The floor keeps the picture's proportions around the 28 x 15 m court.
            constexpr double groundY = 29.0 * 178.0 / 330.0;
            return {29.0, groundY, 0.5, (groundY - 15.0) / 2, 28.0, 15.0};
        }
        case SportKind::Soccer:
        default: return {110.0, 70.0, 2.5, 1.0, 105.0, 68.0};
    }
}

// Metres from the court's top-left corner of a stored position; run-off ground gives negative
// values or values past the court's length and width.
inline double metresX(SportKind sport, double unitsX) {
    const FieldGround g = fieldGround(sport);
    return unitsX * g.groundX / kUnitsX - g.originX;
}
inline double metresY(SportKind sport, double unitsY_) {
    const FieldGround g = fieldGround(sport);
    return unitsY_ * g.groundY / sportInfo(sport).unitsY - g.originY;
}

}  // namespace vexto
