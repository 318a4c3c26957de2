#pragma once
// A small form built by each test for the case it probes: its layout is a
// function given by the test, and every tick or click it sees can be written
// to one shared log. The runtime's tests register several by name; the
// rendering tests show one in a window of 200 x 100 pixels.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/application.h"
#include "runtime/core/form.h"

namespace kestrav::testing {

class TestForm : public Form {
public:
    using Layout = std::function<void(TestForm&)>;
    static constexpr const char* Name = "TestForm";  // the one a rendering test shows

    // The client area in twips; the caption is the name.
    TestForm(Application& app, std::string name, Layout layout, Single width = 6000, Single height = 6000)
        : Form(app, {name, name, width, height, ""}), layout_(std::move(layout)) {
        publish("count", count);
        publish("note", note);
    }

    // The protected builders, for the tests' layouts.
    using Form::addImage;
    using Form::addLine;
    using Form::addOptionButton;
    using Form::addShape;
    using Form::addTextBox;
    using Form::addTimer;
    using Form::describe;
    using Form::setStartFocus;

    template <class T>
    T& get(std::string_view name, int index = -1) const {
        return *static_cast<T*>(find(name, index));
    }

    // Public members, kept across unloading like every form's.
    Integer count = 0;
    kestrav::Text note;

private:
    void build() override { layout_(*this); }
    Layout layout_;
};

// Registers a form under `name`, not yet loaded.
inline TestForm& addTestForm(Application& app, const std::string& name, TestForm::Layout layout) {
    app.registerForm(name, [name, layout](Application& a) { return std::make_unique<TestForm>(a, name, layout); });
    return static_cast<TestForm&>(app.formNamed(name));
}

// Registers the rendering tests' form, 200 x 100 pixels, and shows it.
inline TestForm& showTestForm(Application& app, TestForm::Layout layout) {
    app.registerForm(TestForm::Name, [layout](Application& a) {
        return std::make_unique<TestForm>(a, TestForm::Name, layout, 3000, 1500);
    });
    app.start(TestForm::Name);
    return app.form<TestForm>();
}

// What happened, and when: "A.Timer1@200".
using Log = std::vector<std::string>;
inline void note(Log& log, Application& app, const std::string& what) {
    log.push_back(what + "@" + std::to_string(app.now()));
}

}  // namespace kestrav::testing
