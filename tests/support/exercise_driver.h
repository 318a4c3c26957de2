#pragma once
// Drives the headless exercise the way a student does: typing into boxes,
// clicking pictures, waiting in virtual time, and the student's steps of
// exercise_steps.h on top. Shared by the end-to-end tests, the benchmarks and
// the browser tests' expected run.
#include <stdexcept>
#include <string>
#include <variant>

#include "runtime/core/application.h"
#include "screens/screens.h"
#include "tests/support/exercise_steps.h"

namespace kestrav::testing {

inline Text u16(const std::string& s) { return Text(s.begin(), s.end()); }
inline std::string u8(const Text& t) { return std::string(t.begin(), t.end()); }

class ExerciseDriver : public ExerciseSteps {
public:
    ExerciseDriver() {
        registerScreens(app);
        app.start(StartForm);
    }
    // Registers the screens without starting, so a binding can observe the
    // application from its first form on; start() then shows the start form.
    struct Unstarted {};
    explicit ExerciseDriver(Unstarted) { registerScreens(app); }
    void start() { app.start(StartForm); }

    Control& control(const std::string& form, const std::string& name, int index = -1) {
        Control* c = app.formNamed(form).find(name, index);
        if (!c) throw std::logic_error(form + "." + name + " not found");
        return *c;
    }
    TextBox& box(const std::string& form, const std::string& name, int index = -1) {
        return static_cast<TextBox&>(control(form, name, index));
    }
    Shape& shape(const std::string& form, const std::string& name, int index) {
        return static_cast<Shape&>(control(form, name, index));
    }
    std::string text(const std::string& form, const std::string& name, int index = -1) {
        return u8(box(form, name, index).Text);
    }
    void type(const std::string& form, const std::string& name, const std::string& text, int index = -1) override {
        app.type(box(form, name, index), u16(text));
    }
    void click(const std::string& form, const std::string& name, int index = -1) override {
        app.click(control(form, name, index));
    }
    void wait(Application::Millis ms) override { app.advance(ms); }
    Integer integerMember(const std::string& form, const std::string& member) {
        return std::get<Integer>(*app.formNamed(form).member(member));
    }

    Application app;
};

}  // namespace kestrav::testing
