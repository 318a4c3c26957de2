#include "runtime/qt/keyboard_watch.h"

#include <QEvent>

namespace kestrav::qt {

bool KeyboardWatch::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
        const bool keys = type == QEvent::KeyPress;
        if (keys != inUse_) {
            inUse_ = keys;
            changed_(keys);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kestrav::qt
