// What the team and action dialogs make of their fields.
#include <gtest/gtest.h>

#include "editing/action_lists.h"
#include "editing/dialog_number.h"
#include "editing/team_rules.h"
#include "model/cp1252.h"

namespace vexto {
namespace {

// Only decimal digits, optionally surrounded by blanks, fit in 32 unsigned bits. Anything else,
// including a sign, inner blanks, or 4294967296 (one past the maximum), gives 0, the same value as
// an empty field.
TEST(DialogNumber, ReadsDigitsBetweenBlanksAndNothingElse) {
    const struct {
        const char* text;
        std::uint32_t value;
    } cases[] = {
        {"7", 7}, {"  12", 12}, {"12  ", 12}, {"007", 7}, {"4294967295", 4294967295u},
        {"", 0}, {"   ", 0}, {"0", 0}, {"abc", 0}, {"12a", 0}, {"1 2", 0}, {"+5", 0}, {"-5", 0},
        {"4294967296", 0}, {"99999999999999999999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(dialogNumber(c.text), c.value) << '"' << c.text << '"';
}

// A sign is taken only directly before the digits, and the value must fit in a signed 32-bit
// integer, so both limits read back while one step past either gives 0.
TEST(ShirtNumber, TakesASignSoThatNumbersFromFilesReadBack) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"10", 10}, {" -5", -5}, {"-2147483648", INT32_MIN}, {"2147483647", INT32_MAX},
        {"2147483648", 0}, {"-2147483649", 0}, {"- 5", 0}, {"-", 0}, {"--5", 0}, {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(shirtNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(RosterFromRows, StopsAtTheFirstRowWithoutANumberAndKeepsTheSlotsBeyond) {
    TeamRoster before;
    before.count = 4;
    // The earlier roster has four players, so the test can see which slots the new count leaves
    // untouched.
    for (std::size_t i = 0; i < 4; ++i) before[i] = Player{"Velho " + std::to_string(i), 90 + static_cast<int>(i), {}};
    const Marker star{kShapeStar, 0xFF0000};
    std::vector<TeamRow> rows = {
        {"Goleiro", "1", star}, {"", "2", {}}, {"Zagueiro", "", {}}, {"Lateral", "4", {}},
    };
    // The dialog always hands over one row per roster slot, and the padded rows are empty.
    rows.resize(kRosterSlots);

    // Rows are read in order until the first one whose number field is empty: the third row here,
    // so the count is 2 although the fourth row has a number.
    const TeamRoster roster = rosterFromRows(before, rows);
    ASSERT_EQ(roster.count, 2) << "the third row has no number: it and every later row are left out";
    EXPECT_EQ(roster[0], (Player{"Goleiro", 1, star}));
    EXPECT_EQ(roster[1], (Player{"", 2, {}})) << "a number without a name is taken";
    EXPECT_EQ(roster[2], before[2]) << "slots past the count are not touched";
}

TEST(RosterFromRows, CutsNamesToTheRosterField) {
    // A 59-character name is longer than the roster field, so only the first kPlayerNameMax
    // characters are kept.
    const std::string longName(59, 'x');
    const TeamRoster roster = rosterFromRows({}, {{longName, "9", {}}});
    ASSERT_EQ(roster.count, 1);
    EXPECT_EQ(roster[0].name, std::string(kPlayerNameMax, 'x'));
}

TEST(RosterLine, IsWhatThePlayerButtonsReadBack) {
    // The player's name, a comma, a space and the signed number, with no padding.
    EXPECT_EQ(rosterLine(Player{"Goleiro", 7, {}}), "Goleiro, 7");
    EXPECT_EQ(rosterLine(Player{cp("João"), -3, {}}), cp("João, -3"));
}

TEST(ActionLists, ALineStandsForTheFirstEntryOfItsName) {
    // The table holds a duplicate name, "Chute" with two codes, so lookups by name must choose
    // one.
    ActionTable t = {{"Passe", 7000}, {"Chute", 9001}, {"Chute", 9002}, {"Desarme", 7003}};
    ASSERT_NE(firstNamed(t, "Chute"), nullptr);
    EXPECT_EQ(firstNamed(t, "Chute")->code, 9001u);
    EXPECT_EQ(firstNamed(t, "chute"), nullptr) << "names compare exactly";

    // Removes only the first "Chute" and keeps the order of the rest. It returns false, changing
    // nothing, when no entry has the name.
    EXPECT_TRUE(eraseFirstNamed(t, "Chute"));
    EXPECT_EQ(t, (ActionTable{{"Passe", 7000}, {"Chute", 9002}, {"Desarme", 7003}}));
    EXPECT_FALSE(eraseFirstNamed(t, "Lateral"));
    EXPECT_EQ(t.size(), 3u);
}

TEST(ActionLists, NewActionsTakeAnyCodeAndACutName) {
    const struct {
        const char* name;  // UTF-8
        const char* code;
        ActionDef made;
    } cases[] = {
        {"Lançamento em profundidade", "8001", {cp("Lançamento em profu"), 8001}},
        {"Bloqueio", "7003", {"Bloqueio", 7003}},  // a code already in use
        {"", "40000", {"", 40000}},
        {"Passe", "abc", {"Passe", 0}},
        {"Condução", "7006", {cp("Condução"), 7006}},
    };
    for (const auto& c : cases) EXPECT_EQ(newActionDef(cp(c.name), c.code), c.made) << c.name;
}

}  // namespace
}  // namespace vexto
