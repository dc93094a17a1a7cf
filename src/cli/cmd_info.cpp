#include "cli/commands.h"

namespace vexto::cli {

int runInfo(const Args&) { return usageError("info: ainda não disponível"); }

}  // namespace vexto::cli
