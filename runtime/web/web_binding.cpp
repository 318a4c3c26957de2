#include "runtime/web/web_binding.h"

#include <emscripten/emscripten.h>
#include <algorithm>

#include "runtime/core/accessibility.h"
#include "runtime/core/screen_units.h"
#include "runtime/core/utf8.h"
#include "runtime/web/form_description.h"
#include "runtime/web/page.h"

namespace kestrav::web {

namespace {
WebBinding* activeBinding = nullptr;
}

WebBinding* WebBinding::active() { return activeBinding; }

WebBinding::WebBinding(Application& app) : app_(app), origin_(emscripten_get_now()) {
    app_.setObserver(this);
    activeBinding = this;
}

WebBinding::~WebBinding() {
    if (activeBinding == this) activeBinding = nullptr;
    app_.setObserver(nullptr);
    disarm();
}

Application::Millis WebBinding::elapsed(double now) const { return Application::Millis(now - origin_); }
Application::Millis WebBinding::elapsed() const { return elapsed(emscripten_get_now()); }

void WebBinding::readRegional() {
    if (regionalRead_ || starting_) return;
    regionalRead_ = true;
    app_.regional = page::regionalSettings();
}

void WebBinding::start(const std::function<void()>& begin) {
    starting_ = true;  // the events the start itself causes (a focus moved) come before the reading too
    deliver(begin);
    starting_ = false;
}

void WebBinding::timerFired(double now) {
    readRegional();
    armed_ = false;
    app_.runDue(elapsed(now));
    refresh();
    arm();
}

void WebBinding::deliver(const std::function<void()>& event) {
    readRegional();
    // The clock catches up first, so a timer enabled by this event counts from now.
    app_.runDue(elapsed());
    event();
    refresh();
    arm();
}

WebBinding::Window* WebBinding::windowOf(const Form& form) {
    const auto it = std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.form == &form; });
    return it == windows_.end() ? nullptr : &*it;
}

const WebBinding::Window* WebBinding::windowById(int id) const {
    const auto it = std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.id == id; });
    return it == windows_.end() ? nullptr : &*it;
}

Form* WebBinding::form(int formId) const {
    const Window* window = windowById(formId);
    return window ? window->form : nullptr;
}

Control* WebBinding::control(int formId, int index) const {
    const Window* window = windowById(formId);
    if (!window || index < 0 || std::size_t(index) >= window->form->controls().size()) return nullptr;
    return window->form->controls()[std::size_t(index)];
}

void WebBinding::elementHolds(int formId, int index, const Text& text) {
    const auto window = std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.id == formId; });
    if (window != windows_.end() && index >= 0 && std::size_t(index) < window->shown.size()) {
        window->shown[std::size_t(index)].text = text;
        window->stale = true;  // the next refresh compares it with the model's text
    }
}

namespace {

// The state of a control's element that the model decides; `stop`: a
// picture the keyboard can reach now.
struct State {
    bool visible, enabled, checked, stop;
    int left, top, width, height, border, fill;
};

State stateOf(const Control& c) {
    const Rect r = c.bounds();
    const bool stop = c.kind() == ControlKind::Image && c.canTakeFocus() && c.form().canHoldFocus(c);
    State s{c.Visible, c.Enabled, false, stop, pixelsOf(r.left), pixelsOf(r.top), pixelsOf(r.width), pixelsOf(r.height),
            0, 0};
    switch (c.kind()) {
    case ControlKind::Image: s.border = static_cast<const Image&>(c).BorderStyle; break;
    case ControlKind::TextBox: s.border = static_cast<const TextBox&>(c).BorderStyle; break;
    case ControlKind::OptionButton: s.checked = static_cast<const OptionButton&>(c).Value; break;
    case ControlKind::Shape: s.fill = static_cast<const Shape&>(c).FillStyle; break;
    default: break;
    }
    return s;
}

}  // namespace

