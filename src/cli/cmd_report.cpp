#include "cli/commands.h"

namespace vexto::cli {

int runReport(const Args&) { return usageError("report: ainda não disponível"); }

}  // namespace vexto::cli
