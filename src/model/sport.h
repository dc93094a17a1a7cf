#pragma once
// The four sports and their fixed constants.
#include <cstdint>
#include <string>

namespace vexto {

enum class SportKind : std::uint32_t { Soccer = 0, BeachVolleyball = 1, Futsal = 2, Basketball = 3 };

constexpr std::uint32_t kSportCount = 4;
constexpr std::uint32_t kConductionCode = 7006;  // inner points of a ball carry
constexpr std::uint32_t kSportMenuBase = 701;    // menu command of sport k is 701 + k

struct SportInfo {
    int pictureWidth;   // field picture size in pixels
    int pictureHeight;
    double unitsX;      // stored field units
    double unitsY;
    bool carryButtonHidden;  // the 7006 button exists but is never shown
    const char* menuText;    // UTF-8
    const char* name;        // UTF-8, for summaries
};

const SportInfo& sportInfo(SportKind sport);
inline bool isValidSport(std::uint32_t value) { return value < kSportCount; }
inline std::uint32_t sportIndex(SportKind s) { return static_cast<std::uint32_t>(s); }
inline int unitsY(SportKind s) { return static_cast<int>(sportInfo(s).unitsY); }
constexpr int kUnitsX = 330;

}  // namespace vexto
