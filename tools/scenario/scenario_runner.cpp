/*
 * Turns a parsed scenario into actions and checks against a headless Application, and collects
 * what went wrong as findings. runScenario reads the file within its size limit, and
 * runScenarioText parses it; if parsing reports any error, no step runs. Otherwise a Runner walks
 * the step tree, replaying repeat blocks by recursion. The Runner owns one Application at a time,
 * rebuilds it on restart with the chosen regional settings carried across, and calls the finished
 * hook before each replacement and once at the end. An unmet expectation is recorded and the walk
 * goes on; a failed lookup or a wrong control kind records an error and stops the whole run.
 */
#include "tools/scenario/scenario_runner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "runtime/core/application.h"
#include "screens/screens.h"
#include "tools/scenario/scenario_limits.h"
#include "tools/scenario/scenario_script.h"
#include "tools/scenario/scenario_text.h"

namespace kestrav::scenario {

std::string Finding::str() const { return file + ":" + std::to_string(line) + ": " + message; }

namespace {

// Formats a value for a message: booleans as True or False, whole numbers in decimal, Singles by
// their shortest round-tripping digits, and text through describeText.
std::string describe(const Expected& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (const auto* n = std::get_if<long long>(&value)) return std::to_string(*n);
    if (const auto* f = std::get_if<float>(&value)) {
        // The fewest significant digits that read back as the same Single,
        // written without an exponent where that is short.
        char buf[64];
        // Tries 1 to 9 significant digits. For 0.1f, "%.0e" already gives "1e-01", which reads
        // back equal, so digits stays 1; for 1234.5f the loop stops at 5 with "1.2345e+03".
        int digits = 1;
        while (digits < 9) {
            std::snprintf(buf, sizeof buf, "%.*e", digits - 1, double(*f));
            if (std::strtof(buf, nullptr) == *f) break;
            ++digits;
        }
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, double(*f));
        // The exponent is taken from the %e form just printed. For 0.1f it is -1, so the fixed
        // form gets max(0, 1-1+1) = 1 decimal and prints "0.1". For 1234.5f the precision is 5-1-3
        // = 1, giving "1234.5". Outside -5..15 the exponent form is kept.
        const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
        if (exponent >= -5 && exponent < 16)
            std::snprintf(buf, sizeof buf, "%.*f", std::max(0, digits - 1 - exponent), double(*f));
        return buf;
    }
    return describeText(std::get<Text>(value));
}

// The property as the control holds it, or nothing when this kind has no such property.
std::optional<Expected> readProperty(const Control& c, const std::string& property) {
    // Visible, Enabled, Left and Top are read from any control. The other properties are read only
    // from the kind that holds them, so asking for one on another kind yields nothing, which
    // expectProperty reports as an error. Enumerated styles and Interval are widened to long long
    // so they compare against the whole number the parser stores.
    const auto kind = c.kind();
    if (property == "Visible") return Expected{c.Visible.get()};
    if (property == "Enabled") return Expected{c.Enabled.get()};
    if (property == "Left") return Expected{c.Left.get()};
    if (property == "Top") return Expected{c.Top.get()};
    if (property == "Value" && kind == ControlKind::OptionButton)
        return Expected{static_cast<const OptionButton&>(c).Value.get()};
    if (property == "Text" && kind == ControlKind::TextBox) return Expected{static_cast<const TextBox&>(c).Text.get()};
    if (property == "BorderStyle" && kind == ControlKind::Image)
        return Expected{static_cast<long long>(static_cast<const Image&>(c).BorderStyle.get())};
    if (property == "BorderStyle" && kind == ControlKind::TextBox)
        return Expected{static_cast<long long>(static_cast<const TextBox&>(c).BorderStyle.get())};
    if (property == "FillStyle" && kind == ControlKind::Shape)
        return Expected{static_cast<long long>(static_cast<const Shape&>(c).FillStyle.get())};
    if (property == "Interval" && kind == ControlKind::Timer)
        return Expected{static_cast<long long>(static_cast<const Timer&>(c).Interval.get())};
    return std::nullopt;
}

// Holds the running Application, the regional settings chosen so far, and the stack of repetitions
// being replayed, which are added to each finding's message.
class Runner {
public:
    // The first Application is built and started here, so the start form is already loaded before
    // the first step.
    Runner(std::string file, const ScenarioHooks& hooks) : file_(std::move(file)), hooks_(hooks) { restart(); }

