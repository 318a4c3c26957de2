#pragma once
// How text becomes a number and a number becomes text. Whether an answer is
// accepted, and every digit the student sees, depends on these exact rules.
#include <vector>

#include "runtime/core/regional_settings.h"
#include "runtime/core/runtime_error.h"
#include "runtime/core/value_types.h"

namespace kestrav {

// Reads a typed number: blanks, tabs and line feeds are removed everywhere; '&H'/'&O'
// prefixes read hex/octal; otherwise sign, digits, '.', digits, exponent (E/e/D/d).
// Reading stops at the first character that does not fit; nothing read gives 0.
// Overflow when the value is beyond the Double range.
double ParseNumber(const Text& text);

// Nearest whole number, halves to even; Overflow outside -32768..32767 or for NaN.
Integer RoundToInteger(double value);

// A text read as a number by the regional settings (blanks around it ignored;
// sign, digits with group separators, regional decimal separator).
// TypeMismatch when it is not such a number; Overflow beyond the Double range.
double RegionalTextToDouble(const Text& text, const RegionalSettings& regional);

// RegionalTextToDouble, then RoundToInteger.
Integer TextToInteger(const Text& text, const RegionalSettings& regional);

// Digits, '-' when negative; no blank, no grouping.
Text IntegerToText(Integer value);

// A blank (zero and above) or '-', then the digits; a Double as its magnitude to
// 15 significant digits, '.' as the point, trailing zeros dropped, no leading '0'.
Text NumberToSignedText(Integer value);
Text NumberToSignedText(double value);
Text NumberToSignedText(const Text& number, const RegionalSettings& regional);  // TypeMismatch

// Exactly two decimals in the regional form, halves away from zero (after taking
// the value to 15 significant digits), grouped whole part.
Text FormatNumber2(double value, const RegionalSettings& regional);

// Code units as an Integer; Overflow above 32767.
Integer TextLength(const Text& text);

// Code units laid out as bytes (low, high), each byte made a character through the
// Windows-1251 code page, split at every NUL byte.
std::vector<Text> SplitIntoCharacters(const Text& text);

double Power(double base, double exponent);

// Integer arithmetic with the overflow test.
Integer IntegerAdd(Integer a, Integer b);
Integer IntegerSubtract(Integer a, Integer b);
Integer IntegerMultiply(Integer a, Integer b);

// The floating-point status test that ends every statement computing a Double:
// an infinite or NaN result raises Overflow.
double CheckedDouble(double value);
// a / b with the status test: a non-zero a over zero raises DivisionByZero,
// 0/0 (or NaN) raises Overflow, an infinite quotient raises Overflow.
double CheckedDivide(double a, double b);

}  // namespace kestrav
