#pragma once
// Registers the exercise's forms with an application; Form1 is the start form.
#include "runtime/core/application.h"

namespace kestrav {

inline constexpr const char* StartForm = "Form1";
void registerScreens(Application& app);

}  // namespace kestrav