    ScenarioResult result;

    // False once an impossible step has stopped the run.
    bool run(const std::vector<Step>& steps) {
        // A repeat with count 0 skips its body. An exception thrown by a step is turned into an
        // error finding and stops the run just as an impossible step does. A false result from an
        // inner body unwinds through every enclosing repeat.
        for (const Step& step : steps) {
            if (step.verb == Verb::Repeat) {
                for (long long i = 1; i <= step.number; ++i) {
                    // The pair (repetition, count) is pushed before the body runs and popped after
                    // it, so any finding raised inside names the repetition it came from.
                    repetitions_.push_back({i, step.number});
                    const bool goOn = run(step.body);
                    repetitions_.pop_back();
                    if (!goOn) return false;
                }
                continue;
            }
            try {
                if (!perform(step)) return false;
            } catch (const std::exception& e) {
                return error(step, std::string("the step threw: ") + e.what());
            }
        }
        return true;
    }

    // Called by restart before the old Application is dropped, and once by runScenarioText after
    // the last step, so the hook sees each Application while it still stands.
    void finish() {
        if (hooks_.finished) hooks_.finished(*app_);
    }

private:
    void restart() {
        // The finished hook runs before reset, while the old Application exists; the reset comes
        // before make_unique, so the old one is destroyed before the new one is built.
        if (app_) finish();
        app_.reset();
        app_ = std::make_unique<Application>();
        // regional_ outlives each Application, so settings chosen with a regional step survive a
        // restart.
        app_->regional = regional_;
        registerScreens(*app_);
        if (hooks_.started) hooks_.started(*app_);
        app_->start(StartForm);
    }

    void report(const Step& step, bool isError, std::string message) {
        // Walked innermost first: a finding inside repetition 2 of 3, itself inside repetition 1
        // of 5, reads "... (repetition 2 of 3) (repetition 1 of 5)".
        for (auto it = repetitions_.rbegin(); it != repetitions_.rend(); ++it)
            message += " (repetition " + std::to_string(it->first) + " of " + std::to_string(it->second) + ")";
        result.findings.push_back({file_, step.line, isError, std::move(message)});
    }
    void unmet(const Step& step, const std::string& what, const std::string& expected, const std::string& seen) {
        report(step, false, "expected " + what + " " + expected + ", saw " + seen);
    }
    // Returns false so a caller can report and stop in one statement.
    bool error(const Step& step, std::string message) {
        report(step, true, "error: " + std::move(message));
        return false;
    }

    // Fails only when the application has no form of that name; a known but unloaded form is still
    // returned, which the loaded and unloaded expectations need.
    Form* knownForm(const Step& step, const std::string& name) {
        if (!app_->knowsForm(name)) {
            error(step, "there is no form " + name);
            return nullptr;
        }
        return &app_->formNamed(name);  // never loads it
    }

    Form* loadedForm(const Step& step, const std::string& name) {
        Form* form = knownForm(step, name);
        if (form && !form->loaded()) {
            error(step, name + " is not loaded");
            return nullptr;
        }
        return form;
    }

    // An index of -1 means no index was written. When the lookup fails, a hint tells apart naming
    // a control array without an element from indexing a control that is not an array.
    Control* control(const Step& step) {
        const ControlRef& ref = step.control;
        Form* form = loadedForm(step, ref.form);
        if (!form) return nullptr;
        if (Control* c = form->find(ref.name, ref.index)) return c;
        std::string hint;
        if (ref.index < 0 && hasArray(*form, ref.name))
            hint = " (" + ref.name + " is a control array: name an element)";
        else if (ref.index >= 0 && form->find(ref.name))
            hint = " (" + ref.name + " is not a control array)";
        // The "FORM." prefix is cut from the display name, so "Form1.Option1(0)" becomes
        // "Option1(0)" after "Form1 has no control".
        error(step, ref.form + " has no control " + ref.display().substr(ref.form.size() + 1) + hint);
        return nullptr;
    }

