#pragma once
// The calls from the binding into its page (web/page/binding.js, reached as
// Module.page). Descriptions travel as JSON; text travels as UTF-16, unchanged;
// the property changes of a refresh travel as ints, with no text to build or parse.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/regional_settings.h"
#include "runtime/core/value_types.h"
#include "runtime/web/form_command.h"

namespace kestrav::web::page {

// The browser language's number separators.
RegionalSettings regionalSettings();
void formLoaded(const std::string& description);
void formShown(int form, int focusControl);  // focusControl: -1 for none
void formUnloaded(int form);
void focus(int form, int control);
void announce(const std::string& words);
// One change: form, control, which (bits: 1 visible, 2 enabled, 4 checked,
// 8 border, 16 fill, 32 stop, 64 geometry), then visible, enabled, checked,
// border, fill, stop, left, top, width, height.
inline constexpr std::size_t kChangeFields = 13;
void update(const std::vector<int>& changes);
// The browser timer: calls kestrav_tick() once when the application's clock
// (whole ms since `origin`, emscripten_get_now()'s clock) reaches `deadline`,
// at once if it has; re-arming replaces it.
void arm(std::int64_t deadline, double origin);
void disarm();
void setText(int form, int control, const Text& text);
void errorRaised(const std::string& message);
void ended();
// A document a form's command made: `action` is "download" or "print".
void document(const char* action, const Document& document);

}  // namespace kestrav::web::page
