/*
 * Builds the two text lines of the export progress window, each kept within kLineMax bytes so it
 * fits a 40-byte buffer with its terminating zero.
 */
#include "analysis/gif_progress.h"

#include <string_view>

namespace vexto {

namespace {

constexpr std::size_t kLineMax = kProgressTextCapacity - 1;

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The last `maxBytes` bytes at most, starting on a character boundary.
std::string_view tail(std::string_view s, std::size_t maxBytes) {
    if (s.size() <= maxBytes) return s;
    std::size_t start = s.size() - maxBytes;
    while (start < s.size() && continuationByte(s[start])) ++start;
    return s.substr(start);
}

}  // namespace

std::string progressFileLine(const std::string& path) {
    static constexpr std::string_view head = "Exporting ", end = "...", cut = "...";
    // 10 + 3 bytes of fixed text leave 26 for the name; a longer one loses its folders, and if
    // still too long keeps its last 23 bytes after "...".
    const std::size_t room = kLineMax - head.size() - end.size();
    std::string_view name = path;
    if (name.size() > room) {
        const auto slash = name.find_last_of("/\\");
        if (slash != std::string_view::npos) name = name.substr(slash + 1);
    }
    std::string line(head);
    if (name.size() > room) {
        line += cut;
        line += tail(name, room - cut.size());
    } else {
        line += name;
    }
    line += end;
    return line;
}

std::string progressSizeLine(long long width, long long height) {
    std::string line = std::to_string(width) + "x" + std::to_string(height) + "x256";
    return line.size() > kLineMax ? line.substr(0, kLineMax) : line;
}

}  // namespace vexto
