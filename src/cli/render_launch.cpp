// Starting vexto-cli-render from vexto-cli, in place of vexto-cli itself.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "files/system_errors.h"

namespace vexto::cli {

namespace {

constexpr const char* kRenderer = "vexto-cli-render";

// The renderer is installed beside this program.
std::string rendererPath() {
    std::string self(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (n <= 0) return kRenderer;  // then looked up on the PATH
    self.resize(static_cast<std::size_t>(n));
    return self.substr(0, self.find_last_of('/') + 1) + kRenderer;
}

}  // namespace

int runInRenderer(const char* command, const Args& args) {
    const std::string path = rendererPath();
    std::vector<std::string> words{path, command};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::cout.flush();
    ::execvp(path.c_str(), argv.data());
    std::cerr << "vexto-cli: não foi possível iniciar " << path << ": " << systemErrorText(errno) << "\n";
    return 1;
}

}  // namespace vexto::cli
