#pragma once
// Twips to pixels: 15 twips to the pixel, rounded to the nearest pixel.
#include <QPoint>
#include <QRect>
#include <cmath>

#include "runtime/core/controls.h"

namespace kestrav::qt {

inline constexpr int TwipsPerPixel = 15;

inline int toPixels(Single twips) { return int(std::lround(double(twips) / TwipsPerPixel)); }
inline Single toTwips(double pixels) { return Single(pixels * TwipsPerPixel); }

// Left and top round on their own, and so do width and height: a 4800-twip
// picture is 320 pixels wide wherever it stands.
inline QRect toPixels(const Rect& r) {
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

}  // namespace kestrav::qt
