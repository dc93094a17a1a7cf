#pragma once
// The scouted team: 23 roster slots and up to 12 on-screen player buttons.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexto {

constexpr int kRosterSlots = 23;
constexpr int kMaxPlayerButtons = 12;
constexpr std::size_t kPlayerNameMax = 39;  // bytes, in a 40-byte field

// Marker shapes.
enum : std::uint32_t {
    kShapeCross = 4, kShapeTriangle = 5, kShapeSquare = 6, kShapeCircle = 7,
    kShapeInvertedTriangle = 8, kShapeStar = 9, kShapeRhombus = 10, kShapePlus = 11,
    kShapeNothing = 12, kShapePlayerNumber = 20
};

struct Marker {
    std::uint32_t shape = kShapeCross;
    std::uint32_t colour = 0;  // 0x00BBGGRR
    bool operator==(const Marker&) const = default;
};

struct Player {
    std::string name;  // CP1252, at most 39 bytes
    std::int32_t number = 0;
    Marker marker;
    bool operator==(const Player&) const = default;
};

struct TeamRoster {
    std::array<Player, kRosterSlots> slots{};
    std::int32_t count = 0;  // slots in use: the first `count`
    // The slots in use, whatever stale data lies beyond them.
    std::size_t size() const { return count < 0 ? 0 : count > kRosterSlots ? kRosterSlots : static_cast<std::size_t>(count); }
    const Player& operator[](std::size_t i) const { return slots[i]; }
    Player& operator[](std::size_t i) { return slots[i]; }
    const Player* findNumber(std::int32_t number) const;
};

// One player button, kept as its 132-byte file image. The image's first four bytes held a
// window handle of the program that wrote it; they are skipped on reading and written as 0.
struct PlayerButton {
    static constexpr std::size_t kImageSize = 132;
    std::array<char, 24> spare{};       // "F18", never used
    std::array<char, 50> name{};        // shown at the top left
    std::array<char, 50> numberText{};  // shown at the bottom right
    std::int32_t number = 0;            // given to the events recorded with it

    PlayerButton();  // "F18", "NEW", "Empty", 0
    std::string nameText() const;        // up to the NUL
    std::string numberTextText() const;  // up to the NUL
    void setName(std::string_view cp1252);
    void setNumberText(std::string_view cp1252);

    bool operator==(const PlayerButton&) const = default;
};

struct PlayerButtons {
    std::vector<PlayerButton> buttons;  // at most 12
    bool created = false;  // set the first time buttons are made
    bool ready = false;    // buttons may paint
};

// Leading decimal digits of a text (with an optional sign), 0 when there are none.
std::int32_t leadingNumber(std::string_view text);

}  // namespace vexto
