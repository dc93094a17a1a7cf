#pragma once
// What the system says went wrong with a file, in the user's words: every message of the
// program is Portuguese, so an errno never reaches the user as the C library's English text.
#include <string>

namespace vexto {

// A short lower-case reason ("o arquivo ou a pasta não existe") for an errno value; an
// unknown value gives its number.
std::string systemErrorText(int err);

// Why a file of this type (st_mode) cannot be read or replaced as a document: a folder, a
// device, a FIFO or a socket. Empty for a regular file.
std::string fileTypeProblem(unsigned mode);

}  // namespace vexto
