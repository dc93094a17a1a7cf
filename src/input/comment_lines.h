#pragma once
// The lines of the session comments as the comments window draws them.
#include <string_view>
#include <vector>

namespace vexto {

constexpr int kCommentsFirstLineY = 35;
constexpr int kCommentsLineStep = 16;

// A line ends at any control character (code below 32; bytes of 128 and above are letters).
// A CR LF pair is one line break, so is any other single control character; a NUL ends the
// text. Views into `cp1252`.
std::vector<std::string_view> commentLines(std::string_view cp1252);

}  // namespace vexto
