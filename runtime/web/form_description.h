#pragma once
// What the page needs to build a loaded form's elements once: the form's size,
// caption and background, and each drawn control's kind, name, stacking place
// and design values (fonts, colours, shapes, lines) in pixels and CSS colours.
// What changes while the form is loaded (visibility, geometry, text, values)
// is sent by the binding's refresh.
#include <string>
#include <vector>

#include "runtime/core/form.h"
#include "runtime/web/form_command.h"

namespace kestrav::web {

// `commands`: the program's commands on this form's window, by label and key.
std::string describeForm(const Form& form, int id, const std::vector<FormCommand>& commands);

}  // namespace kestrav::web
