#pragma once
// The calls from the binding into its page (web/page/binding.js, reached as
// Module.page). Descriptions travel as JSON; text travels as UTF-16, unchanged.
#include <string>

#include "runtime/core/value_types.h"
#include "runtime/web/form_command.h"

namespace kestrav::web::page {

void formLoaded(const std::string& description);
void formShown(int form, int focusControl);  // focusControl: -1 for none
void formUnloaded(int form);
void focus(int form, int control);
void announce(const std::string& words);
void update(const std::string& changes);
void setText(int form, int control, const Text& text);
void errorRaised(const std::string& message);
void ended();
// A document a form's command made: `action` is "download" or "print".
void document(const char* action, const Document& document);

}  // namespace kestrav::web::page
