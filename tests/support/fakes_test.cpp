// The scripted prompter answers only what a test queued: a question nobody expected fails
// the test instead of passing with a made-up answer.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/fakes.h"

namespace vexto::test {
namespace {

TEST(ScriptedPrompter, AnswersInOrderAndFailsOnAnUnexpectedQuestion) {
    ScriptedPrompter p;
    p.answers = {Answer::Yes, Answer::Cancel};
    EXPECT_TRUE(p.askYesNo("Um", "primeira?"));
    EXPECT_EQ(p.askYesNoCancel("Dois", "segunda?"), Answer::Cancel);
    // Nothing left: each further question is a failure, answered with the refusal.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(p.askYesNo("Três", "terceira?")), "unexpected question \"Três\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(p.askYesNoCancel("Quatro", "quarta?"), Answer::Cancel),
                            "unexpected question \"Quatro\"");
    ASSERT_EQ(p.asked.size(), 4u);
    EXPECT_EQ(p.asked[2].kind, "yesno");
    EXPECT_EQ(p.asked[3].text, "quarta?");
}

}  // namespace
}  // namespace vexto::test
