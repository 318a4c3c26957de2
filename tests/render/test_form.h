#pragma once
// A small form built by each test for the case it probes, on a 200 x 100 pixel client area.
#include <functional>

#include "runtime/core/application.h"
#include "runtime/core/form.h"

namespace kestrav::testing {

class TestForm : public Form {
public:
    static constexpr const char* Name = "TestForm";
    using Builder = std::function<void(TestForm&)>;
    TestForm(Application& app, Builder builder) : Form(app, {Name, "Test", 3000, 1500, ""}), builder_(std::move(builder)) {}

    // The protected builders, for the tests' layouts.
    using Form::addImage;
    using Form::addLine;
    using Form::addOptionButton;
    using Form::addShape;
    using Form::addTextBox;

private:
    void build() override { builder_(*this); }
    Builder builder_;
};

// Registers the form and shows it.
inline TestForm& showTestForm(Application& app, TestForm::Builder builder) {
    app.registerForm(TestForm::Name, [builder](Application& a) { return std::make_unique<TestForm>(a, builder); });
    app.start(TestForm::Name);
    return app.form<TestForm>();
}

}  // namespace kestrav::testing
