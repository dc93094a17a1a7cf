// vexto-cli csv and season, run as the program itself.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <sstream>

#include "cli/cli_run.h"
#include "files/csv_export.h"
#include "files/session_file.h"
#include "model/cp1252.h"
#include "numbers/report_html.h"
#include "numbers/report_text.h"
#include "support/fakes.h"
#include "support/rfc4180.h"

namespace vexto::test {
namespace {

// One match as plain data: roster names with shirt numbers, action names with codes, and event
// counts per player and code.
struct Match {
    std::vector<std::pair<const char*, std::int32_t>> players;
    std::vector<std::pair<const char*, std::uint32_t>> actions;
    // player, code, correct, wrong
    std::vector<std::tuple<std::uint32_t, std::uint32_t, int, int>> events;
};

// Builds a session from a Match. The default actions are cleared so only the match's actions
// exist, and roster players get empty markers. Each (player, code, correct, wrong) tuple becomes
// correct + wrong events, the first `correct` of them correct, all at the same position.
Session matchSession(const Match& m) {
    Session s;
    s.actions.clear();
    for (const auto& [name, code] : m.actions) s.actions.push_back({cp(name), code});
    for (const auto& [name, number] : m.players) s.roster[static_cast<std::size_t>(s.roster.count++)] = {cp(name), number, {}};
    for (const auto& [player, code, correct, wrong] : m.events)
        for (int i = 0; i < correct + wrong; ++i)
            s.events.append({player, 1, static_cast<std::uint8_t>(i), 0, code,
                             i < correct ? kOutcomeCorrect : kOutcomeWrong, 100, 100});
    return s;
}

// Three matches: the newest renames player 7 and alone has 7009; the oldest alone has 11;
// player 99 is on no roster and counts for the team only.
const Match kOld{{{"Meia João", 7}, {"Lateral", 11}},
                 {{"Passe", 7000}, {"Chute", 7001}},
                 {{7, 7000, 5, 2}, {11, 7000, 1, 1}, {7, 7001, 0, 3}, {99, 7000, 4, 0}}};
const Match kMiddle{{{"Meia João", 7}, {"Atacante", 10}},
                    {{"Chute", 7001}, {"Passe", 7000}},
                    {{7, 7000, 2, 2}, {10, 7001, 3, 1}, {10, 7000, 0, 1}}};
const Match kNew{{{"João \"Capitão\"", 7}, {"Atacante", 10}},
                 {{"Passe", 7000}, {"Cabeceio", 7009}, {"Chute", 7001}},
                 {{7, 7009, 1, 1}, {10, 7000, 6, 0}, {7, 7001, 2, 0}}};

class CliSeason : public ::testing::Test {
protected:
    TempDir dir;

    // Moves the file's modification time back ageDays days, so which match is newest is decided by
    // file time, not by argument order.
    std::string save(const Session& s, const std::string& name, int ageDays) {
        std::string error;
        const std::string path = dir.path(name);
        EXPECT_TRUE(writeSessionFile(s, path, error)) << error;
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() -
                                                   std::chrono::hours(24 * ageDays));
        return path;
    }
};

// "Passe\t8\t3 (37.50%)\t5 (62.50%)" -> label, correct, wrong
std::map<std::string, std::pair<int, int>> numbersPage(const std::vector<std::string>& args) {
    // Maps each row label of a `numbers` page to its counts. std::stoi reads only the leading
    // integer, so "3 (37.50%)" gives 3.
    const CliResult r = runCli(args);
    EXPECT_EQ(r.status, 0) << r.err;
    std::map<std::string, std::pair<int, int>> rows;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);  // the title
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
        EXPECT_EQ(cells.size(), 4u) << line;
        rows[cells[0]] = {std::stoi(cells[2]), std::stoi(cells[3])};
    }
    return rows;
}

