#pragma once
// Reading a typed answer: its leading number, rounded half to even to a whole
// number. A number that does not fit a whole number of the exercise (beyond
// -32768..32767, or beyond any Double) is not a valid answer: the caller treats
// it as wrong instead of ending the exercise.
#include <optional>

#include "runtime/core/value_types.h"

namespace kestrav {

std::optional<Integer> ReadAnswer(const Text& typed);

}  // namespace kestrav
