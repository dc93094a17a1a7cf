#pragma once
// The frames of the journal file and what they hold. A frame is a 32-bit payload length, the
// CRC-32 of the payload and the payload, whose first byte names its kind. Only the forward
// half of a change is written: what recovery needs to do it again (not its description).
#include <cstdint>
#include <string>
#include <string_view>

#include "files/binary_io.h"
#include "model/change.h"

namespace vexto {

struct Session;

constexpr std::string_view kJournalMagic = "VEXTOJ01";
constexpr std::size_t kFrameHeaderSize = 8;
// No frame is larger: a change holding every event a session may have, with room to spare.
constexpr std::uint32_t kMaxFramePayload = 1u << 30;

// Events is the short form of the most common change, rows coming in and nothing else.
enum class FrameKind : std::uint8_t { Base = 1, Image = 2, State = 3, Change = 4, Events = 5 };

// The file the journal starts from, when there is one.
struct JournalBase {
    bool hasFile = false;
    std::string path;  // UTF-8
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    std::int64_t time = 0;  // when the journal took this start
};

// One frame around a payload, written into `out` (appended).
void appendFrame(std::string& out, std::string_view payload);

void encodeBase(ByteWriter& w, const JournalBase& base);
bool decodeBase(std::string_view payload, JournalBase& base);
// The session's own state that its file does not hold: file name, attack direction,
// selection, watched action, recording mode and clock.
void encodeState(ByteWriter& w, const Session& s);
bool decodeState(std::string_view payload, Session& s);
void encodeChange(ByteWriter& w, const Change& c);

// What a change frame said besides its steps.
struct ReplayedChange {
    std::int64_t time = 0;
    bool marksModified = false;
    bool clearsModified = false;
};
// Applies a change frame to the session. A payload that does not decode, or whose rows do
// not fit the session, changes nothing and gives false.
bool replayChange(std::string_view payload, Session& s, ReplayedChange& info);

}  // namespace vexto
