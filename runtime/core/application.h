#pragma once
// The application: its forms, Show/Unload/Forms, time, input and the one
// dispatch point through which every handler runs.
//
// One event, traced: the binding (or a test) calls advance()/runDue(); the
// scheduler names a due timer; dispatch() runs its handler; the handler sets
// properties, which mark the form's changed area; a RuntimeError escaping it is
// reported once and ends the application; after the outermost dispatch the
// controls of forms unloaded meanwhile are freed and, when no form is left
// loaded, the application ends. The binding then repaints the changed areas.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/controls.h"
#include "runtime/core/form.h"
#include "runtime/core/regional_settings.h"
#include "runtime/core/runtime_error.h"
#include "runtime/core/scheduler.h"

namespace kestrav {

// What the windowing binding is told. Headless runs have none.
class ApplicationObserver {
public:
    virtual ~ApplicationObserver() = default;
    virtual void formLoaded(Form&) {}
    virtual void formShown(Form&) {}     // brought to the front, the focus on form.startFocus()
    virtual void formUnloaded(Form&) {}  // its controls are freed after the current event
    virtual void errorRaised(const RuntimeError&) {}  // before the application ends
    virtual void applicationEnded() {}
    // After an event, once every handler has finished: the focus goes to this
    // control (a stop of a loaded form; see Application::requestFocus).
    virtual void focusRequested(Control&) {}
    // After an event: a live control (a mark, a message) was shown; a screen
    // reader speaks its spokenName().
    virtual void announced(Control&) {}
};

class Application {
public:
    using Millis = Scheduler::Millis;
    using FormFactory = std::function<std::unique_ptr<Form>(Application&)>;

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void registerForm(std::string name, FormFactory factory);
    // The form object, created (not loaded) on first use: reading a form's
    // members never loads it.
    Form& formNamed(std::string_view name);
    bool knowsForm(std::string_view name) const;
    template <class T>
    T& form() { return static_cast<T&>(formNamed(T::Name)); }

    // Starts the application by showing its start form.
    void start(std::string_view startForm);

    void Show(Form& form);
    void Unload(Form& form);
    std::vector<Form*> Forms() const;  // the loaded forms, in load order

    bool running() const { return started_ && !ended_; }
    bool ended() const { return ended_; }
    const std::optional<RuntimeError>& error() const { return error_; }

    RegionalSettings regional;

    // Counts what a binding must show: every change of a form (its controls'
    // properties, an area to repaint) and every form loaded, shown or
    // unloaded. A binding that saw the same count has nothing to bring up to date.
    std::uint64_t changeCount() const { return changes_; }
    void noteChange() { ++changes_; }

    // Time. advance() steps virtual time, delivering due ticks in order; runDue()
    // delivers what is due at a real time once each.
    Millis now() const { return now_; }
    void advance(Millis ms);
    void runDue(Millis now);
    std::optional<Millis> nextDeadline() const;
    Scheduler& scheduler() { return scheduler_; }

    // Input: each call is one event. Positions are twips in the form's client area.
    void mousePress(Form& form, Single x, Single y, Integer button, Integer shift = 0);
    void mouseRelease(Form& form, Single x, Single y, Integer button, Integer shift = 0);
    void click(Control& control);  // a left press and release at the control's centre
    void mouseDown(TextBox& box, Integer button, Integer shift, Single x, Single y);
    void mouseUp(TextBox& box, Integer button, Integer shift, Single x, Single y);
    void type(TextBox& box, const Text& text);  // the box's Text becomes `text`, cut at TextBoxMaxLength
    void selectOption(OptionButton& option);    // by mouse or arrow key
    void closeBox(Form& form);
    // Enter or Space on a focused picture: a left press and release at its
    // centre, as the mouse sends them. Nothing unless it is a focus stop.
    void keyClick(Control& control);

    // The keyboard focus, as far as the screens are concerned. Show puts it
    // on the form's start control. The binding reports every move the
    // student makes (Tab, Shift+Tab, a click into a box); a screen asks for
    // it where the student's next step is. The request is granted after the
    // event unless the student has moved the focus since their last action
    // (a click, a key click, an option chosen) and it still rests on a stop:
    // a student who went elsewhere to read is not pulled back.
    Control* focus() const { return focus_; }
    void focusMoved(Control* control);
    void requestFocus(Control& control);

    // Called by a live control each time a handler shows it.
    void announce(Control& control);

    // Runs a handler: a RuntimeError escaping it stops it, is reported once and
    // ends the application.
    void dispatch(const std::function<void()>& handler);

    void setObserver(ApplicationObserver* observer) { observer_ = observer; }

    // Called by Timer when its Enabled or Interval changes.
    void timerChanged(Timer& timer);

private:
    void fail(const RuntimeError& error);
    void end();
    void afterEvent();
    void forgetControlsOf(const Form& form);
    void studentActed();

    std::map<std::string, FormFactory, std::less<>> factories_;
    std::map<std::string, std::unique_ptr<Form>, std::less<>> forms_;
    std::vector<Form*> loaded_;
    std::vector<std::unique_ptr<Control>> graveyard_;
    Scheduler scheduler_;
    Millis now_ = 0;
    int dispatchDepth_ = 0;
    std::uint64_t changes_ = 0;
    bool started_ = false;
    bool ended_ = false;
    std::optional<RuntimeError> error_;
    ApplicationObserver* observer_ = nullptr;
    // The picture a mouse button went down on, and the text box that captured a press.
    Image* pressedPicture_ = nullptr;
    Integer pressedButton_ = 0;
    TextBox* capturedBox_ = nullptr;
    Integer capturedButton_ = 0;
    OptionButton* pressedOption_ = nullptr;  // chosen if the left button is released over it
    // Focus and announcements, delivered to the observer after the event.
    Control* focus_ = nullptr;
    bool focusMovedByStudent_ = false;
    Control* pendingFocus_ = nullptr;
    std::vector<Control*> announcements_;
};

}  // namespace kestrav
