/*
 * Tests substitution. substitutionLines lists, in roster order, the roster players who have no
 * button, as "name, number" lines. substitutionTargetIndex picks the button that a shirt number
 * addresses. substitutePlayer writes a chosen line onto that button in a Session.
 */
#include <gtest/gtest.h>

#include "model/session.h"
#include "model/substitution.h"
#include "support/fakes.h"

namespace vexto {
namespace {

// Fills slots in list order and bumps count once per player, so count equals the list length and
// the later slots are left untouched.
TeamRoster rosterOf(std::initializer_list<Player> players) {
    TeamRoster r;
    for (const Player& p : players) r.slots[static_cast<std::size_t>(r.count++)] = p;
    return r;
}

// Sets the name text, the number text and the numeric field separately, so a test can check that a
// substitution updates all three together.
PlayerButton button(const std::string& name, std::int32_t number) {
    PlayerButton b;
    b.setName(name);
    b.setNumberText(std::to_string(number));
    b.number = number;
    return b;
}

TEST(Substitution, OffersOnlyRosterPlayersOnNoButtonInRosterOrder) {
    TeamRoster roster = rosterOf({{"Duda", 11, {}}, {"Ana", 7, {}}, {"ana", 8, {}}, {"Caio", 10, {}}, {"Bia", 9, {}}});
    roster.slots[5] = {"Stale", 99, {}};  // beyond the count: not a player
    // The expected lines keep roster order (Duda, ana, Caio) rather than sorting. Slot 5 is filled
    // but lies past count, so it is left out.
    const std::vector<PlayerButton> buttons{button("Ana", 7), button("Bia", 9)};
    EXPECT_EQ(substitutionLines(roster, buttons), (std::vector<std::string>{"Duda, 11", "ana, 8", "Caio, 10"}))
        << "names compare exactly, case included";
    // When every roster player already has a button, no lines are offered.
    EXPECT_TRUE(substitutionLines(rosterOf({{"Ana", 7, {}}}), buttons).empty());
}

TEST(Substitution, TargetIsTheFirstButtonWithTheNumberElseTheFirst) {
    const std::vector<PlayerButton> buttons{button("Ana", 7), button("Bia", 9), button("Bis", 9)};
    EXPECT_EQ(substitutionTargetIndex(buttons, 9), 1u);
    EXPECT_EQ(substitutionTargetIndex(buttons, 7), 0u);
    // An unmatched number such as 42 falls back to index 0 rather than signalling that nothing
    // matched.
    EXPECT_EQ(substitutionTargetIndex(buttons, 42), 0u);
}

TEST(Substitution, TheChosenLineTakesTheButtonAndLaterEventsCarryItsNumber) {
    Session s;
    test::FakePorts f;
    // Buttons are built from the same "name, number" form that substitutionLines produces, so
    // lines[0] can go straight into substitutePlayer.
    rebuildPlayerButtons(s, f.ports, {"Ana, 7", "Bia, 9"});
    const std::vector<std::string> lines = substitutionLines(rosterOf({{"Caio", 10, {}}}), s.buttons.buttons);
    ASSERT_EQ(lines.size(), 1u);
    // Number 9 addresses Bia's button at index 1, which takes Caio's name and number; button 0
    // keeps Ana.
    substitutePlayer(s, f.ports, 9, lines[0]);
    const PlayerButton& b = s.buttons.buttons[1];
    EXPECT_EQ(b.nameText(), "Caio");
    EXPECT_EQ(b.numberTextText(), "10");
    EXPECT_EQ(b.number, 10);
    EXPECT_EQ(s.buttons.buttons[0].nameText(), "Ana");
}

}  // namespace
}  // namespace vexto