TEST_F(CliSeason, CsvTotalsAreTheSumOfTheNumbersOfEachMatch) {
    const std::string oldest = save(matchSession(kOld), "a.vxs", 20);
    const std::string middle = save(matchSession(kMiddle), "b.vxs", 10);
    const std::string newest = save(matchSession(kNew), "c.vxs", 1);

    // The sum of what `numbers` shows for each match: team rows by action name, player rows
    // by (number, action name).
    std::map<std::string, std::pair<int, int>> team;
    std::map<std::pair<std::string, std::string>, std::pair<int, int>> players;
    // For each match, team totals come from plain `numbers`, and player totals from `numbers
    // --player` for each roster number, keyed by (number, label).
    for (const auto& [path, match] : {std::pair{oldest, &kOld}, {middle, &kMiddle}, {newest, &kNew}}) {
        for (const auto& [label, n] : numbersPage({"numbers", path})) {
            team[label].first += n.first;
            team[label].second += n.second;
        }
        for (const auto& player : match->players) {
            const std::string number = std::to_string(player.second);
            for (const auto& [label, n] : numbersPage({"numbers", path, "--player", number})) {
                players[{number, label}].first += n.first;
                players[{number, label}].second += n.second;
            }
        }
    }

    // Given in any order: the newest session still names the rows and orders them.
    const CliResult r = runCli({"season", dir.path("temporada.csv"), middle, newest, oldest});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = readCsvStrict(readFile(dir.path("temporada.csv")), ',');
    ASSERT_GE(rows.size(), 2u);
    // Ten fixed columns come first, then one column per session, headed by its path.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"tipo", "camisa", "jogador", "codigo", "fundamento", "certos",
                                                 "errados", "total", "pct_certos", "pct_errados", middle, newest,
                                                 oldest}));
    std::vector<std::string> teamOrder;
    std::map<std::string, std::string> playerNames;
    std::size_t playerRows = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::pair<int, int> counts{std::stoi(row[5]), std::stoi(row[6])};
        int perMatch = 0;
        // Columns 10 to 12 hold the three sessions' counts; their sum must equal correct plus
        // wrong.
        for (std::size_t m = 10; m < 13; ++m) perMatch += std::stoi(row[m]);
        EXPECT_EQ(perMatch, counts.first + counts.second) << "the sessions' columns add up, row " << i;
        if (row[0] == "equipe") {
            teamOrder.push_back(row[4]);
            EXPECT_EQ(counts, team[row[4]]) << row[4];
        } else {
            ASSERT_EQ(row[0], "jogador");
            ++playerRows;
            playerNames[row[1]] = row[2];
            EXPECT_EQ(counts, (players[{row[1], row[4]}])) << row[1] << " " << row[4];
        }
    }
    // Team rows take kNew's order, Passe, Cabeceio, Chute; Cabeceio exists only in kNew.
    EXPECT_EQ(teamOrder, (std::vector<std::string>{"Passe", "Cabeceio", "Chute"}));
    // Player 7 takes the newest name, and 11, who appears only in the oldest match, keeps
    // "Lateral".
    EXPECT_EQ(playerNames, (std::map<std::string, std::string>{
                               {"7", "João \"Capitão\""}, {"10", "Atacante"}, {"11", "Lateral"}}));
    // Three players (7, 10, 11) times three actions give 9 player rows. Below, Passe sums to 18
    // correct and 6 wrong: 10 and 3 in kOld including player 99's 4 correct, 2 and 3 in kMiddle,
    // and 6 and 0 in kNew.
    EXPECT_EQ(playerRows, 3u * 3u);
    // Player 99 is on no roster: the team counts hold their 4 passes.
    EXPECT_EQ(team["Passe"], (std::pair{18, 6}));
}

