#include "runtime/core/decimal_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/core/runtime_error.h"

namespace kestrav::detail {

void DecimalReader::keep(char digit) {
    if (digits_.size() < kKeptDigits) {
        digits_.push_back(digit);
    } else if (digit != '0') {
        dropped_ = true;
    }
}

void DecimalReader::wholeDigit(char digit) {
    if (digits_.empty() && digit == '0') return;  // leading zero
    keep(digit);
    ++pointPosition_;
}

void DecimalReader::fractionDigit(char digit) {
    if (digits_.empty() && digit == '0') {
        --pointPosition_;
        return;
    }
    keep(digit);
}

void DecimalReader::exponentDigit(char digit) {
    // Saturates: an exponent this large already gives infinity or zero.
    if (exponent_ < kExponentLimit) exponent_ = exponent_ * 10 + (digit - '0');
}

double DecimalReader::value() const {
    if (digits_.empty()) return 0.0;
    // A whole-number mantissa and a power of ten: no decimal point, so the C
    // library's reading does not depend on the process locale.
    std::string mantissa = digits_;
    if (dropped_) mantissa.push_back('1');  // breaks ties the way the dropped digits would
    const std::int64_t exponent = pointPosition_ + (exponentNegative_ ? -exponent_ : exponent_) -
                                  static_cast<std::int64_t>(mantissa.size());
    const std::string literal = mantissa + "e" + std::to_string(exponent);
    const double magnitude = std::strtod(literal.c_str(), nullptr);
    if (std::isinf(magnitude)) throw RuntimeError(ErrorKind::Overflow);
    return negative_ ? -magnitude : magnitude;
}

SignificantDigits RoundToSignificant(double magnitude, int count) {
    SignificantDigits result;
    if (magnitude == 0.0) {
        result.digits.assign(static_cast<std::size_t>(count), '0');
        return result;
    }
    // The C library's %e rounds the exact binary value correctly on every
    // platform this builds for (WebAssembly's libc++ has no floating-point
    // to_chars); only digits and the exponent are read, so the process
    // locale's decimal point does not matter.
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude);
    if (length <= 0 || length >= int(sizeof buffer)) throw RuntimeError(ErrorKind::Overflow);
    const std::string_view text(buffer, static_cast<std::size_t>(length));
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos) throw RuntimeError(ErrorKind::Overflow);  // not a finite number
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] >= '0' && text[i] <= '9') result.digits.push_back(text[i]);
    }
    result.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return result;
}

std::string ShortDecimal(double magnitude, int significantDigits) {
    if (magnitude == 0.0) return "0";
    SignificantDigits rounded = RoundToSignificant(magnitude, significantDigits);
    std::string& digits = rounded.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = rounded.exponent;
    const std::size_t count = digits.size();

    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + string at -O2.
    std::string text;
    if (exponent >= 15 || exponent < -4) {
        text.append(digits, 0, 1);
        if (count > 1) text.append(".").append(digits, 1);
        const int shown = exponent < 0 ? -exponent : exponent;
        text.append(exponent < 0 ? "E-" : "E+");
        if (shown < 10) text.push_back('0');
        return text.append(std::to_string(shown));
    }
    if (exponent < 0) {
        return text.append(".").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    }
    const auto whole = static_cast<std::size_t>(exponent + 1);
    if (digits.size() <= whole) return text.append(digits).append(whole - digits.size(), '0');
    return text.append(digits, 0, whole).append(".").append(digits, whole);
}

std::string SignedShortDecimal(double value, int significantDigits) {
    if (std::isnan(value)) return " NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : " Infinity";
    std::string text(value < 0 ? "-" : " ");
    return text.append(ShortDecimal(std::fabs(value), significantDigits));
}

Text AsciiToText(std::string_view ascii) { return Text(ascii.begin(), ascii.end()); }

}  // namespace kestrav::detail
