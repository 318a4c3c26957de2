#pragma once
// Twips, pixels and font sizes as every binding maps them: 15 twips to the
// pixel (96 dpi), each coordinate rounded on its own, so a 4800-twip picture is
// 320 pixels wide wherever it stands; a font's points at 96 dpi, to whole pixels.
#include <cmath>

#include "runtime/core/value_types.h"

namespace kestrav {

inline constexpr int TwipsPerPixel = 15;

inline int pixelsOf(Single twips) { return int(std::lround(double(twips) / TwipsPerPixel)); }
inline Single twipsOf(double pixels) { return Single(pixels * TwipsPerPixel); }
inline int fontPixelSize(double points) { return int(std::lround(points * 96.0 / 72.0)); }

}  // namespace kestrav
