#pragma once
// The action and player buttons' own rules.

namespace vexto {

// Outcome of a press on an action button: the left half (x < w / 2) is wrong (4), the
// rest correct (3); w is the client width.
int actionButtonHalf(int x, int clientWidth);

// A player button shows its number text only when it is tall enough (client height 32 on).
inline bool playerButtonShowsNumber(int clientHeight) { return clientHeight - 1 > 30; }

constexpr int kAnonymousBadgeBitmap = 338;

}  // namespace vexto
