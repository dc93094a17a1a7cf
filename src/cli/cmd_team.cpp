#include "cli/commands.h"

namespace vexto::cli {

int runTeam(const Args&) { return usageError("team: ainda não disponível"); }

}  // namespace vexto::cli
