#pragma once
// Record layouts shared by the session file, the team setup file and the event sequence
// file, and the reasons the readers give for a bad file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/binary_io.h"
#include "model/event_list.h"
#include "model/roster.h"

namespace vexto {

constexpr std::size_t kCountFieldSize = 4;
constexpr std::size_t kCommentsFieldSize = 2048;
constexpr std::size_t kActionNameFieldSize = 20;
constexpr std::size_t kActionRecordSize = 24;
constexpr std::size_t kEventRecordSize = 20;
constexpr std::size_t kPlayerNameFieldSize = 40;
constexpr std::size_t kPlayerRecordSize = 52;
constexpr std::size_t kButtonRecordSize = PlayerButton::kImageSize;  // 132

// One event, packed: player 4, period 1, minutes 1, seconds 1, actionCode 4, outcome 1, x 4, y 4.
void encodeEvent(const EventRecord& e, unsigned char* out);
EventRecord decodeEvent(const unsigned char* in);

// rosterCount, players, buttonCount, buttons: the whole team setup file and the tail of a
// session file. The button window field is written as 0; text fields are zero-padded.
void writeTeamSections(ByteWriter& w, const TeamRoster& roster, const std::vector<PlayerButton>& buttons);
std::size_t teamSectionsSize(const TeamRoster& roster, const std::vector<PlayerButton>& buttons);
// Reads those sections with their counts checked against the capacities and the bytes
// present. On failure `error` holds the reason (Portuguese, UTF-8).
bool readTeamSections(ByteReader& r, std::vector<Player>& players, std::vector<PlayerButton>& buttons,
                      std::string& error);

// Reasons shared by the readers.
std::string reasonEnded(const char* what);  // the file stops inside a fixed field
std::string reasonShortBlock(std::uint64_t announced, const char* plural, std::uint64_t present);
std::string reasonTrailing(std::size_t extra);

}  // namespace vexto
