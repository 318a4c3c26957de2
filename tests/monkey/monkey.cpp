/*
 * Drives one headless Application at a time with a reproducible stream of random events per seed,
 * mixing noise with planned steps that move through the exercise, and checks after every call that
 * no run-time error occurred and that the Invariants hold. next() takes events from the plan_
 * queue, which choose() refills; perform() resolves each event against the forms loaded at that
 * moment, logs it as a scenario command and runs it through act(), which times the call and runs
 * the checks. When an application ends, a new one starts and the log begins again, so a failure
 * file holds only the failing application's events. A slow event is confirmed by replaying the
 * seed up to that call in a timed Monkey.
 */
#include "tests/monkey/monkey.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/application.h"
#include "screens/Form5.h"
#include "screens/screens.h"
#include "tests/monkey/exercise_rules.h"
#include "tests/monkey/invariants.h"
#include "tests/monkey/monkey_text.h"
#include "tests/monkey/random.h"

namespace kestrav::monkey {

namespace {

// One event, in the terms of a scenario command. PressAt/ReleaseAt are presses
// at any point of a form; they are written as the press at the centre of a
// picture that reaches the same control.
struct Event {
    // Wait uses only ms; Close uses only form; PressAt and ReleaseAt use form, x and y; the other
    // kinds name a control by form, name and index.
    enum class Kind { Type, Click, Press, Release, PressAt, ReleaseAt, Close, Wait };
    Kind kind = Kind::Wait;
    std::string form;
    std::string name;
    // -1 is find's default, used for controls named without an index.
    int index = -1;
    Text text;
    Integer button = 1;
    Integer shift = 0;
    Single x = 0, y = 0;
    long long ms = 0;
};

Event onForm(Event::Kind kind, std::string form) {
    Event e;
    e.kind = kind;
    e.form = std::move(form);
    return e;
}
Event waitFor(long long ms) {
    Event e;
    e.ms = ms;
    return e;
}
// Only names are kept, so the control is looked up again when the event is performed, and the
// event is dropped if its form has unloaded by then.
Event on(Event::Kind kind, const Control& c) {
    Event e = onForm(kind, c.form().name());
    e.name = c.name();
    e.index = c.index();
    return e;
}
Event typeInto(const Control& c, Text text) {
    Event e = on(Event::Kind::Type, c);
    e.text = std::move(text);
    return e;
}

std::string ref(const Control& c) { return c.form().name() + "." + c.displayName(); }

struct Point {
    Single x, y;
};
// The same arithmetic as the scenario runner's, so both press the same point.
Point centreOf(const Control& c) {
    // A control at left 10 and top 40 with width 20 and height 30 gives the point (20, 55).
    const Rect r = c.bounds();
    return {r.left + r.width / 2, r.top + r.height / 2};
}

// What a press at a point reaches: a text box, else an option button, else the
// frontmost visible picture (or nothing).
struct Hit {
    const TextBox* box = nullptr;
    const Control* option = nullptr;
    const Image* picture = nullptr;
    // Two hits are equal only when the text box, the option button and the picture all match.
    bool operator==(const Hit&) const = default;
};
Hit hitAt(const Form& form, Single x, Single y) {
    Hit hit;
    hit.box = form.textBoxAt(x, y);
    // The first visible option button in controls() order that contains the point wins.
    for (const Control* c : form.controls())
        if (c->kind() == ControlKind::OptionButton && c->Visible && c->bounds().contains(x, y)) {
            hit.option = c;
            break;
        }
    hit.picture = form.pictureAt(x, y);
    return hit;
}

std::string kindName(ErrorKind kind) { return errorKindName(kind); }

// planProgress acts on the first of these forms that is loaded, so the furthest screen reached
// takes priority.
const char* const ProgressOrder[] = {"Form8", "Form7", "Form5", "Form4", "Form6"};

}  // namespace

class Monkey {
public:
    // With `timedAction` set, the monkey replays the seed up to that action and
    // only measures it (used to tell a slow event from a busy machine).
    Monkey(const Options& options, long timedAction = -1)
        : options_(options), rng_(options.seed), timedAction_(timedAction) {}

