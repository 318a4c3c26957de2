// Loading a form until its first frame is painted, against decoding its
// pictures alone: the loading itself (building controls, the window, its line
// edits, the first paint) should add little to the JPEG decoding it needs.
#include "bench/benchmarks.h"

#include <QCoreApplication>
#include <QImage>
#include <set>
#include <stdexcept>

#include "bench/measure.h"
#include "runtime/core/application.h"
#include "runtime/qt/qt_binding.h"
#include "runtime/qt/units.h"
#include "screens/screens.h"

namespace kestrav::bench {
namespace {

constexpr int Repetitions = 15;
constexpr double Limit = 1.3;  // times the decoding alone

// The pictures the picture cache decodes for a form, each once.
std::vector<std::string> picturesOf(const Form& form) {
    std::set<std::string> names;
    if (!form.backgroundPicture().empty()) names.insert(form.backgroundPicture());
    for (const Control* c : form.controls())
        if (c->kind() == ControlKind::Image) names.insert(static_cast<const Image*>(c)->picture());
    names.erase("");
    return {names.begin(), names.end()};
}

// Shows the form through the real binding with a fresh picture cache and
// renders its window once; returns microseconds. The image the frame goes
// into stands for the window's backing store, which the platform allocates
// once: it is allocated and touched before the clock starts, so its page
// faults are not counted as loading.
double loadOnce(const std::string& name, std::vector<std::string>* pictures = nullptr) {
    Application app;
    registerScreens(app);
    qt::QtBinding binding(app);
    Form& form = app.formNamed(name);
    QImage frame(qt::toPixels(form.clientWidth()), qt::toPixels(form.clientHeight()), QImage::Format_RGB32);
    frame.fill(Qt::black);
    const auto start = Clock::now();
    app.Show(form);
    qt::FormWindow* window = binding.windowOf(form);
    if (!window) throw std::runtime_error(name + " has no window");
    window->render(&frame);
    const double us = microsecondsSince(start);
    if (pictures) *pictures = picturesOf(form);
    return us;
}

double decodeOnce(const std::vector<std::string>& pictures) {
    std::vector<QImage> images;
    images.reserve(pictures.size());
    const auto start = Clock::now();
    for (const auto& name : pictures) images.emplace_back(QString(":/assets/%1.jpg").arg(QString::fromStdString(name)));
    const double us = microsecondsSince(start);
    for (std::size_t i = 0; i < images.size(); ++i)
        if (images[i].isNull()) throw std::runtime_error(pictures[i] + " does not decode");
    return us;
}

}  // namespace

bool benchLoads() {
    bool met = true;
    for (const char* name : {"Form1", "Form4", "Form5", "Form6", "Form7", "Form8"}) {
        std::vector<std::string> pictures;
        loadOnce(name, &pictures);  // warms fonts, styles and the JPEG plugin
        decodeOnce(pictures);
        std::vector<double> loads, decodes;
        for (int i = 0; i < Repetitions; ++i) {
            loads.push_back(loadOnce(name));
            decodes.push_back(decodeOnce(pictures));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const double decode = median(decodes) / 1000;
        char note[96];
        std::snprintf(note, sizeof note, "%.1f x decoding its %zu pictures alone, %.2f ms", Limit, pictures.size(),
                      decode);
        met &= report({std::string("load ") + name + " to its first frame", median(loads) / 1000, "ms",
                       Limit * decode, true, note});
    }
    return met;
}

}  // namespace kestrav::bench
