// The road of an event through the core: player button, field, action button.
#include <gtest/gtest.h>

#include "model/session.h"
#include "support/fakes.h"

namespace vexto {
namespace {

constexpr int kCw = 603, kCh = 383;  // soccer field pane client area

class Recording : public ::testing::Test {
protected:
    Session s;
    FieldInput pane;
    test::FakePorts f;

    void click(int x, int y) {
        fieldPress(s, pane, f.ports, x, y, kCw, kCh);
        fieldRelease(s, pane, f.ports, kCw, kCh);
    }
    void player(int number) {
        choosePlayer(s, f.ports, number);
        releasePlayer(s, f.ports);
    }
    void action(std::uint32_t code, std::uint8_t outcome) {
        chooseAction(s, f.ports, code, outcome);
        releaseAction(s, f.ports);
    }
    // A drag from (x0, y) to the right, one window pixel at a time.
    void drag(int x0, int y, int length) {
        fieldPress(s, pane, f.ports, x0, y, kCw, kCh);
        for (int x = x0 + 1; x <= x0 + length; ++x) {
            if (x % 12 == 0) ++f.time.t;  // the clock runs while dragging
            fieldMove(s, pane, f.ports, x, y);
        }
        fieldRelease(s, pane, f.ports, kCw, kCh);
    }
};

TEST_F(Recording, PlayerFieldActionRecordsOneEventStampedWithTheClock) {
    s.clock.start(f.time.t);
    f.time.t += 12 * 60 + 30;
    player(7);
    click(302, 192);
    action(7000, kOutcomeCorrect);

    ASSERT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.events[0], (EventRecord{7, 1, 12, 30, 7000, 3, 165, 105}));
    EXPECT_TRUE(s.modified);
    EXPECT_FALSE(s.recording.playerGiven || s.recording.positionGiven || s.recording.actionGiven);
    EXPECT_EQ(f.observer.count("sheet:append"), 1);
    EXPECT_EQ(f.observer.count("status"), 1);

    // After a commit all three selections are needed again.
    action(7001, kOutcomeWrong);
    EXPECT_EQ(s.events.size(), 1u);
}

TEST_F(Recording, PlayerAndFieldInEitherOrderButTheActionLast) {
    action(7000, kOutcomeCorrect);  // too early: forgotten
    click(10, 10);
    player(9);
    EXPECT_TRUE(s.events.empty());
    EXPECT_FALSE(s.recording.actionGiven);
    action(7002, kOutcomeWrong);
    ASSERT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.events[0].player, 9u);
    EXPECT_EQ(s.events[0].outcome, kOutcomeWrong);

    // A failed commit keeps what was chosen; the next action press tries again.
    player(4);
    action(7003, kOutcomeCorrect);
    EXPECT_EQ(s.events.size(), 1u);
    EXPECT_TRUE(s.recording.playerGiven);
    click(20, 20);
    action(7003, kOutcomeCorrect);
    EXPECT_EQ(s.events.size(), 2u);
}

TEST_F(Recording, AnonymousModeTakesThePlayerFromTheFieldClick) {
    player(7);
    toggleAnonymousPlayerMode(s, f.ports);
    player(11);  // does not change the number
    EXPECT_EQ(s.recording.pendingPlayer, 7);
    click(100, 100);
    EXPECT_EQ(s.recording.pendingPlayer, 0);
    action(7000, kOutcomeWrong);
    ASSERT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.events[0].player, 0u);
    EXPECT_EQ(s.events[0].outcome, kOutcomeWrong);
    // Field then action alone records again.
    click(110, 100);
    action(7001, kOutcomeCorrect);
    EXPECT_EQ(s.events.size(), 2u);
}

TEST_F(Recording, TurningAnonymousModeOffForgetsThePendingPlayer) {
    player(7);
    toggleAnonymousPlayerMode(s, f.ports);
    EXPECT_TRUE(s.recording.playerGiven);  // turning it on keeps the choice
    toggleAnonymousPlayerMode(s, f.ports);
    EXPECT_FALSE(s.recording.playerGiven);
    EXPECT_EQ(f.observer.count("players-repaint"), 2);
}