    // The same seed gives the same random draws, so a timed Monkey makes the same calls in the
    // same order as the run that asked for it.
    SeedReport run() {
        startApplication();
        // A run stops after the requested number of events, at the first failure, or, in timed
        // mode, once the measured call has run.
        for (event_ = 0; event_ < options_.events && report_.passed && !stopped_; ++event_) {
            perform(next());
            // An application that has ended is replaced at once, so later events go to a fresh
            // one.
            if (report_.passed && !stopped_ && app_->ended()) startApplication();
        }
        // Counts the last application's progress; earlier applications were counted when they were
        // replaced.
        countReached();
        // A passing seed leaves no scenario file behind; only a failure keeps one.
        if (report_.passed && !options_.scenarioOut.empty() && timedAction_ < 0)
            std::remove(options_.scenarioOut.c_str());
        return report_;
    }
    std::optional<double> measured() const { return measured_; }

private:
    // ---- applications ----

    void startApplication() {
        // The outgoing application's progress is counted before its invariants are destroyed.
        countReached();
        app_.reset();  // its controls' handlers call into the old invariants
        invariants_.reset();
        app_ = std::make_unique<Application>();
        // 60% of applications use '.' and ',', 30% use ',' and '.', and 10% use ',' with a
        // no-break space as the group separator.
        static const RegionalSettings settings[] = {{u'.', u','}, {u',', u'.'}, {u',', u'\u00A0'}};
        const double r = rng_.unit();
        app_->regional = settings[r < 0.6 ? 0 : r < 0.9 ? 1 : 2];
        registerScreens(*app_);
        invariants_ = std::make_unique<Invariants>(*app_);
        plan_.clear();
        ++report_.applications;
        lines_.clear();
        const std::string decimal = app_->regional.decimalSeparator == u'.' ? "." : ",";
        const char16_t g = app_->regional.groupSeparator;
        // The no-break space is logged as its UTF-8 bytes.
        const std::string group = g == u',' ? "," : g == u'.' ? "." : "\xC2\xA0";
        openStream();
        log("regional " + decimal + " " + group);
        // Starting is itself an action, so it is timed and checked like any other event.
        act([&] { app_->start(StartForm); });
    }

    void countReached() {
        if (!invariants_) return;
        report_.reachedForm7 += invariants_->form7Reached();
        report_.reachedForm8 += invariants_->form8Reached();
    }

    // ---- the log: a scenario file of the current application ----

    void openStream() {
        // Timed replays write nothing, so they never overwrite the file of the run that started
        // them.
        if (options_.scenarioOut.empty() || timedAction_ >= 0) return;
        stream_.reset(std::fopen(options_.scenarioOut.c_str(), "wb"));
        if (stream_) std::fprintf(stream_.get(), "%s", header().c_str());
    }
    std::string header() const {
        return "# kestrav-monkey seed " + std::to_string(options_.seed) + ", application " +
               std::to_string(report_.applications) + ": its events, in the scenario runner's commands.\n";
    }
    void log(std::string line) {
        if (timedAction_ >= 0) return;
        if (stream_) {
            std::fprintf(stream_.get(), "%s\n", line.c_str());
            std::fflush(stream_.get());  // a crash leaves the events up to it
        }
        if (options_.trace) std::fprintf(stderr, "%s\n", line.c_str());
        // lines_ holds the current application's commands so that writeFailure can rewrite the
        // file as a whole.
        lines_.push_back(std::move(line));
    }
    void writeFailure() {
        if (options_.scenarioOut.empty()) return;
        // The file is rewritten from lines_ rather than appended to, so a shortened wait line
        // replaces the one already written.
        stream_.reset(std::fopen(options_.scenarioOut.c_str(), "wb"));
        if (!stream_) return;
        std::fprintf(stream_.get(), "%s# It failed at event %ld: %s\n", header().c_str(), event_,
                     report_.failure.c_str());
        for (const std::string& line : lines_) std::fprintf(stream_.get(), "%s\n", line.c_str());
        std::fprintf(stream_.get(), "expect running\n");
        stream_.reset();
    }

