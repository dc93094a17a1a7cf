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

// Events is the short form of the most common change, rows coming in and nothing else. The
// named kinds also carry what the edit history needs (description, undoable, a move back or
// forward in it); the older kinds are still read.
enum class FrameKind : std::uint8_t {
    Base = 1, Image = 2, State = 3, Change = 4, Events = 5, NamedChange = 6, NamedEvents = 7
};
constexpr std::size_t kMaxPathBytes = 4096;
constexpr std::size_t kMaxDescriptionBytes = 1024;

// The file the journal starts from, when there is one.
struct JournalBase {
    bool hasFile = false;
    std::string path;  // UTF-8
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    std::int64_t time = 0;  // when the journal took this start
    // The start is in no file the user saved (a recovered session, a restart after a failed
    // write): the journal is worth offering even without a change after it.
    bool unsavedStart = false;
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
// A change frame read back into the change the live path applied, forward halves only:
// applyChange (model/change.h) fills in what each step replaces. False for a payload that
// does not decode; whether its rows fit the session is the applier's to say.
bool decodeChange(std::string_view payload, Change& c);

}  // namespace vexto
