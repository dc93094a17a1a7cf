/*
 * Pure helpers behind the edit-event dialog: list item texts, finding the action entry for a code,
 * lenient parsing of number fields, and building the edited record from the dialog's fields on top
 * of the original event.
 */
#include "input/edit_event.h"

#include <charconv>

namespace vexto {

std::string playerItemText(const Player& p) { return std::to_string(p.number) + ", " + p.name; }

std::string actionItemText(const ActionDef& a) { return a.name + " [" + std::to_string(a.code) + "]"; }

std::optional<std::size_t> actionItemFor(const ActionTable& actions, std::uint32_t code) {
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i].code == code) return i;
    return std::nullopt;
}

std::uint32_t readUnsignedField(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // Empty text, after trimming, reads 0, and so does any text that does not start with a digit.
    if (text.empty() || text.front() < '0' || text.front() > '9') return 0;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow yields an error, and trailing text leaves end short; both read 0. So "12a" and
    // "4294967296" give 0, while " 42 " gives 42.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

EventRecord editedEvent(const EventRecord& before, const EditEventFields& f) {
    EventRecord e = before;
    e.x = readUnsignedField(f.x);
    e.y = readUnsignedField(f.y);
    e.outcome = f.correct ? kOutcomeCorrect : kOutcomeWrong;
    // Narrowing keeps the low byte, so period 257 is stored as 1.
    e.period = static_cast<std::uint8_t>(readUnsignedField(f.period));
    e.minutes = static_cast<std::uint8_t>(readUnsignedField(f.minutes));
    e.seconds = static_cast<std::uint8_t>(readUnsignedField(f.seconds));
    // An empty optional keeps the value copied from before.
    if (f.player) e.player = *f.player;
    if (f.actionCode) e.actionCode = *f.actionCode;
    return e;
}

}  // namespace vexto
