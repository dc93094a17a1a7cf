#include "cli/commands.h"

namespace vexto::cli {

int runImport(const Args&) { return usageError("import: ainda não disponível"); }

}  // namespace vexto::cli
