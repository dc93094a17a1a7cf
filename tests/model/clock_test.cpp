/*
 * Tests GameClock, which derives minutes and seconds from the system-time seconds passed to start,
 * update and togglePause. Also tests the session commands that read that time from the ports
 * themselves. Covered are pausing, calling start on a running clock, setting the time, the state
 * texts, a system clock set backwards, and advancing the period with its question about the attack
 * direction.
 */
#include <gtest/gtest.h>

#include "model/session.h"
#include "support/fakes.h"

namespace vexto {
namespace {

using test::FakePorts;

TEST(GameClock, CountsFromTheSystemTimeAndPausesWhereLastUpdated) {
    GameClock c;
    const std::int64_t noon = 43200;
    c.start(noon);
    c.update(noon + 65);
    EXPECT_EQ(std::make_pair(c.minutes, c.seconds), std::make_pair(1u, 5u));

    // Pausing at +190 freezes 03:10. After resuming at +1000, only the 5 seconds up to +1005 are
    // added, giving 03:15.
    c.update(noon + 190);  // 03:10 as last updated
    c.togglePause(noon + 190);
    c.update(noon + 500);  // paused: frozen
    EXPECT_EQ(std::make_pair(c.minutes, c.seconds), std::make_pair(3u, 10u));
    c.togglePause(noon + 1000);
    c.update(noon + 1005);
    EXPECT_EQ(std::make_pair(c.minutes, c.seconds), std::make_pair(3u, 15u));

    // start is ignored while the clock runs, so the update at +1010 counts from the resume at
    // +1000: 190 plus 10 seconds is 03:20.
    c.start(noon + 2000);  // already running: the count is kept
    c.update(noon + 1010);
    EXPECT_EQ(std::make_pair(c.minutes, c.seconds), std::make_pair(3u, 20u));
}

TEST(ClockCommands, PauseFreezesTheTimeOfThePressNotOfTheLastRedraw) {
    FakePorts f;
    Session s;
    startClock(s, f.ports);
    f.time.t += 65;  // no redraw brought the clock up to date meanwhile
    // togglePauseClock reads the time itself, so the 65 seconds since the start freeze as 01:05
    // with no update in between. The 100 paused seconds are then skipped, and two more give 01:07.
    togglePauseClock(s, f.ports);
    EXPECT_EQ(std::make_pair(s.clock.minutes, s.clock.seconds), std::make_pair(1u, 5u));
    f.time.t += 100;
    togglePauseClock(s, f.ports);
    f.time.t += 2;
    updateClock(s, f.ports);
    EXPECT_EQ(std::make_pair(s.clock.minutes, s.clock.seconds), std::make_pair(1u, 7u));
}

TEST(GameClock, SetWhileRunningCountsOnFromTheSetTime) {
    GameClock c;
    c.start(100);
    // Setting 44:50 at time 500 on a running clock counts on from there, so ten seconds later it
    // reads 45:00.
    c.set(2, 44, 50, 500);
    c.update(510);
    EXPECT_EQ(c.period, 2u);
    EXPECT_EQ(std::make_pair(c.minutes, c.seconds), std::make_pair(45u, 0u));
}

TEST(GameClock, StateTextsAndPausingAStoppedClock) {
    GameClock c;
    EXPECT_EQ(c.stateText(), "relógio parado) ]");
    // Pausing a stopped clock blanks the state text, and the paused flag survives the later start.
    c.togglePause(10);
    EXPECT_EQ(c.stateText(), "");
    c.start(20);
    EXPECT_TRUE(c.paused);
    EXPECT_EQ(c.stateText(), "relógio pausado) ]");
    c.togglePause(30);
    EXPECT_EQ(c.stateText(), "relógio ativado) ]");
}

TEST(GameClock, SystemClockSetBackDoesNotRunTheGameTimeNegative) {
    GameClock c;
    c.start(1000);
    // An update at 900, before the start at 1000, yields 00:00.
    c.update(900);
    EXPECT_EQ(std::make_pair(c.minutes, c.seconds), std::make_pair(0u, 0u));
}

TEST(AdvancePeriod, CancelNoAndYes) {
    struct Case {
        Answer answer;
        std::uint32_t period, direction;
    };
    for (auto c : {Case{Answer::Cancel, 1, 0}, Case{Answer::No, 2, 0}, Case{Answer::Yes, 2, 1}}) {
        FakePorts f;
        Session s;
        s.clock.start(f.time.t);
        // The clock stands at 02:05 before the question. Cancel keeps the period and the time. No
        // and Yes both advance the period, and only Yes sets the attack direction to 1.
        f.time.t += 125;
        s.clock.update(f.time.t);
        f.prompter.answers = {c.answer};
        advancePeriod(s, f.ports);
        EXPECT_EQ(f.prompter.last().kind, "yesnocancel");
        EXPECT_EQ(f.prompter.last().title, "Avanço de Período");
        EXPECT_EQ(f.prompter.last().text, "Você deseja trocar a direção de ataque ?");
        EXPECT_EQ(s.clock.period, c.period);
        EXPECT_EQ(s.attackDirection, c.direction);
        if (c.answer == Answer::Cancel) {
            EXPECT_EQ(s.clock.minutes, 2u);
            continue;
        }
        EXPECT_TRUE(s.clock.running);  // a running clock counts on from 00:00 at once
        f.time.t += 7;
        s.clock.update(f.time.t);
        EXPECT_EQ(std::make_pair(s.clock.minutes, s.clock.seconds), std::make_pair(0u, 7u));
    }
}

}  // namespace
}  // namespace vexto
