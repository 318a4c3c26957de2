#pragma once
// &H00BBGGRR values and system colours &H800000nn as Qt colours. System colours
// are fixed classic values, so every machine shows the same screens.
#include <QColor>

#include "runtime/core/controls.h"

namespace kestrav::qt {

QColor toQColor(Colour colour);

}  // namespace kestrav::qt
