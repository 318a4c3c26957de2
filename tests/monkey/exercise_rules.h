#pragma once
// The monkey's right answers come from the same independent rules as the
// screen tests'.
#include "tests/support/exercise_rules.h"

namespace kestrav::monkey {

using Variant = kestrav::testing::Variant;

}  // namespace kestrav::monkey
