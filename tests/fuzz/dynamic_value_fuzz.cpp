// DynamicValue operations on values of every kind: errors only of the stated
// kinds; two texts add by joining; whole numbers add, subtract and multiply
// exactly (an Integer result widened to a Long when it leaves the Integer
// range); Abs of a number and ToText never fail; ToInteger of an Integer is
// the Integer.
#include <cstdint>
#include <functional>

#include "runtime/core/conversions.h"
#include "runtime/core/dynamic_value.h"
#include "tests/fuzz/fuzz_check.h"

using namespace kestrav;
using Tag = DynamicValue::Tag;

namespace {

DynamicValue valueFrom(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 6)) {
        case 0: return {};
        case 1: return DynamicValue::integer(in.ConsumeIntegral<Integer>());
        case 2: return DynamicValue::longValue(in.ConsumeIntegral<Long>());
        case 3: return DynamicValue::single(in.ConsumeFloatingPoint<float>());
        case 4: return DynamicValue::doubleValue(in.ConsumeFloatingPoint<double>());
        case 5: return DynamicValue::boolean(in.ConsumeBool());
        default: return DynamicValue::text(fuzz::numberishText(in, 24));
    }
}

bool whole(const DynamicValue& v) { return v.tag() == Tag::Integer || v.tag() == Tag::Long || v.tag() == Tag::Empty; }
std::int64_t wholeValue(const DynamicValue& v) {
    return v.tag() == Tag::Integer ? v.asInteger() : v.tag() == Tag::Long ? v.asLong() : 0;
}

template <class F>
void allowing(std::initializer_list<ErrorKind> kinds, F&& operation) {
    try {
        operation();
    } catch (const RuntimeError& e) {
        fuzz::requireKind(e, kinds);
    }
}

// A whole-number result of exact arithmetic: an Integer when it fits, else a Long.
void requireWhole(const DynamicValue& result, std::int64_t exact) {
    FUZZ_REQUIRE(whole(result));
    FUZZ_REQUIRE(wholeValue(result) == exact);
    if (exact >= -32768 && exact <= 32767) FUZZ_REQUIRE(result.tag() == Tag::Integer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const RegionalSettings regional = fuzz::regionalFrom(in);
    const DynamicValue a = valueFrom(in), b = valueFrom(in);
    const bool integers = a.tag() == Tag::Integer && b.tag() == Tag::Integer;
    const std::initializer_list<ErrorKind> arithmetic = {ErrorKind::TypeMismatch, ErrorKind::Overflow};

    allowing(arithmetic, [&] {
        const DynamicValue sum = DynamicAdd(a, b, regional);
        if (a.tag() == Tag::Text && b.tag() == Tag::Text) FUZZ_REQUIRE(sum == DynamicValue::text(a.asText() + b.asText()));
        if (integers) requireWhole(sum, std::int64_t{a.asInteger()} + b.asInteger());
    });
    allowing(arithmetic, [&] {
        const DynamicValue difference = DynamicSubtract(a, b, regional);
        if (integers) requireWhole(difference, std::int64_t{a.asInteger()} - b.asInteger());
    });
    allowing(arithmetic, [&] {
        const DynamicValue product = DynamicMultiply(a, b, regional);
        if (integers) requireWhole(product, std::int64_t{a.asInteger()} * b.asInteger());
    });
    // Reading a text beyond the Double range overflows, here as in the arithmetic.
    allowing({ErrorKind::TypeMismatch, ErrorKind::Overflow}, [&] { (void)DynamicLess(a, b, regional); });
    allowing({ErrorKind::TypeMismatch, ErrorKind::Overflow}, [&] {
        const Integer i = DynamicToInteger(a, regional);
        if (a.tag() == Tag::Integer) FUZZ_REQUIRE(i == a.asInteger());
    });
    allowing({ErrorKind::TypeMismatch, ErrorKind::Overflow}, [&] { (void)DynamicToSingle(a, regional); });

    // Abs of a text has no regional settings to read it with and raises
    // TypeMismatch; no handler takes the magnitude of a text.
    if (a.tag() != Tag::Text) {
        const DynamicValue magnitude = DynamicAbs(a);
        if (a.tag() == Tag::Integer) requireWhole(magnitude, a.asInteger() < 0 ? -std::int64_t{a.asInteger()} : a.asInteger());
    }
    const Text text = DynamicToText(a);
    if (a.tag() == Tag::Text) FUZZ_REQUIRE(text == a.asText());
    if (a.tag() == Tag::Integer) FUZZ_REQUIRE(text == IntegerToText(a.asInteger()));
    return 0;
}
