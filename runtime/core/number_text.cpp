// Numbers written as text: the signed form of computed lengths and strains, and
// the two-decimal regional form of the result table.
#include <cmath>
#include <string>

#include "runtime/core/conversions.h"
#include "runtime/core/decimal_digits.h"

namespace kestrav {
namespace {

// Adds one to a string of decimal digits that starts with a '0'.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
}

// The magnitude in hundredths, from its 15 significant digits, halves away from zero.
std::string Hundredths(double magnitude) {
    const detail::SignificantDigits rounded = detail::RoundToSignificant(magnitude, 15);
    const std::string& digits = rounded.digits;
    // magnitude x 100 = digits x 10^(exponent - 12): the digit after the kept ones rounds.
    const int shift = rounded.exponent - 12;
    const int size = static_cast<int>(digits.size());
    std::string hundredths(1, '0');
    char next = '0';
    if (shift >= 0) {
        hundredths.append(digits).append(static_cast<std::size_t>(shift), '0');
    } else if (-shift <= size) {
        const auto kept = static_cast<std::size_t>(size + shift);
        hundredths.append(digits, 0, kept);
        next = digits[kept];
    }
    if (next >= '5') Increment(hundredths);
    return hundredths;  // with a leading '0', so the carry never needs a new digit
}

}  // namespace

Text IntegerToText(Integer value) { return detail::AsciiToText(std::to_string(value)); }

Text NumberToSignedText(Integer value) {
    Text text(value < 0 ? u"" : u" ");
    return text.append(IntegerToText(value));
}

Text NumberToSignedText(double value) {
    return detail::AsciiToText(detail::SignedShortDecimal(value, 15));
}

Text NumberToSignedText(const Text& number, const RegionalSettings& regional) {
    return NumberToSignedText(RegionalTextToDouble(number, regional));
}

Text FormatNumber2(double value, const RegionalSettings& regional) {
    if (std::isnan(value)) return u"NaN";
    if (std::isinf(value)) return value < 0 ? u"-Infinity" : u"Infinity";

    std::string hundredths = Hundredths(std::fabs(value));
    if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');
    const std::string whole = hundredths.substr(0, hundredths.size() - 2);
    const std::string decimals = hundredths.substr(hundredths.size() - 2);
    const bool zero = hundredths.find_first_not_of('0') == std::string::npos;

    Text text;
    if (value < 0 && !zero) text += u'-';
    const std::size_t start = whole.find_first_not_of('0') == std::string::npos
                                  ? whole.size() - 1
                                  : whole.find_first_not_of('0');
    for (std::size_t i = start; i < whole.size(); ++i) {
        if (i > start && (whole.size() - i) % 3 == 0 && regional.groupSeparator != u'\0') {
            text += regional.groupSeparator;
        }
        text += static_cast<char16_t>(whole[i]);
    }
    text += regional.decimalSeparator;
    text += detail::AsciiToText(decimals);
    return text;
}

}  // namespace kestrav
