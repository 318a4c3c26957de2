#pragma once
// The binding of the application to a browser page, compiled with emscripten.
//
// One event, traced: a key typed into a text box fires the page's input event;
// the page calls kestrav_type() (exports.cpp), which records what the element
// now holds and calls deliver(): first the timer ticks now due, then
// Application::type(); the model's Text changes. Then refresh() sends the page,
// in one batch, each control property that differs from what its element
// shows, and re-arms the one browser timer to the application's next deadline.
// A timer wake-up: the page's timeout calls kestrav_tick(), which runs the
// ticks due; one that changes nothing shown and leaves the deadline where it
// was returns without calling the page.
//
// The page draws and reports input; it holds no rule of the exercise.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/application.h"
#include "runtime/web/form_command.h"

namespace kestrav::web {

class WebBinding : public ApplicationObserver {
public:
    explicit WebBinding(Application& app);
    ~WebBinding() override;
    WebBinding(const WebBinding&) = delete;
    WebBinding& operator=(const WebBinding&) = delete;

    // The page holds one exercise: the binding its calls reach, if any.
    static WebBinding* active();

    Application& application() { return app_; }
    // Delivers the start (the application showing its start form) and shows
    // it. The page's number separators are read after it, before any other
    // event: their first reading sets up the browser's locale data, tens of ms
    // that the start screen need not wait for, since nothing before the
    // student's first input reads a number.
    void start(const std::function<void()>& begin);
    // Delivers the ticks due now, then the event, and shows the result.
    void deliver(const std::function<void()>& event);
    // The browser timer fired at `now` (the page's clock, performance.now()).
    void timerFired(double now);

    // A loaded form's control by the ids the page knows it by, or null.
    Form* form(int formId) const;
    Control* control(int formId, int index) const;
    // The element of a text box now holds `text` (typed, pasted, undone).
    void elementHolds(int formId, int index, const Text& text);

    // Adds a command to the windows of the form named `formName`.
    void addFormCommand(const std::string& formName, FormCommand command);
    // Runs a form's command; the page receives its document, if it makes one.
    void runCommand(int formId, int index, const std::string& date);

    void formLoaded(Form& form) override;
    void formShown(Form& form) override;
    void formUnloaded(Form& form) override;
    void errorRaised(const RuntimeError& error) override;
    void applicationEnded() override;
    void focusRequested(Control& control) override;
    void announced(Control& control) override;

private:
    // What an element shows now, as last sent to the page.
    struct Shown {
        bool sent = false;
        bool visible = false, enabled = false, checked = false, stop = false;
        int left = 0, top = 0, width = 0, height = 0, border = 0, fill = 0;
        Text text;
    };
    struct Window {
        Form* form;
        int id;
        std::vector<Shown> shown;  // one per control, front to back
        bool stale;                // an element may differ from its control though no shown control changed
    };
    Window* windowOf(const Form& form);
    const Window* windowById(int id) const;
    int indexOf(const Control& control) const;  // in its form's front-to-back list, or -1
    void readRegional();  // once, after the start
    void refresh();
    void arm();
    void disarm();
    Application::Millis elapsed() const;
    Application::Millis elapsed(double now) const;

    Application& app_;
    std::vector<Window> windows_;
    std::map<std::string, std::vector<FormCommand>, std::less<>> commands_;
    int nextId_ = 1;
    double origin_;
    bool starting_ = false, regionalRead_ = false;
    bool armed_ = false;
    Application::Millis armedFor_ = 0;  // the deadline the browser timer is set for
    std::vector<int> changes_;          // a refresh's changes for the page, its room kept between refreshes
};

}  // namespace kestrav::web