// With one session, the season report must end with the same tables as that session's own text and
// HTML reports.
TEST_F(CliSeason, OneMatchGivesTheReportsOwnTablesAndPercentages) {
    const Session s = matchSession(kOld);
    const std::string path = save(s, "a.vxs", 1);
    // The session is loaded back from the file, so the expected reports use exactly what was
    // saved.
    Session loaded;
    FakePorts f;
    ASSERT_TRUE(loadSessionFile(loaded, f.ports, path));

    ASSERT_EQ(runCli({"season", dir.path("t.txt"), path}).status, 0);
    const std::string text = readFile(dir.path("t.txt"));
    std::string tables = formatTextReport(loaded, ReportOptions{});
    // Drops the report's own title, up to and including the first blank line, so only the tables
    // are compared.
    tables = tables.substr(tables.find("\r\n\r\n") + 4);  // after the report's own title
    EXPECT_TRUE(text.ends_with(tables)) << text;
    EXPECT_EQ(text.find(";\r\n; Totais da Temporada do Vexto\r\n;\r\n\r\n" + cp("Sessões") + "\r\n"), 0u);
    // 16 events, from kOld's tuples: 7 + 2 + 3 + 4.
    EXPECT_NE(text.find(path + " (Futebol, 16 eventos, "), std::string::npos);

    // The uppercase .HTML extension must still select the HTML format.
    ASSERT_EQ(runCli({"season", dir.path("t.HTML"), path}).status, 0);
    const std::string html = readFile(dir.path("t.HTML"));
    std::string htmlTables = formatHtmlReport(loaded, ReportOptions{});
    // The HTML tables are compared from the first "<ul>" onward.
    htmlTables = htmlTables.substr(htmlTables.find("<ul>"));
    EXPECT_TRUE(html.ends_with(htmlTables)) << html;
}

TEST_F(CliSeason, ABadFileIsNamedAndTheOthersStillCount) {
    const std::string a = save(matchSession(kOld), "a.vxs", 3);
    const std::string b = save(matchSession(kMiddle), "b.vxs", 2);
    writeFile(dir.path("ruim.vxs"), "isto não é uma sessão");
    writeFile(dir.path("notas.txt"), "fora da temporada");

    ASSERT_EQ(runCli({"season", dir.path("boa.txt"), a, b}).status, 0);
    const std::string good = readFile(dir.path("boa.txt"));
    // The tables start at the first triple CRLF; they are the tail expected when a bad file is
    // added.
    const std::string goodTables = good.substr(good.find("\r\n\r\n\r\n"));

    for (const std::vector<std::string>& inputs :
         {std::vector<std::string>{a, dir.path("ruim.vxs"), b}, std::vector<std::string>{"--dir", dir.dir()}}) {
        std::vector<std::string> args{"season", dir.path("out.txt")};
        args.insert(args.end(), inputs.begin(), inputs.end());
        const CliResult r = runCli(args);
        // Status 1 and a one-line stderr naming ruim.vxs; the report marks it unread while the
        // good sessions are still counted.
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(dir.path("ruim.vxs")), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        const std::string text = readFile(dir.path("out.txt"));
        EXPECT_NE(text.find(cp("NÃO LIDO: ")), std::string::npos) << text;
        EXPECT_NE(text.find(dir.path("ruim.vxs")), std::string::npos);
        EXPECT_EQ(text.find("notas.txt"), std::string::npos) << "only session files are read from a folder";
        EXPECT_TRUE(text.ends_with(goodTables)) << "the good files are counted as without the bad one";
    }

    // In the CSV the bad session keeps an empty column that says why.
    ASSERT_EQ(runCli({"season", dir.path("out.csv"), a, dir.path("falta.vxs")}).status, 1);
    const auto rows = readCsvStrict(readFile(dir.path("out.csv")), ',');
    // Twelve columns: the ten fixed ones plus one per session, the missing one included.
    ASSERT_EQ(rows[0].size(), 12u);
    EXPECT_EQ(rows[0][11].find(dir.path("falta.vxs") + " (não lido: "), 0u) << rows[0][11];
    // The unreadable session's column stays empty in the data rows.
    EXPECT_EQ(rows[1][11], "");
}