    void fail(std::string message) {
        // Only the first failure is kept; the run loop stops once report_.passed is false.
        if (!report_.passed) return;
        report_.passed = false;
        report_.failure = std::move(message);
        report_.event = event_;
        writeFailure();
    }

    // ---- performing and checking ----

    // Runs one call into the application, timed, then checks what must hold.
    void act(const std::function<void()>& call) {
        // action_ numbers every call made through act, wait steps included; a timed replay counts
        // in the same way to find its target call.
        const long action = action_++;
        const auto start = std::chrono::steady_clock::now();
        call();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // In timed mode nothing is checked or reported: the call with the wanted number is
        // measured and the run stops.
        if (timedAction_ >= 0) {
            if (action == timedAction_) {
                measured_ = ms;
                stopped_ = true;
            }
            return;
        }
        report_.slowestMs = std::max(report_.slowestMs, ms);
        if (ms > options_.timeLimitMs) confirmSlow(action, ms);
        // A run-time error is reported in place of the invariants, which are only checked when
        // there is no error.
        if (const auto& error = app_->error())
            fail("run-time error " + kindName(error->kind()) + " (" + std::to_string(error->code()) + ")");
        else if (auto broken = invariants_->check())
            fail(*broken);
    }

    // A busy machine can stall any event; only an event that is slow again when
    // the seed is replayed twice is a finding.
    void confirmSlow(long action, double ms) {
        std::string times = std::to_string(ms);
        // Each replay is a fresh Monkey with the same options, so it repeats every earlier call
        // before timing this one; a single replay within the limit clears the event.
        for (int replay = 0; replay < 2; ++replay) {
            Monkey again(options_, action);
            again.run();
            const double t = again.measured().value_or(0);
            times += ", " + std::to_string(t);
            if (t <= options_.timeLimitMs) return;
        }
        fail("an event took more than " + std::to_string(options_.timeLimitMs) + " ms (" + times + " ms)");
    }

    Form* loadedForm(const std::string& name) {
        // knowsForm is asked before formNamed, so an event that names an unknown form is dropped.
        if (!app_->knowsForm(name)) return nullptr;
        Form& form = app_->formNamed(name);
        return form.loaded() ? &form : nullptr;
    }
    Control* resolve(const Event& e) {
        Form* form = loadedForm(e.form);
        // Returns nullptr when the form is not loaded or has no such control; perform then drops
        // the event without logging or acting.
        return form ? form->find(e.name, e.index) : nullptr;
    }

    void perform(Event e) {
        using K = Event::Kind;
        if (e.kind == K::Wait) return wait(e.ms);
        if (e.kind == K::Close) {
            Form* form = loadedForm(e.form);
            if (!form) return;
            log("close " + e.form);
            return act([&] { app_->closeBox(*form); });
        }
        if (e.kind == K::PressAt || e.kind == K::ReleaseAt) return pressAt(e);
        Control* c = resolve(e);
        if (!c) return;
        const std::string shift = e.shift ? "  # shift " + std::to_string(e.shift) : "";
        switch (e.kind) {
            case K::Type:
                // Random clicks and typing may pick any control, but typing only reaches text
                // boxes.
                if (c->kind() != ControlKind::TextBox) return;
                log("type " + ref(*c) + " " + scenarioText(e.text));
                return act([&] { app_->type(static_cast<TextBox&>(*c), e.text); });
            case K::Click:
                log("click " + ref(*c));
                return act([&] { app_->click(*c); });
            case K::Press:
            case K::Release: {
                const bool press = e.kind == K::Press;
                const std::string line = std::string(press ? "press " : "release ") + ref(*c) + " " +
                                         std::to_string(e.button) + shift;
                // Text boxes get their own mouse events at the centre of the box, in coordinates
                // relative to the box.
                if (c->kind() == ControlKind::TextBox) {
                    auto& box = static_cast<TextBox&>(*c);
                    const Rect r = box.bounds();
                    log(line);
                    return act([&] {
                        if (press)
                            app_->mouseDown(box, e.button, e.shift, r.width / 2, r.height / 2);
                        else
                            app_->mouseUp(box, e.button, e.shift, r.width / 2, r.height / 2);
                    });
                }
                // Controls that are neither text boxes nor images are not pressed; images are
                // pressed through their form at their centre.
                if (c->kind() != ControlKind::Image) return;
                const Point p = centreOf(*c);
                log(line);
                return act([&] {
                    if (press)
                        app_->mousePress(c->form(), p.x, p.y, e.button, e.shift);
                    else
                        app_->mouseRelease(c->form(), p.x, p.y, e.button, e.shift);
                });
            }
            default: return;
        }
    }

