#include "runtime/qt/caret_rest.h"

#include <QApplication>

namespace kestrav::qt {

CaretRest::CaretRest(int restAfterMs) : flashTime_(QApplication::cursorFlashTime()) {
    timer_.setSingleShot(true);
    timer_.setInterval(restAfterMs);
    connect(&timer_, &QTimer::timeout, this, [this] { rest(); });
    timer_.start();
}

CaretRest::~CaretRest() {
    if (resting_) QApplication::setCursorFlashTime(flashTime_);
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