TEST_F(CliSeason, ALoopOfLinksInTheFolderIsAnUnreadableFile) {
    const std::string a = save(matchSession(kOld), "a.vxs", 3);
    const std::string b = save(matchSession(kMiddle), "b.vxs", 2);
    ASSERT_EQ(runCli({"season", dir.path("boa.txt"), a, b}).status, 0);
    const std::string good = readFile(dir.path("boa.txt"));
    const std::string goodTables = good.substr(good.find("\r\n\r\n\r\n"));
    // Relative targets resolve inside the folder, so x.vxs and y.vxs point at each other and
    // opening either fails.
    std::filesystem::create_symlink("y.vxs", dir.path("x.vxs"));
    std::filesystem::create_symlink("x.vxs", dir.path("y.vxs"));

    const CliResult r = runCli({"season", dir.path("out.txt"), "--dir", dir.dir()});
    EXPECT_EQ(r.status, 1) << r.err;
    // Two stderr lines, one for each link, each quoting the path and the system's too-many-links
    // message.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
    const std::string text = readFile(dir.path("out.txt"));
    for (const char* loop : {"x.vxs", "y.vxs"}) {
        EXPECT_NE(r.err.find("\"" + dir.path(loop) + "\": há links simbólicos demais no caminho"), std::string::npos)
            << r.err;
        EXPECT_NE(text.find(dir.path(loop)), std::string::npos) << text;
    }
    EXPECT_TRUE(text.ends_with(goodTables)) << "the readable files are counted";
}

TEST_F(CliSeason, UsageErrors) {
    const std::string a = save(matchSession(kOld), "a.vxs", 1);
    using Args = std::vector<std::string>;
    // The cases are: missing output, no inputs, a .pdf output, files and --dir together, --dir
    // without a folder, the unknown --all, csv without output, the separator "|", and --sep
    // without a value.
    for (const Args& args : {Args{"season"}, Args{"season", dir.path("t.txt")}, Args{"season", dir.path("t.pdf"), a},
                             Args{"season", dir.path("t.txt"), a, "--dir", dir.dir()},
                             Args{"season", dir.path("t.txt"), "--dir"}, Args{"season", dir.path("t.txt"), "--all", a},
                             Args{"csv", a}, Args{"csv", a, dir.path("x.csv"), "--sep", "|"},
                             Args{"csv", a, dir.path("x.csv"), "--sep"}}) {
        const CliResult r = runCli(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("uso:"), std::string::npos);
    }
    // A folder that does not exist, or one with no session files, is a run error (1), not a usage
    // error.
    EXPECT_EQ(runCli({"season", dir.path("t.txt"), "--dir", dir.path("nenhuma")}).status, 1);
    std::filesystem::create_directory(dir.path("vazia"));
    EXPECT_EQ(runCli({"season", dir.path("t.txt"), "--dir", dir.path("vazia")}).status, 1);
}

// The CLI's CSV must equal formatCsvExport of the loaded example session, with the default comma
// and with "--sep ;".
TEST(CliCsv, WritesTheDesktopExport) {
    TempDir dir;
    FakePorts f;
    Session desktop;
    ASSERT_TRUE(loadSessionFile(desktop, f.ports, examplePath("jogo.vxs")));
    for (const char* sep : {",", ";"}) {
        std::vector<std::string> args{"csv", examplePath("jogo.vxs"), dir.path("jogo.csv")};
        // Comma is the default, so --sep is passed only for ';'.
        if (sep[0] == ';') args.insert(args.end(), {"--sep", ";"});
        const CliResult r = runCli(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(readFile(dir.path("jogo.csv")), formatCsvExport(desktop, sep[0]));
    }
    const CliResult bad = runCli({"csv", dir.path("falta.vxs"), dir.path("x.csv")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.path("x.csv")));
}

}  // namespace
}  // namespace vexto::test
