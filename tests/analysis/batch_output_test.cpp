/*
 * Tests the batch output: layout sizes, the container and legend it renders, a run that writes one
 * GIF per action and then per player, the refusal of bad widths and of a missing folder, and the
 * number marks of each player. soccerSession supplies three players and five events to most tests.
 * The pictures are checked against renderAnalysisPicture and paintMarkerNumber pixel by pixel, and
 * the written files through gifSize and a listing of the folder.
 */
#include "analysis/batch_output.h"
#include "analysis/analysis_picture.h"
#include "analysis/legend_painter.h"
#include "analysis/marker_painter.h"
#include "analysis/weirdgif.h"
#include "model/cp1252.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

#include <filesystem>

namespace vexto {
namespace {

// Colour of the legend's background; the first picture test counts anything neither this nor white
// as a stray pixel.
constexpr Colour kGrey = 0x808080;

// Player 7 has a correct 7000, a correct 7002, a correct conduction and a wrong 7004; player 10
// has a wrong 7000; player 0 has no event.
Session soccerSession() {
    Session s;  // soccer with its nine default actions
    const std::pair<std::int32_t, const char*> players[] = {{7, "Ana"}, {10, "Bia"}, {0, "Zé"}};
    for (const auto& [number, name] : players) {
        // The count is read before it is incremented, so the players fill slots 0, 1 and 2 in
        // order.
        Player& p = s.roster[static_cast<std::size_t>(s.roster.count++)];
        p.number = number;
        p.name = cp(name);
    }
    auto add = [&](std::uint32_t player, std::uint32_t code, std::uint8_t outcome, std::uint32_t x,
                   std::uint32_t y) {
        EventRecord e;
        e.player = player;
        e.period = 1;
        e.actionCode = code;
        e.outcome = outcome;
        e.x = x;
        e.y = y;
        s.events.append(e);
    };
    add(7, 7000, kOutcomeCorrect, 100, 100);
    add(10, 7000, kOutcomeWrong, 200, 50);
    add(7, 7002, kOutcomeCorrect, 60, 150);
    add(7, kConductionCode, kOutcomeCorrect, 80, 150);
    add(7, 7004, kOutcomeWrong, 300, 105);
    return s;
}

// Takes the size from the file's header when the reader can report it, and otherwise decodes the
// picture.
QSize gifSize(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    return reader.size().isValid() ? reader.size() : reader.read().size();
}

TEST(BatchLayout, ContainerViewAndPictureSizes) {
    // Width 600 gives a picture 311 high and a container one pixel larger on each side, 602 x 313.
    const BatchLayout a = batchLayout(600, SportKind::Soccer, BatchPhase::PerAction);
    EXPECT_EQ(batchPictureHeight(600), 311);
    EXPECT_EQ(a.containerWidth, 602);
    EXPECT_EQ(a.containerHeight, 313);
    EXPECT_EQ(a.clientWidth, 600);
    EXPECT_EQ(a.clientHeight, 311);
    EXPECT_EQ(a.view, (WindowSize{492, 313}));  // close enough to the field's shape to stay
    EXPECT_EQ(a.viewClient, (WindowSize{492, 313}));

    // Per player the view keeps its outer size, and its client loses one pixel on each side: 490 x
    // 311.
    const BatchLayout p = batchLayout(600, SportKind::Soccer, BatchPhase::PerPlayer);
    EXPECT_EQ(p.view, (WindowSize{492, 313}));
    EXPECT_EQ(p.viewClient, (WindowSize{490, 311}));

    // Beach volleyball is 2:1, so the view shrinks to the field's proportions.
    EXPECT_EQ(batchLayout(600, SportKind::BeachVolleyball, BatchPhase::PerAction).viewClient,
              (WindowSize{492, 246}));
    // 490 across at 2:1 gives 245 high inside, and 247 with the border.
    const BatchLayout bp = batchLayout(600, SportKind::BeachVolleyball, BatchPhase::PerPlayer);
    EXPECT_EQ(bp.view, (WindowSize{492, 247}));
    EXPECT_EQ(bp.viewClient, (WindowSize{490, 245}));
}

TEST(BatchPicture, ContainerHoldsTheViewAtItsTopLeftAndTheLegendAtItsRight) {
    const Session s = soccerSession();
    BatchPictureInputs in;
    in.roster = &s.roster;
    in.actions = &s.actions;
    const QImage container = renderBatchContainer(600, in, {});
    ASSERT_EQ(container.size(), QSize(602, 313));
    // Pixel (0, 0) is the black border.
    EXPECT_EQ(fromQRgb(container.pixel(0, 0)), 0u);  // the container's border
    const QImage client = container.copy(1, 1, 600, 311);
    // Inside the one-pixel border lies exactly the batch picture.
    EXPECT_EQ(client, renderBatchPicture(600, in, {}));

    // The view: the field picture at the view's client size, cut at the container's bottom.
    const QImage field = renderAnalysisPicture(492, 313, {}, {});
    // The view is 313 high and the client 311, so the view's bottom two rows are cut off.
    EXPECT_EQ(client.copy(0, 0, 492, 311), field.copy(0, 0, 492, 311));
    // Right of it the grey client with the legend in white.
    int white = 0, other = 0;
    // Scans only the legend's columns, 492 to 599.
    for (int y = 0; y < 311; ++y)
        for (int x = 492; x < 600; ++x) {
            const Colour c = fromQRgb(client.pixel(x, y));
            if (c == 0xFFFFFF) ++white;
            else if (c != kGrey && (y < 261 || x < 495)) ++other;  // 331 and 332 sit lower
        }
    // More than 100 white pixels shows that legend text was drawn.
    EXPECT_GT(white, 100);
    EXPECT_EQ(other, 0);

    // Per player the view has a border and the legend shows the action shapes.
    in.phase = BatchPhase::PerPlayer;
    const QImage perPlayer = renderBatchPicture(600, in, {});
    EXPECT_EQ(fromQRgb(perPlayer.pixel(0, 0)), 0u);
    // Column 491 is the right border of the view, 1 + 490.
    EXPECT_EQ(fromQRgb(perPlayer.pixel(491, 100)), 0u);
    // The view starts below the top border, so only 310 of its 311 inner rows fit in the 311-high
    // picture.
    EXPECT_EQ(perPlayer.copy(1, 1, 490, 310), renderAnalysisPicture(490, 311, {}, {}).copy(0, 0, 490, 310));
}

// The soccer session has nine actions, so the per-player legend holds one entry that gets a
// number.
TEST(BatchLegend, LaterActionsShowTheirNumberInsteadOfNothing) {
    Session s = soccerSession();
    QImage img(300, 311, QImage::Format_RGB32);
    img.fill(toQRgb(kGrey));
    {
        Canvas c(img);
        paintBatchLegend(c, BatchPhase::PerPlayer, s.roster, s.actions);
    }
    // The ninth action (k = 8) is number 9, centred on (R - 100, 13 + 120).
    QImage nine(300, 311, QImage::Format_RGB32);
    nine.fill(toQRgb(kGrey));
    {
        Canvas c(nine);
        paintMarkerNumber(c, 9, 200, 133, 0xFFFFFF, 0x000000);
    }
    EXPECT_EQ(img.copy(190, 126, 10, 14), nine.copy(190, 126, 10, 14));
    // The cross of the first action: white lines from (x - 3, y - 3).
    EXPECT_EQ(fromQRgb(img.pixel(197, 10)), 0xFFFFFFu);
    EXPECT_EQ(fromQRgb(img.pixel(200, 13)), 0xFFFFFFu);
    // The square of the third action: black outline, white inside.
    EXPECT_EQ(fromQRgb(img.pixel(196, 39)), 0x000000u);
    EXPECT_EQ(fromQRgb(img.pixel(200, 43)), 0xFFFFFFu);
}

TEST(BatchOutput, WritesOneFilePerActionThenPerPlayer) {
    test::TempDir dir;
    const Session s = soccerSession();
    ProgramState state;
    // Non-default relations and a time window, to see which settings the batch keeps and which it
    // replaces.
    state.analysis.relations = kRelationsTraceCarries;
    state.analysis.timeFilterEnabled = true;
    state.analysis.from = {1, 0, 0};
    state.analysis.to = {1, 1, 0};
    // A stale mark, which must be gone before the first file is written.
    state.marks.push_back({});  // an earlier analysis
    const AnalysisDef before = state.analysis;
    GifProgress progress;
    std::vector<std::string> started;
    std::vector<std::size_t> markCounts;
    BatchHooks hooks;
    // Runs before each file and records its path and how many marks the analysis holds at that
    // moment.
    hooks.exportStarting = [&](const std::string& path, int w, int h) {
        started.push_back(path);
        markCounts.push_back(state.marks.size());
        EXPECT_EQ(w, 600);
        EXPECT_EQ(h, 311);
    };

    const BatchResult r = runBatchOutput(s, state, "JOGO", 600, dir.dir(), progress, hooks);
    ASSERT_TRUE(r.ok) << r.error;
    std::vector<std::string> expected;
    // Nine action files, then one file per player named by number and "00": 7 gives JOGO700, 10
    // gives JOGO1000, and 0 gives JOGO000, the name of the first action file.
    for (const char* n : {"JOGO000", "JOGO001", "JOGO002", "JOGO003", "JOGO004", "JOGO005",
                          "JOGO006", "JOGO007", "JOGO008", "JOGO700", "JOGO1000", "JOGO000"})
        expected.push_back(dir.path(std::string(n) + ".gif"));
    EXPECT_EQ(r.files, expected);
    EXPECT_EQ(started, expected);
    // Per action the correct and wrong executions of every player (the earlier analysis is
    // gone), per player all of that player's.
    EXPECT_EQ(markCounts, (std::vector<std::size_t>{2, 0, 1, 0, 1, 0, 0, 0, 1, 4, 1, 0}));
    for (const auto& f : expected) EXPECT_EQ(gifSize(f), QSize(600, 311)) << f;
    // Twelve writes leave eleven files, because player 0's picture replaces JOGO000.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.dir()), {}), 11);
    // The same progress counts all twelve 600 x 311 pictures.
    EXPECT_EQ(progress.pixelsRead, 12u * 600u * 311u) << "one count for the whole batch";

    // What the batch leaves: the last step's settings, no marks, the per-player phase.
    AnalysisDef last = before;
    // The per-action steps switched the time filter off, and the per-player steps leave it so.
    last.timeFilterEnabled = false;
    // The last step is player 0's wrong executions of the ninth action, the conduction, so it
    // keeps that action's shape, code and wrong-step colour and mask.
    last.markerShape = batchPlayerShape(8);
    last.markerColour = 0x6060FF;
    last.playerFilterEnabled = true;
    last.playerCount = 1;
    last.playerNumbers[0] = 0;
    last.actionFilterEnabled = true;
    last.actionCount = 1;
    last.actionCodes[0] = kConductionCode;
    last.outcomeMask = 4;
    EXPECT_EQ(state.analysis, last);
    EXPECT_TRUE(state.marks.empty());
    EXPECT_EQ(state.batchPhase, BatchPhase::PerPlayer);
}

TEST(BatchOutput, RefusesWidthsWithoutAPictureAndStopsAtAFileItCannotWrite) {
    test::TempDir dir;
    const Session s = soccerSession();
    GifProgress progress;
    // Each refused width leaves the marks and the folder untouched and names the width ("Largura")
    // in its message.
    for (const long long w : {0LL, 109LL, 111LL, 4001LL, -5LL}) {
        ProgramState state;
        state.marks.push_back({});
        const BatchResult r = runBatchOutput(s, state, "JOGO", w, dir.dir(), progress);
        EXPECT_FALSE(r.ok) << w;
        EXPECT_NE(r.error.find("Largura"), std::string::npos) << w;
        EXPECT_EQ(state.marks.size(), 1u) << "nothing happens to a refused batch";
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.dir()), {}), 0);

