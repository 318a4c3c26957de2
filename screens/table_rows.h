#pragma once
// What the measurement and diagram screens' tables share: the ten hours of
// the test, one row per week, and the two blues their rows alternate in.
#include "runtime/core/controls.h"

namespace kestrav::table {

inline constexpr Colour PaleBlue = 0x00FFC0C0;  // rows 0, 2, ...
inline constexpr Colour MidBlue = 0x00FF8080;   // rows 1, 3, ...
inline constexpr const char* Hours[10] = {"0", "168", "336", "504", "672", "840", "1008", "1176", "1344", "1512"};

inline constexpr Colour rowColour(int row) { return row % 2 == 0 ? PaleBlue : MidBlue; }

}  // namespace kestrav::table
