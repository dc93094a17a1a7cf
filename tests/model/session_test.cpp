// Sport change, event deletion and the team operations on a whole session.
#include <gtest/gtest.h>


#include "model/cp1252.h"
#include "model/session.h"
#include "support/fakes.h"

namespace vexto {
namespace {

// Builds a period-1 event at the given minute with zero seconds, outcome 3 and point (10,10). The
// code defaults to 7000.
EventRecord event(std::uint32_t player, std::uint8_t minutes, std::uint32_t code = 7000) {
    return {player, 1, minutes, 0, code, 3, 10, 10};
}

// A fresh Session is soccer, so asking for soccer again returns false, keeps the custom table and
// sends no notice.
TEST(ChangeSport, ToTheCurrentSportChangesNothing) {
    test::FakePorts f;
    Session s;
    s.actions = {{"X", 8001}};
    EXPECT_FALSE(changeSport(s, f.ports, SportKind::Soccer, false));
    EXPECT_EQ(s.actions, (ActionTable{{"X", 8001}}));
    EXPECT_TRUE(f.observer.calls.empty());
}

// With no events there is nothing to lose. There is no question, and the file name and unsaved
// flag stay. Only the actions are reset, and they are announced along with the sport.
TEST(ChangeSport, WithoutEventsAsksNothingAndKeepsTheFileNameButResetsTheActions) {
    test::FakePorts f;
    Session s;
    s.sessionFileName = "/tmp/a.vxs";
    s.modified = true;
    s.actions = {{"X", 8001}};
    EXPECT_TRUE(changeSport(s, f.ports, SportKind::BeachVolleyball, false));
    EXPECT_TRUE(f.prompter.asked.empty());
    EXPECT_EQ(s.sport, SportKind::BeachVolleyball);
    EXPECT_EQ(s.actions, defaultActions(SportKind::BeachVolleyball));
    EXPECT_EQ(s.sessionFileName, "/tmp/a.vxs");
    EXPECT_TRUE(s.modified);
    EXPECT_EQ(f.observer.count("actions"), 1);
    EXPECT_EQ(f.observer.count("sport"), 1);
}

TEST(ChangeSport, WithEventsAsksAndClearsTheSessionOnYesOnly) {
    for (Answer answer : {Answer::No, Answer::Yes}) {
        test::FakePorts f;
        Session s;
        s.events.append(event(7, 1));
        s.sessionFileName = "/tmp/a.vxs";
        s.modified = true;
        s.watchedAction = 2;
        s.clock.start(5);
        // One answer is queued for the single confirmation.
        f.prompter.answers = {answer};
        bool changed = changeSport(s, f.ports, SportKind::Basketball, false);
        ASSERT_EQ(f.prompter.asked.size(), 1u);
        EXPECT_EQ(f.prompter.last().title, "Confirmação");
        EXPECT_EQ(f.prompter.last().text,
                  "Você está prestes a mudar o esporte e todos os eventos na memória\n"
                  "serão apagados. Tem certeza de que quer mudar o esporte ?");
        // No leaves the sport, the events and the unsaved flag as they were, and returns false.
        if (answer == Answer::No) {
            EXPECT_FALSE(changed);
            EXPECT_EQ(s.sport, SportKind::Soccer);
            EXPECT_EQ(s.events.size(), 1u);
            EXPECT_TRUE(s.modified);
            continue;
        }
        // Yes starts a clean session under the new sport. Events, file name, unsaved flag, watched
        // action and selection are all cleared, and the title is reset. The running clock is left
        // alone.
        EXPECT_TRUE(changed);
        EXPECT_EQ(s.sport, SportKind::Basketball);
        EXPECT_TRUE(s.events.empty());
        EXPECT_TRUE(s.sessionFileName.empty());
        EXPECT_FALSE(s.modified);
        EXPECT_EQ(s.watchedAction, 0);
        EXPECT_EQ(s.sheet.selectedIndex, -1);
        EXPECT_TRUE(s.clock.running) << "the game clock is not touched";
        EXPECT_EQ(f.observer.titles, std::vector<std::string>{"Vexto 1.0 "});
        EXPECT_EQ(s.actions, defaultActions(SportKind::Basketball));
    }
}

TEST(ChangeSport, FromTheLoaderNeverAsksNorClears) {
    test::FakePorts f;
    Session s;
    s.events.append(event(7, 1));
    // Passing true, as the loader does, skips the question and keeps the events, while the actions
    // are still reset.
    EXPECT_TRUE(changeSport(s, f.ports, SportKind::Futsal, true));
    EXPECT_TRUE(f.prompter.asked.empty());
    EXPECT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.actions, defaultActions(SportKind::Futsal));
}

TEST(ApplyScreenActions, MovesTheCarryLastCapsTheTableAndKeepsEventsButNowUnsaved) {
    test::FakePorts f;
    Session s;
    s.events.append(event(1, 1, 7002));
    s.modified = false;
    ActionTable edited = defaultActions(SportKind::Soccer);
    edited.push_back({"Cabeceio de ataque muito longo", 8100});
    // Nine defaults plus one make ten entries. Moving the carry last swaps it with the new entry,
    // which thus lands at index 8, and the name is cut to 19 bytes.
    applyScreenActions(s, f.ports, edited);
    EXPECT_EQ(s.actions.back().code, kConductionCode);
    EXPECT_EQ(s.actions[8].code, 8100u) << "the new action took the carry's place";
    EXPECT_EQ(s.actions[8].name, "Cabeceio de ataque ");  // 19 bytes
    EXPECT_TRUE(s.modified) << "the session file holds the table: an edited one is unsaved data";

    ActionTable tooMany(25, ActionDef{"A", 8001});
    // Twenty-five entries are cut down to kMaxActions.
    applyScreenActions(s, f.ports, tooMany);
    EXPECT_EQ(s.actions.size(), kMaxActions);
}

TEST(EventList, FirstAppendInsertKeepsTheTimeOfTheEventBefore) {
    EventList list;
    list.append(event(1, 10));
    list.append(event(2, 20));
    // The inserted record keeps its own player, action, outcome and point. It takes period 1 and
    // 10:00 from row 0 in place of its own 5 and 59:59.
    list.insertAfter(0, EventRecord{9, 5, 59, 59, 7001, 4, 1, 2});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1], (EventRecord{9, 1, 10, 0, 7001, 4, 1, 2}));
    EXPECT_EQ(list[2].player, 2u);
    // After clear, append starts again at row 0.
    list.clear();
    list.append(event(3, 1));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].player, 3u);
}

