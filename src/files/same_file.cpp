/*
 * Tells whether two paths name one file, either by device and inode (sameFile) or by resolved path
 * (sameName), and refuses to write over the open session's file with a message.
 */
#include "files/same_file.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "model/ports.h"
#include "model/session.h"

namespace vexto {

bool sameFile(const std::string& pathA, const std::string& pathB) {
    // An empty path, or a file that cannot be found, never matches.
    if (pathA.empty() || pathB.empty()) return false;
    struct stat a {}, b {};
    return ::stat(pathA.c_str(), &a) == 0 && ::stat(pathB.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

bool sameName(const std::string& pathA, const std::string& pathB) {
    if (pathA.empty() || pathB.empty()) return false;
    // realpath resolves links and dot components and returns memory that is released with free.
    const std::unique_ptr<char, decltype(&std::free)> a(::realpath(pathA.c_str(), nullptr), &std::free),
        b(::realpath(pathB.c_str(), nullptr), &std::free);
    return a && b && std::string_view(a.get()) == std::string_view(b.get());
}

std::string reasonOutputIsInput(const std::string& output, const std::string& input) {
    return "\"" + output + "\" é o próprio arquivo \"" + input + "\"; gravá-lo o destruiria. Nada foi gravado.";
}

bool refuseSessionFileAsOutput(const Session& s, Ports& ports, const std::string& path, const char* title) {
    // Returns true when it refused, so the caller stops before writing.
    if (!sameFile(path, s.sessionFileName)) return false;
    ports.prompter.message(MessageIcon::Error, title,
                           "\"" + path + "\" é o arquivo da sessão aberta; gravá-lo destruiria a sessão.\n"
                                         "Escolha outro nome.");
    return true;
}

}  // namespace vexto