    // A press or release at any point, written as the same press at the centre
    // of a picture whose centre reaches the same control. Where no picture
    // does, the press goes to the centre of a random picture instead.
    void pressAt(Event e) {
        Form* form = loadedForm(e.form);
        if (!form) return;
        const bool press = e.kind == Event::Kind::PressAt;
        const Hit hit = hitAt(*form, e.x, e.y);
        std::string line;
        const std::string button = " " + std::to_string(e.button);
        const std::string where = "  # at (" + std::to_string(int(e.x)) + ", " + std::to_string(int(e.y)) + ")" +
                                  (e.shift ? " shift " + std::to_string(e.shift) : "");
        // A press on a text box is written as a press on that box; an option button takes a
        // button-1 press as a click, and any other button is written only as a comment.
        if (press && hit.box) {
            line = "press " + ref(*hit.box) + button + where;
        } else if (press && hit.option) {
            line = e.button == 1 ? "click " + ref(*hit.option) + where : "# button" + button + " on an option button" + where;
        } else {
            std::vector<const Image*> same;
            for (const Control* c : form->controls()) {
                if (c->kind() != ControlKind::Image) continue;
                const Point p = centreOf(*c);
                const Hit there = hitAt(*form, p.x, p.y);
                // For a press, the whole hit at the picture's centre must match; for a release,
                // only the picture it reaches.
                if (press ? there == hit : there.picture == hit.picture) same.push_back(static_cast<const Image*>(c));
            }
            if (same.empty()) {
                std::vector<const Control*> pictures;
                for (const Control* c : form->controls())
                    if (c->kind() == ControlKind::Image) pictures.push_back(c);
                if (pictures.empty()) return;
                // When no picture's centre reaches the same thing, a different event, on a random
                // picture, is performed through perform instead, and the original point is never
                // pressed.
                Event instead = on(press ? Event::Kind::Press : Event::Kind::Release, *rng_.pick(pictures));
                instead.button = e.button;
                instead.shift = e.shift;
                return perform(instead);
            }
            // The picture actually hit is preferred when its own centre also qualifies; otherwise
            // the first match is named.
            const Image* chosen = std::find(same.begin(), same.end(), hit.picture) != same.end() ? hit.picture : same[0];
            line = std::string(press ? "press " : "release ") + ref(*chosen) + button + where;
        }
        log(line);
        // The real press still happens at the random point; only the log names the equivalent
        // picture centre.
        act([&] {
            if (press)
                app_->mousePress(*form, e.x, e.y, e.button, e.shift);
            else
                app_->mouseRelease(*form, e.x, e.y, e.button, e.shift);
        });
    }

    // Virtual time in steps of at most 100 ms, each timed and checked; the log
    // keeps one wait (cut short where a step failed).
    void wait(long long ms) {
        const std::size_t at = lines_.size();
        log("wait " + std::to_string(ms));
        long long done = 0;
        // The wait also ends early once the application stops running; in that case the logged
        // line keeps the full amount.
        while (done < ms && report_.passed && !stopped_ && app_->running()) {
            // A 250 ms wait runs as steps of 100, 100 and 50 ms, which are three actions.
            const long long step = std::min<long long>(100, ms - done);
            act([&] { app_->advance(step); });
            done += step;
        }
        // If the second of those steps failed, done is 200 and the logged line becomes wait 200,
        // which includes the failing step.
        if (!report_.passed && done < ms && at < lines_.size()) {
            lines_[at] = "wait " + std::to_string(done);
            writeFailure();
        }
    }

