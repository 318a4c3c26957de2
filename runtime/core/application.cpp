/*
 * Keeps the forms, the virtual clock, the timer scheduler and the routing of mouse, keyboard and
 * focus input. Every handler runs through dispatch, which counts how deeply calls nest, turns any
 * escaping exception into one reported error, and after the outermost call runs afterEvent.
 * afterEvent frees the controls of forms unloaded meanwhile, ends the application once no form is
 * loaded, then delivers queued announcements and the pending focus. Show and Unload keep loaded_
 * and the scheduler in step with each form's state; end tears all of it down. Press and release
 * are paired through the pressed picture, the pressed option and the captured box.
 */
#include "runtime/core/application.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace kestrav {

Application::Application() = default;

Application::~Application() {
    // Forms own controls that the scheduler points to; forget those first.
    scheduler_.clear();
}

void Application::registerForm(std::string name, FormFactory factory) { factories_[std::move(name)] = std::move(factory); }

bool Application::knowsForm(std::string_view name) const { return factories_.find(name) != factories_.end(); }

// Forms are cached by name, so each factory runs at most once and later calls return the same
// object. An unregistered name throws std::logic_error. The reference stays valid because the map
// holds the form through a unique_ptr.
Form& Application::formNamed(std::string_view name) {
    if (auto it = forms_.find(name); it != forms_.end()) return *it->second;
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) throw std::logic_error("unknown form " + std::string(name));
    auto form = factory->second(*this);
    Form& ref = *form;
    forms_.emplace(std::string(name), std::move(form));
    return ref;
}

// started_ must be set before Show runs: timerChanged arms only while running(), and afterEvent
// ends the application only once started_ is true.
void Application::start(std::string_view startForm) {
    started_ = true;
    dispatch([&] { Show(formNamed(startForm)); });
}

// A form loads only on its first Show. Its timers are armed right after load() because
// timerChanged refuses timers of a form that is not loaded.
void Application::Show(Form& form) {
    if (ended_ || error_) return;
    noteChange();
    if (!form.loaded()) {
        form.load();
        loaded_.push_back(&form);
        for (Timer* t : form.timers()) timerChanged(*t);
        if (observer_) observer_->formLoaded(form);
    }
    // Showing a form gives it the focus, whatever the student was doing.
    focus_ = form.startFocus();
    focusMovedByStudent_ = false;
    pendingFocus_ = nullptr;
    if (observer_) observer_->formShown(form);
}

// Timers are disarmed and the stored pointers cleared before unload() hands over the controls.
// When this is called outside any dispatch, afterEvent runs at once: it frees them and may end the
// application if this was the last form.
void Application::Unload(Form& form) {
    if (!form.loaded()) return;
    noteChange();
    for (Timer* t : form.timers()) scheduler_.disarm(*t);
    forgetControlsOf(form);
    std::erase(loaded_, &form);
    // The handler that unloads a form may still be running inside it: its
    // controls live until the current event is over.
    for (auto& control : form.unload()) graveyard_.push_back(std::move(control));
    if (observer_) observer_->formUnloaded(form);
    if (dispatchDepth_ == 0) afterEvent();
}

std::vector<Form*> Application::Forms() const { return loaded_; }

// Disarming first means a changed Interval or a repeated Enabled never leaves two entries for one
// timer. The new deadline counts from now_.
void Application::timerChanged(Timer& timer) {
    scheduler_.disarm(timer);
    if (timer.Enabled && timer.Interval > 0 && timer.form().loaded() && running() && !error_)
        scheduler_.arm(timer, now_, timer.Interval);
}

// Example: with now_ at max-10 and ms at 100, step is 10 and target is max. A negative ms gives
// step 0, so the clock never runs backward.
void Application::advance(Millis ms) {
    // Saturates at the end of time instead of overflowing the clock.
    const Millis step = std::clamp<Millis>(ms, 0, std::numeric_limits<Millis>::max() - now_);
    const Millis target = now_ + step;
    while (running()) {
        const auto next = scheduler_.nextDeadline();
        if (!next || *next > target) break;
        runDue(*next);
    }
    now_ = std::max(now_, target);
}

// Due timers are taken one at a time and each tick is its own event, so a tick that fails stops
// the loop through running().
void Application::runDue(Millis now) {
    now_ = std::max(now_, now);
    while (running()) {
        Timer* timer = scheduler_.takeDue(now_);
        if (!timer) break;
        dispatch([timer] {
            if (timer->Tick) timer->Tick();
        });
    }
}

// Once the application has ended, no deadline is reported, so a driver loop that polls this stops.
std::optional<Application::Millis> Application::nextDeadline() const {
    return running() ? scheduler_.nextDeadline() : std::nullopt;
}

