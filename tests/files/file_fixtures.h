/*
 * Builds test data by hand: little-endian integers, zero-padded CP1252 fields and 20-byte event
 * records, assembled into the bytes of a full example session and of its team sections.
 * exampleSession and exampleSessionBytes describe the same session, so a reader can be checked
 * against one and a writer against the other. snapshot flattens the parts of a session that a
 * refused load must keep into one string. busySession differs from the example in many of those
 * parts, so that any overwrite shows in the snapshot.
 */
#pragma once
// A small example session and independent byte builders for the file tests. The builders
// deliberately do not use the writer under test.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/cp1252.h"
#include "model/session.h"

namespace vexto::test {

// Lowest byte first: 7000 (0x1B58) becomes 58 1B 00 00.
inline std::string le32(std::uint32_t v) {
    std::string b(4, '\0');
    for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

// CP1252 text in a zero-padded field.
inline std::string field(std::string_view cp1252, std::size_t size) {
    // resize pads with zeros or cuts text longer than the field; text exactly the field's size
    // gets no terminating zero.
    std::string b(cp1252);
    b.resize(size, '\0');
    return b;
}

// 20 bytes: player 4, period, minutes and seconds 1 each, code 4, outcome 1, x 4 and y 4.
inline std::string eventBytes(std::uint32_t player, std::uint8_t period, std::uint8_t minutes, std::uint8_t seconds,
                              std::uint32_t code, std::uint8_t outcome, std::uint32_t x, std::uint32_t y) {
    return le32(player) + std::string{static_cast<char>(period), static_cast<char>(minutes),
                                      static_cast<char>(seconds)} +
           le32(code) + std::string(1, static_cast<char>(outcome)) + le32(x) + le32(y);
}

// The name is converted to CP1252, while the number text is stored as given.
inline PlayerButton button(std::string_view utf8Name, std::string_view numberText, std::int32_t number) {
    PlayerButton b;
    b.setName(cp(utf8Name));
    b.setNumberText(numberText);
    b.number = number;
    return b;
}

// 9 soccer actions, 2 events, 3 players, 2 buttons: the 2744-byte session.
inline Session exampleSession() {
    Session s;
    s.sport = SportKind::Soccer;
    s.comments = cp("Jogo de teste\r\nSegundo tempo");
    s.actions = defaultActions(SportKind::Soccer);
    s.events.append({7, 1, 12, 30, 7000, 3, 100, 50});
    s.events.append({10, 2, 3, 4, 7004, 4, 300, 200});
    s.roster[0] = {cp("Zé Carlos"), 7, {kShapeCircle, 0x000000FF}};
    s.roster[1] = {"Goleiro", 1, {kShapeSquare, 0x00FF0000}};
    s.roster[2] = {cp("Ênio"), 10, {kShapePlayerNumber, 0x0000FF00}};
    s.roster.count = 3;
    s.buttons.buttons = {button("Zé Carlos", "7", 7), button("Ênio", "10", 10)};
    s.buttons.created = s.buttons.ready = true;
    return s;
}

// The team sections of the example, field by field.
inline std::string exampleTeamBytes() {
    // Count, then per player a 40-byte name, number, marker shape and colour: 52 bytes each.
    std::string b = le32(3);
    b += field(cp("Zé Carlos"), 40) + le32(7) + le32(kShapeCircle) + le32(0x000000FF);
    b += field("Goleiro", 40) + le32(1) + le32(kShapeSquare) + le32(0x00FF0000);
    b += field(cp("Ênio"), 40) + le32(10) + le32(kShapePlayerNumber) + le32(0x0000FF00);
    b += le32(2);
    // Each button: a zero word, the 24-byte "F18" field, 50-byte name and number text, and the
    // number, 132 bytes in all.
    b += le32(0) + field("F18", 24) + field(cp("Zé Carlos"), 50) + field("7", 50) + le32(7);
    b += le32(0) + field("F18", 24) + field(cp("Ênio"), 50) + field("10", 50) + le32(10);
    return b;
}

// Worked size: 4 + 2048 for the comments, 4 + 9 × 24 actions, 4 + 2 × 20 events and the team's 428
// bytes give 2744.
inline std::string exampleSessionBytes() {
    std::string b = le32(0) + field(cp("Jogo de teste\r\nSegundo tempo"), 2048);
    b += le32(9);
    const char* names[] = {"Passe", "Cruzamento", "Drible", "Desarme", "Finalização",
                           "Falta", "Recepção",   "Gol",    "Condução"};
    const std::uint32_t codes[] = {7000, 7001, 7002, 7003, 7004, 7005, 7008, 7007, 7006};
    // Entries follow table order, not code order: 7008 comes before 7007 and 7006 is last.
    for (int i = 0; i < 9; ++i) b += field(cp(names[i]), 20) + le32(codes[i]);
    b += le32(2);
    b += eventBytes(7, 1, 12, 30, 7000, 3, 100, 50);
    b += eventBytes(10, 2, 3, 4, 7004, 4, 300, 200);
    return b + exampleTeamBytes();
}

// Everything a rejected load must leave exactly as it was, as one comparable text.
inline std::string snapshot(const Session& s) {
    std::string b;
    for (const auto& a : s.actions) b += a.name + "=" + std::to_string(a.code) + ";";
    b += "|" + std::to_string(s.events.size()) + "|" + std::to_string(s.roster.count) + "|" +
         std::to_string(s.buttons.buttons.size()) + "|" + s.comments + "|" + s.sessionFileName + "|" +
         std::to_string(sportIndex(s.sport)) + "|" + std::to_string(s.modified) + "|" +
         std::to_string(s.watchedAction) + "|" + std::to_string(s.clock.period) + ":" +
         std::to_string(s.clock.minutes) + ":" + std::to_string(s.clock.seconds) + ":" +
         std::to_string(s.clock.running) + "|" + std::to_string(s.sheet.selectedIndex) + "|" +
         std::to_string(s.recording.playerGiven) + std::to_string(s.recording.positionGiven) +
         std::to_string(s.recording.actionGiven) + "|";
    // Events contribute player, action code and x; roster slots their name, number and colour;
    // buttons their name, number text and number.
    for (const auto& e : s.events)
        b += std::to_string(e.player) + "," + std::to_string(e.actionCode) + "," + std::to_string(e.x) + ";";
    for (std::size_t i = 0; i < s.roster.size(); ++i)
        b += s.roster[i].name + std::to_string(s.roster[i].number) + std::to_string(s.roster[i].marker.colour) + ";";
    for (const auto& bt : s.buttons.buttons) b += bt.nameText() + bt.numberTextText() + std::to_string(bt.number) + ";";
    return b;
}

// A session in the middle of work: a file, unsaved changes, a running clock, a selection.
inline Session busySession() {
    Session s = exampleSession();
    s.sport = SportKind::Futsal;
    // Dropping an action makes the table differ from the soccer default.
    s.actions.pop_back();
    s.sessionFileName = "/tmp/trabalho.vxs";
    s.modified = true;
    s.watchedAction = 2;
    s.clock.period = 2;
    s.clock.minutes = 17;
    s.clock.running = true;
    s.sheet.selectedIndex = 1;
    s.recording.playerGiven = true;
    s.recording.positionGiven = true;
    return s;
}

}  // namespace vexto::test
