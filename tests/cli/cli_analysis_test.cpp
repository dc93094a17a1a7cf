// vexto-cli analysis and batch, run as the program itself.
#include "analysis/analysis_def.h"
#include "analysis/marked_events.h"
#include "files/session_file.h"
#include "model/cp1252.h"
#include "model/program_state.h"
#include "model/session.h"
#include "cli/cli_run.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <filesystem>

#include "analysis/analysis_picture.h"
#include "analysis/batch_output.h"
#include "analysis/gif_export.h"
#include "analysis/weirdgif.h"

namespace vexto {
namespace {

// Fixture shared by the analysis and batch tests. Each test gets its own TempDir, and every input,
// output and expected picture is written under it.
class CliAnalysis : public ::testing::Test {
protected:
    test::TempDir dir;

    // Builds a session with two roster players, 7 and 10, each with its own marker, and six events
    // in period 1. The last event has player 0, who is on no roster, so it can only appear when no
    // player filter is set.
    static Session session(SportKind sport) {
        Session s;
        s.sport = sport;
        s.actions = defaultActions(sport);
        const std::pair<std::int32_t, Marker> players[] = {{7, {kShapeSquare, 0x0000FF}},
                                                           {10, {kShapePlayerNumber, 0x00FFFF}}};
        for (const auto& [number, marker] : players) {
            // The roster is filled through its count: the post-increment uses the current count as
            // the slot and then grows it, so the two players land in slots 0 and 1.
            Player& p = s.roster[static_cast<std::size_t>(s.roster.count++)];
            p.number = number;
            p.name = cp("Jogador ") + std::to_string(number);
            p.marker = marker;
        }
        const struct {
            std::uint32_t player, code;
            std::uint8_t outcome, minutes;
            std::uint32_t x, y;
        } events[] = {{7, 7000, 3, 1, 50, 60},      {10, 7000, 4, 2, 200, 100},
                      {7, 7006, 3, 3, 120, 120},    {7, 7006, 3, 3, 140, 130},
                      {7, 7004, 4, 50, 300, 100},   {0, 7001, 3, 60, 165, 20}};
        for (const auto& e : events) {
            EventRecord r;
            r.player = e.player;
            r.actionCode = e.code;
            r.outcome = e.outcome;
            r.period = 1;
            r.minutes = e.minutes;
            r.x = e.x;
            r.y = e.y;
            s.events.append(r);
        }
        return s;
    }

    // A failed write is reported with its message, but the path is still returned, so the CLI call
    // that follows fails on the unreadable input.
    std::string save(const Session& s, const std::string& name = "jogo.vxs") {
        std::string error;
        EXPECT_TRUE(writeSessionFile(s, dir.path(name), error)) << error;
        return dir.path(name);
    }

