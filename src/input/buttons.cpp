/*
 * Splits an action button at half its client width: the left half reads as wrong, the rest as
 * correct.
 */
#include "input/buttons.h"

#include "model/event_list.h"

namespace vexto {

int actionButtonHalf(int x, int clientWidth) { return x < clientWidth / 2 ? kOutcomeWrong : kOutcomeCorrect; }

}  // namespace vexto
