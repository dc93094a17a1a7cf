#pragma once
// Runs vexto-cli with arguments and collects its exit status and output.
#include <string>
#include <vector>

namespace vexto::test {

struct CliResult {
    int status = -1;  // the exit status, or 128 + the signal that ended the program
    std::string out;  // stdout
    std::string err;  // stderr
};

struct CliLimits {
    long fileSizeBytes = -1;  // the shell's ulimit -f, in bytes; -1 for none
    unsigned seconds = 60;    // a program still running then is stopped (SIGALRM)
};

CliResult runCli(const std::vector<std::string>& args, const CliLimits& limits = {});
std::string examplePath(const std::string& name);

}  // namespace vexto::test
