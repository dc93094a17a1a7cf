#include "cli/commands.h"

namespace vexto::cli {

int runAnalysis(const Args&) { return usageError("analysis: ainda não disponível"); }

}  // namespace vexto::cli