    // An element of a control array has an index of 0 or more, so any such control with this name
    // marks the name as an array.
    static bool hasArray(const Form& form, const std::string& name) {
        for (const Control* c : form.controls())
            if (c->name() == name && c->index() >= 0) return true;
        return false;
    }

    bool perform(const Step& step) {
        switch (step.verb) {
            case Verb::Regional:
                // Stored in regional_ as well as the current Application, so a later restart
                // applies it again.
                regional_ = {step.decimal, step.group};
                app_->regional = regional_;
                return true;
            case Verb::Restart: restart(); return true;
            // Advances virtual time by the step's milliseconds; the parser bounds each wait and
            // the file's total.
            case Verb::Wait: app_->advance(step.number); return true;
            case Verb::Close: {
                Form* form = loadedForm(step, step.form);
                // Only a loaded form can be closed; an unknown or unloaded one records an error
                // and stops the run.
                if (form) app_->closeBox(*form);
                return form != nullptr;
            }
            case Verb::Type: {
                Control* c = control(step);
                if (!c) return false;
                if (c->kind() != ControlKind::TextBox) return error(step, step.control.display() + " is not a text box");
                app_->type(static_cast<TextBox&>(*c), step.text);
                return true;
            }
            case Verb::Click: {
                Control* c = control(step);
                if (!c) return false;
                // Every other kind goes to the application's click; only timers are refused here.
                if (c->kind() == ControlKind::Timer) return error(step, "a timer cannot be clicked");
                app_->click(*c);
                return true;
            }
            case Verb::Press:
            case Verb::Release: return pressOrRelease(step);
            case Verb::ExpectProperty: return expectProperty(step);
            case Verb::ExpectMember: return expectMember(step);
            case Verb::ExpectLoaded:
            case Verb::ExpectUnloaded: {
                Form* form = knownForm(step, step.form);
                if (!form) return false;
                const bool wanted = step.verb == Verb::ExpectLoaded;
                if (form->loaded() != wanted)
                    unmet(step, step.form, wanted ? "loaded" : "unloaded", form->loaded() ? "loaded" : "unloaded");
                return true;
            }
            case Verb::ExpectRunning:
                if (!app_->running()) unmet(step, "the application", "running", state());
                return true;
            case Verb::ExpectEnded: {
                const auto& err = app_->error();
                // With no error kind named, the application must have ended with no error. With a
                // kind named, for example "expect ended Overflow", it must have ended and its
                // error kind's name must match exactly.
                const bool holds = app_->ended() && (step.name.empty() ? !err : err && errorKindName(err->kind()) == step.name);
                if (!holds)
                    unmet(step, "the application", step.name.empty() ? "ended with no error" : "ended by " + step.name,
                          state());
                return true;
            }
            case Verb::Repeat: break;
        }
        return true;
    }

    // Describes the application's present state in the same words the expectations use, so an
    // unmet message reads like the expected one.
    std::string state() const {
        if (!app_->ended()) return "running";
        if (const auto& err = app_->error()) return std::string("ended by ") + errorKindName(err->kind());
        return "ended with no error";
    }

    bool pressOrRelease(const Step& step) {
        Control* c = control(step);
        if (!c) return false;
        const auto button = static_cast<Integer>(step.number);
        const bool press = step.verb == Verb::Press;
        const Rect r = c->bounds();
        // A text box receives mouseDown or mouseUp at its own centre, in coordinates relative to
        // the box: a box 80 wide and 20 high is pressed at (40, 10).
        if (c->kind() == ControlKind::TextBox) {
            auto& box = static_cast<TextBox&>(*c);
            if (press)
                app_->mouseDown(box, button, 0, r.width / 2, r.height / 2);
            else
                app_->mouseUp(box, button, 0, r.width / 2, r.height / 2);
            return true;
        }
        if (c->kind() != ControlKind::Image) return error(step, "only a text box or a picture can be pressed");
        // A picture is pressed through its form at the picture's centre in form coordinates: left
        // 100 and width 40 give x = 120. Any other kind records an error.
        const Single x = r.left + r.width / 2, y = r.top + r.height / 2;
        if (press)
            app_->mousePress(c->form(), x, y, button);
        else
            app_->mouseRelease(c->form(), x, y, button);
        return true;
    }

