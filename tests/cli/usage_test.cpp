/*
 * Checks that a missing command, an unknown command, or a command without its required file
 * arguments exits with status 2 and prints the usage text, while "--help" exits 0.
 */
#include <gtest/gtest.h>

#include "cli/cli_run.h"

namespace vexto::test {
namespace {

TEST(CliUsage, MissingOrUnknownCommandsAreUsageErrors) {
    // These are an empty argument list, an unknown command, "info" without its session file, and
    // "ascii" without its output file.
    for (auto args : {std::vector<std::string>{}, std::vector<std::string>{"convert"},
                      std::vector<std::string>{"info"}, std::vector<std::string>{"ascii", "a.vxs"}}) {
        CliResult r = runCli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("uso:"), std::string::npos);
    }
    // Asking for help is not an error, unlike the missing arguments above.
    CliResult help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
}

}  // namespace
}  // namespace vexto::test
