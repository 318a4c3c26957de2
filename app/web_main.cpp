// The entry point of the browser build: the page calls kestrav_start(); the
// start form is shown and the browser's event loop runs the exercise from then
// on (the binding asks the page for the browser language's number separators). The diagram screen's
// window offers the results page, as SVG to download or to print.
#include <emscripten/emscripten.h>

#include "runtime/core/application.h"
#include "runtime/core/page_svg.h"
#include "runtime/web/web_binding.h"
#include "screens/Form8.h"
#include "screens/results_page.h"
#include "screens/screens.h"

namespace {
kestrav::Application* application = nullptr;
kestrav::web::WebBinding* binding = nullptr;

// The results page, with a file name from the student number's letters and digits.
std::optional<kestrav::web::Document> resultsPage(const std::string& date) {
    const auto results = kestrav::ReadResults(*application, date);
    if (!results) return std::nullopt;  // the screen has not written its values yet
    std::string number;
    for (const char c : results->number)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) number += c;
    return kestrav::web::Document{"kestrav-" + (number.empty() ? std::string("rezultati") : number) + ".svg",
                                  "image/svg+xml", kestrav::page::PageSvg(kestrav::ResultsPage(*results))};
}

void addResultsCommands(kestrav::web::WebBinding& web) {
    using Action = kestrav::web::FormCommand::Action;
    web.addFormCommand(kestrav::Form8::Name, {"Запази резултатите…", 's', Action::Download, resultsPage});
    web.addFormCommand(kestrav::Form8::Name, {"Отпечатай резултатите (или запази като PDF)…", 'p', Action::Print,
                                              resultsPage});
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void kestrav_start() {
    if (application) return;  // one exercise per page; starting again loads the page anew
    application = new kestrav::Application;
    kestrav::registerScreens(*application);
    binding = new kestrav::web::WebBinding(*application);
    addResultsCommands(*binding);
    binding->start([] { application->start(kestrav::StartForm); });
}
