#include "input/edit_event.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexto {
namespace {

TEST(EditEvent, ListTextsAndTheActionAnEventSelects) {
    EXPECT_EQ(playerItemText({"Zé", 10, {}}), "10, Zé");
    EXPECT_EQ(playerItemText({"", -3, {}}), "-3, ");
    EXPECT_EQ(actionItemText({"Passe", 7000}), "Passe [7000]");

    // Two entries may share a code; the first one is the event's. A prefix of another
    // name never stands in for it.
    const ActionTable actions = {{"Passe Longo", 7010}, {"Passe", 7000}, {"Outro", 7000}};
    EXPECT_EQ(actionItemFor(actions, 7000), 1u);
    EXPECT_EQ(actionItemFor(actions, 7010), 0u);
    EXPECT_FALSE(actionItemFor(actions, 9999));
}

TEST(EditEvent, NumberFieldsReadAsUnsignedOrZero) {
    struct Field {
        const char* text;
        std::uint32_t value;
    };
    const std::vector<Field> cases = {
        {"100", 100}, {" 42 ", 42}, {"0", 0}, {"4294967295", 4294967295u},
        {"4294967296", 0},  // past 32 bits
        {"", 0}, {"abc", 0}, {"12a", 0}, {"-5", 0}, {"+5", 0}, {"1 2", 0},
    };
    for (const Field& c : cases) EXPECT_EQ(readUnsignedField(c.text), c.value) << '"' << c.text << '"';
}

TEST(EditEvent, OkWritesEveryFieldAndKeepsWhatNoListNames) {
    const EventRecord before{7, 1, 5, 7, 7000, kOutcomeCorrect, 100, 50};

    EditEventFields same{7u, 7000u, true, "100", "50", "1", "5", "7"};
    EXPECT_EQ(editedEvent(before, same), before);

    EditEventFields changed{11u, 7004u, false, "400", "0", "2", "300", "61"};
    const EventRecord after = editedEvent(before, changed);
    EXPECT_EQ(after, (EventRecord{11, 2, 44, 61, 7004, kOutcomeWrong, 400, 0}))
        << "minutes 300 keep their low byte; positions and seconds are not range-checked";

    // An anonymous event (player 0) or an action missing from the table: no item selected.
    const EventRecord anonymous{0, 1, 2, 3, 9999, kOutcomeWrong, 1, 2};
    EditEventFields none{std::nullopt, std::nullopt, false, "1", "2", "1", "2", "3"};
    EXPECT_EQ(editedEvent(anonymous, none), anonymous);
    none.x = "não";
    EXPECT_EQ(editedEvent(anonymous, none).x, 0u);
}

}  // namespace
}  // namespace vexto