// Sends what differs between each control and its element: one batch of
// properties, and the texts of the boxes whose model text changed.
void WebBinding::refresh() {
    changes_.clear();
    for (Window& window : windows_) {
        // A form whose shown controls kept every property shows what its
        // elements show: most wake-ups (a timer reading a box) change nothing.
        // A control that changes while hidden is sent once it shows.
        const bool changed = !window.form->takeDirty().empty() || window.stale;
        window.stale = false;
        if (!changed) continue;
        const auto& controls = window.form->controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& c = *controls[i];
            Shown& shown = window.shown[i];
            const State s = stateOf(c);
            // Only what differs travels, so the page touches only what changed.
            const bool first = !shown.sent;
            const bool geometry = first || s.left != shown.left || s.top != shown.top || s.width != shown.width ||
                                  s.height != shown.height;
            const bool visible = first || s.visible != shown.visible, enabled = first || s.enabled != shown.enabled;
            const bool checked = first || s.checked != shown.checked, border = first || s.border != shown.border;
            const bool fill = first || s.fill != shown.fill, stop = first || s.stop != shown.stop;
            if (geometry || visible || enabled || checked || border || fill || stop) {
                const int which = visible | enabled << 1 | checked << 2 | border << 3 | fill << 4 | stop << 5 |
                                  geometry << 6;
                changes_.insert(changes_.end(), {window.id, int(i), which, s.visible, s.enabled, s.checked, s.border,
                                                 s.fill, s.stop, s.left, s.top, s.width, s.height});
                shown.sent = true;
                shown.visible = s.visible, shown.enabled = s.enabled, shown.checked = s.checked;
                shown.left = s.left, shown.top = s.top, shown.width = s.width, shown.height = s.height;
                shown.border = s.border, shown.fill = s.fill, shown.stop = s.stop;
            }
            if (c.kind() == ControlKind::TextBox) {
                const Text& text = static_cast<const TextBox&>(c).Text;
                if (text != shown.text) {
                    shown.text = text;
                    page::setText(window.id, int(i), text);
                }
            }
        }
    }
    if (!changes_.empty()) page::update(changes_);
}

// The browser timer stays as it is when the next deadline has not moved: most
// events leave it so, and a timer re-made at every event costs the page.
void WebBinding::arm() {
    const auto deadline = app_.ended() ? std::nullopt : app_.nextDeadline();
    if (armed_ && deadline && *deadline == armedFor_) return;
    if (!deadline) {
        disarm();
        return;
    }
    armedFor_ = *deadline;
    armed_ = true;
    page::arm(*deadline, origin_);  // the page reads its clock: no call back for it
}

void WebBinding::disarm() {
    if (armed_) page::disarm();
    armed_ = false;
}

void WebBinding::addFormCommand(const std::string& formName, FormCommand command) {
    commands_[formName].push_back(std::move(command));
}

void WebBinding::runCommand(int formId, int index, const std::string& date) {
    const Form* form = this->form(formId);
    if (!form) return;
    const auto commands = commands_.find(form->name());
    if (commands == commands_.end() || index < 0 || std::size_t(index) >= commands->second.size()) return;
    const FormCommand& command = commands->second[std::size_t(index)];
    if (const auto document = command.make(date))
        page::document(command.action == FormCommand::Action::Print ? "print" : "download", *document);
}

void WebBinding::formLoaded(Form& form) {
    const int id = nextId_++;
    windows_.push_back(Window{&form, id, std::vector<Shown>(form.controls().size()), true});
    const auto commands = commands_.find(form.name());
    page::formLoaded(describeForm(form, id, commands == commands_.end() ? std::vector<FormCommand>{} : commands->second));
}

int WebBinding::indexOf(const Control& control) const {
    const auto& controls = control.form().controls();
    const auto at = std::find(controls.begin(), controls.end(), &control);
    return at == controls.end() ? -1 : int(at - controls.begin());
}

void WebBinding::formShown(Form& form) {
    const Window* window = windowOf(form);
    if (!window) return;
    // The first state goes to the page before the form is raised and focused.
    refresh();
    const Control* start = form.startFocus();
    page::formShown(window->id, start ? indexOf(*start) : -1);
}

void WebBinding::focusRequested(Control& control) {
    if (const Window* window = windowOf(control.form())) {
        refresh();  // the control's element shows before it takes the focus
        page::focus(window->id, indexOf(control));
    }
}

void WebBinding::announced(Control& control) { page::announce(toUtf8(spokenName(control))); }

void WebBinding::formUnloaded(Form& form) {
    const auto it = std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.form == &form; });
    if (it == windows_.end()) return;
    const int id = it->id;
    windows_.erase(it);
    page::formUnloaded(id);
}

// The page shows a modal box; it shows the end once the box is closed.
void WebBinding::errorRaised(const RuntimeError& error) {
    disarm();
    page::errorRaised(error.report());
}

void WebBinding::applicationEnded() {
    disarm();
    windows_.clear();
    page::ended();
}

}  // namespace kestrav::web
