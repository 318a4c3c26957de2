#pragma once
// Every screen's names and roles for assistive technology, in one place: the
// words of the pictures (as drawn), the labels the text boxes sit under, which
// marks and messages are spoken when they appear, and the results tables.
#include <span>

#include "runtime/core/accessibility.h"

namespace kestrav {

struct ScreenAccess {
    FormAccessibility form;
    std::span<const AccessEntry> controls;
};

extern const ScreenAccess Form1Access;
extern const ScreenAccess Form4Access;
extern const ScreenAccess Form5Access;
extern const ScreenAccess Form6Access;
extern const ScreenAccess Form7Access;
extern const ScreenAccess Form8Access;

}  // namespace kestrav
