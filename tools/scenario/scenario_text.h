#pragma once
// Texts as a scenario file writes them (UTF-8, double quotes with escapes) and
// as a failure message shows them, so a seen value can be pasted back as-is.
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/value_types.h"

namespace kestrav::scenario {

// UTF-8 to 16-bit code units (characters above U+FFFF become surrogate pairs).
std::optional<Text> utf8ToText(std::string_view utf8);

// A TEXT argument: either the rest of the line, trimmed, or one or more quoted
// pieces ("ab", "\"", "\\", "\u0416"), each optionally repeated with *N and
// joined: "1"*39999 "x". Sets `error` and returns nothing when malformed.
std::optional<Text> parseTextArgument(std::string_view rest, std::string& error);

// A quoted, escaped rendering for messages; very long texts are cut short.
std::string describeText(const Text& text);
// A word of the file as an error message quotes it: 'word', cut short, with
// control and non-ASCII bytes written as \xNN.
std::string describeWord(std::string_view word);

}  // namespace kestrav::scenario
