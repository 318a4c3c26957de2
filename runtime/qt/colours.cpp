/*
 * Turns a model colour into a QColor through the core's red, green and blue split of it.
 */
#include "runtime/qt/colours.h"

#include "runtime/core/colours.h"

namespace kestrav::qt {

QColor toQColor(Colour colour) {
    const Rgb rgb = rgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace kestrav::qt
