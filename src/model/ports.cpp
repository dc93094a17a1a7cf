/*
 * Reads the system clock as whole seconds since the epoch.
 */
#include "model/ports.h"

#include <ctime>

namespace vexto {

std::int64_t SystemTimeSource::now() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace vexto
