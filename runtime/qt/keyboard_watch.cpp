/*
 * Filters events, switching the keyboard flag on key and mouse presses and reporting any input.
 */
#include "runtime/qt/keyboard_watch.h"

#include <QEvent>

namespace kestrav::qt {

bool KeyboardWatch::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        // Only a switch calls changed_: two key presses in a row call it once.
        if (const bool keys = event->type() == QEvent::KeyPress; keys != inUse_) {
            inUse_ = keys;
            changed_(keys);
        }
        input_();
        break;
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        input_();
        break;
    default:
        break;
    }
    return false;  // watched only, never taken
}

}  // namespace kestrav::qt
