#pragma once
// A tagged value for the few handlers that mix texts and numbers. Empty counts
// as 0 in arithmetic and as the empty text as text.
#include <variant>

#include "runtime/core/regional_settings.h"
#include "runtime/core/value_types.h"

namespace kestrav {

class DynamicValue {
public:
    enum class Tag { Empty, Integer, Long, Single, Double, Boolean, Text };

    DynamicValue() = default;
    static DynamicValue integer(Integer v);
    static DynamicValue longValue(Long v);
    static DynamicValue single(Single v);
    static DynamicValue doubleValue(double v);
    static DynamicValue boolean(bool v);
    static DynamicValue text(Text v);

    Tag tag() const;
    Integer asInteger() const;  // only for Tag::Integer / Tag::Boolean (-1/0)
    Long asLong() const;        // only for Tag::Long
    Single asSingle() const;    // only for Tag::Single
    double asDouble() const;    // only for Tag::Double
    const Text& asText() const; // only for Tag::Text

    bool operator==(const DynamicValue&) const = default;

private:
    Tag tag_ = Tag::Empty;
    std::variant<std::monostate, Integer, Long, Single, double, bool, Text> value_;
};

DynamicValue DynamicAdd(const DynamicValue& a, const DynamicValue& b, const RegionalSettings& regional);
DynamicValue DynamicSubtract(const DynamicValue& a, const DynamicValue& b, const RegionalSettings& regional);
DynamicValue DynamicMultiply(const DynamicValue& a, const DynamicValue& b, const RegionalSettings& regional);
DynamicValue DynamicAbs(const DynamicValue& a);
bool DynamicLess(const DynamicValue& a, const DynamicValue& b, const RegionalSettings& regional);
Integer DynamicToInteger(const DynamicValue& a, const RegionalSettings& regional);
Single DynamicToSingle(const DynamicValue& a, const RegionalSettings& regional);
Text DynamicToText(const DynamicValue& a);

}  // namespace kestrav