// In a nested dispatch the depth is above zero when it finishes, so only the outermost call runs
// afterEvent. A failure is handled after the depth has dropped, so end() can free the graveyard at
// once when no outer handler is running.
void Application::dispatch(const std::function<void()>& handler) {
    if (ended_ || error_) return;
    // The depth goes down however the handler ends, or the graveyard would
    // never be freed and the application never end by itself.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    std::optional<RuntimeError> failure;
    {
        Depth depth(dispatchDepth_);
        try {
            handler();
        } catch (const RuntimeError& e) {
            failure = e;
        } catch (...) {
            // Nothing else may unwind into the windowing system's event handlers.
            failure = RuntimeError(ErrorKind::InternalError);
        }
    }
    if (failure)
        fail(*failure);
    else if (dispatchDepth_ == 0)
        afterEvent();
}

// Pointers into a form's controls go before the controls do.
void Application::forgetControlsOf(const Form& form) {
    auto of = [&form](const Control* c) { return c && &c->form() == &form; };
    if (of(pressedPicture_)) pressedPicture_ = nullptr;
    if (of(capturedBox_)) capturedBox_ = nullptr;
    if (of(pressedOption_)) pressedOption_ = nullptr;
    if (of(focus_)) focus_ = nullptr;
    if (of(pendingFocus_)) pendingFocus_ = nullptr;
    std::erase_if(announcements_, of);
}

// The graveyard is cleared first: no event is running now, so no handler can still touch those
// controls. Announcements are taken by exchange, so any queued during the observer calls wait for
// the next event. A focus request is dropped if its control cannot hold focus or already has it.
void Application::afterEvent() {
    graveyard_.clear();
    if (started_ && !ended_ && loaded_.empty()) end();
    if (!running()) return;
    // Only what still shows when the event is over is spoken or focused.
    const auto announcements = std::exchange(announcements_, {});
    for (Control* c : announcements)
        if (c->Visible && observer_) observer_->announced(*c);
    Control* target = std::exchange(pendingFocus_, nullptr);
    if (!target || !target->form().canHoldFocus(*target) || target == focus_) return;
    focus_ = target;
    focusMovedByStudent_ = false;
    if (observer_) observer_->focusRequested(*target);
}

// Only the first error is kept. The scheduler is cleared and the observer told before end()
// unloads the forms.
void Application::fail(const RuntimeError& error) {
    if (error_ || ended_) return;
    error_ = error;
    scheduler_.clear();  // nothing ticks while the error is reported
    if (observer_) observer_->errorRaised(error);
    end();
}

// The loop works on a copy because it erases from loaded_. Inside a handler the graveyard is freed
// later, by the outermost dispatch's afterEvent.
void Application::end() {
    if (ended_) return;
    ended_ = true;
    scheduler_.clear();
    pressedPicture_ = nullptr;
    capturedBox_ = nullptr;
    pressedOption_ = nullptr;
    focus_ = pendingFocus_ = nullptr;
    announcements_.clear();
    const auto forms = loaded_;
    for (Form* form : forms) {
        std::erase(loaded_, form);
        for (auto& control : form->unload()) graveyard_.push_back(std::move(control));
        if (observer_) observer_->formUnloaded(*form);
    }
    if (dispatchDepth_ == 0) graveyard_.clear();
    if (observer_) observer_->applicationEnded();
}

// ---- input ----

void Application::mousePress(Form& form, Single x, Single y, Integer button, Integer shift) {
    // A text box under the pointer takes the press first, then a visible option button, then a
    // picture. pressedPicture_ may end up null when nothing lies under the pointer.
    if (!running() || !form.loaded()) return;
    // A press of the captured button means its release was lost (outside any
    // window, or taken by a message box): the capture ends with it.
    if (capturedBox_ && capturedButton_ == button) capturedBox_ = nullptr;
    pressedOption_ = nullptr;
    if (TextBox* box = form.textBoxAt(x, y)) {
        mouseDown(*box, button, shift, x - box->Left, y - box->Top);
        return;
    }
    for (Control* c : form.controls()) {
        if (c->kind() == ControlKind::OptionButton && c->Visible && c->bounds().contains(x, y)) {
            if (button == 1) pressedOption_ = static_cast<OptionButton*>(c);
            pressedPicture_ = nullptr;
            return;
        }
    }
    pressedPicture_ = form.pictureAt(x, y);
    pressedButton_ = button;
}