    // ---- choosing events ----

    Event next() {
        if (plan_.empty()) choose();
        // choose may plan nothing, for example when the picked form lacks the kind of control it
        // wanted; a 10 ms wait then stands in, so every event slot still does something.
        if (plan_.empty()) plan_.push_back(waitFor(10));
        Event e = std::move(plan_.front());
        plan_.pop_front();
        return e;
    }

    Integer randomButton() {
        const double r = rng_.unit();
        // Buttons 1, 2 and 4 are drawn with chances of 60%, 20% and 20%.
        return r < 0.6 ? 1 : r < 0.8 ? 2 : 4;
    }
    // No shift state 70% of the time.
    Integer randomShift() { return rng_.chance(0.7) ? 0 : Integer(rng_.between(1, 7)); }

    long long randomWait() {
        const double r = rng_.unit();
        // 75% of waits are 1 to 300 ms, 18% are 300 to 3000 ms, and 7% are 5 to 20 seconds.
        if (r < 0.75) return rng_.between(1, 300);
        if (r < 0.93) return rng_.between(300, 3000);
        return rng_.between(5000, 20000);  // long enough for the picture sequences
    }

    void choose() {
        const double r = rng_.unit();
        // The thresholds are cumulative on one draw: 30% progress, 18% wait, 14% typing, 14% press
        // or release anywhere, 8% on any picture, 8% click on any control, 5% text-box mouse
        // events, just under 3% click on a visible picture, and 0.05% close.
        if (r < 0.30) return planProgress();
        if (r < 0.48) return plan_.push_back(waitFor(randomWait()));

        const std::vector<Form*> forms = app_->Forms();
        if (forms.empty()) return;
        // Every form in app_->Forms() is equally likely.
        Form& form = *forms[rng_.below(forms.size())];
        std::vector<const Control*> boxes, visibleBoxes, pictures, visiblePictures, all;
        for (const Control* c : form.controls()) {
            all.push_back(c);
            if (c->kind() == ControlKind::TextBox) {
                boxes.push_back(c);
                if (c->Visible) visibleBoxes.push_back(c);
            } else if (c->kind() == ControlKind::Image) {
                pictures.push_back(c);
                if (c->Visible) visiblePictures.push_back(c);
            }
        }

        if (r < 0.62) {  // typing
            // Hidden boxes are typed into 15% of the time, or always when no box is visible.
            const auto& from = rng_.chance(0.85) && !visibleBoxes.empty() ? visibleBoxes : boxes;
            if (from.empty()) return;
            const auto* box = static_cast<const TextBox*>(rng_.pick(from));
            return plan_.push_back(typeInto(*box, randomTyping(rng_, box->Text)));
        }
        if (r < 0.76) {  // a press or release anywhere on the form
            Event e = onForm(rng_.chance(0.5) ? Event::Kind::PressAt : Event::Kind::ReleaseAt, form.name());
            // Points fall anywhere in the client area, covered and empty spots included.
            e.x = Single(rng_.unit() * form.clientWidth());
            e.y = Single(rng_.unit() * form.clientHeight());
            e.button = randomButton();
            e.shift = randomShift();
            return plan_.push_back(e);
        }
        if (r < 0.84) {  // on a picture, hidden and covered ones too
            if (pictures.empty()) return;
            Event e = on(rng_.chance(0.5) ? Event::Kind::Press : Event::Kind::Release, *rng_.pick(pictures));
            e.button = randomButton();
            e.shift = randomShift();
            return plan_.push_back(e);
        }
        if (r < 0.92) return plan_.push_back(on(Event::Kind::Click, *rng_.pick(all)));
        if (r < 0.97) {  // a text box's own mouse events
            if (boxes.empty()) return;
            Event e = on(rng_.chance(0.5) ? Event::Kind::Press : Event::Kind::Release, *rng_.pick(boxes));
            e.button = randomButton();
            e.shift = randomShift();
            return plan_.push_back(e);
        }
        if (r < 0.9995) {
            if (visiblePictures.empty()) return;
            return plan_.push_back(on(Event::Kind::Click, *rng_.pick(visiblePictures)));
        }
        plan_.push_back(onForm(Event::Kind::Close, form.name()));
    }

