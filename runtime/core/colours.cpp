#include "runtime/core/colours.h"

namespace kestrav {

namespace {
Rgb classicSystemColour(unsigned index) {
    switch (index) {
    case 0x05: return {0xFF, 0xFF, 0xFF};  // window background
    case 0x06: return {0x00, 0x00, 0x00};  // window frame
    case 0x08: return {0x00, 0x00, 0x00};  // window text
    case 0x0D: return {0x0A, 0x24, 0x6A};  // selection highlight
    case 0x12: return {0x00, 0x00, 0x00};  // button text
    default: return {0xD4, 0xD0, 0xC8};    // scroll bar, button face and the rest
    }
}
}  // namespace

Rgb rgbOf(Colour colour) {
    if (colour & 0x80000000u) return classicSystemColour(colour & 0xFFu);
    return {std::uint8_t(colour & 0xFF), std::uint8_t((colour >> 8) & 0xFF), std::uint8_t((colour >> 16) & 0xFF)};
}

}  // namespace kestrav
