/*
 * Builds and reads team setup files and installs their roster and player buttons into the session.
 * A save serializes the roster and buttons and writes them with writeFileAtomically. A load reads
 * the whole file under a size cap, parses it into temporary vectors, and applies it through
 * applyTeam. applyTeam commits a Change holding the team before and after, while installTeam
 * writes the session directly for a whole session being loaded. Both fit the file's team over the
 * session's slots the same way, through teamOf.
 */
#include "files/team_file.h"

#include <algorithm>
#include <utility>

#include "files/atomic_file.h"
#include "files/binary_io.h"
#include "files/file_reading.h"
#include "files/records.h"
#include "model/change.h"
#include "files/same_file.h"
#include "model/ports.h"
#include "model/session.h"

namespace vexto {

namespace {

FileDialogRequest teamDialog(const char* title) {
    // An existing team file is replaced without a question.
    return {title, "Team Setup Files", "*.pse;*.pst", "pse", false};
}

}  // namespace

std::string serializeTeam(const Session& s) {
    ByteWriter w;
    // Reserving teamSectionsSize up front lets the writer fill its buffer without growing it again
    // while the sections are written.
    w.reserve(teamSectionsSize(s.roster, s.buttons.buttons));
    writeTeamSections(w, s.roster, s.buttons.buttons);
    return w.take();
}

bool parseTeamFile(std::string_view bytes, std::vector<Player>& players, std::vector<PlayerButton>& buttons,
                   std::string& error) {
    // An empty file gets its own message here, instead of whatever the section reader would report
    // for no bytes.
    if (bytes.empty()) {
        error = "o arquivo está vazio";
        return false;
    }
    ByteReader r(bytes);
    // Parsing goes into locals, so players and buttons stay as they were unless the whole file
    // checks out.
    std::vector<Player> p;
    std::vector<PlayerButton> b;
    if (!readTeamSections(r, p, b, error)) return false;
    // Sections that read fine but leave bytes over still make the file bad, matching the rule for
    // session files.
    if (!r.atEnd()) {
        error = reasonTrailing(r.remaining());
        return false;
    }
    players = std::move(p);
    buttons = std::move(b);
    return true;
}

namespace {

// The roster of a file over the session's slots (slots past its count keep their old data)
// and its buttons.
TeamState teamOf(const Session& s, std::vector<Player>&& players, std::vector<PlayerButton>&& buttons) {
    // The roster starts as a copy of the session's, so slots past the file's count keep their old
    // data. For example, 3 players in the file over a session of 10 replace slots 0 to 2, set
    // count to 3, and leave slots 3 to 9 as they were.
    TeamState t{s.roster, std::move(buttons)};
    const std::size_t count = std::min(players.size(), static_cast<std::size_t>(kRosterSlots));
    for (std::size_t i = 0; i < count; ++i) t.roster[i] = std::move(players[i]);
    t.roster.count = static_cast<std::int32_t>(count);
    // Players beyond kRosterSlots and buttons beyond kMaxPlayerButtons are dropped rather than
    // rejected.
    if (t.buttons.size() > static_cast<std::size_t>(kMaxPlayerButtons)) t.buttons.resize(kMaxPlayerButtons);
    return t;
}

}  // namespace

void applyTeam(Session& s, Ports& ports, std::vector<Player>&& players, std::vector<PlayerButton>&& buttons) {
    Change c;
    c.description = "carga de dados de time";
    // The first TeamState copies the current roster and buttons, so the step holds the state both
    // before and after the load.
    c.steps.push_back(SetTeam{TeamState{s.roster, s.buttons.buttons}, teamOf(s, std::move(players), std::move(buttons))});
    commitChange(s, ports, std::move(c));
}

void installTeam(Session& s, std::vector<Player>&& players, std::vector<PlayerButton>&& buttons) {
    TeamState t = teamOf(s, std::move(players), std::move(buttons));
    s.roster = t.roster;
    s.buttons.buttons = std::move(t.buttons);
    // Buttons count as ready only when some exist. created is set once they are ready and is never
    // cleared here.
    s.buttons.ready = !s.buttons.buttons.empty();
    if (s.buttons.ready) s.buttons.created = true;
}

bool writeTeamFile(const Session& s, const std::string& path, std::string& error) {
    return writeFileAtomically(path, serializeTeam(s), error);
}

bool loadTeamFileFrom(Session& s, Ports& ports, const std::string& path) {
    FileBytes bytes;
    std::string why;
    std::vector<Player> players;
    std::vector<PlayerButton> buttons;
    const ReadStatus read = readWholeFile(path, kMaxTeamSectionsSize, bytes, why);
    // Failing to read the file and reading bad content get different wordings. A file over
    // kMaxTeamSectionsSize is reported as an invalid team file, like a failed parse.
    if (read == ReadStatus::Unreadable) {
        ports.prompter.message(MessageIcon::Error, "Impossível Abrir",
                               "Não foi possível abrir \"" + path + "\": " + why);
        return false;
    }
    if (read == ReadStatus::TooLarge || !parseTeamFile(bytes.view(), players, buttons, why)) {
        ports.prompter.message(MessageIcon::Error, "Impossível Abrir",
                               "O arquivo \"" + path + "\" não é um arquivo de time válido: " + why);
        return false;
    }
    applyTeam(s, ports, std::move(players), std::move(buttons));
    return true;
}

bool saveTeamFile(Session& s, Ports& ports) {
    auto chosen = ports.prompter.chooseSaveFile(teamDialog("Salvar Dados do Time"));
    // A cancelled dialog or an empty name returns false with no message.
    if (!chosen || chosen->empty()) return false;
    // When refuseSessionFileAsOutput returns true, the save stops here and nothing is written.
    if (refuseSessionFileAsOutput(s, ports, *chosen, "Impossível Salvar")) return false;
    std::string why;
    if (!writeTeamFile(s, *chosen, why)) {
        ports.prompter.message(MessageIcon::Error, "Impossível Salvar",
                               "Não foi possível salvar \"" + *chosen + "\": " + why);
        return false;
    }
    return true;
}

bool loadTeamFile(Session& s, Ports& ports) {
    auto chosen = ports.prompter.chooseOpenFile(teamDialog("Carregar Dados do Time"));
    if (!chosen || chosen->empty()) return false;
    return loadTeamFileFrom(s, ports, *chosen);
}

}  // namespace vexto