TEST_F(Recording, CarryBecomesAChainOfEventsWithTheirOwnPointsAndTimes) {
    s.clock.start(f.time.t);
    player(10);
    drag(100, 50, 36);  // press point plus points at 12, 24 and 36 pixels
    ASSERT_TRUE(s.recording.carry.has_value());
    ASSERT_EQ(s.recording.carry->size(), 4u);
    action(7000, kOutcomeCorrect);  // the action at the start: nothing yet
    EXPECT_TRUE(s.events.empty());
    action(7002, kOutcomeWrong);  // the action at the end commits the chain

    ASSERT_EQ(s.events.size(), 4u);
    const std::uint32_t codes[] = {7000, 7006, 7006, 7002};
    const std::uint8_t outcomes[] = {3, 3, 3, 4};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(s.events[i].actionCode, codes[i]);
        EXPECT_EQ(s.events[i].outcome, outcomes[i]);
        EXPECT_EQ(s.events[i].player, 10u);
        FieldPoint p = windowToField(100 + 12 * static_cast<int>(i), 50, kCw, kCh, SportKind::Soccer, 0);
        EXPECT_EQ(s.events[i].x, static_cast<std::uint32_t>(p.x));
        EXPECT_EQ(s.events[i].y, static_cast<std::uint32_t>(p.y));
        EXPECT_EQ(s.events[i].seconds, i) << "each point keeps the time it was dragged at";
    }
    EXPECT_FALSE(s.recording.carry.has_value());
    EXPECT_TRUE(s.modified);
}

TEST_F(Recording, InsertModeInsertsAfterTheSelectedEventWithItsTime) {
    s.clock.start(f.time.t);
    for (int i = 0; i < 3; ++i) {
        f.time.t += 60;
        player(i + 1);
        click(10 * i, 10);
        action(7000, kOutcomeCorrect);
    }
    s.sheet.selectedIndex = 1;
    startInsertMode(s, f.ports);
    f.time.t += 600;  // the clock runs on; the inserted event still takes event 1's time
    player(8);
    click(200, 200);
    action(7004, kOutcomeCorrect);
    ASSERT_EQ(s.events.size(), 4u);
    EXPECT_EQ(s.events[2].player, 8u);
    EXPECT_EQ(s.events[2].minutes, s.events[1].minutes);
    EXPECT_EQ(s.events[2].seconds, s.events[1].seconds);
    EXPECT_FALSE(s.recording.insertMode);
    EXPECT_EQ(s.sheet.selectedIndex, 1) << "a single insertion keeps the selection";

    // A carry inserted point by point stays in order after the selected event.
    s.sheet.selectedIndex = 0;
    startInsertMode(s, f.ports);
    player(5);
    drag(100, 100, 24);  // three points
    action(7000, kOutcomeCorrect);
    action(7001, kOutcomeCorrect);
    ASSERT_EQ(s.events.size(), 7u);
    const std::uint32_t codes[] = {7000, 7006, 7001};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.events[1 + i].actionCode, codes[i]);
        EXPECT_EQ(s.events[1 + i].player, 5u);
        EXPECT_EQ(s.events[1 + i].minutes, s.events[0].minutes);
    }
    EXPECT_EQ(s.events[4].player, 2u);
    EXPECT_EQ(s.sheet.selectedIndex, 3);
    EXPECT_FALSE(s.recording.insertMode);
    // The single event and the carry, each one change of rows.
    EXPECT_EQ(f.observer.count("sheet:insert"), 2);
    EXPECT_EQ(f.observer.inserted.back(), (std::pair<std::size_t, std::size_t>{1, 3}));
}

TEST_F(Recording, InsertModeWithAStaleSelectionAppendsInsteadOfLosingTheEvent) {
    s.sheet.selectedIndex = 5;  // no such event
    startInsertMode(s, f.ports);
    player(1);
    click(1, 1);
    action(7000, kOutcomeCorrect);
    EXPECT_EQ(s.events.size(), 1u);
}

TEST_F(Recording, NewGameClockQuestionIsAskedOnceAtTheFirstActionRelease) {
    s.recording.clockPromptArmed = true;
    f.prompter.answers = {Answer::No};
    player(1);
    click(1, 1);
    action(7000, kOutcomeCorrect);
    ASSERT_EQ(f.prompter.asked.size(), 1u);
    EXPECT_EQ(f.prompter.last().title, "Ativação do Relógio");
    EXPECT_EQ(f.prompter.last().text, "O relógio não foi ativado. Ativar agora ?");
    EXPECT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.events[0].minutes, 0u);
    EXPECT_FALSE(s.clock.running);
    action(7000, kOutcomeCorrect);
    EXPECT_EQ(f.prompter.asked.size(), 1u);

    // Yes starts the clock; a running clock is not asked about and disarms the prompt.
    s.recording.clockPromptArmed = true;
    f.prompter.answers = {Answer::Yes};
    releaseAction(s, f.ports);
    EXPECT_TRUE(s.clock.running);
    s.recording.clockPromptArmed = true;
    releaseAction(s, f.ports);
    EXPECT_EQ(f.prompter.asked.size(), 2u);
    EXPECT_FALSE(s.recording.clockPromptArmed);
}

TEST_F(Recording, StampsWrapTheMinutesAtTheEightBitField) {
    s.clock.start(f.time.t);
    f.time.t += 300 * 60;
    player(1);
    click(1, 1);
    action(7000, kOutcomeCorrect);
    EXPECT_EQ(s.events[0].minutes, 44u);
}

}  // namespace
}  // namespace vexto
