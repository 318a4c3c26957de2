// The entry point of the fault module: the page's kestrav_start() shows a
// form with one picture; clicking it overflows an Integer, a run-time error
// that the binding must report once and end the application with.
#include <emscripten/emscripten.h>

#include "runtime/core/application.h"
#include "runtime/core/conversions.h"
#include "runtime/core/form.h"
#include "runtime/web/web_binding.h"

namespace {

class FaultForm : public kestrav::Form {
public:
    static constexpr const char* Name = "FaultForm";
    explicit FaultForm(kestrav::Application& app) : Form(app, {Name, "Faults", 3000, 1500, ""}) {}

private:
    void build() override {
        // Any picture of the site will do: the error comes from the click.
        addImage("Image1", {600, 300, 3105, 645}, "Form1_Image3").Click = [] { kestrav::IntegerAdd(32767, 1); };
    }
};

kestrav::Application* application = nullptr;
kestrav::web::WebBinding* binding = nullptr;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void kestrav_start() {
    if (application) return;
    application = new kestrav::Application;
    application->registerForm(FaultForm::Name, [](kestrav::Application& a) { return std::make_unique<FaultForm>(a); });
    binding = new kestrav::web::WebBinding(*application);
    binding->start([] { application->start(FaultForm::Name); });
}
