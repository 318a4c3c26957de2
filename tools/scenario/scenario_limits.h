#pragma once
// What a scenario file may ask for. Beyond these the file is refused with a
// one-line error naming the line, before any step runs, so that no input can
// exhaust the runner's stack, memory or time.
#include <cstddef>

namespace kestrav::scenario::limits {

inline constexpr std::size_t FileBytes = 1 << 20;         // the whole file: 1 MiB
inline constexpr int NestingDepth = 16;                   // repeat blocks inside each other
inline constexpr long long RepeatCount = 100'000;         // one repeat block's count
inline constexpr std::size_t TextLength = 1'000'000;      // one text argument, in code units
inline constexpr std::size_t TotalTextLength = 10'000'000;  // all text arguments of the file together
inline constexpr long long StepsRun = 10'000'000;         // steps performed, repetitions counted
inline constexpr long long VirtualTime = 3'600'000;       // all waits, repetitions counted: one hour, in ms
inline constexpr std::size_t ErrorsListed = 20;           // malformed lines reported before the parser gives up
inline constexpr std::size_t WordShown = 40;              // characters of a word quoted in a message

}  // namespace kestrav::scenario::limits
