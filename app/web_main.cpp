// The entry point of the browser build: the page calls kestrav_start() with the
// browser language's number separators; the start form is shown and the
// browser's event loop runs the exercise from then on.
#include <emscripten/emscripten.h>

#include "runtime/core/application.h"
#include "runtime/web/web_binding.h"
#include "screens/screens.h"

namespace {
kestrav::Application* application = nullptr;
kestrav::web::WebBinding* binding = nullptr;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void kestrav_start(int decimalSeparator, int groupSeparator) {
    if (application) return;  // one exercise per page; starting again loads the page anew
    application = new kestrav::Application;
    kestrav::registerScreens(*application);
    binding = new kestrav::web::WebBinding(*application);
    application->regional.decimalSeparator = char16_t(decimalSeparator);
    application->regional.groupSeparator = char16_t(groupSeparator);
    binding->deliver([] { application->start(kestrav::StartForm); });
}
