// Arithmetic on tagged values follows one ladder: Integer, widened to Long when
// the result leaves the Integer range, and Double as soon as a Single, a Double
// or a text takes part. Empty counts as the Integer 0, Boolean as -1 or 0.
#include "runtime/core/dynamic_value.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "runtime/core/conversions.h"
#include "runtime/core/decimal_digits.h"
#include "runtime/core/runtime_error.h"

namespace kestrav {

// Each factory sets the tag and the matching variant alternative together, so tag() always names
// the alternative the accessors read with std::get; reading the wrong one throws
// std::bad_variant_access.
DynamicValue DynamicValue::integer(Integer v) {
    DynamicValue d;
    d.tag_ = Tag::Integer;
    d.value_.emplace<Integer>(v);
    return d;
}
DynamicValue DynamicValue::longValue(Long v) {
    DynamicValue d;
    d.tag_ = Tag::Long;
    d.value_.emplace<Long>(v);
    return d;
}
DynamicValue DynamicValue::single(Single v) {
    DynamicValue d;
    d.tag_ = Tag::Single;
    d.value_.emplace<Single>(v);
    return d;
}
DynamicValue DynamicValue::doubleValue(double v) {
    DynamicValue d;
    d.tag_ = Tag::Double;
    d.value_.emplace<double>(v);
    return d;
}
DynamicValue DynamicValue::boolean(bool v) {
    DynamicValue d;
    d.tag_ = Tag::Boolean;
    d.value_.emplace<bool>(v);
    return d;
}
DynamicValue DynamicValue::text(Text v) {
    DynamicValue d;
    d.tag_ = Tag::Text;
    d.value_.emplace<Text>(std::move(v));
    return d;
}

DynamicValue::Tag DynamicValue::tag() const { return tag_; }
Integer DynamicValue::asInteger() const {
    // A Boolean is read as the True or False constant, which lets it take part in arithmetic on
    // the Integer rung.
    if (tag_ == Tag::Boolean) return std::get<bool>(value_) ? True : False;
    return std::get<Integer>(value_);
}
Long DynamicValue::asLong() const { return std::get<Long>(value_); }
Single DynamicValue::asSingle() const { return std::get<Single>(value_); }
double DynamicValue::asDouble() const { return std::get<double>(value_); }
const Text& DynamicValue::asText() const { return std::get<Text>(value_); }

namespace {

// An operand of numeric arithmetic, on its rung of the ladder.
struct Operand {
    // Integer and Long values sit in whole, Double values in real; a Single is widened onto the
    // Double rung, so arithmetic with one gives a Double.
    enum class Rung { Integer, Long, Double } rung;
    std::int64_t whole = 0;
    double real = 0.0;
};

Operand ToOperand(const DynamicValue& v, const RegionalSettings& regional) {
    switch (v.tag()) {
        case DynamicValue::Tag::Empty: return {Operand::Rung::Integer, 0, 0.0};
        case DynamicValue::Tag::Integer:
        case DynamicValue::Tag::Boolean: return {Operand::Rung::Integer, v.asInteger(), 0.0};
        case DynamicValue::Tag::Long: return {Operand::Rung::Long, v.asLong(), 0.0};
        case DynamicValue::Tag::Single: return {Operand::Rung::Double, 0, v.asSingle()};
        case DynamicValue::Tag::Double: return {Operand::Rung::Double, 0, v.asDouble()};
        case DynamicValue::Tag::Text:
            // A text is read by the regional settings, so "1,5" reads 1.5 under a comma decimal
            // separator, and a text that is not a number raises TypeMismatch.
            return {Operand::Rung::Double, 0, RegionalTextToDouble(v.asText(), regional)};
    }
    // Reached only for a tag value outside the enumeration.
    return {Operand::Rung::Integer, 0, 0.0};
}

double AsReal(const Operand& o) {
    return o.rung == Operand::Rung::Double ? o.real : static_cast<double>(o.whole);
}

DynamicValue WholeResult(std::int64_t value, bool longOperand) {
    // Two Integer operands stay Integer while the result fits: 32767 + 1 gives the Long 32768. Any
    // Long operand keeps the result a Long even when it would fit, as in 1 plus the Long 2 giving
    // the Long 3; beyond the Long range it raises Overflow.
    if (!longOperand && value >= -32768 && value <= 32767) {
        return DynamicValue::integer(static_cast<Integer>(value));
    }
    if (value < std::numeric_limits<Long>::min() || value > std::numeric_limits<Long>::max()) {
        throw RuntimeError(ErrorKind::Overflow);
    }
    return DynamicValue::longValue(static_cast<Long>(value));
}

template <typename WholeOp, typename RealOp>
DynamicValue Arithmetic(const DynamicValue& a, const DynamicValue& b, const RegionalSettings& regional,
                        WholeOp whole, RealOp real) {
    // Both operands are converted before the rung is chosen, so a non-numeric text raises
    // TypeMismatch whatever the other operand is.
    const Operand x = ToOperand(a, regional);
    const Operand y = ToOperand(b, regional);
    if (x.rung == Operand::Rung::Double || y.rung == Operand::Rung::Double) {
        // An infinite or NaN result raises Overflow through CheckedDouble; the Integer 3 plus the
        // Single 0.5 gives the Double 3.5.
        return DynamicValue::doubleValue(CheckedDouble(real(AsReal(x), AsReal(y))));
    }
    // Both operands fit 32 bits, so their sum, difference or product fits 64.
    const bool longOperand = x.rung == Operand::Rung::Long || y.rung == Operand::Rung::Long;
    return WholeResult(whole(x.whole, y.whole), longOperand);
}

}  // namespace

DynamicValue DynamicAdd(const DynamicValue& a, const DynamicValue& b, const RegionalSettings& regional) {
    // Only two texts are joined; a text with any other operand is added as a number, so "2" + 3
    // gives the Double 5.
    if (a.tag() == DynamicValue::Tag::Text && b.tag() == DynamicValue::Tag::Text) {
        return DynamicValue::text(a.asText() + b.asText());
    }
    return Arithmetic(a, b, regional, [](std::int64_t x, std::int64_t y) { return x + y; },
                      [](double x, double y) { return x + y; });
}

DynamicValue DynamicSubtract(const DynamicValue& a, const DynamicValue& b, const RegionalSettings& regional) {
    return Arithmetic(a, b, regional, [](std::int64_t x, std::int64_t y) { return x - y; },
                      [](double x, double y) { return x - y; });
}

DynamicValue DynamicMultiply(const DynamicValue& a, const DynamicValue& b, const RegionalSettings& regional) {
    return Arithmetic(a, b, regional, [](std::int64_t x, std::int64_t y) { return x * y; },
                      [](double x, double y) { return x * y; });
}

DynamicValue DynamicAbs(const DynamicValue& a) {
    switch (a.tag()) {
        case DynamicValue::Tag::Empty: return DynamicValue::integer(0);
        case DynamicValue::Tag::Integer:
        case DynamicValue::Tag::Boolean:
            // The Integer -32768 has magnitude 32768, which WholeResult widens to a Long.
            return WholeResult(std::abs(std::int64_t{a.asInteger()}), false);
        case DynamicValue::Tag::Long: {
            const std::int64_t magnitude = std::abs(std::int64_t{a.asLong()});
            // The one Long without a Long magnitude goes on to a Double rather than fail.
            if (magnitude > std::numeric_limits<Long>::max()) {
                // Only the smallest Long can reach this branch.
                return DynamicValue::doubleValue(static_cast<double>(magnitude));
            }
            return DynamicValue::longValue(static_cast<Long>(magnitude));
        }
        // A Single or Double keeps its own type here, unlike in arithmetic, where a Single becomes
        // a Double.
        case DynamicValue::Tag::Single: return DynamicValue::single(std::fabs(a.asSingle()));
        case DynamicValue::Tag::Double: return DynamicValue::doubleValue(std::fabs(a.asDouble()));
        case DynamicValue::Tag::Text: break;
    }
    // No regional settings reach here to read a text; the handlers never pass one.
    throw RuntimeError(ErrorKind::TypeMismatch);
}

bool DynamicLess(const DynamicValue& a, const DynamicValue& b, const RegionalSettings& regional) {
    // Both sides are compared as Doubles after the same conversion as arithmetic, so Empty counts
    // as 0 and a text is read by the regional settings.
    return AsReal(ToOperand(a, regional)) < AsReal(ToOperand(b, regional));
}

Integer DynamicToInteger(const DynamicValue& a, const RegionalSettings& regional) {
    switch (a.tag()) {
        case DynamicValue::Tag::Empty: return 0;
        case DynamicValue::Tag::Integer:
        case DynamicValue::Tag::Boolean: return a.asInteger();
        case DynamicValue::Tag::Long:
            // A Long is narrowed only when it fits the Integer range; otherwise it raises
            // Overflow.
            if (a.asLong() < -32768 || a.asLong() > 32767) throw RuntimeError(ErrorKind::Overflow);
            return static_cast<Integer>(a.asLong());
        // Rounding is halves to even, so 2.5 gives 2 and 3.5 gives 4.
        case DynamicValue::Tag::Single: return RoundToInteger(a.asSingle());
        case DynamicValue::Tag::Double: return RoundToInteger(a.asDouble());
        case DynamicValue::Tag::Text: return TextToInteger(a.asText(), regional);
    }
    return 0;
}

Single DynamicToSingle(const DynamicValue& a, const RegionalSettings& regional) {
    if (a.tag() == DynamicValue::Tag::Single) return a.asSingle();
    // Every other tag goes through the Double operand, so Empty gives 0 and a text is read by the
    // regional settings.
    const auto single = static_cast<Single>(AsReal(ToOperand(a, regional)));  // nearest Single
    if (!std::isfinite(single)) throw RuntimeError(ErrorKind::Overflow);
    return single;
}

Text DynamicToText(const DynamicValue& a) {
    switch (a.tag()) {
        case DynamicValue::Tag::Empty: return Text();
        case DynamicValue::Tag::Text: return a.asText();
        case DynamicValue::Tag::Integer: return IntegerToText(a.asInteger());
        // A Long shows its plain decimal digits, with '-' when negative and no leading blank.
        case DynamicValue::Tag::Long: return detail::AsciiToText(std::to_string(a.asLong()));
        case DynamicValue::Tag::Boolean: return a.asInteger() == True ? u"True" : u"False";
        case DynamicValue::Tag::Single:
        case DynamicValue::Tag::Double: {
            // A Single shows the 7 digits it holds, a Double 15; no leading blank.
            const std::string text = a.tag() == DynamicValue::Tag::Single
                                         ? detail::SignedShortDecimal(a.asSingle(), 7)
                                         : detail::SignedShortDecimal(a.asDouble(), 15);
            // The sign blank of a non-negative number is dropped: 0.5 becomes " .5" and then ".5",
            // -2.5 stays "-2.5", and 1E15 shows as "1E+15".
            return detail::AsciiToText(text.front() == ' ' ? text.substr(1) : text);
        }
    }
    return Text();
}

}  // namespace kestrav
