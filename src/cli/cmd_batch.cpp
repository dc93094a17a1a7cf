#include "cli/commands.h"

namespace vexto::cli {

int runBatch(const Args&) { return usageError("batch: ainda não disponível"); }

}  // namespace vexto::cli
