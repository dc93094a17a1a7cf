#pragma once
// The words of `vexto-cli batch`, checked: the prefix and the folder become file paths.
#include <cstdint>
#include <string>

#include "cli/commands.h"

namespace vexto::cli {

struct BatchArgs {
    std::string session;
    std::string prefix;
    std::string folder;  // empty: the current folder
    long long width = 0;
    std::uint32_t attack = 0;  // 0 left, 1 right, 2 none
};

// False with the usage message in `error` (Portuguese, UTF-8) for words that do not make a
// batch, a bad prefix among them.
bool parseBatchArgs(const Args& args, BatchArgs& out, std::string& error);

}  // namespace vexto::cli
