/*
 * Checks how addAnalysis turns an EventList into marks: which events pass the player and time
 * filters, which marker each gets from the analysis settings or from a roster, and which marks are
 * joined when carry tracing is on. Small builders make events, lists and rosters. The CarryTracing
 * fixture holds one six-event sequence that its tests filter in different ways. The last test
 * covers the helpers that resize the analysis window to keep the sport's proportions.
 */
#include <gtest/gtest.h>

#include "analysis/marked_events.h"

namespace vexto {
namespace {

// Every event is in period 1; outcome, position and minute have defaults, so each test gives only
// what differs.
EventRecord ev(std::uint32_t player, std::uint32_t code, std::uint8_t outcome = kOutcomeCorrect,
               std::uint32_t x = 100, std::uint32_t y = 50, std::uint8_t minutes = 10) {
    EventRecord e;
    e.player = player;
    e.period = 1;
    e.minutes = minutes;
    e.actionCode = code;
    e.outcome = outcome;
    e.x = x;
    e.y = y;
    return e;
}

EventList listOf(std::initializer_list<EventRecord> records) {
    EventList l;
    for (const auto& r : records) l.append(r);
    return l;
}

// Fills slots in order, raising count each time.
TeamRoster rosterOf(std::initializer_list<Player> players) {
    TeamRoster r;
    for (const auto& p : players) r.slots[static_cast<std::size_t>(r.count++)] = p;
    return r;
}

// The player filter on number 7 keeps events 0 and 2 and drops player 10's event.
TEST(AddAnalysis, AppendsEveryPassingEventWithTheSettingsMarker) {
    const EventList events = listOf({ev(7, 7000), ev(10, 7004, kOutcomeWrong), ev(7, 7001)});
    AnalysisDef d;
    d.markerShape = kShapeSquare;
    d.markerColour = 0x0000FF;
    d.playerFilterEnabled = true;
    d.playerCount = 1;
    d.playerNumbers[0] = 7;
    MarkedEventList marks;
    // The return value is the number of marks appended by this call.
    EXPECT_EQ(addAnalysis(marks, d, events, {}, false), 2u);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].event, events[0]);
    EXPECT_EQ(marks[1].event, events[2]);
    EXPECT_EQ(marks[0].marker, (Marker{kShapeSquare, 0x0000FF}));

    // Adding the same analysis again keeps both copies, in order of addition.
    EXPECT_EQ(addAnalysis(marks, d, events, {}, false), 2u);
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[2], marks[0]);
    EXPECT_EQ(marks[3], marks[1]);

    // Reports whether anything was removed, so a second call on the empty list gives false.
    EXPECT_TRUE(deleteAllMarkers(marks));
    EXPECT_TRUE(marks.empty());
    EXPECT_FALSE(deleteAllMarkers(marks));
}

// A player-number marker becomes shape 20 plus the player's number: 7 gives 27, 10 gives 30, 0
// gives 20.
TEST(AddAnalysis, NumberMarkersShowTheEventsPlayer) {
    const EventList events = listOf({ev(7, 7000), ev(10, 7000), ev(0, 7000)});
    AnalysisDef d;
    d.markerShape = kShapePlayerNumber;
    d.markerColour = 0x00FFFF;
    MarkedEventList marks;
    addAnalysis(marks, d, events, {}, false);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].marker, (Marker{27, 0x00FFFF}));
    EXPECT_EQ(marks[1].marker, (Marker{30, 0x00FFFF}));
    EXPECT_EQ(marks[2].marker, (Marker{20, 0x00FFFF}));
}

TEST(AddAnalysis, RosterMarkersComeFromTheFirstPlayerWithTheNumber) {
    const TeamRoster roster = rosterOf({
        {"Ana", 7, {kShapeCircle, 0xFF0000}},
        {"Bia", 10, {kShapePlayerNumber, 0x0000FF}},
        {"Cai", 7, {kShapeStar, 0xFFFFFF}},  // a second 7 is never used
    });
    const TeamRoster before = roster;
    const EventList events = listOf({ev(7, 7000), ev(10, 7000), ev(99, 7000)});
    AnalysisDef d;
    d.markerShape = kUseRosterMarkers;
    MarkedEventList marks;
    EXPECT_EQ(addAnalysis(marks, d, events, roster, false), 3u);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].marker, (Marker{kShapeCircle, 0xFF0000}));
    EXPECT_EQ(marks[1].marker, (Marker{30, 0x0000FF})) << "a number marker shows the number";
    EXPECT_EQ(marks[2].marker, kDefaultMarker) << "a player off the roster still gets a mark";
    // Although the mark for Bia shows shape 30, the number is only applied to the copy in the
    // mark.
    EXPECT_EQ(roster.slots, before.slots) << "the roster keeps shape 20";
}

