// Whole-number rounding and arithmetic with the Integer range test, the floating
// status test that ends a Double statement, and the text length.
#include <cmath>
#include <cstdint>

#include "runtime/core/conversions.h"

namespace kestrav {
namespace {

Integer CheckedInteger(std::int32_t value) {
    if (value < -32768 || value > 32767) throw RuntimeError(ErrorKind::Overflow);
    return static_cast<Integer>(value);
}

}  // namespace

Integer RoundToInteger(double value) {
    if (!std::isfinite(value)) throw RuntimeError(ErrorKind::Overflow);
    // Done by hand so the result does not depend on the floating rounding mode.
    const double below = std::floor(value);
    const double rest = value - below;  // exact
    double rounded = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
    if (rounded < -32768.0 || rounded > 32767.0) throw RuntimeError(ErrorKind::Overflow);
    return static_cast<Integer>(rounded);
}

Integer TextLength(const Text& text) {
    if (text.size() > 32767) throw RuntimeError(ErrorKind::Overflow);
    return static_cast<Integer>(text.size());
}

// The screens raise only zero or more to a positive power; whatever else comes
// out is caught by the status test of the statement that uses it.
double Power(double base, double exponent) { return std::pow(base, exponent); }

Integer IntegerAdd(Integer a, Integer b) { return CheckedInteger(std::int32_t{a} + b); }
Integer IntegerSubtract(Integer a, Integer b) { return CheckedInteger(std::int32_t{a} - b); }
Integer IntegerMultiply(Integer a, Integer b) { return CheckedInteger(std::int32_t{a} * b); }

double CheckedDouble(double value) {
    if (!std::isfinite(value)) throw RuntimeError(ErrorKind::Overflow);
    return value;
}

double CheckedDivide(double a, double b) {
    if (b == 0.0 && a != 0.0 && !std::isnan(a)) throw RuntimeError(ErrorKind::DivisionByZero);
    return CheckedDouble(a / b);
}

}  // namespace kestrav
