#include "input/comment_lines.h"

namespace vexto {

std::vector<std::string_view> commentLines(std::string_view text) {
    std::vector<std::string_view> lines;
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 32) ++end;
        lines.push_back(text.substr(start, end - start));
        if (end == text.size()) break;
        // The break itself: CR LF counts once; a lone CR or LF does not swallow a letter.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

}  // namespace vexto
