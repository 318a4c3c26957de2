// The reference for the real program's CPU share: bare Qt windows repainting
// the areas the program repaints, as often as it repaints them.
//
// It watches the program's windows on the program's display with the X
// DAMAGE extension: the server reports every area a client puts into a
// window, so each area the program flushes arrives here as it happens. For
// each watched window it shows a plain QWidget of the same size on its own
// display and repaints the same area there, with a picture drawn unscaled
// through the area, as the program draws its pictures. It also wakes as
// often as the program's timers do (their intervals are given), and repaints
// at those wake-ups, as the program paints at its own. That is the least any
// Qt widget program pays to show the same changes at the same rate with the
// same timers on this machine: Qt's event loop, its paint, its backing store
// and its copy to the X server, without the program's own work (model,
// layers, child widgets, line edits).
//
// An area is repainted at the first of those wake-ups at least `Lag` after
// the program flushed it, out of step with the program's own repaints: a
// reference that repaints right after the program has painted the same kind
// of change runs Qt's code and data the program has just warmed, on cores
// that share their caches, and came out a fifth to a quarter cheaper than one
// that does not, with the same wake-ups and the same repaints.
//
// The program's windows are redirected (Composite) while it watches, so that
// the server reports areas painted under another window too: the program
// paints and flushes those as well.
//
// Prints "ready" once its windows are shown. A line on its standard input
// starts the count of areas; when its input ends, it prints, per watched
// window, how many areas it repainted since and how large they were, and quits.
//   kestrav-repaint-reference PROGRAM_DISPLAY TIMER_MS,... WINDOW_ID...   (its own display: DISPLAY)
#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPaintEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// Out of step with the program's timers (50, 200 and 500 ms) and its caret (500 ms).
constexpr auto Lag = std::chrono::milliseconds(700);

// Two pictures of the window's size, drawn in turn so that every repaint
// really changes the pixels it covers.
QImage picture(QSize size, QColor from, QColor to) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    p.fillRect(image.rect(), gradient);
    return image;
}

class MirrorWindow : public QWidget {
public:
    explicit MirrorWindow(QSize size)
        : pictures_{picture(size, Qt::darkCyan, Qt::yellow), picture(size, Qt::darkRed, Qt::white)} {
        setFixedSize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void repaintArea(const QRect& area) {
        ++areas_;
        pixels_ += qint64(area.width()) * area.height();
        if (area.width() * area.height() > largest_.width() * largest_.height()) largest_ = area.size();
        pending_.push_back({area, Clock::now() + Lag});
    }

    // The areas due by now, repainted at one of the reference's timer wake-ups.
    void repaintDue(Clock::time_point now) {
        while (!pending_.empty() && pending_.front().due <= now) {
            update(pending_.front().area);
            pending_.pop_front();
        }
    }

    void forgetAreas() {
        areas_ = pixels_ = 0;
        largest_ = {};
    }

    void report(unsigned window) const {
        std::printf("window 0x%x %dx%d: %lld areas, %lld px in all, %lld px each on average, the largest %dx%d\n",
                    window, width(), height(), areas_, pixels_, areas_ ? pixels_ / areas_ : 0, largest_.width(),
                    largest_.height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), pictures_[next_]);
        next_ = 1 - next_;
    }

private:
    struct Pending {
        QRect area;
        Clock::time_point due;
    };
    std::deque<Pending> pending_;
    QImage pictures_[2];
    int next_ = 0;
    long long areas_ = 0, pixels_ = 0;
    QSize largest_;
};

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "kestrav-repaint-reference: %s\n", why.c_str());
    std::exit(2);
}

// The program's display: damage of the watched windows, each area passed on
// to the window that mirrors it.
class DamageWatch {
public:
    explicit DamageWatch(const char* display) : connection_(xcb_connect(display, nullptr)) {
        if (xcb_connection_has_error(connection_)) fail(std::string("cannot open display ") + display);
        const auto* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        const auto* composite = xcb_get_extension_data(connection_, &xcb_composite_id);
        if (!damage || !damage->present || !composite || !composite->present)
            fail("the program's display has no DAMAGE or Composite extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        // Both extensions must be told which version the client speaks before use.
        std::free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        std::free(xcb_composite_query_version_reply(connection_, xcb_composite_query_version(connection_, 0, 4),
                                                    nullptr));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        xcb_composite_redirect_subwindows(connection_, root, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
    }
    ~DamageWatch() { xcb_disconnect(connection_); }

    QSize size(xcb_window_t window) {
        auto* reply = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        if (!reply) fail("no window " + std::to_string(window) + " on the program's display");
        const QSize size(reply->width, reply->height);
        std::free(reply);
        return size;
    }

    void watch(xcb_window_t window, MirrorWindow* mirror) {
        xcb_damage_create(connection_, xcb_generate_id(connection_), window,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        mirrors_[window] = mirror;
    }

    void start() {
        xcb_flush(connection_);
        notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { drain(); });
        drain();
    }

private:
    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == damageEvent_) {
                const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
                if (auto it = mirrors_.find(notify->drawable); it != mirrors_.end())
                    it->second->repaintArea(QRect(notify->area.x, notify->area.y, notify->area.width,
                                                  notify->area.height));
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection_)) fail("the program's display went away");
    }

    xcb_connection_t* connection_;
    int damageEvent_ = 0;
    std::map<xcb_window_t, MirrorWindow*> mirrors_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) fail("usage: kestrav-repaint-reference PROGRAM_DISPLAY TIMER_MS,... WINDOW_ID...");
    DamageWatch watch(argv[1]);
    std::map<xcb_window_t, std::unique_ptr<MirrorWindow>> mirrors;
    // The program's timers started at moments of their own (a form's load, a
    // click), so they seldom fall due together: each wakes it on its own. These
    // start a few milliseconds apart for the same reason.
    std::vector<std::unique_ptr<QTimer>> timers;
    for (const QString& interval : QString(argv[2]).split(',', Qt::SkipEmptyParts)) {
        auto timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(interval.toInt());
        QObject::connect(timer.get(), &QTimer::timeout, [&mirrors] {
            const auto now = Clock::now();
            for (const auto& [window, mirror] : mirrors) mirror->repaintDue(now);
        });
        QTimer::singleShot(7 + 13 * int(timers.size()), Qt::PreciseTimer, timer.get(), qOverload<>(&QTimer::start));
        timers.push_back(std::move(timer));
    }
    for (int i = 3; i < argc; ++i) {
        const auto window = xcb_window_t(std::strtoul(argv[i], nullptr, 0));
        auto mirror = std::make_unique<MirrorWindow>(watch.size(window));
        mirror->show();
        watch.watch(window, mirror.get());
        mirrors[window] = std::move(mirror);
    }
    watch.start();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        if (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
            for (const auto& [window, mirror] : mirrors) mirror->forgetAreas();  // the span starts
            return;
        }
        for (const auto& [window, mirror] : mirrors) mirror->report(window);
        std::fflush(stdout);
        QApplication::quit();
    });
    QTimer::singleShot(500, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return QApplication::exec();
}
