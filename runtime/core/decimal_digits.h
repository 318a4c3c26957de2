#pragma once
// Decimal digit strings behind the conversions: a number read digit by digit
// becomes the nearest Double, and a Double's magnitude becomes a fixed count of
// significant digits. Kept apart so reading and writing share one exact path.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/value_types.h"

namespace kestrav::detail {

// Collects the digits of a decimal number as they are read and gives the Double
// nearest to it. Only the first digits that can matter are kept, so a text of
// any length is read in linear time.
class DecimalReader {
public:
    void setNegative(bool negative) { negative_ = negative; }
    void wholeDigit(char digit);
    void fractionDigit(char digit);
    void setExponentNegative(bool negative) { exponentNegative_ = negative; }
    void exponentDigit(char digit);

    // The nearest Double; Overflow when it lies beyond the Double range.
    double value() const;

private:
    void keep(char digit);

    // 767 significant digits decide any Double; the rest only matter as "non-zero".
    static constexpr std::size_t kKeptDigits = 800;
    static constexpr std::int64_t kExponentLimit = 1'000'000'000;

    std::string digits_;   // significant digits, first one non-zero
    bool dropped_ = false; // a non-zero digit beyond the kept ones
    std::int64_t pointPosition_ = 0;  // value = 0.digits_ x 10^pointPosition_
    std::int64_t exponent_ = 0;
    bool negative_ = false;
    bool exponentNegative_ = false;
};

// A magnitude rounded to a count of significant digits: value = d.ddd x 10^exponent,
// with exactly that many digits (zero gives all zeros and exponent 0).
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};
SignificantDigits RoundToSignificant(double magnitude, int count);

// The magnitude in the short form of the signed texts: trailing zeros dropped,
// no '0' before the point, an exponent form outside 0.0001 .. 1E15.
std::string ShortDecimal(double magnitude, int significantDigits);

// A blank (zero and above, -0 too) or '-', then ShortDecimal of the magnitude.
// Infinity and NaN, which the screens never show, get a readable word.
std::string SignedShortDecimal(double value, int significantDigits);

Text AsciiToText(std::string_view ascii);

inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace kestrav::detail
