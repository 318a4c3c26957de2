#pragma once
// A tiny form for the runtime's own tests: its layout is a lambda given by the
// test, and every tick or click it sees can be written to one shared log.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/application.h"
#include "runtime/core/form.h"

namespace kestrav::test {

class TestForm : public Form {
public:
    using Layout = std::function<void(TestForm&)>;

    TestForm(Application& app, std::string name, Layout layout)
        : Form(app, {name, name, 6000, 6000, ""}), layout_(std::move(layout)) {
        publish("count", count);
        publish("note", note);
    }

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

inline TestForm& addTestForm(Application& app, const std::string& name, TestForm::Layout layout) {
    app.registerForm(name, [name, layout](Application& a) { return std::make_unique<TestForm>(a, name, layout); });
    return static_cast<TestForm&>(app.formNamed(name));
}

// What happened, and when: "A.Timer1@200".
using Log = std::vector<std::string>;
inline void note(Log& log, Application& app, const std::string& what) {
    log.push_back(what + "@" + std::to_string(app.now()));
}

}  // namespace kestrav::test
