#pragma once
// &H00BBGGRR values and system colours &H800000nn as red, green and blue.
// System colours are fixed classic values, so every machine and every binding
// shows the same screens.
#include <cstdint>

#include "runtime/core/controls.h"

namespace kestrav {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
};

Rgb rgbOf(Colour colour);

}  // namespace kestrav