TEST(DeleteEvent, TheFirstEventIsRefusedAndNothingChanges) {
    test::FakePorts f;
    Session s;
    s.events.append(event(1, 1));
    s.events.append(event(2, 2));
    s.sheet.selectedIndex = 0;
    // Row 0 cannot be deleted. An error message is shown, and the list, the unsaved flag and the
    // observer are untouched.
    EXPECT_FALSE(deleteEventAt(s, f.ports, 0));
    ASSERT_EQ(f.prompter.asked.size(), 1u);
    EXPECT_EQ(f.prompter.last().icon, MessageIcon::Error);
    EXPECT_EQ(f.prompter.last().title, "Impossível Deletar");
    EXPECT_EQ(f.prompter.last().text, "A aplicação não permite que o primeiro evento seja deletado.");
    EXPECT_EQ(s.events.size(), 2u);
    EXPECT_FALSE(s.modified);
    EXPECT_TRUE(f.observer.calls.empty());
}

TEST(DeleteEvent, DeletingTheSelectedLastEventSelectsTheNewLast) {
    test::FakePorts f;
    Session s;
    for (std::uint32_t i = 0; i < 5; ++i) s.events.append(event(i, 1));
    s.sheet.selectedIndex = 4;
    // Removing the selected row 4 of five selects the new last row, 3, marks the session unsaved,
    // and sends one sheet notice and one status notice.
    EXPECT_TRUE(deleteEventAt(s, f.ports, 4));
    EXPECT_EQ(s.events.size(), 4u);
    EXPECT_EQ(s.sheet.selectedIndex, 3);
    EXPECT_TRUE(s.modified);
    EXPECT_EQ(f.observer.count("sheet"), 1);
    EXPECT_EQ(f.observer.count("status"), 1);
    EXPECT_FALSE(deleteEventAt(s, f.ports, 10)) << "no such event";
}

TEST(PlayerButtons, RebuiltFromTheChosenTexts) {
    test::FakePorts f;
    Session s;
    std::vector<std::string> texts;
    // Fifteen texts of the form "name, number" are given, but only twelve buttons are built.
    for (int i = 1; i <= 15; ++i) texts.push_back("Jogador" + std::to_string(i) + ", " + std::to_string(i));
    texts[1] = "Silva, Jr., 8";  // a comma in the name
    texts[2] = texts[0];         // the same player twice
    // Each text splits at its first comma, so "Silva, Jr., 8" gives name "Silva" and number text
    // "Jr., 8", with number 0. A repeated text still gets its own button.
    rebuildPlayerButtons(s, f.ports, texts);
    auto& b = s.buttons.buttons;
    ASSERT_EQ(b.size(), 12u);
    EXPECT_EQ(b[0].nameText(), "Jogador1");
    EXPECT_EQ(b[0].numberTextText(), "1");
    EXPECT_EQ(b[0].number, 1);
    EXPECT_EQ(b[1].nameText(), "Silva");
    EXPECT_EQ(b[1].numberTextText(), "Jr., 8");
    EXPECT_EQ(b[1].number, 0);
    EXPECT_EQ(b[2].number, 1);
    EXPECT_EQ(b[11].nameText(), "Jogador12");
    EXPECT_TRUE(s.buttons.ready && s.buttons.created);

    // A button records with its number.
    choosePlayer(s, f.ports, b[1].number);
    // A button whose number is 0 records player 0.
    EXPECT_EQ(s.recording.pendingPlayer, 0);
}

TEST(PlayerButtons, RemovingTheTeamKeepsEventsAndStaleSlots) {
    test::FakePorts f;
    Session s;
    s.roster.count = 2;
    s.roster[0] = {"Goleiro", 1, {}};
    s.roster[1] = {"Zagueiro", 4, {}};
    rebuildPlayerButtons(s, f.ports, {"Goleiro, 1"});
    s.events.append(event(1, 1));
    // Removing the team sets the roster count to 0 but leaves the slot contents. It clears the
    // buttons and keeps the players already in the events.
    removeTeamAndButtons(s, f.ports);
    EXPECT_EQ(s.roster.size(), 0u);
    EXPECT_EQ(s.roster.slots[1].name, "Zagueiro");
    EXPECT_TRUE(s.buttons.buttons.empty());
    EXPECT_FALSE(s.buttons.ready);
    EXPECT_EQ(s.events[0].player, 1u);
}

TEST(PlayerButtons, HeightStep) {
    // Pinned values for a 690-pixel pane: 4 buttons get 150 each, one button gets 600, and a count
    // of 0 gets 36.
    EXPECT_EQ(playerButtonHeight(690, 4), 150);
    EXPECT_EQ(playerButtonHeight(690, 1), 600);
    EXPECT_EQ(playerButtonHeight(690, 0), 36);
}

}  // namespace
}  // namespace vexto
