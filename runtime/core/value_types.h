#pragma once
// The value types of the exercise. Text is a sequence of 16-bit code units, as
// the student's typing arrives; whole numbers are 16-bit and checked.
#include <cstdint>
#include <string>

namespace kestrav {

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using Text = std::u16string;

// Boolean as the handlers compare it.
inline constexpr Integer True = -1;
inline constexpr Integer False = 0;

}  // namespace kestrav
