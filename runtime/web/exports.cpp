// The page's calls into the binding: each is one event for the application.
// Positions come in CSS pixels of the form's client area, as the page
// measured them before any scaling; ids are those the page was given.
#include <emscripten/emscripten.h>

#include "runtime/core/screen_units.h"
#include "runtime/web/web_binding.h"

using kestrav::Control;
using kestrav::ControlKind;
using kestrav::Integer;
using kestrav::twipsOf;
using kestrav::web::WebBinding;

extern "C" {

EMSCRIPTEN_KEEPALIVE void kestrav_mouse(int formId, int press, double x, double y, int button, int shift) {
    WebBinding* binding = WebBinding::active();
    if (!binding || !binding->form(formId)) return;
    binding->deliver([=] {
        kestrav::Form* form = binding->form(formId);
        if (!form) return;
        auto& app = binding->application();
        if (press)
            app.mousePress(*form, twipsOf(x), twipsOf(y), Integer(button), Integer(shift));
        else
            app.mouseRelease(*form, twipsOf(x), twipsOf(y), Integer(button), Integer(shift));
    });
}

// A press or release on a text box; x and y are within the box.
EMSCRIPTEN_KEEPALIVE void kestrav_box_mouse(int formId, int index, int down, double x, double y, int button,
                                            int shift) {
    WebBinding* binding = WebBinding::active();
    if (!binding) return;
    binding->deliver([=] {
        Control* c = binding->control(formId, index);
        if (!c || c->kind() != ControlKind::TextBox) return;
        auto& box = static_cast<kestrav::TextBox&>(*c);
        auto& app = binding->application();
        if (down)
            app.mouseDown(box, Integer(button), Integer(shift), twipsOf(x), twipsOf(y));
        else
            app.mouseUp(box, Integer(button), Integer(shift), twipsOf(x), twipsOf(y));
    });
}

// The element of a text box now holds `length` UTF-16 code units at `text`.
EMSCRIPTEN_KEEPALIVE void kestrav_type(int formId, int index, const char16_t* text, int length) {
    WebBinding* binding = WebBinding::active();
    if (!binding || length < 0) return;
    const kestrav::Text typed(text, std::size_t(length));
    binding->elementHolds(formId, index, typed);
    binding->deliver([&] {
        Control* c = binding->control(formId, index);
        if (c && c->kind() == ControlKind::TextBox) binding->application().type(static_cast<kestrav::TextBox&>(*c), typed);
    });
}

EMSCRIPTEN_KEEPALIVE void kestrav_select(int formId, int index) {
    WebBinding* binding = WebBinding::active();
    if (!binding) return;
    binding->deliver([=] {
        Control* c = binding->control(formId, index);
        if (c && c->kind() == ControlKind::OptionButton)
            binding->application().selectOption(static_cast<kestrav::OptionButton&>(*c));
    });
}

EMSCRIPTEN_KEEPALIVE void kestrav_close(int formId) {
    WebBinding* binding = WebBinding::active();
    if (!binding) return;
    binding->deliver([=] {
        if (kestrav::Form* form = binding->form(formId)) binding->application().closeBox(*form);
    });
}

// Enter or Space on a focused picture.
EMSCRIPTEN_KEEPALIVE void kestrav_key_click(int formId, int index) {
    WebBinding* binding = WebBinding::active();
    if (!binding) return;
    binding->deliver([=] {
        if (Control* c = binding->control(formId, index)) binding->application().keyClick(*c);
    });
}

// The student moved the focus to a control (Tab, Shift+Tab, a click into a box).
EMSCRIPTEN_KEEPALIVE void kestrav_focus(int formId, int index) {
    WebBinding* binding = WebBinding::active();
    if (!binding) return;
    binding->deliver([=] { binding->application().focusMoved(binding->control(formId, index)); });
}

// The browser timer fired; `now` is the page's clock (performance.now()).
EMSCRIPTEN_KEEPALIVE void kestrav_tick(double now) {
    if (WebBinding* binding = WebBinding::active()) binding->timerFired(now);
}

// A command of the form's window (its context menu or shortcut); `date` is
// today's date as the page writes it, UTF-8.
EMSCRIPTEN_KEEPALIVE void kestrav_command(int formId, int index, const char* date) {
    WebBinding* binding = WebBinding::active();
    if (binding && date) binding->runCommand(formId, index, date);
}

}  // extern "C"
