// The cost of one timer wake-up with its repaint on the busiest screens, as
// the binding does it: the due ticks, every window brought up to date, and
// the repaint of what changed into each window's offscreen backing store.
// Virtual time drives the ticks, so the figure counts work, not waiting.
#include "bench/benchmarks.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <fstream>
#include <unistd.h>

#include "bench/measure.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/qt_binding.h"
#include "runtime/qt/text_box_face.h"
#include "runtime/qt/text_box_widget.h"
#include "tests/support/exercise_driver.h"

namespace kestrav::bench {
namespace {

using testing::ExerciseDriver;

// A wake-up may cost at most this share of the shortest interval on the
// screen (50 ms): the CPU budget of a busy screen.
constexpr double CpuShare = 0.03;
constexpr double ShortestIntervalUs = 50'000;

// Counts what the windows repaint.
class PaintCounter : public QObject {
public:
    long paints = 0;
    long pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += long(r.width()) * r.height();
        }
        return false;
    }
};

class TickBench {
public:
    TickBench() : driver(ExerciseDriver::Unstarted{}), binding(driver.app) { driver.start(); }

    // Every window up to date and its pending paints done, as after an event.
    void settle() {
        QCoreApplication::processEvents();
        for (Form* form : driver.app.Forms())
            if (auto* window = binding.windowOf(*form)) window->refresh(qt::FormWindow::Sync::IfChanged);
        QCoreApplication::sendPostedEvents();
    }

    // Wake-ups over `span` ms of virtual time from now: mean microseconds each.
    bool measure(const std::string& name, Application::Millis span) {
        settle();
        PaintCounter counter;
        for (Form* form : driver.app.Forms())
            if (auto* window = binding.windowOf(*form)) window->installEventFilter(&counter);
        const Application::Millis end = driver.app.now() + span;
        long wakeUps = 0;
        double total = 0;
        while (true) {
            const auto next = driver.app.nextDeadline();
            if (!next || *next > end) break;
            const auto start = Clock::now();
            driver.app.runDue(*next);
            for (Form* form : driver.app.Forms())
                if (auto* window = binding.windowOf(*form)) window->refresh(qt::FormWindow::Sync::IfChanged);
            QCoreApplication::sendPostedEvents();
            total += microsecondsSince(start);
            ++wakeUps;
        }
        for (Form* form : driver.app.Forms())
            if (auto* window = binding.windowOf(*form)) window->removeEventFilter(&counter);
        char note[128];
        std::snprintf(note, sizeof note, "%.0f%% of 50 ms; %ld wake-ups, %ld paints, %ld px painted each",
                      CpuShare * 100, wakeUps, counter.paints, wakeUps ? counter.pixels / wakeUps : 0);
        return report({name, wakeUps ? total / double(wakeUps) : 0, "us", CpuShare * ShortestIntervalUs, true, note});
    }

    ExerciseDriver driver;
    qt::QtBinding binding;
};

// The process's resident memory now, in MB (/proc/self/statm).
double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The line edit of a text box of a loaded form.
qt::TextBoxEditor* lineEditOf(TickBench& b, const char* form, const char* box) {
    Form& loaded = b.driver.app.formNamed(form);
    auto* window = b.binding.windowOf(loaded);
    QWidget* widget = window ? window->widgetFor(loaded.find(box)) : nullptr;
    if (auto* face = dynamic_cast<qt::TextBoxWidget*>(widget)) return face->face().editor();
    return dynamic_cast<qt::TextBoxEditor*>(widget);
}

// A paste of any size into a measurement box: what stays after each paste and
// clear must not grow, and the screen's ticks cost no more with the pasted
// text standing in the box.
bool benchPastes() {
    TickBench b;
    b.driver.enterNumber("1200");
    b.settle();
    qt::TextBoxEditor* edit = lineEditOf(b, "Form5", "Text4");
    if (!edit) {
        std::printf("figure: paste bench: Form5.Text4 has no line edit\n");
        return false;
    }
    QApplication::clipboard()->setText(QString(10 * 1024 * 1024, QLatin1Char('7')));
    auto pasteAndClear = [&] {
        edit->selectAll();
        edit->paste();
        b.driver.wait(100);  // the polls read the box
        b.settle();
        edit->selectAll();
        edit->del();
        b.settle();
        return residentMb();
    };
    const double first = pasteAndClear();
    double last = first;
    for (int i = 0; i < 4; ++i) last = pasteAndClear();
    bool met = report({"resident after 5 pastes of 10 MB", last, "MB", first * 1.05, true,
                       "after the first paste, + 5 %"});
    edit->selectAll();
    edit->paste();
    char note[64];
    std::snprintf(note, sizeof note, "the box holds %lld characters", static_cast<long long>(edit->text().size()));
    std::printf("figure: note: %s\n", note);
    met &= b.measure("tick Form5, a 10 MB paste in the area box", 10'000);
    return met;
}

}  // namespace

bool benchTicks() {
    bool met = true;
    {
        // The data screen just filled: the area box blinks, the stress box's
        // blinker runs hidden, the answers are polled every 50 ms; the title's
        // animation goes on behind.
        TickBench b;
        b.driver.enterNumber("1200");
        met &= b.measure("tick Form5, five timers", 10'000);
    }
    {
        // The first row's sequences on the measurement screen, over the data
        // screen and the title.
        TickBench b;
        auto& d = b.driver;
        const testing::Variant v{0, 0};
        d.enterNumber(v.number());
        d.answerDataScreen(v);
        d.startRow(0);
        met &= b.measure("tick Form7, first row's sequences", 19'000);
    }
    met &= benchPastes();
    return met;
}

}  // namespace kestrav::bench
