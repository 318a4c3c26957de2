#pragma once
// What the monkey types, and how a typed text is written back into a scenario
// file so that the runner types exactly the same code units.
#include <string>

#include "runtime/core/value_types.h"
#include "tests/monkey/random.h"

namespace kestrav::monkey {

// Something a student (or a cat on the keyboard, or a clipboard) might put into
// a box: numbers of every shape, separators, signs, exponents, out-of-range
// values, blanks, Cyrillic and other scripts, surrogate halves, NULs and pastes
// of 40000 and more code units. `current` is the box's text, for edits at its end.
Text randomTyping(Random& rng, const Text& current);

// The text as quoted scenario pieces ("ab" "\u0416" "1"*40000), runs compressed.
std::string scenarioText(const Text& text);

// ASCII to Text.
Text ascii(const std::string& s);

}  // namespace kestrav::monkey