    // What the desktop writes for these marks at a client width.
    std::string expectedGif(const Session& s, const AnalysisDef& def, bool carries, int width) {
        MarkedEventList marks;
        addAnalysis(marks, def, s.events, s.roster, carries);
        // The height is derived from the width and the session's sport, so every width gets the
        // same picture proportions as the CLI.
        const QImage picture = renderAnalysisPicture(width, proportionalClientHeight(width, s.sport),
                                                     {s.sport, 0, false}, marks);
        // Every call writes the same expected.gif, so each expectation overwrites the previous
        // one; the bytes are read back before the next call.
        GifProgress progress;
        std::string error;
        EXPECT_TRUE(exportWindowAsGif(picture, dir.path("expected.gif"), &progress, error)) << error;
        return test::readFile(dir.path("expected.gif"));
    }
};

// Reads the logical screen width and height from a GIF header. After the six signature bytes come
// two little-endian 16-bit fields, at offsets 6 and 8. Fewer than 10 bytes gives {-1, -1}, so a
// missing or truncated file fails the size check instead of reading past the end.
std::pair<int, int> gifSize(const std::string& bytes) {
    if (bytes.size() < 10) return {-1, -1};
    auto u16 = [&](std::size_t at) {
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    };
    return {u16(6), u16(8)};
}

// Compares the CLI's picture byte for byte with what the desktop code renders for the same
// filters, so any option the CLI parses differently shows as a mismatch.
TEST_F(CliAnalysis, WritesTheAnalysisWindowPictureForTheFilters) {
    const Session s = session(SportKind::Soccer);
    const std::string in = save(s);

    // Without filters every event, with the roster markers, at 605 wide.
    const test::CliResult plain = test::runCli({"analysis", in, dir.path("all.gif")});
    ASSERT_EQ(plain.status, 0) << plain.err;
    AnalysisDef all;
    all.markerShape = kUseRosterMarkers;
    const std::string allGif = test::readFile(dir.path("all.gif"));
    EXPECT_EQ(allGif, expectedGif(s, all, false, 605));
    // 605 x 385 is the size used when --width is absent.
    EXPECT_EQ(gifSize(allGif), (std::pair{605, 385}));

    // Every filter at once. The hand-built def below states what the CLI must parse: marker shape
    // 6 is kShapeSquare, "--outcome correct" is outcomeMask 3, and the times are {period, minutes,
    // seconds}.
    const test::CliResult r = test::runCli(
        {"analysis", in, dir.path("some.gif"), "--width", "400", "--players", "7,10", "--actions",
         "7000,7006", "--outcome", "correct", "--from", "1:0:0", "--to", "1:45:0", "--marker",
         "6:0x6060FF", "--carries"});
    ASSERT_EQ(r.status, 0) << r.err;
    AnalysisDef some;
    some.markerShape = kShapeSquare;
    some.markerColour = 0x6060FF;
    some.playerFilterEnabled = true;
    some.playerCount = 2;
    some.playerNumbers[0] = 7;
    some.playerNumbers[1] = 10;
    some.actionFilterEnabled = true;
    some.actionCount = 2;
    some.actionCodes[0] = 7000;
    some.actionCodes[1] = 7006;
    some.outcomeMask = 3;
    some.timeFilterEnabled = true;
    some.from = {1, 0, 0};
    some.to = {1, 45, 0};
    const std::string someGif = test::readFile(dir.path("some.gif"));
    // Requiring both this match and the difference from the carry-less picture proves that
    // --carries reaches the drawing rather than being ignored.
    EXPECT_EQ(someGif, expectedGif(s, some, true, 400));
    EXPECT_NE(someGif, expectedGif(s, some, false, 400)) << "the carry line is drawn";
    // 254 fits the soccer proportion: 400 x 385 / 605 = 254.5, with the fraction dropped.
    EXPECT_EQ(gifSize(someGif), (std::pair{400, 254}));

    // The sport's proportions: basketball is 330 x 178 units.
    const std::string fiba = save(session(SportKind::Basketball), "fiba.vxs");
    ASSERT_EQ(test::runCli({"analysis", fiba, dir.path("fiba.gif"), "--width", "330"}).status, 0);
    EXPECT_EQ(gifSize(test::readFile(dir.path("fiba.gif"))), (std::pair{330, 178}));
}

// Each malformed command must exit with status 2, print usage text containing "uso:" and create no
// output; unreadable sessions instead exit with 1.
TEST_F(CliAnalysis, UsageErrorsAndUnreadableInputs) {
    const std::string in = save(session(SportKind::Soccer));
    const std::string out = dir.path("x.gif");
    using Args = std::vector<std::string>;
    for (const Args& args : {
             // The cases are: missing paths, an unknown outcome, outcome without actions, sixteen
             // player numbers, a non-numeric action code, a two-part time, marker shape 13, a
             // colour one above 0xFFFFFF, width 0 or missing, an unknown option, batch width 109,
             // batch without --prefix, and an unknown attack side.
             Args{"analysis"},
             Args{"analysis", in},
             Args{"analysis", in, out, "--outcome", "some"},
             Args{"analysis", in, out, "--outcome", "wrong"},  // no --actions to apply it to
             Args{"analysis", in, out, "--players", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"},
             Args{"analysis", in, out, "--actions", "7000,x"},
             Args{"analysis", in, out, "--from", "1:2"},
             Args{"analysis", in, out, "--marker", "13:0xFF"},
             Args{"analysis", in, out, "--marker", "6:0x1000000"},
             Args{"analysis", in, out, "--width", "0"},
             Args{"analysis", in, out, "--width"},
             Args{"analysis", in, out, "--colour", "red"},
             Args{"batch", in, "--prefix", "P", "--width", "109"},
             Args{"batch", in, "--width", "600"},
             Args{"batch", in, "--prefix", "P", "--width", "600", "--attack", "up"},
         }) {
        const test::CliResult r = test::runCli(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("uso:"), std::string::npos);
    }
    // Checked once after all the cases: none of the failing commands may leave x.gif behind.
    EXPECT_FALSE(std::filesystem::exists(out));

    // Two kinds of unreadable input: a path that does not exist, and a file whose content is not a
    // session.
    test::writeFile(dir.path("bad.vxs"), "not a session");
    for (const char* name : {"missing.vxs", "bad.vxs"}) {
        for (const Args& args : {Args{"analysis", dir.path(name), out},
                                 Args{"batch", dir.path(name), "--prefix", "P", "--width", "600",
                                      "--dir", dir.dir()}}) {
            const test::CliResult r = test::runCli(args);
            EXPECT_EQ(r.status, 1) << args[0] << " " << name;
            EXPECT_NE(r.err.find(name), std::string::npos) << r.err;
            // The error must be a single line that names the input file.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
}

// Runs batch at width 600 with the attack on the right. It then checks the file names, one
// picture's size, and that each file equals the library batch's output.
TEST_F(CliAnalysis, BatchWritesItsFilesIntoTheFolder) {
    const std::string in = save(session(SportKind::Soccer));
    std::filesystem::create_directory(dir.path("out"));
    const test::CliResult r = test::runCli(
        {"batch", in, "--prefix", "JOGO", "--width", "600", "--attack", "right", "--dir", dir.path("out")});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path("out")))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    // The names are sorted as strings, so JOGO1000 and JOGO700 come after JOGO008, since '1' and
    // '7' sort after '0' at the fifth character.
    EXPECT_EQ(names, (std::vector<std::string>{"JOGO000.gif", "JOGO001.gif", "JOGO002.gif",
                                               "JOGO003.gif", "JOGO004.gif", "JOGO005.gif",
                                               "JOGO006.gif", "JOGO007.gif", "JOGO008.gif",
                                               "JOGO1000.gif", "JOGO700.gif"}));
    EXPECT_EQ(gifSize(test::readFile(dir.path("out/JOGO700.gif"))), (std::pair{600, 311}));

    // The files are the desktop's batch with the attack on the right, and the attack shows.
    auto desktopBatch = [&](std::uint32_t attack, const std::string& folder) {
        std::filesystem::create_directory(folder);
        Session s = session(SportKind::Soccer);
        ProgramState state;
        state.attackIndication = attack;
        GifProgress progress;
        const BatchResult result = runBatchOutput(s, state, "JOGO", 600, folder, progress);
        EXPECT_TRUE(result.ok) << result.error;
    };
    desktopBatch(1, dir.path("right"));
    desktopBatch(2, dir.path("none"));
    int differsFromNone = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string written = test::readFile(dir.path("out/" + name));
        EXPECT_EQ(written, test::readFile(dir.path("right/" + name)));
        // The bool adds 0 or 1, so this counts the files that differ from the no-attack batch.
        differsFromNone += written != test::readFile(dir.path("none/" + name));
    }
    EXPECT_EQ(differsFromNone, static_cast<int>(names.size())) << "every picture shows the attack";

    // A folder that is not there stops the batch with a message naming the file.
    const test::CliResult missing = test::runCli(
        {"batch", in, "--prefix", "JOGO", "--width", "600", "--dir", dir.path("absent")});
    EXPECT_EQ(missing.status, 1);
    // The message names JOGO000.gif, the first file the batch tries to write.
    EXPECT_NE(missing.err.find("JOGO000.gif"), std::string::npos) << missing.err;
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
}

}  // namespace
}  // namespace vexto
