#include "runtime/qt/wake_timer.h"

#include <glib.h>

#include <QAbstractEventDispatcher>
#include <utility>

namespace kestrav::qt {

namespace {

struct WakeSource {
    GSource source;  // first: GLib hands this back as the source
    WakeTimer* owner;
};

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
    // Neither prepare nor check: GLib wakes for the ready time alone.
    static GSourceFuncs funcs = {nullptr, nullptr, &WakeTimer::dispatch, nullptr, nullptr, nullptr};
    source_ = g_source_new(&funcs, sizeof(WakeSource));
    reinterpret_cast<WakeSource*>(source_)->owner = this;
    g_source_set_priority(source_, G_PRIORITY_DEFAULT);  // as Qt's own timers
    g_source_set_ready_time(source_, -1);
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
    // GLib rounds its wait up to the millisecond: the call comes at or after this moment.
    g_source_set_ready_time(source_, g_get_monotonic_time() + std::chrono::microseconds(wait).count());
}

void WakeTimer::stop() {
    if (source_)
        g_source_set_ready_time(source_, -1);
    else
        fallback_.stop();
}

bool WakeTimer::isActive() const {
    return source_ ? g_source_get_ready_time(source_) != -1 : fallback_.isActive();
}

int WakeTimer::dispatch(GSource* source, int (*)(void*), void*) {
    WakeTimer* owner = reinterpret_cast<WakeSource*>(source)->owner;
    g_source_set_ready_time(source, -1);  // once per arming, as a single-shot timer
    owner->due_();
    return G_SOURCE_CONTINUE;
}

}  // namespace kestrav::qt
