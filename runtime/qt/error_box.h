#pragma once
// The run-time error report: a modal message box titled "Kestrav" that states
// the error's code and kind, with one OK button. Returns when it is closed.
#include <QString>

#include "runtime/core/runtime_error.h"

namespace kestrav::qt {

QString errorMessage(const RuntimeError& error);  // "Run-time error 6: Overflow"
void showErrorBox(const RuntimeError& error);

}  // namespace kestrav::qt
