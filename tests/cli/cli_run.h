#pragma once
// Runs vexto-cli with arguments and collects its exit status and output.
#include <string>
#include <vector>

namespace vexto::test {

struct CliResult {
    int status = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

CliResult runCli(const std::vector<std::string>& args);
std::string examplePath(const std::string& name);

}  // namespace vexto::test
