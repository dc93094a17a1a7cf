/*
 * Changes the roster and the player buttons through change records. Each team operation copies the
 * current roster and buttons, edits the copy, and hands it to changeTeam. changeTeam caps the
 * button count and commits one SetTeam step holding both the before and the after state. Button
 * texts have the form "name, number" and are parsed by buttonFromText. The anonymous-player toggle
 * commits its own step and does not mark the session modified.
 */
#include "model/change.h"
#include "model/cp1252.h"
#include "model/ports.h"
#include "model/session.h"
#include "model/substitution.h"

namespace vexto {

namespace {

TeamState currentTeam(const Session& s) { return {s.roster, s.buttons.buttons}; }

void changeTeam(Session& s, Ports& ports, TeamState after, const char* description) {
    // restorePlayerButtons installs any vector it is given, so the cap is applied here, once, for
    // every operation.
    if (after.buttons.size() > static_cast<std::size_t>(kMaxPlayerButtons)) after.buttons.resize(kMaxPlayerButtons);
    Change c;
    c.description = description;
    c.steps.push_back(SetTeam{currentTeam(s), std::move(after)});
    commitChange(s, ports, std::move(c));
}

// A button from a "name, number" text: the name up to the first comma, the number text from
// the second character after it.
PlayerButton buttonFromText(const std::string& t) {
    PlayerButton b;
    auto comma = t.find(',');
    if (comma == std::string::npos) {
        b.setName(t);
        b.setNumberText("");
    } else {
        b.setName(t.substr(0, comma));
        // One space after the comma is assumed: "Ana, 10" gives number text "10"; "Ana," has comma
        // + 2 = 5 past its 4 bytes and gives an empty text.
        b.setNumberText(comma + 2 <= t.size() ? t.substr(comma + 2) : std::string());
    }
    b.number = leadingNumber(b.numberTextText());
    return b;
}

}  // namespace

void setRoster(Session& s, Ports& ports, const TeamRoster& roster) {
    TeamState t = currentTeam(s);
    t.roster = roster;
    changeTeam(s, ports, std::move(t), "alteração dos dados do time");
}

void rebuildPlayerButtons(Session& s, Ports& ports, const std::vector<std::string>& texts) {
    TeamState t = currentTeam(s);
    t.buttons.clear();
    for (std::size_t i = 0; i < texts.size() && i < static_cast<std::size_t>(kMaxPlayerButtons); ++i)
        t.buttons.push_back(buttonFromText(texts[i]));
    changeTeam(s, ports, std::move(t), "alteração dos botões de jogadores");
}

void restorePlayerButtons(Session& s, Ports& ports, std::vector<PlayerButton> images) {
    TeamState t = currentTeam(s);
    t.buttons = std::move(images);
    changeTeam(s, ports, std::move(t), "alteração dos botões de jogadores");
}

void substitutePlayer(Session& s, Ports& ports, std::int32_t targetNumber, const std::string& rosterLine) {
    // substitutionTargetIndex falls back to index 0, which would be out of range with no buttons.
    if (s.buttons.buttons.empty()) return;
    TeamState t = currentTeam(s);
    const std::size_t target = substitutionTargetIndex(t.buttons, targetNumber);
    PlayerButton replacement = buttonFromText(rosterLine);
    // Only the name, the number text and the number are overwritten; the button's other fields
    // keep their values.
    PlayerButton& b = t.buttons[target];
    b.setName(replacement.nameText());
    b.setNumberText(replacement.numberTextText());
    b.number = replacement.number;
    changeTeam(s, ports, std::move(t), "substituição de jogador");
}

void removeTeamAndButtons(Session& s, Ports& ports) {
    TeamState t = currentTeam(s);
    t.roster.count = 0;
    t.buttons.clear();
    changeTeam(s, ports, std::move(t), "exclusão do time e dos botões");
}

void toggleAnonymousPlayerMode(Session& s, Ports& ports) {
    Change c;
    c.description = "modo jogador anônimo";
    c.marksModified = false;  // a way of recording, not part of the session file
    c.steps.push_back(SetAnonymousMode{s.recording.anonymousPlayerMode, !s.recording.anonymousPlayerMode});
    commitChange(s, ports, std::move(c));
}

int playerButtonHeight(int clientHeight, int buttonCount) {
    // With no buttons the step is a fixed 36; otherwise the client height less 90 is shared
    // equally, so 630 with 12 buttons gives 45.
    return buttonCount == 0 ? 36 : (clientHeight - 90) / buttonCount;
}

}  // namespace vexto
