#pragma once
// The program's one real timer: it wakes the binding once, at the model's next
// deadline, and is armed again after every wake-up.
//
// Under Qt's GLib event loop (Qt's own choice on Linux) it is a GLib source
// that tells the loop its deadline: arming it is a store, and its wake-up
// calls the binding straight from the loop. A QTimer would register a new timer at every
// arming, drop it at every wake-up, and pass each wake-up through Qt's event
// delivery: on the screens whose polls tick every 50 ms that cost the program
// more than its own work for the tick. Under any other event loop it is a
// single-shot QTimer, with the same behaviour.
//
// GLib does not run a source again while it runs: a loop opened from `due`
// gets no wake-ups until `due` returns (the only one, the error box, comes
// after the timer is stopped). Loops opened from input (menus, dialogs) do.
#include <QTimer>
#include <chrono>
#include <functional>

typedef struct _GSource GSource;

namespace kestrav::qt {

class WakeTimer {
public:
    // `due` runs once per arming, no earlier than the wait given.
    explicit WakeTimer(std::function<void()> due);
    ~WakeTimer();
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    void start(std::chrono::milliseconds wait);
    void stop();
    bool isActive() const;
    // Whether the GLib source serves (else the QTimer does).
    bool onGlib() const { return source_ != nullptr; }

private:
    static int dispatch(GSource* source, int (*)(void*), void*);

    std::function<void()> due_;
    GSource* source_ = nullptr;
    QTimer fallback_;
};

}  // namespace kestrav::qt
