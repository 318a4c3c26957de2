/*
 * Turns Qt's mouse button and modifier flags into the model's Button and Shift codes.
 */
#include <Qt>

#include "runtime/qt/input_sink.h"

namespace kestrav::qt {

int mouseButtonCode(int qtButton) {
    switch (qtButton) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int shiftCode(int qtModifiers) {
    int shift = 0;
    // Each modifier adds its own bit: Shift and Ctrl together give 3.
    if (qtModifiers & Qt::ShiftModifier) shift |= 1;
    if (qtModifiers & Qt::ControlModifier) shift |= 2;
    if (qtModifiers & Qt::AltModifier) shift |= 4;
    return shift;
}

}  // namespace kestrav::qt
