/*
 * Checks the team file format and its load and save paths. A team file is a 32-bit little-endian
 * player count, that many 52-byte player records, a button count, then 132-byte button records;
 * the same bytes end a session file. parseTeamFile validates and reports a reason, while
 * loadTeamFileFrom and loadTeamFile apply a good file to a Session and show an error prompt
 * otherwise. The FakePorts prompter answers file dialogs from its queued paths and records every
 * prompt, and its observer counts notifications by name.
 */
#include <gtest/gtest.h>

#include "file_fixtures.h"
#include "files/session_file.h"
#include "files/team_file.h"
#include "support/fakes.h"

namespace vexto {
namespace {

using test::le32;

TEST(TeamFile, EmptyTeamIsEightBytesAndLoadingItRemovesTheButtons) {
    Session none;
    // Eight bytes: a zero player count followed by a zero button count.
    EXPECT_EQ(serializeTeam(none), le32(0) + le32(0));

    test::TempDir dir;
    test::writeFile(dir.path("vazio.pse"), le32(0) + le32(0));
    Session s = test::exampleSession();
    test::FakePorts fp;
    ASSERT_TRUE(loadTeamFileFrom(s, fp.ports, dir.path("vazio.pse")));
    EXPECT_EQ(s.roster.count, 0);
    EXPECT_TRUE(s.buttons.buttons.empty());
    // A successful load notifies "players" exactly once, even when the team it loads is empty.
    EXPECT_EQ(fp.observer.count("players"), 1);
}

TEST(TeamFile, ThreePlayersTwoButtonsIs428BytesAndIsTheTailOfTheSessionFile) {
    Session s = test::exampleSession();
    const std::string team = serializeTeam(s);
    ASSERT_EQ(team, test::exampleTeamBytes());
    // 4 count bytes + 3 × 52 player bytes = 160, where the button count sits; then 4 + 2 × 132 =
    // 268 more, 428 in all.
    ASSERT_EQ(team.size(), 428u);
    EXPECT_EQ(team.substr(160, 4), le32(2));
    // The team at the end of a session file, cut out, is a team file.
    const std::string tail = serializeSession(s).substr(2744 - 428);
    EXPECT_EQ(tail, team);
    std::vector<Player> players;
    std::vector<PlayerButton> buttons;
    std::string error;
    EXPECT_TRUE(parseTeamFile(tail, players, buttons, error)) << error;
    EXPECT_EQ(players.size(), 3u);
    EXPECT_EQ(buttons, s.buttons.buttons);
}

TEST(TeamFile, SaveAndLoadRestoreTheTeamAndTouchNothingElse) {
    test::TempDir dir;
    const std::string path = dir.path("time.pse");
    Session s = test::exampleSession();
    // Markers and buttons are compared whole after the round trip, so values no dialog would
    // produce must survive saving and loading.
    s.roster[1].marker = {kShapeStar, 0x00123456};  // not one of the dialog's colours
    s.buttons.buttons[1].setName("Reserva");       // a substitution renamed the button
    s.buttons.buttons[1].setNumberText("12");
    s.buttons.buttons[1].number = 12;
    test::FakePorts fp;
    // Each queued path answers the next file dialog.
    fp.prompter.files.push_back(path);
    ASSERT_TRUE(saveTeamFile(s, fp.ports));
    const test::Asked& save = fp.prompter.last();
    EXPECT_EQ(save.title, "Salvar Dados do Time");
    EXPECT_EQ(save.dialog.filterLabel, "Team Setup Files");
    EXPECT_EQ(save.dialog.filterPattern, "*.pse;*.pst");
    EXPECT_EQ(save.dialog.defaultExtension, "pse");
    EXPECT_FALSE(save.dialog.overwritePrompt);

    // A busy session with its team cleared: the load must put the team back while its events and
    // actions, captured here, stay untouched.
    Session t = test::busySession();
    t.roster.count = 0;
    t.buttons.buttons.clear();
    const auto events = t.events.records();
    const auto actions = t.actions;
    fp.prompter.files.push_back(path);
    ASSERT_TRUE(loadTeamFile(t, fp.ports));
    EXPECT_EQ(fp.prompter.last().title, "Carregar Dados do Time");
    EXPECT_FALSE(fp.prompter.last().dialog.overwritePrompt);
    ASSERT_EQ(t.roster.count, 3);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(t.roster[i], s.roster[i]);
    EXPECT_EQ(t.buttons.buttons, s.buttons.buttons);
    EXPECT_TRUE(t.buttons.ready);
    EXPECT_EQ(t.events.records(), events);
    EXPECT_EQ(t.actions, actions);
    // Loading a team marks the session modified but keeps its session file name.
    EXPECT_TRUE(t.modified);
    EXPECT_EQ(t.sessionFileName, "/tmp/trabalho.vxs");
}

TEST(TeamFile, BadFilesAreRejectedAndTheTeamStaysAsItWas) {
    const std::string ok = test::exampleTeamBytes();
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    // Reasons come in reading order: the player count, its range 0 to 23 read as signed, whether
    // enough whole records follow, then the same for buttons with range 0 to 12, and last any
    // leftover bytes. In "fewer players" 160 bytes follow the count, 3 whole records for 5
    // claimed; "buttons cut" leaves 263 of 264 button bytes, 1 whole record.
    const Case cases[] = {
        {"empty", "", "o arquivo está vazio"},
        {"count cut", ok.substr(0, 3), "o arquivo termina antes do fim (faltam dados: número de jogadores)"},
        {"24 players", le32(24) + le32(0), "número de jogadores inválido: 24 (deve ser de 0 a 23)"},
        {"-1 players", le32(0xFFFFFFFF) + le32(0), "número de jogadores inválido: -1 (deve ser de 0 a 23)"},
        {"huge players", le32(0x7FFFFFFF) + le32(0),
         "número de jogadores inválido: 2147483647 (deve ser de 0 a 23)"},
        {"fewer players", le32(5) + ok.substr(4, 3 * 52) + le32(0),
         "o arquivo termina antes do fim: indica 5 jogadores, mas só contém dados para 3"},
        {"no button count", ok.substr(0, 160),
         "o arquivo termina antes do fim (faltam dados: número de botões de jogadores)"},
        {"13 buttons", le32(0) + le32(13), "número de botões de jogadores inválido: 13 (deve ser de 0 a 12)"},
        {"-1 buttons", le32(0) + le32(0xFFFFFFFF), "número de botões de jogadores inválido: -1 (deve ser de 0 a 12)"},
        {"buttons cut", ok.substr(0, 427),
         "o arquivo termina antes do fim: indica 2 botões de jogadores, mas só contém dados para 1"},
        {"trailing", ok + "zz", "o arquivo tem 2 bytes a mais depois dos dados"},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Player> players;
        std::vector<PlayerButton> buttons;
        std::string error;
        EXPECT_FALSE(parseTeamFile(c.bytes, players, buttons, error));
        EXPECT_EQ(error, c.reason);

        test::writeFile(dir.path("ruim.pse"), c.bytes);
        Session s = test::busySession();
        // Comparing snapshots shows a rejected file changes nothing in the session.
        const std::string before = test::snapshot(s);
        test::FakePorts fp;
        EXPECT_FALSE(loadTeamFileFrom(s, fp.ports, dir.path("ruim.pse")));
        EXPECT_EQ(test::snapshot(s), before);
        // Exactly one prompt, the error, whose text wraps the same reason parseTeamFile gave.
        ASSERT_EQ(fp.prompter.asked.size(), 1u);
        EXPECT_EQ(fp.prompter.last().title, "Impossível Abrir");
        EXPECT_EQ(fp.prompter.last().text,
                  "O arquivo \"" + dir.path("ruim.pse") + "\" não é um arquivo de time válido: " + c.reason);
        EXPECT_EQ(fp.observer.count("players"), 0);
    }
}

TEST(TeamFile, MissingFileAndUnwritableTargetAreReported) {
    test::TempDir dir;
    Session s = test::busySession();
    const std::string before = test::snapshot(s);
    test::FakePorts fp;
    // No path is queued because loadTeamFileFrom is given it directly; the missing file is still
    // reported through the prompter.
    EXPECT_FALSE(loadTeamFileFrom(s, fp.ports, dir.path("x.pse")));
    EXPECT_EQ(fp.prompter.last().text,
              "Não foi possível abrir \"" + dir.path("x.pse") + "\": o arquivo ou a pasta não existe");
    fp.prompter.files.push_back(dir.path("nao/ha.pse"));
    // The target lies in a folder that does not exist, so the write fails and the session stays as
    // it was.
    EXPECT_FALSE(saveTeamFile(s, fp.ports));
    EXPECT_EQ(fp.prompter.last().title, "Impossível Salvar");
    EXPECT_EQ(fp.prompter.last().text,
              "Não foi possível salvar \"" + dir.path("nao/ha.pse") + "\": o arquivo ou a pasta não existe");
    EXPECT_EQ(test::snapshot(s), before);
}

// The 132-byte button record as the files hold it: window 0, spare text at 4, name at 28,
// number text at 78, number at 128. Text fields are read up to their NUL and written
// zero-padded; a field without a NUL keeps all but its last byte, the room of the NUL.
TEST(TeamFile, ButtonRecordsHoldTheirFieldsAtFixedPlaces) {
    Session s;
    s.buttons.buttons = {PlayerButton{}};
    const std::string written = serializeTeam(s);
    // One default button: the 8 count bytes plus one 132-byte record.
    ASSERT_EQ(written.size(), 8u + 132u);
    const std::string record = written.substr(8);
    EXPECT_EQ(record.substr(0, 4), le32(0));
    EXPECT_EQ(record.substr(4, 24), test::field("F18", 24));
    EXPECT_EQ(record.substr(28, 50), test::field("NEW", 50));
    EXPECT_EQ(record.substr(78, 50), test::field("Empty", 50));
    EXPECT_EQ(record.substr(128, 4), le32(0));

    // The same record with odd values, to check what parsing keeps and what rewriting restores.
    std::string odd = record;
    odd.replace(0, 4, le32(0x12345678));                       // a window handle of another run
    odd.replace(28, 50, std::string(50, 'Z'));                  // a name without its NUL
    odd.replace(78, 50, test::field(std::string("9\0lixo", 6), 50));  // bytes after the NUL
    odd.replace(128, 4, le32(42));
    std::vector<Player> players;
    std::vector<PlayerButton> buttons;
    std::string error;
    ASSERT_TRUE(parseTeamFile(le32(0) + le32(1) + odd, players, buttons, error)) << error;
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].nameText(), std::string(49, 'Z'));
    EXPECT_EQ(buttons[0].numberTextText(), "9");
    EXPECT_EQ(buttons[0].number, 42);

    Session again;
    again.buttons.buttons = buttons;
    const std::string rewritten = serializeTeam(again).substr(8);
    // The window handle is written back as 0, not the 0x12345678 that was read.
    EXPECT_EQ(rewritten.substr(0, 4), le32(0));
    EXPECT_EQ(rewritten.substr(28, 50), std::string(49, 'Z') + std::string(1, '\0'));
    // The bytes after the NUL are dropped: the field is rewritten as "9" zero-padded.
    EXPECT_EQ(rewritten.substr(78, 50), test::field("9", 50));
    EXPECT_EQ(rewritten.substr(128, 4), le32(42));
}

}  // namespace
}  // namespace vexto
