#pragma once
// The metric-compatible face every binding draws a design font with, by the
// family name the project ships it under (assets/fonts): Kestrav Serif
// (Liberation Serif 2) for Times New Roman, Kestrav Sans (Liberation Sans 2) for
// MS Sans Serif, Arial and the rest. MS Sans Serif sets narrower than its
// stand-in, so it is drawn at 90 % width: "210 mm" must fit the exercise's
// 40-pixel boxes as in the original face.
#include "runtime/core/controls.h"

namespace kestrav {

struct StandInFace {
    const char* family;
    int widthPercent;  // 100 for the face as it is
};

StandInFace standInFace(const ControlFont& font);

}  // namespace kestrav
