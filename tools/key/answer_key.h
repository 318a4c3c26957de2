#pragma once
// The answer key of one student number: what the screens show and accept,
// read from headless runs of the exercise itself, so the key and the exercise
// cannot disagree.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/value_types.h"

namespace kestrav::key {

// A check's answers: the whole numbers it marks right, and the exact value
// worked from the numbers on the screen, for the teacher's eye.
struct CheckKey {
    double exact = 0;
    std::vector<Integer> accepted;  // ascending, consecutive
};

// The stress check divides the student's own force answer by the area answer,
// so what it accepts depends on which force answer was given.
struct StressKey {
    Integer force = 0;
    CheckKey stress;
};

struct RowKey {
    std::string hours;        // the time box, "0" ... "1512"
    std::string lengthShown;  // the length box, exactly as shown (' 116.035696705524')
    CheckKey elongation;
    std::vector<std::string> strainsShown;  // the diagram's strain box for each accepted elongation
};

struct AnswerKey {
    std::string number;
    Integer k1 = 0, K2 = 0;
    // The data screen's boxes as shown: length, width, thickness, mass and the two lever arms.
    std::string length, width, thickness, mass, armShort, armLong;
    Integer initialLength = 0;  // l0 in mm
    CheckKey area, force;
    std::vector<StressKey> stress;  // one per accepted force answer
    std::array<RowKey, 10> rows;
    std::string axisTop;  // the strain axis's top label: 60 or 120 (%)
};

// The key for a student number as typed on the title screen; nullopt when the
// title screen does not take it. Throws std::runtime_error if a run of the
// screens ends otherwise than a student's run would.
std::optional<AnswerKey> ComputeKey(const std::string& number);

// The student number that stands for a variant (its last two digits) in a key for all variants.
std::string VariantNumber(int variant);

}  // namespace kestrav::key
