#include "cli/commands.h"

namespace vexto::cli {

int runNumbers(const Args&) { return usageError("numbers: ainda não disponível"); }

}  // namespace vexto::cli