    // ---- making progress through the exercise ----

    Control* find(const char* form, const std::string& name, int index = -1) {
        Form* f = loadedForm(form);
        return f ? f->find(name, index) : nullptr;
    }
    void click(const char* form, const std::string& name, int index = -1) {
        // These helpers plan nothing when the control is missing, so a plan may come out shorter
        // than written.
        if (Control* c = find(form, name, index)) plan_.push_back(on(Event::Kind::Click, *c));
    }
    void type(const char* form, const std::string& name, const std::string& text, int index = -1) {
        if (Control* c = find(form, name, index)) plan_.push_back(typeInto(*c, ascii(text)));
    }
    bool visible(const char* form, const std::string& name, int index = -1) {
        Control* c = find(form, name, index);
        return c && c->Visible;
    }
    // Before the number is taken, both digits are -1.
    Variant variant() const { return {invariants_->k1(), invariants_->K2()}; }

    // A right whole-number answer for a value: its floor or its ceiling.
    long long rightAnswer(double value) {
        const double lower = std::floor(value);
        if (lower == value) return (long long)value;
        // 12.5 gives 12 or 13 with equal chance; 12.0 gives 12.
        return (long long)(rng_.chance(0.5) ? lower : std::ceil(value));
    }
    std::string spelled(long long n) {
        const double r = rng_.unit();
        if (r < 0.8) return std::to_string(n);
        // Varies how the same number is typed: plain, with a trailing .4, or padded with a leading
        // space and followed by mm.
        if (r < 0.9) return std::to_string(n) + ".4";
        return " " + std::to_string(n) + " mm";
    }

    void planProgress() {
        for (const char* name : ProgressOrder) {
            if (!loadedForm(name)) continue;
            const std::string form = name;
            if (form == "Form8") return planForm8();
            if (form == "Form7") return planForm7();
            if (form == "Form5") return planForm5();
            if (form == "Form4") {
                plan_.push_back(waitFor(rng_.between(0, 300)));
                return rng_.chance(0.93) ? click("Form4", "Option1", 0) : click("Form4", "Option2", 1);
            }
            // Form6 is last in the order, so reaching this line means it is the only one of these
            // forms loaded; the 2100 ms wait gives it time to end the application.
            return plan_.push_back(waitFor(2100));  // Form6 ends the run
        }
        // With the number taken but no later screen loaded, Form1 is closed.
        if (invariants_->numberTaken()) return plan_.push_back(onForm(Event::Kind::Close, "Form1"));
        std::string number;
        for (int i = 0; i < 4; ++i) number += char('0' + rng_.below(10));
        const double r = rng_.unit();
        // 5% of numbers get a fifth digit in front, and 5% lose their first two digits to spaces,
        // so 4127 becomes two spaces followed by 27.
        if (r < 0.05)
            number = "1" + number;
        else if (r < 0.1)
            number = "  " + number.substr(2);
        type("Form1", "Text1", number);
        plan_.push_back(waitFor(rng_.between(200, 450)));
    }