// A carry recorded as R1 (an action), R2 and R3 (carry points) and R4 (an action).
class CarryTracing : public ::testing::Test {
protected:
    // Events 1 to 4 are player 7's carry, with events 2 and 3 as carry points. Event 0 (player 9)
    // and event 5 lie outside it. All six share outcome 3.
    EventList events = listOf({ev(9, 7000, 3, 10, 10), ev(7, 7000, 3, 20, 20), ev(7, kConductionCode, 3, 30, 30),
                               ev(7, kConductionCode, 3, 40, 40), ev(7, 7004, 3, 50, 50),
                               ev(7, 7001, 3, 60, 60)});
    AnalysisDef def;
    MarkedEventList marks;

    // Each event has its own x (10 to 60), so x identifies which events became marks.
    std::vector<std::uint32_t> xs() const {
        std::vector<std::uint32_t> v;
        for (const auto& m : marks) v.push_back(m.event.x);
        return v;
    }
    std::vector<bool> links() const {
        std::vector<bool> v;
        for (const auto& m : marks) v.push_back(m.linkToNext);
        return v;
    }
};

TEST_F(CarryTracing, JoinsTheCarryFromItsFirstToItsLastPoint) {
    // Event 0 (player 9) and event 5 stand around the carry R1..R4 = events 1..4.
    addAnalysis(marks, def, events, {}, true);
    // R1, R2 and R3 each link to the next mark; R4 ends the carry, so it does not.
    EXPECT_EQ(links(), (std::vector<bool>{false, true, true, true, false, false}));
    // Without tracing nothing is joined.
    marks.clear();
    addAnalysis(marks, def, events, {}, false);
    EXPECT_EQ(links(), (std::vector<bool>(6, false)));
}

TEST_F(CarryTracing, AFailingCarryPointBreaksTheLineOnBothSides) {
    // R3 fails: R2 gets no line, R3 is not marked, R1 still joins R2.
    EventRecord late = events[3];
    late.minutes = 50;
    events.set(3, late);
    def.timeFilterEnabled = true;
    def.from = {1, 0, 0};
    def.to = {1, 45, 0};
    def.playerFilterEnabled = true;
    def.playerCount = 1;
    def.playerNumbers[0] = 7;
    addAnalysis(marks, def, events, {}, true);
    // Events 1, 2, 4 and 5 remain.
    EXPECT_EQ(xs(), (std::vector<std::uint32_t>{20, 30, 50, 60}));
    EXPECT_EQ(links(), (std::vector<bool>{true, false, false, false}));
}

TEST(AnalysisWindowProportions, ResizesOnlyWhenTheShapeIsTenPercentOff) {
    // Window sizes carry a caption and border: 2 wide, 24 high around the client.
    struct Case {
        SportKind sport;
        WindowSize client;
        std::optional<WindowSize> window;
    } cases[] = {
        {SportKind::Soccer, {600, 400}, std::nullopt},        // m = 1.048
        {SportKind::Soccer, {600, 300}, WindowSize{602, 405}},  // client height 381
        {SportKind::Soccer, {600, 600}, WindowSize{602, 405}},
        {SportKind::Soccer, {605, 385}, std::nullopt},
        {SportKind::BeachVolleyball, {600, 300}, std::nullopt},  // exactly 2:1
        {SportKind::BeachVolleyball, {492, 313}, WindowSize{494, 270}},
        {SportKind::Basketball, {330, 100}, WindowSize{332, 202}},
        {SportKind::Soccer, {600, 0}, WindowSize{602, 405}},  // no height: back to the field's
        {SportKind::Soccer, {0, 300}, WindowSize{2, 24}},
        {SportKind::Soccer, {0, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        // Builds the outer window from the client by adding the 2 and 24 of the frame.
        const WindowSize window{c.client.width + 2, c.client.height + 24};
        // nullopt means the shape is close enough; otherwise the result is the window size with
        // the proportional client. For example, soccer at 600x300 gets client height 381, so the
        // window is 602x405.
        EXPECT_EQ(proportionalWindowSize(window, c.client, c.sport), c.window)
            << c.client.width << "x" << c.client.height << " sport " << sportIndex(c.sport);
    }
    EXPECT_EQ(proportionalClientHeight(600, SportKind::Soccer), 381);
    EXPECT_EQ(proportionalClientHeight(605, SportKind::Soccer), 385);
    EXPECT_EQ(proportionalClientHeight(605, SportKind::Basketball), 326);
}

}  // namespace
}  // namespace vexto
