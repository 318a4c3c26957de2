// A text read as a number the way the user's regional settings write one. Unlike
// ParseNumber it accepts nothing else: a text that is not a whole number is a
// TypeMismatch, not a shorter number.
#include "runtime/core/conversions.h"
#include "runtime/core/decimal_digits.h"

namespace kestrav {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

[[noreturn]] void Mismatch() { throw RuntimeError(ErrorKind::TypeMismatch); }

}  // namespace

double RegionalTextToDouble(const Text& text, const RegionalSettings& regional) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    auto at = [&](std::size_t i) { return i < end ? text[i] : u'\0'; };

    detail::DecimalReader reader;
    std::size_t i = begin;
    if (at(i) == u'+' || at(i) == u'-') {
        reader.setNegative(at(i) == u'-');
        ++i;
    }
    bool anyDigit = false;
    for (;; ++i) {
        const char16_t c = at(i);
        if (detail::IsDigit(c)) {
            reader.wholeDigit(static_cast<char>(c));
            anyDigit = true;
        } else if (!(c == regional.groupSeparator && c != regional.decimalSeparator && anyDigit &&
                     detail::IsDigit(at(i + 1)))) {
            break;  // a group separator stands only between two digits
        }
    }
    if (i < end && at(i) == regional.decimalSeparator) {
        for (++i; detail::IsDigit(at(i)); ++i) {
            reader.fractionDigit(static_cast<char>(at(i)));
            anyDigit = true;
        }
    }
    if (!anyDigit) Mismatch();
    if (at(i) == u'E' || at(i) == u'e') {
        ++i;
        if (at(i) == u'+' || at(i) == u'-') {
            reader.setExponentNegative(at(i) == u'-');
            ++i;
        }
        if (!detail::IsDigit(at(i))) Mismatch();
        for (; detail::IsDigit(at(i)); ++i) reader.exponentDigit(static_cast<char>(at(i)));
    }
    if (i != end) Mismatch();
    const double value = reader.value();
    return value == 0.0 ? 0.0 : value;
}

Integer TextToInteger(const Text& text, const RegionalSettings& regional) {
    return RoundToInteger(RegionalTextToDouble(text, regional));
}

}  // namespace kestrav
