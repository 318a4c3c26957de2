#pragma once
// The model's twips as Qt's pixels (see runtime/core/screen_units.h).
#include <QPoint>
#include <QRect>

#include "runtime/core/controls.h"
#include "runtime/core/screen_units.h"

namespace kestrav::qt {

inline int toPixels(Single twips) { return pixelsOf(twips); }
inline Single toTwips(double pixels) { return twipsOf(pixels); }

inline QRect toPixels(const Rect& r) {
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

}  // namespace kestrav::qt