    ProgramState state;
    // A folder that does not exist fails with a message before any file is recorded.
    const BatchResult r = runBatchOutput(s, state, "JOGO", 200, dir.path("missing/folder"), progress);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.files.empty());
    EXPECT_TRUE(state.marks.empty());
}

TEST(BatchOutput, MarksShowEachPlayersNumberInTheActionsPicture) {
    const Session s = soccerSession();
    ProgramState state;
    for (const bool wrong : {false, true}) {
        // One correct step and one wrong step for action 7000, each turned into a mark with
        // addAnalysis.
        setBatchActionStep(state.analysis, 7000, wrong);
        addAnalysis(state.marks, state.analysis, s.events, s.roster, true);
    }
    ASSERT_EQ(state.marks.size(), 2u);
    EXPECT_EQ(state.marks[0].marker, (Marker{27, 0xFFFFFF}));
    EXPECT_EQ(state.marks[1].marker, (Marker{30, 0x6060FF}));
    BatchPictureInputs in;
    in.roster = &s.roster;
    in.actions = &s.actions;
    const QImage withMarks = renderBatchPicture(600, in, state.marks);
    const QImage without = renderBatchPicture(600, in, {});
    // Player 7 at (100, 100) units: pixel (149, 149) of the 492 x 313 view.
    auto differs = [&](int cx, int cy) {
        int n = 0;
        // The 15 x 19 window around each centre reaches further to the right than to the left.
        for (int y = cy - 7; y < cy + 8; ++y)
            for (int x = cx - 7; x < cx + 12; ++x) n += withMarks.pixel(x, y) != without.pixel(x, y);
        return n;
    };
    EXPECT_GT(differs(149, 149), 10);
    EXPECT_GT(differs(298, 74), 10);   // player 10 at (200, 50)
    // No event lies near (400, 200), so nothing differs there.
    EXPECT_EQ(differs(400, 200), 0);
}

}  // namespace
}  // namespace vexto
