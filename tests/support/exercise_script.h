#pragma once
// The student's steps taken down in the scenario language instead of taken on
// the screens, so that any binding can replay them: "type Form7.Text30(0) 16",
// "click Form5.Image8", "wait 50", and the `expect` lines a script adds.
#include <cstdint>
#include <string>

#include "tests/support/exercise_steps.h"

namespace kestrav::testing {

class ExerciseScript : public ExerciseSteps {
public:
    void type(const std::string& form, const std::string& name, const std::string& text, int index = -1) override {
        script += "type " + control(form, name, index) + " " + text + "\n";
    }
    void click(const std::string& form, const std::string& name, int index = -1) override {
        script += "click " + control(form, name, index) + "\n";
    }
    void wait(std::int64_t ms) override { script += "wait " + std::to_string(ms) + "\n"; }
    // A check of the state reached: "Form7.Image30(0).Visible True", "Form8 loaded".
    void expect(const std::string& what) { script += "expect " + what + "\n"; }

    std::string script;

private:
    static std::string control(const std::string& form, const std::string& name, int index) {
        return form + "." + name + (index < 0 ? "" : "(" + std::to_string(index) + ")");
    }
};

}  // namespace kestrav::testing
