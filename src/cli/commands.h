#pragma once
// The vexto-cli commands. Each returns the exit status: 0 done, 1 an input file is
// unreadable or invalid, 2 a usage error.
#include <span>
#include <string>
#include <vector>

namespace vexto::cli {

using Args = std::vector<std::string>;  // the words after the command name

int runInfo(const Args& args);
int runAscii(const Args& args);
int runReport(const Args& args);
int runNumbers(const Args& args);
int runImport(const Args& args);
int runTeam(const Args& args);
int runAnalysis(const Args& args);
int runBatch(const Args& args);
int runRecover(const Args& args);
// "info" on a journal: what it holds and what recovery would give.
int describeJournalFile(const std::string& path);
int runCsv(const Args& args);
int runSeason(const Args& args);
int runHeatmap(const Args& args);
int runDashboard(const Args& args);

// vexto-cli draws nothing itself: analysis and batch run in vexto-cli-render, the program
// beside it, so that the other commands never load the Qt libraries.
int runInRenderer(const char* command, const Args& args);

struct Command {
    const char* name;
    int (*run)(const Args&);
};
// The whole program: the command named by argv[1] over the words after it.
int runCommandLine(int argc, char** argv, std::span<const Command> commands);

// Shared by the commands.
int usageError(const std::string& message);  // prints the message and the usage, returns 2
int inputError(const std::string& file, const std::string& why);  // one line, returns 1
void printUsage();

}  // namespace vexto::cli
