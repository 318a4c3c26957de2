#include "runtime/qt/caret_rest.h"

#include <QApplication>
#include <QEvent>

namespace kestrav::qt {

CaretRest::CaretRest(int restAfterMs) : flashTime_(QApplication::cursorFlashTime()) {
    timer_.setSingleShot(true);
    timer_.setInterval(restAfterMs);
    connect(&timer_, &QTimer::timeout, this, [this] { rest(); });
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
    timer_.start();
}

CaretRest::~CaretRest() {
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
    if (resting_) QApplication::setCursorFlashTime(flashTime_);
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        wake();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// A line edit listens to the period: with none it stops its timer and shows
// its caret; given one again it starts blinking from a shown caret.
void CaretRest::wake() {
    timer_.start();
    if (!resting_) return;
    resting_ = false;
    QApplication::setCursorFlashTime(flashTime_);
}

void CaretRest::rest() {
    if (flashTime_ <= 0) return;  // the platform's caret does not blink anyway
    resting_ = true;
    QApplication::setCursorFlashTime(0);
}

}  // namespace kestrav::qt
