#include "cli/commands.h"

namespace vexto::cli {

int runAscii(const Args&) { return usageError("ascii: ainda não disponível"); }

}  // namespace vexto::cli
