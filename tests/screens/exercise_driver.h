#pragma once
// Drives the headless exercise the way a student does: typing into boxes,
// clicking pictures, waiting in virtual time. Shared by the end-to-end tests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/core/application.h"
#include "screens/screens.h"
#include "tests/support/exercise_rules.h"

namespace kestrav::testing {

inline Text u16(const std::string& s) { return Text(s.begin(), s.end()); }
inline std::string u8(const Text& t) { return std::string(t.begin(), t.end()); }

class ExerciseDriver {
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
    void type(const std::string& form, const std::string& name, const std::string& text, int index = -1) {
        app.type(box(form, name, index), u16(text));
    }
    void click(const std::string& form, const std::string& name, int index = -1) {
        app.click(control(form, name, index));
    }
    void wait(Application::Millis ms) { app.advance(ms); }
    Integer integerMember(const std::string& form, const std::string& member) {
        return std::get<Integer>(*app.formNamed(form).member(member));
    }

    // Title screen to the filled data screen.
    void enterNumber(const std::string& number) {
        type("Form1", "Text1", number);
        wait(200);
        click("Form4", "Option1", 0);
        wait(10);
    }

    // The data screen answered right (area, force, stress) and the go-on
    // picture clicked: the measurement screen is shown.
    void answerDataScreen(const Variant& v) {
        type("Form5", "Text4", std::to_string(v.area()));
        wait(50);
        click("Form5", "Image8");
        type("Form5", "Text8", std::to_string(std::lround(v.force())));
        wait(50);
        click("Form5", "Image9");
        type("Form5", "Text9", std::to_string(v.stress()));
        wait(50);
        click("Form5", "Image16");
        click("Form5", "Image12");
    }

    // Virtual time through a row of the measurement screen: its button shows
    // 500 ms after the last check, and the first row's four sequences take 39
    // ticks of 500 ms, a later row's reading 11; then its elongation box waits.
    void playRow(int row) {
        wait(500);
        click("Form7", "Image" + std::to_string(4 + row));
        wait(row == 0 ? 39 * 500 : 11 * 500);
    }

    // The ten rows answered right; 500 ms later the diagram screen is loaded
    // (its boxes fill at its first tick, 50 ms on).
    void answerRows(const Variant& v) {
        for (int row = 0; row < 10; ++row) {
            playRow(row);
            type("Form7", "Text30", std::to_string(v.elongationAnswer(row)), row);
            click("Form7", "Image27", row);
        }
        wait(500);
    }

    Application app;
};

}  // namespace kestrav::testing
