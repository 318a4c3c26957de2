#pragma once
// The metric-compatible face every binding draws a design font with: Liberation
// Serif for Times New Roman, Liberation Sans for MS Sans Serif, Arial and the
// rest. MS Sans Serif sets narrower than its stand-in, so it is drawn at 90 %
// width: "210 mm" must fit the exercise's 40-pixel boxes as in the original face.
#include "runtime/core/controls.h"

namespace kestrav {

struct StandInFace {
    const char* family;
    int widthPercent;  // 100 for the face as it is
};

StandInFace standInFace(const FontSpec& font);

}  // namespace kestrav
