#pragma once
// All state of the one session, and the program-wide state a session load leaves alone.
#include <cstdint>
#include <string>

#include "model/action_table.h"
#include "model/event_list.h"
#include "model/field_input.h"
#include "model/game_clock.h"
#include "model/recording.h"
#include "model/roster.h"
#include "model/sport.h"

namespace vexto {

constexpr std::size_t kCommentsMax = 2047;     // bytes, in a 2048-byte block
constexpr std::size_t kFileNameMax = 299;
constexpr const char* kProductTitle = "Vexto 1.0";

// Event sheet state that list operations adjust.
struct SheetState {
    std::int32_t selectedIndex = -1;  // insertion point in insert mode; -1 for none
    std::int32_t topIndex = 0;        // first event shown
    bool loading = false;             // a session file is being read
};

struct Session {
    SportKind sport = SportKind::Soccer;
    std::string comments;  // CP1252
    ActionTable actions = defaultActions(SportKind::Soccer);
    EventList events;
    TeamRoster roster;
    PlayerButtons buttons;
    GameClock clock;
    std::uint32_t attackDirection = 0;  // 0 left to right, 1 right to left
    std::string sessionFileName;        // native path, UTF-8; empty for none
    bool modified = false;
    RecordingState recording;
    FieldInput field;
    SheetState sheet;
    std::int32_t watchedAction = 0;  // 0 none, k = k-th action
};

// Title of the main window for a session file name (UTF-8).
std::string composeTitle(const std::string& sessionFileName);

// Sport change (menu 701-704). Returns false when nothing changed (same sport or No).
bool changeSport(Session& s, Ports& ports, SportKind newSport, bool fromLoader);
// Fills the action table from the sport's defaults and asks for the buttons to be rebuilt.
void resetActionTableToSportDefaults(Session& s, Ports& ports);
// Installs an edited table: carry moved last, buttons rebuilt. `modified` is not touched.
void applyScreenActions(Session& s, Ports& ports, ActionTable screenActions);

// Removes record k; record 0 is refused with its message. Returns whether it was removed.
bool deleteEventAt(Session& s, Ports& ports, std::size_t k);
// Empties the event list (new game, confirmed sport change, load, import).
void clearEvents(Session& s);

// The clock commands, with their questions.
void advancePeriod(Session& s, Ports& ports);

// Team and buttons.
void rebuildPlayerButtons(Session& s, Ports& ports, const std::vector<std::string>& chosenTexts);
void restorePlayerButtons(Session& s, Ports& ports, std::vector<PlayerButton> images);
void removeTeamAndButtons(Session& s, Ports& ports);
void toggleAnonymousPlayerMode(Session& s, Ports& ports);
// Height step of the player buttons for a main-window client height.
int playerButtonHeight(int clientHeight, int buttonCount);

}  // namespace vexto
