#pragma once
// The desk's session for a test's or a benchmark's own set-up: a state put in place directly,
// as a file or an earlier run would leave it. The program itself changes it only through its
// document's operations.
#include "app/desk.h"

namespace vexto::test {

inline Session& arranged(Desk& desk) {
    return desk.document().change([](Session& s, Ports&) -> Session& { return s; });
}

}  // namespace vexto::test