// A captured box gets the release even when it happens over another form, because the form
// argument is not checked on that path.
void Application::mouseRelease(Form& form, Single x, Single y, Integer button, Integer shift) {
    if (!running()) return;
    if (capturedBox_ && capturedButton_ == button) {
        TextBox& box = *capturedBox_;
        mouseUp(box, button, shift, x - box.Left, y - box.Top);
        return;
    }
    // An option button is chosen on the release over it, as a click.
    if (OptionButton* option = std::exchange(pressedOption_, nullptr)) {
        if (button == 1 && &option->form() == &form && option->Visible && option->bounds().contains(x, y))
            selectOption(*option);
        return;
    }
    Image* pressed = pressedPicture_;
    const bool sameButton = pressedButton_ == button;
    pressedPicture_ = nullptr;
    if (!pressed || !sameButton || button != 1 || !form.loaded() || &pressed->form() != &form) return;
    // A click is a press and a release over the same visible, enabled picture.
    if (form.pictureAt(x, y) != pressed || !pressed->Enabled || !pressed->Click) return;
    studentActed();
    dispatch([pressed] { pressed->Click(); });
}

// Example: a control with left 100 and width 50 is pressed and released at x 125, so the ordinary
// click rules in mouseRelease apply.
void Application::click(Control& control) {
    if (!running() || !control.form().loaded()) return;
    if (control.kind() == ControlKind::OptionButton) {
        selectOption(static_cast<OptionButton&>(control));
        return;
    }
    Form& form = control.form();
    const Rect r = control.bounds();
    const Single x = r.left + r.width / 2, y = r.top + r.height / 2;
    mousePress(form, x, y, 1);
    mouseRelease(form, x, y, 1);
}

// The capture is set even without a MouseDown handler, so the matching release still reaches
// mouseUp.
void Application::mouseDown(TextBox& box, Integer button, Integer shift, Single x, Single y) {
    if (!running() || !box.form().loaded() || !box.Visible || !box.Enabled) return;
    capturedBox_ = &box;
    capturedButton_ = button;
    if (box.MouseDown) dispatch([&box, button, shift, x, y] { box.MouseDown(button, shift, x, y); });
}

void Application::mouseUp(TextBox& box, Integer button, Integer shift, Single x, Single y) {
    if (!running() || !box.form().loaded()) return;
    if (capturedBox_ == &box && capturedButton_ == button) capturedBox_ = nullptr;
    if (box.MouseUp) dispatch([&box, button, shift, x, y] { box.MouseUp(button, shift, x, y); });
}

// The text is captured by reference; this holds because dispatch runs the handler before
// returning.
void Application::type(TextBox& box, const Text& text) {
    if (!running() || !box.form().loaded() || !box.Visible || !box.Enabled || box.Locked) return;
    dispatch([&box, &text] { box.Text = text.substr(0, TextBoxMaxLength); });
}

// Every other option button on the same form is cleared, whatever its position, before Value and
// Click are applied.
void Application::selectOption(OptionButton& option) {
    if (!running() || !option.form().loaded() || !option.Visible || !option.Enabled) return;
    studentActed();
    dispatch([&option] {
        for (Control* c : option.form().controls())
            if (c->kind() == ControlKind::OptionButton && c != &option) static_cast<OptionButton*>(c)->Value = false;
        option.Value = true;
        if (option.Click) option.Click();
    });
}

// closeBoxClicked and Unload share one event, so the handler's controls survive until afterEvent
// frees them.
void Application::closeBox(Form& form) {
    if (!running() || !form.loaded()) return;
    dispatch([&] {
        form.closeBoxClicked();
        Unload(form);
    });
}

// Focus moves before the click. The click's release then calls studentActed, which clears the
// student-moved flag.
void Application::keyClick(Control& control) {
    if (!running() || control.kind() != ControlKind::Image || !control.form().canHoldFocus(control)) return;
    focus_ = &control;
    click(control);
}

void Application::studentActed() { focusMovedByStudent_ = false; }

// A control of an unloaded form counts as no focus. Reporting the focus the application already
// holds leaves the flag unchanged.
void Application::focusMoved(Control* control) {
    if (!running()) return;
    if (control && !control->form().loaded()) control = nullptr;
    if (control == focus_) return;
    focus_ = control;
    focusMovedByStudent_ = true;
}

// Example: the student tabbed to a stop that can still hold focus and has not acted since; the
// request is dropped rather than pulling them back.
void Application::requestFocus(Control& control) {
    if (!running()) return;
    const bool studentElsewhere = focusMovedByStudent_ && focus_ && focus_->form().canHoldFocus(*focus_);
    if (!studentElsewhere) pendingFocus_ = &control;
}

// Repeated calls within one event queue the control only once.
void Application::announce(Control& control) {
    if (!running() || !control.form().loaded()) return;
    if (std::find(announcements_.begin(), announcements_.end(), &control) == announcements_.end())
        announcements_.push_back(&control);
}

}  // namespace kestrav
