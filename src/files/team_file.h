#pragma once
// The team setup file (*.pse, *.pst): the roster with its markers and the player buttons,
// laid out exactly as the end of a session file.
#include <string>
#include <string_view>
#include <vector>

#include "model/roster.h"

namespace vexto {

struct Session;
struct Ports;

std::string serializeTeam(const Session& s);
// Checks and decodes a whole file; false with the reason (Portuguese, UTF-8) for a bad one.
// As for session files, bytes after the last button make the file bad.
bool parseTeamFile(std::string_view bytes, std::vector<Player>& players, std::vector<PlayerButton>& buttons,
                   std::string& error);

// Installs a parsed team (roster count and slots, then the player buttons) as one change.
void applyTeam(Session& s, Ports& ports, std::vector<Player>&& players, std::vector<PlayerButton>&& buttons);
// The same without a change of its own, for a whole session being loaded.
void installTeam(Session& s, std::vector<Player>&& players, std::vector<PlayerButton>&& buttons);

bool writeTeamFile(const Session& s, const std::string& path, std::string& error);
// Installs the team of a file; on any problem shows it and changes nothing. Events,
// actions and the session file name are never touched; the session becomes unsaved, since
// its file holds the team.
bool loadTeamFileFrom(Session& s, Ports& ports, const std::string& path);

// "&Salvar dados de time..." and "&Carregar dados de time...". Return whether anything
// was written / loaded.
bool saveTeamFile(Session& s, Ports& ports);
bool loadTeamFile(Session& s, Ports& ports);

}  // namespace vexto
