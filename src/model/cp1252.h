#pragma once
// Model strings hold Windows-1252 bytes, exactly as the files hold them.
// Source literals and Qt speak UTF-8; these convert at the boundary.
#include <string>
#include <string_view>

namespace vexto {

std::string cp1252ToUtf8(std::string_view bytes);
// Characters without a CP1252 byte become '?'. Invalid UTF-8 bytes are taken as CP1252 bytes.
std::string utf8ToCp1252(std::string_view utf8);
// Cut a CP1252 string to at most maxBytes bytes (one byte per character).
std::string clampText(std::string_view bytes, std::size_t maxBytes);
// Shorthand for the system's own UTF-8 literals.
inline std::string cp(std::string_view utf8) { return utf8ToCp1252(utf8); }

}  // namespace vexto