    void planForm5() {
        const Variant v = variant();
        // While c1 is still zero, the form has not filled in its values yet.
        if (app_->form<Form5>().c1 == 0) return plan_.push_back(waitFor(20));  // not filled in yet
        if (visible("Form5", "Image12")) return click("Form5", "Image12");
        const long long area = v.area();
        const long long force = rightAnswer(v.force());
        // Until Image6 shows, the area is typed into Text4 and submitted with Image8; until
        // Image10 shows, the force goes into Text8 with Image9; after both, the quotient goes into
        // Text9 and is submitted with Image16.
        if (!visible("Form5", "Image6")) {
            type("Form5", "Text4", spelled(area));
            plan_.push_back(waitFor(60));
            return click("Form5", "Image8");
        }
        if (!visible("Form5", "Image10")) {
            type("Form5", "Text8", spelled(force));
            plan_.push_back(waitFor(60));
            return click("Form5", "Image9");
        }
        type("Form5", "Text4", std::to_string(area));
        type("Form5", "Text8", std::to_string(force));
        plan_.push_back(waitFor(60));
        // A force of 2000 over an area of 50 is typed as 40, in one of spelled's forms.
        type("Form5", "Text9", spelled(std::llround(double(force) / double(area))));
        plan_.push_back(waitFor(60));
        click("Form5", "Image16");
    }

    void planForm7() {
        const int row = invariants_->row();
        if (row > 9) return plan_.push_back(waitFor(600));
        const std::string rowButton = "Image" + std::to_string(4 + row);
        if (visible("Form7", "Text30", row) && visible("Form7", "Image27", row)) {
            // The answer is checked against the last computed length, so the row button is clicked
            // first when that length is not this row's.
            if (invariants_->lengthRow() != row) return click("Form7", rowButton);  // a fresh length first
            long long answer = rightAnswer(variant().elongation(row));
            // A quarter of the answers are moved by 1 to 3 in either direction.
            if (rng_.chance(0.25)) answer += rng_.chance(0.5) ? rng_.between(1, 3) : -rng_.between(1, 3);  // a near miss
            type("Form7", "Text30", spelled(answer), row);
            // One check in five goes to a random row's check picture instead of this row's.
            return click("Form7", "Image27", rng_.chance(0.8) ? row : int(rng_.below(10)));
        }
        Control* timer1 = find("Form7", "Timer1");
        // With Timer1 on and the row button showing, the row button is clicked; otherwise the
        // monkey waits for the form.
        if (timer1 && static_cast<Timer*>(timer1)->Enabled && visible("Form7", rowButton))
            return click("Form7", rowButton);
        plan_.push_back(waitFor(rng_.between(500, 6000)));
    }

    void planForm8() {
        const double r = rng_.unit();
        if (r < 0.04) return click("Form8", "Image6");  // the end of the exercise
        if (r < 0.7) {
            // A press, a wait and a release on one of Form8's ten boxes.
            static const char* const rows[] = {"Text121", "Text13", "Text14", "Text15", "Text16",
                                               "Text17",  "Text18", "Text19", "Text20", "Text21"};
            Control* box = find("Form8", rows[rng_.below(10)]);
            if (!box) return;
            Event down = on(Event::Kind::Press, *box);
            down.button = randomButton();
            Event up = down;
            up.kind = Event::Kind::Release;
            plan_.push_back(down);
            plan_.push_back(waitFor(rng_.between(10, 500)));
            return plan_.push_back(up);
        }
        plan_.push_back(waitFor(rng_.between(200, 2000)));
    }

    struct Close {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    Options options_;
    Random rng_;
    long timedAction_;
    // Set only in timed mode, once the target call has run.
    std::optional<double> measured_;
    // Ends the run in timed mode.
    bool stopped_ = false;
    long event_ = 0;
    // Counts every act call across all of this seed's applications.
    long action_ = 0;
    SeedReport report_;
    // invariants_ is declared before app_, so app_, whose handlers call into the invariants, is
    // destroyed first.
    std::unique_ptr<Invariants> invariants_;
    std::unique_ptr<Application> app_;
    // Events queued by choose and the plan helpers, taken in order by next.
    std::deque<Event> plan_;
    // The current application's scenario lines.
    std::vector<std::string> lines_;
    std::unique_ptr<std::FILE, Close> stream_;
};

// Each seed gets its own Monkey, so no state carries over between seeds.
SeedReport runSeed(const Options& options) { return Monkey(options).run(); }

}  // namespace kestrav::monkey
