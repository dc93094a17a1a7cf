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

// The event sheet's selection: the row the field rings and after which an insertion goes.
struct SheetState {
    std::int32_t selectedIndex = -1;  // -1 for none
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
    SheetState sheet;
    std::int32_t watchedAction = 0;  // 0 none, k = k-th action
};

// Title of the main window for a session file name (UTF-8).
std::string composeTitle(const std::string& sessionFileName);

// The named operations through which the session changes. Each makes one change record
// (model/change.h), goes through the one door (commitChange) and so reaches the journal,
// the edit history and the windows.

// Sport change (menu 701-704). Returns false when nothing changed (same sport or No).
bool changeSport(Session& s, Ports& ports, SportKind newSport, bool fromLoader);
// Fills the action table from the sport's defaults and asks for the buttons to be rebuilt.
void resetActionTableToSportDefaults(Session& s, Ports& ports);
// Installs an edited table: carry moved last, buttons rebuilt.
void applyScreenActions(Session& s, Ports& ports, ActionTable screenActions);

// Removes record k; record 0 is refused with its message. Returns whether it was removed.
bool deleteEventAt(Session& s, Ports& ports, std::size_t k);
// Writes an edited record over record k. Returns false when k names no event.
bool editEventAt(Session& s, Ports& ports, std::size_t k, const EventRecord& e);
// The event sheet's selection (-1 for none); a row past the end is refused.
void selectEvent(Session& s, Ports& ports, std::int32_t k);
// The status pane's watched action: 0 none, k the k-th action.
void setWatchedAction(Session& s, Ports& ports, std::int32_t k);
// "Editar Comentários": the comments (CP1252), cut to what the dialog keeps.
void setComments(Session& s, Ports& ports, std::string comments);
constexpr std::size_t kCommentsDialogMax = 2046;
// "&Inverter direção de Ataque/Defesa".
void invertAttackDirection(Session& s, Ports& ports);

// "Dados para Novo Jogo" confirmed: file name (UTF-8, may be empty) and the direction of the
// first period. Clears the events and the clock and starts a fresh history.
void startNewGame(Session& s, Ports& ports, const std::string& fileName, std::uint32_t attackDirection);

// The clock commands. advancePeriod asks its question first.
void startClock(Session& s, Ports& ports);
void togglePauseClock(Session& s, Ports& ports);
void resetClock(Session& s, Ports& ports);
void advancePeriod(Session& s, Ports& ports);
void setClock(Session& s, Ports& ports, std::uint32_t period, std::uint32_t minutes, std::uint32_t seconds);
// Brings minutes and seconds up to now (display, commit); not a change of its own.
void updateClock(Session& s, Ports& ports);

// Team and buttons.
void setRoster(Session& s, Ports& ports, const TeamRoster& roster);
void rebuildPlayerButtons(Session& s, Ports& ports, const std::vector<std::string>& chosenTexts);
void restorePlayerButtons(Session& s, Ports& ports, std::vector<PlayerButton> images);
// Substitution on the button whose number is targetNumber (the first button when none has
// it): the roster line "name, number" takes its place.
void substitutePlayer(Session& s, Ports& ports, std::int32_t targetNumber, const std::string& rosterLine);
void removeTeamAndButtons(Session& s, Ports& ports);
void toggleAnonymousPlayerMode(Session& s, Ports& ports);
// Height step of the player buttons for a main-window client height.
int playerButtonHeight(int clientHeight, int buttonCount);

// A whole new session state arrived (load, new game, recovery): the windows start over and
// the journal takes the session as its new start. `fromFile` says the session file holds
// exactly this session.
void announceNewSession(Session& s, Ports& ports, bool fromFile);
// The windows start over with the session as it stands; the journal and history are left as
// they are (the caller has seen to them).
void announceSessionReplaced(Session& s, Ports& ports);
// The session was written to its file: the edit history and the journal take note.
void announceSaved(Session& s, Ports& ports);

}  // namespace vexto
