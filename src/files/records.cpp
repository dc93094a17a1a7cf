/*
 * Writes and reads the roster and player-button sections through ByteWriter and ByteReader, and
 * builds the Portuguese reasons the readers give. writeTeamSections and readTeamSections use the
 * same field order. The reader checks each count's range and its whole block of bytes before its
 * loop, so the field reads inside the loop cannot run short.
 */
#include "files/records.h"

#include <string_view>

namespace vexto {

namespace {

template <std::size_t N>
std::string_view fieldText(const std::array<char, N>& field) {
    // The whole array, padding zeros included, so the writer emits exactly N bytes.
    return std::string_view(field.data(), N);
}

template <std::size_t N>
void setField(std::array<char, N>& field, std::string_view text) {
    field.fill('\0');
    // At most N - 1 characters, so the field always ends in a zero; longer text is cut.
    text.copy(field.data(), std::min(text.size(), N - 1));
}

}  // namespace

std::size_t teamSectionsSize(const TeamRoster& roster, const std::vector<PlayerButton>& buttons) {
    // Two players and one button give 8 + 104 + 132 = 244 bytes.
    return 2 * kCountFieldSize + roster.size() * kPlayerRecordSize + buttons.size() * kButtonRecordSize;
}

void writeTeamSections(ByteWriter& w, const TeamRoster& roster, const std::vector<PlayerButton>& buttons) {
    const std::size_t players = roster.size();
    w.i32(static_cast<std::int32_t>(players));
    for (std::size_t i = 0; i < players; ++i) {
        const Player& p = roster[i];
        w.text(p.name, kPlayerNameFieldSize);
        w.i32(p.number);
        w.u32(p.marker.shape);
        w.u32(p.marker.colour);
    }
    // Buttons beyond kMaxPlayerButtons are dropped, so the count written matches the records that
    // follow and stays within the reader's limit.
    const std::size_t count = std::min(buttons.size(), static_cast<std::size_t>(kMaxPlayerButtons));
    w.i32(static_cast<std::int32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const PlayerButton& b = buttons[i];
        w.u32(0);  // a window handle means nothing outside the running program
        w.text(fieldText(b.spare), b.spare.size());
        w.text(fieldText(b.name), b.name.size());
        w.text(fieldText(b.numberText), b.numberText.size());
        w.i32(b.number);
    }
}

bool readTeamSections(ByteReader& r, std::vector<Player>& players, std::vector<PlayerButton>& buttons,
                      std::string& error) {
    std::int32_t rosterCount = 0;
    if (!r.i32(rosterCount)) {
        error = reasonEnded("número de jogadores");
        return false;
    }
    // A negative or overlarge count is refused before anything is allocated.
    if (rosterCount < 0 || rosterCount > kRosterSlots) {
        error = "número de jogadores inválido: " + std::to_string(rosterCount) + " (deve ser de 0 a 23)";
        return false;
    }
    const auto nPlayers = static_cast<std::size_t>(rosterCount);
    // With 3 players announced and 110 bytes left, the reason says 2 are present.
    if (r.remaining() < nPlayers * kPlayerRecordSize) {
        error = reasonShortBlock(nPlayers, "jogadores", r.remaining() / kPlayerRecordSize);
        return false;
    }
    players.assign(nPlayers, Player{});
    for (Player& p : players) {
        r.text(kPlayerNameFieldSize, p.name, kPlayerNameMax);
        r.i32(p.number);
        r.u32(p.marker.shape);
        r.u32(p.marker.colour);
    }

    std::int32_t buttonCount = 0;
    if (!r.i32(buttonCount)) {
        error = reasonEnded("número de botões de jogadores");
        return false;
    }
    if (buttonCount < 0 || buttonCount > kMaxPlayerButtons) {
        error = "número de botões de jogadores inválido: " + std::to_string(buttonCount) +
                " (deve ser de 0 a 12)";
        return false;
    }
    const auto nButtons = static_cast<std::size_t>(buttonCount);
    if (r.remaining() < nButtons * kButtonRecordSize) {
        error = reasonShortBlock(nButtons, "botões de jogadores", r.remaining() / kButtonRecordSize);
        return false;
    }
    buttons.assign(nButtons, PlayerButton{});
    std::string text;
    for (PlayerButton& b : buttons) {
        std::uint32_t window = 0;
        r.u32(window);  // never used
        // Read into a string first and then stored with setField, so each array ends
        // zero-terminated whatever the file held.
        r.text(b.spare.size(), text, b.spare.size() - 1);
        setField(b.spare, text);
        r.text(b.name.size(), text, b.name.size() - 1);
        setField(b.name, text);
        r.text(b.numberText.size(), text, b.numberText.size() - 1);
        setField(b.numberText, text);
        r.i32(b.number);
    }
    return true;
}

std::string reasonEnded(const char* what) {
    return std::string("o arquivo termina antes do fim (faltam dados: ") + what + ")";
}

std::string reasonShortBlock(std::uint64_t announced, const char* plural, std::uint64_t present) {
    return "o arquivo termina antes do fim: indica " + std::to_string(announced) + " " + plural +
           ", mas só contém dados para " + std::to_string(present);
}

std::string reasonTrailing(std::size_t extra) {
    // A single byte takes the singular.
    return "o arquivo tem " + std::to_string(extra) + (extra == 1 ? " byte" : " bytes") +
           " a mais depois dos dados";
}

}  // namespace vexto
