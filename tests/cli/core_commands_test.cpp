// The file-writing commands write the same bytes the desktop commands write.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_run.h"
#include "files/ascii_export.h"
#include "files/atomic_file.h"
#include "files/event_sequence_import.h"
#include "files/session_file.h"
#include "files/team_file.h"
#include "numbers/report_html.h"
#include "numbers/report_text.h"
#include "support/fakes.h"

namespace vexto::test {
namespace {

// Each test gets a fresh temporary folder, fake ports, and the example session loaded the way the
// desktop loads it. The expected bytes are built from the desktop's own formatters and
// serializers, so the CLI output is compared with them and not with stored copies.
class CliCommands : public ::testing::Test {
protected:
    TempDir dir;
    FakePorts f;
    Session desktop;  // the example as the desktop opens it
    std::string example = examplePath("jogo.vxs");

    // If the example fails to load, every test stops here, before any CLI run is compared with an
    // empty session.
    void SetUp() override { ASSERT_TRUE(loadSessionFile(desktop, f.ports, example)); }
};

TEST_F(CliCommands, InfoSummarisesTheSession) {
    // Exit status 0 means success. The summary goes to standard output, one "key: value" line per
    // item, each ending in a newline.
    CliResult r = runCli({"info", example});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "sport: 0 (Futebol)\nevents: 86\nactions: 9\nplayers: 7\nbuttons: 5\ncomments: 82\n");
}

TEST_F(CliCommands, AsciiTeamAndReportsMatchTheDesktopBytes) {
    std::string error;
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    ReportOptions noPlayers;
    noPlayers.includePerPlayer = false;
    // Each case is a CLI argument list paired with the bytes the desktop-side function produces.
    // The output path is always the third argument.
    std::vector<Case> cases = {
        {{"ascii", example, dir.path("a.txt")}, formatAsciiExport(desktop)},
        {{"team", example, dir.path("t.pse")}, serializeTeam(desktop)},
        {{"report", example, dir.path("r.txt")}, formatTextReport(desktop, ReportOptions{})},
        {{"report", example, dir.path("r.html")}, formatHtmlReport(desktop, ReportOptions{})},
        {{"report", example, dir.path("p.html"), "--no-players"}, formatHtmlReport(desktop, noPlayers)},
    };
    for (const auto& c : cases) {
        CliResult r = runCli(c.args);
        // The case is named by its command in the message, because several cases share "report".
        ASSERT_EQ(r.status, 0) << c.args[0] << ": " << r.err;
        // Comparing whole files checks line endings and encoding too, not only the visible text.
        EXPECT_EQ(readFile(c.args[2]), c.expected) << c.args[0] << " " << c.args[2];
    }
    // The desktop writers agree with the formatters used above.
    ASSERT_TRUE(writeAsciiExport(desktop, dir.path("d.txt"), error));
    EXPECT_EQ(readFile(dir.path("d.txt")), readFile(dir.path("a.txt")));
    ASSERT_TRUE(writeReportFile(desktop, dir.path("d.html"), true, ReportOptions{}, error));
    EXPECT_EQ(readFile(dir.path("d.html")), readFile(dir.path("r.html")));
}

TEST_F(CliCommands, ImportWritesTheSessionTheDesktopWouldSave) {
    // An event sequence file made of the example's first three events.
    std::string esf = serializeSession(desktop).substr(2052 + 4 + 24 * 9 + 4, 60);
    // Prefixes a four-byte event count ahead of the records. The later check that three events
    // were imported depends on it.
    esf.insert(0, std::string("\x03\0\0\0", 4));
    writeFile(dir.path("old.esf"), esf);

    CliResult r = runCli({"import", dir.path("old.esf"), dir.path("new.vxs")});
    ASSERT_EQ(r.status, 0) << r.err;
    Session imported;
    // Importing through the desktop function gives the reference session, so the CLI's import is
    // checked byte for byte against what saving that session would write.
    ASSERT_TRUE(importEventSequenceFile(imported, f.ports, dir.path("old.esf")));
    EXPECT_EQ(readFile(dir.path("new.vxs")), serializeSession(imported));
    ASSERT_EQ(imported.events.size(), 3u);
    EXPECT_EQ(imported.events[2], desktop.events[2]);
}

TEST_F(CliCommands, NumbersPrintsTheViewPages) {
    CliResult team = runCli({"numbers", example});
    ASSERT_EQ(team.status, 0) << team.err;
    // The first line "Números da Equipe" takes 18 bytes in UTF-8, so its newline sits at index 18.
    // Searching from 20 skips it and finds the end of the second line, so the substring holds
    // exactly the first two lines.
    EXPECT_EQ(team.out.substr(0, team.out.find('\n', 20) + 1), "Números da Equipe\nPasse\t28\t13 (46.43%)\t15 (53.57%)\n");
    CliResult player = runCli({"numbers", example, "--player", "7"});
    EXPECT_EQ(player.out.substr(0, player.out.find('\n')), "Números para Meia João (7)");
    CliResult action = runCli({"numbers", example, "--action", "7006"});
    EXPECT_NE(action.out.find("Goleiro Marcos (1)\t2\t2 (100.00%)\t0 (0.00%)\n"), std::string::npos);
    // An unknown shirt number is a failure on valid syntax, so it exits 1. A non-numeric value and
    // a flag without a value are usage errors and exit 2.
    EXPECT_EQ(runCli({"numbers", example, "--player", "99"}).status, 1);
    EXPECT_EQ(runCli({"numbers", example, "--player", "x"}).status, 2);
    EXPECT_EQ(runCli({"numbers", example, "--team"}).status, 2);
}

TEST_F(CliCommands, UnreadableOrInvalidInputsExitOneWithOneLine) {
    const std::string missing = dir.path("missing.vxs"), badSession = dir.path("bad.vxs"), badEsf = dir.path("bad.esf");
    writeFile(badSession, std::string(10, '\0'));  // a session cut short
    writeFile(badEsf, std::string(2, '\0'));       // not even an event count
    // No events announced and 3 GB after them, taking no room on the disk.
    const std::string hugeEsf = dir.path("huge.esf");
    writeFile(hugeEsf, "");
    // Sets the length to 3 << 30 = 3,221,225,472 bytes without writing them. An import that read
    // the whole file would take that much memory.
    std::filesystem::resize_file(hugeEsf, std::uintmax_t{3} << 30);
    const std::vector<std::vector<std::string>> runs = {
        {"info", missing},       {"info", badSession},
        {"ascii", badSession, dir.path("o.txt")},   {"report", badSession, dir.path("o.txt")},
        {"team", missing, dir.path("o.pse")},       {"import", missing, dir.path("o.vxs")},
        {"import", badEsf, dir.path("o.vxs")},      {"import", hugeEsf, dir.path("o.vxs")},
    };
    for (const auto& args : runs) {
        CliResult r = runCli(args);
        // Status 1 is the failure code for an input that cannot be read or parsed, as opposed to 2
        // for bad arguments.
        EXPECT_EQ(r.status, 1) << args[0] << " " << args[1];
        // The message must name the input that failed, which is always the second argument.
        EXPECT_NE(r.err.find(args[1]), std::string::npos) << r.err;
        // Exactly one newline means one line of error with no stack of follow-up messages.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // Both the ascii and report runs aimed at o.txt from a bad session, so it must still be empty
    // afterwards.
    EXPECT_EQ(readFile(dir.path("o.txt")), "") << "nothing is written from a bad input";
    // An unrecognized option is a usage error even when the input and output are fine.
    EXPECT_EQ(runCli({"report", example, dir.path("o.txt"), "--no-idea"}).status, 2);
}

}  // namespace
}  // namespace vexto::test
