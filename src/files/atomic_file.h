#pragma once
// Whole-file reads and safe writes: a write goes to a temporary file in the same folder,
// is flushed to disk and renamed over the target, so a failed or interrupted save never
// destroys the previous file.
#include <string>
#include <string_view>

namespace vexto {

// On failure `error` holds a Portuguese reason (UTF-8) and false is returned.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& error);
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace vexto
