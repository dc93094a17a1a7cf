#pragma once
// Names of the temporary files a save writes beside its target. A temporary of the file
// "jogo.vxs" is named ".jogo.vxs.tmp-" and six letters or digits; when that would not fit in
// the folder's longest name, the target's name is shortened and a hash of the whole name
// keeps the stem its own. Whatever fits as a target name fits as a temporary name.
#include <cstddef>
#include <string>
#include <string_view>

namespace vexto {

inline constexpr std::string_view kTemporaryMark = ".tmp-";
inline constexpr std::size_t kTemporaryTagLength = 6;

// What every temporary of `name` starts with, before kTemporaryMark and the tag.
std::string temporaryStem(std::string_view name, std::size_t longestName);
// stem + kTemporaryMark + a fresh tag.
std::string temporaryName(const std::string& stem);
// Whether `entry` (a folder entry) is a temporary named from `stem`.
bool isTemporaryOf(std::string_view entry, std::string_view stem);

}  // namespace vexto
