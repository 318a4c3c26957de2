#include "runtime/qt/colours.h"

namespace kestrav::qt {

namespace {
QColor systemColour(unsigned index) {
    switch (index) {
    case 0x00: return QColor(0xD4, 0xD0, 0xC8);  // scroll bar
    case 0x05: return QColor(0xFF, 0xFF, 0xFF);  // window background
    case 0x06: return QColor(0x00, 0x00, 0x00);  // window frame
    case 0x08: return QColor(0x00, 0x00, 0x00);  // window text
    case 0x0D: return QColor(0x0A, 0x24, 0x6A);  // selection highlight
    case 0x0F: return QColor(0xD4, 0xD0, 0xC8);  // button face
    case 0x12: return QColor(0x00, 0x00, 0x00);  // button text
    default: return QColor(0xD4, 0xD0, 0xC8);
    }
}
}  // namespace

QColor toQColor(Colour colour) {
    if (colour & 0x80000000u) return systemColour(colour & 0xFFu);
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

}  // namespace kestrav::qt
