#pragma once
// The diagram screen's results page on the desktop: Ctrl+S saves it as a PDF,
// Ctrl+P prints it, and the window's context menu offers both, in Bulgarian.
#include "runtime/core/application.h"
#include "runtime/qt/qt_binding.h"

namespace kestrav {

void addResultsCommands(qt::QtBinding& binding, Application& app);

}  // namespace kestrav