    bool expectProperty(const Step& step) {
        Control* c = control(step);
        if (!c) return false;
        // An unknown name never reaches here, since the parser accepts only known names. A known
        // property on the wrong kind of control is an error, not an unmet expectation.
        const auto seen = readProperty(*c, step.name);
        if (!seen) return error(step, step.control.display() + " has no property " + step.name);
        if (*seen != step.expected)
            unmet(step, step.control.display() + "." + step.name, describe(step.expected), describe(*seen));
        return true;
    }

    bool expectMember(const Step& step) {
        Form* form = knownForm(step, step.form);
        if (!form) return false;
        const auto value = form->member(step.name);
        if (!value) return error(step, step.form + " has no public member " + step.name);
        const std::string what = step.form + "." + step.name;
        // An Integer member needs the expectation to have parsed as a whole number; any other
        // member value is compared as text with the quoted argument.
        if (const auto* n = std::get_if<Integer>(&*value)) {
            if (!step.whole) return error(step, what + " is an Integer: expect a whole number");
            if (*step.whole != *n) unmet(step, what, std::to_string(*step.whole), std::to_string(*n));
            return true;
        }
        const Text& text = std::get<Text>(*value);
        if (text != step.text) unmet(step, what, describeText(step.text), describeText(text));
        return true;
    }

    std::string file_;
    const ScenarioHooks& hooks_;
    RegionalSettings regional_;
    std::unique_ptr<Application> app_;
    // One (current repetition, count) pair per repeat being replayed, outermost first.
    std::vector<std::pair<long long, long long>> repetitions_;
};

}  // namespace

// On parse errors no Runner is built, so no Application starts and neither hook runs; every parse
// error becomes an error finding on its own line.
ScenarioResult runScenarioText(const std::string& text, const std::string& name, const ScenarioHooks& hooks) {
    std::vector<ParseError> errors;
    const auto steps = parseScript(text, errors);
    if (!errors.empty()) {
        ScenarioResult result;
        for (auto& e : errors) result.findings.push_back({name, e.line, true, "error: " + e.message});
        return result;
    }
    Runner runner(name, hooks);
    runner.run(steps);
    runner.finish();
    return std::move(runner.result);
}

// The file's text, read up to its limit; an error message when it is not a
// regular file, cannot be read whole, or is larger.
std::optional<std::string> readScenarioFile(const std::string& path, std::string& error) {
    // The error_code overloads are used so that a missing or unreadable path gives a message
    // instead of an exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = std::filesystem::exists(path, ec) ? "not a regular file" : "no such file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return std::nullopt;
    }
    // One byte more than the limit is requested: a file of exactly 1 MiB fills FileBytes bytes,
    // while a larger one fills all FileBytes + 1 and is refused below without reading the rest.
    std::string text(limits::FileBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    if (in.bad()) {
        error = "cannot read the file";
        return std::nullopt;
    }
    // gcount gives the bytes actually read, since a short file sets eof and fail but not bad.
    text.resize(std::size_t(in.gcount()));
    if (text.size() > limits::FileBytes) {
        error = "the file is larger than " + std::to_string(limits::FileBytes) + " bytes";
        return std::nullopt;
    }
    return text;
}

ScenarioResult runScenario(const std::string& path) {
    std::string error;
    const auto text = readScenarioFile(path, error);
    if (!text) return {{{path, 0, true, "error: " + error}}};
    return runScenarioText(*text, path);
}

}  // namespace kestrav::scenario
