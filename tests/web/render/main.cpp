// kestrav-render-states OUTDIR: brings the headless exercise to each state of
// states.h with the Qt binding watching, on the offscreen platform, and writes
// every visible form's client area as OUTDIR/<state>.<form>.png, and
// OUTDIR/states.json: each state's script and the forms it shows, for another
// binding to replay the same steps and compare its pictures.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "runtime/qt/qt_binding.h"
#include "tests/web/render/states.h"
#include "tools/scenario/scenario_runner.h"

namespace {

using namespace kestrav;

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// Each visible window's client area as the program paints it; the names of the forms drawn.
std::vector<std::string> renderForms(Application& app, qt::QtBinding& binding, const QDir& out,
                                     const std::string& state) {
    std::vector<std::string> drawn;
    for (Form* form : app.Forms()) {
        qt::FormWindow* window = binding.windowOf(*form);
        if (!window) continue;
        window->refresh(kestrav::qt::FormWindow::Sync::Always);  // the model's state now, without the real clock's ticks
        if (!window->isVisible()) continue;
        const QString file = out.filePath(QString::fromStdString(state + "." + form->name() + ".png"));
        if (!window->grab().toImage().save(file)) throw std::runtime_error("cannot write " + file.toStdString());
        drawn.push_back(form->name());
    }
    return drawn;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication qapp(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: kestrav-render-states OUTDIR\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::cerr << "cannot create " << argv[1] << '\n';
        return 1;
    }

    bool passed = true;
    std::string manifest = "[\n";
    for (const auto& state : render::screenStates()) {
        std::unique_ptr<qt::QtBinding> binding;
        std::vector<std::string> forms;
        scenario::ScenarioHooks hooks;
        hooks.started = [&](Application& app) {
            binding = std::make_unique<qt::QtBinding>(app);
            app.regional = RegionalSettings{};  // '.' and ',', as the browser's en-US, whatever this machine's locale
        };
        hooks.finished = [&](Application& app) {
            forms = renderForms(app, *binding, out, state.name);
            binding.reset();
        };
        const auto result = scenario::runScenarioText(state.script, state.name, hooks);
        for (const auto& finding : result.findings) std::cerr << finding.str() << '\n';
        passed = passed && result.passed() && !forms.empty();

        std::string names;
        for (const auto& f : forms) names += (names.empty() ? "" : ", ") + jsonString(f);
        manifest += std::string(manifest.size() > 2 ? ",\n" : "") + "  {\"name\": " + jsonString(state.name) +
                    ", \"forms\": [" + names + "], \"script\": " + jsonString(state.script) + "}";
    }
    manifest += "\n]\n";
    std::ofstream(out.filePath("states.json").toStdString()) << manifest;
    return passed ? 0 : 1;
}
