#pragma once
// A text box's caret stops blinking, and stays shown, once the student has
// pressed no key and clicked nowhere for a while, as GNOME's text fields do
// (its gtk-cursor-blink-timeout, ten seconds): a screen left open costs no
// repaint for the caret, and nothing blinks at a student who is reading. A key,
// a press or the focus moving (wake(), told by the binding) starts the
// blinking again.
#include <QObject>
#include <QTimer>

namespace kestrav::qt {

class CaretRest : public QObject {
public:
    static constexpr int RestAfterMs = 10000;
    // Counts from now; restores the platform's blinking when gone.
    explicit CaretRest(int restAfterMs = RestAfterMs);
    ~CaretRest() override;
    CaretRest(const CaretRest&) = delete;
    CaretRest& operator=(const CaretRest&) = delete;

    bool resting() const { return resting_; }
    // Input came: the caret blinks again and rests after a while from now.
    void wake();

private:
    void rest();

    QTimer timer_;
    int flashTime_;  // the platform's blinking period
    bool resting_ = false;
};

}  // namespace kestrav::qt
