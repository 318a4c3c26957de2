#pragma once
// A scenario file, parsed: one step per command line, `repeat N` blocks nested.
//
//   # a comment ('#' at the start of a word, outside quotes)
//   regional , .                      decimal and group separators
//   type Form1.Text1 1234             the box's Text becomes the rest of the line
//                                     (a hidden or disabled box takes nothing, as on screen)
//   type Form1.Text1 "  34"           ...or quoted pieces: "\"", "\\", "\u0416", "1"*500 "x"
//   click Form4.Option1(0)            a left click at the control's centre: whatever is
//                                     frontmost there takes it (a hidden picture never does)
//   press Form8.Text3(2) 2            mouse button 1, 2 or 4 down (release: up)
//   close Form1                       the window's close box
//   wait 200                          virtual milliseconds
//   restart                           a fresh application, time 0 (regional settings kept)
//   repeat 19 ... end                 the block, N times
//   expect Form1.Image120.Visible True
//   expect Form1.k1 4                 a public member: Integer, or text
//   expect Form4 loaded | expect Form4 unloaded
//   expect running | expect ended | expect ended TypeMismatch
//
// Limits (scenario_limits.h): a file of at most 1 MiB, repeat blocks nested at
// most 16 deep with counts up to 100000, texts of at most 1000000 characters
// (10000000 in all), and at most 10000000 steps and one hour of waiting once
// repetitions are counted. A file beyond them, or holding no command, is an error.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/core/value_types.h"

namespace kestrav::scenario {

struct ControlRef {
    std::string form;
    std::string name;
    int index = -1;  // -1: the control that is not an array element
    std::string display() const;  // "Form4.Option1(0)"
};

enum class Verb {
    Regional, Type, Click, Press, Release, Close, Wait, Restart, Repeat,
    ExpectProperty, ExpectMember, ExpectLoaded, ExpectUnloaded, ExpectRunning, ExpectEnded,
};

// An expected property value, typed by the property: Visible/Enabled/Value are
// Boolean, BorderStyle/FillStyle/Interval whole numbers, Left/Top Single, Text text.
using Expected = std::variant<bool, long long, float, Text>;

struct Step {
    int line = 0;
    Verb verb{};
    std::string form;     // Close, Expect(Un)Loaded, ExpectMember
    ControlRef control;   // the actions on controls, ExpectProperty
    std::string name;     // the property, the member, or the error kind of ExpectEnded
    Text text;            // Type; ExpectMember as text
    std::optional<long long> whole;  // ExpectMember as an Integer
    Expected expected;    // ExpectProperty
    long long number = 0; // Wait ms, Repeat count, Press/Release button
    char16_t decimal = u'.', group = u',';
    std::vector<Step> body;  // Repeat
};

struct ParseError {
    int line;
    std::string message;
};

// The steps of a whole file; every malformed line is reported in `errors`.
std::vector<Step> parseScript(std::string_view source, std::vector<ParseError>& errors);

}  // namespace kestrav::scenario
