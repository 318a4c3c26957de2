#include "runtime/qt/wake_timer.h"

#include <glib.h>

#include <QAbstractEventDispatcher>
#include <algorithm>
#include <utility>

namespace kestrav::qt {

namespace {

struct WakeSource {
    GSource source;  // first: GLib hands this back as the source
    WakeTimer* owner;
    gint64 deadline;  // on GLib's monotonic clock, in microseconds; -1: none
};

WakeSource& wakeOf(GSource* source) { return *reinterpret_cast<WakeSource*>(source); }

// The loop asks before each wait how long it may wait, and after it whether
// the source is due: moving the deadline is a store, and the loop, which runs
// on this thread alone, reads it at its next turn. (A ready time would wake
// the loop through its wake-up descriptor at every arming.)
gboolean prepare(GSource* source, gint* timeout) {
    const gint64 deadline = wakeOf(source).deadline;
    if (deadline < 0) {
        *timeout = -1;
        return FALSE;
    }
    const gint64 left = deadline - g_source_get_time(source);
    if (left <= 0) {
        *timeout = 0;
        return TRUE;
    }
    // Rounded up to the millisecond: the call comes at or after the deadline.
    *timeout = gint(std::min<gint64>((left + 999) / 1000, G_MAXINT));
    return FALSE;
}

gboolean check(GSource* source) {
    const gint64 deadline = wakeOf(source).deadline;
    return deadline >= 0 && g_source_get_time(source) >= deadline;
}

bool loopIsGlib() {
    const QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    return loop && loop->inherits("QEventDispatcherGlib");
}

}  // namespace

WakeTimer::WakeTimer(std::function<void()> due) : due_(std::move(due)) {
    if (!loopIsGlib()) {
        fallback_.setSingleShot(true);
        fallback_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&fallback_, &QTimer::timeout, [this] { due_(); });
        return;
    }
    static GSourceFuncs funcs = {&prepare, &check, &WakeTimer::dispatch, nullptr, nullptr, nullptr};
    source_ = g_source_new(&funcs, sizeof(WakeSource));
    wakeOf(source_).owner = this;
    wakeOf(source_).deadline = -1;
    g_source_set_priority(source_, G_PRIORITY_DEFAULT);  // as Qt's own timers
    // Qt runs the main thread's loop on the context it made the thread's default.
    GMainContext* context = g_main_context_ref_thread_default();
    g_source_attach(source_, context);
    g_main_context_unref(context);
}

WakeTimer::~WakeTimer() {
    if (!source_) return;
    g_source_destroy(source_);
    g_source_unref(source_);
}

void WakeTimer::start(std::chrono::milliseconds wait) {
    if (!source_) {
        fallback_.start(wait);
        return;
    }
    wakeOf(source_).deadline = g_get_monotonic_time() + std::chrono::microseconds(wait).count();
}

void WakeTimer::stop() {
    if (source_)
        wakeOf(source_).deadline = -1;
    else
        fallback_.stop();
}

bool WakeTimer::isActive() const {
    return source_ ? wakeOf(source_).deadline >= 0 : fallback_.isActive();
}

int WakeTimer::dispatch(GSource* source, int (*)(void*), void*) {
    WakeSource& wake = wakeOf(source);
    wake.deadline = -1;  // once per arming, as a single-shot timer
    wake.owner->due_();
    return G_SOURCE_CONTINUE;
}

}  // namespace kestrav::qt
