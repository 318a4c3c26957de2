/*
 * Tests DynamicValue, a value tagged Empty, Boolean, Integer, Long, Single, Double or Text, and
 * the operations on it. Arithmetic reads text operands as numbers using the RegionalSettings
 * passed in, and mixed operands give a Double. An Integer result that overflows widens to Long,
 * while an overflowing Long or Double raises Overflow. Conversions to Integer and Single round or
 * range-check, and DynamicToText writes each kind in its own format. Errors are checked through
 * ErrorOf.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/core/dynamic_value.h"
#include "tests/core/error_of.h"

namespace kestrav {
namespace {

using testing::ErrorOf;
using D = DynamicValue;

// The first field is the decimal separator: under kComma "17,5" reads as 17.5.
const RegionalSettings kPoint{u'.', u','};
const RegionalSettings kComma{u',', u'.'};

TEST(DynamicValue, StartsEmptyAndKeepsItsTag) {
    EXPECT_EQ(D().tag(), D::Tag::Empty);
    EXPECT_EQ(D::boolean(true).asInteger(), True);
    EXPECT_EQ(D::boolean(false).asInteger(), False);
    EXPECT_EQ(D::text(u"x").asText(), u"x");
    // Equality also compares the tag, so an Integer 1 and a Long 1 differ, and so do a Single 1
    // and a Double 1.
    EXPECT_NE(D::integer(1), D::longValue(1));
    EXPECT_NE(D::single(1), D::doubleValue(1));
}

TEST(DynamicAdd, ConcatenatesTwoTextsAndAddsEverythingElse) {
    EXPECT_EQ(DynamicAdd(D::text(u" 140"), D::text(u" mm"), kPoint), D::text(u" 140 mm"));
    EXPECT_EQ(DynamicAdd(D::text(u""), D::text(u""), kPoint), D::text(u""));
    // One text and one number: the text is read as a number and the sum is a Double, 2 + 3 = 5.
    EXPECT_EQ(DynamicAdd(D::text(u"2"), D::integer(3), kPoint), D::doubleValue(5));
    EXPECT_EQ(DynamicAdd(D::text(u"2"), D(), kPoint), D::doubleValue(2));
    EXPECT_EQ(DynamicAdd(D::integer(2), D::integer(3), kPoint), D::integer(5));
    // Integer results past the Integer range widen to Long: 32767 + 1 = 32768, and -32768 + -32768
    // = -65536.
    EXPECT_EQ(DynamicAdd(D::integer(32767), D::integer(1), kPoint), D::longValue(32768));
    EXPECT_EQ(DynamicAdd(D::integer(-32768), D::integer(-32768), kPoint), D::longValue(-65536));
    EXPECT_EQ(DynamicAdd(D::longValue(1), D::integer(1), kPoint), D::longValue(2));
    EXPECT_EQ(DynamicAdd(D(), D(), kPoint), D::integer(0));
    // True counts as -1, so True + 5 = 4, still an Integer.
    EXPECT_EQ(DynamicAdd(D::boolean(true), D::integer(5), kPoint), D::integer(4));
    EXPECT_EQ(DynamicAdd(D::single(1.5f), D::integer(1), kPoint), D::doubleValue(2.5));
    EXPECT_EQ(DynamicAdd(D::doubleValue(0.1), D::doubleValue(0.2), kPoint), D::doubleValue(0.1 + 0.2));
    EXPECT_EQ(DynamicAdd(D::text(u"17,5"), D::integer(1), kComma), D::doubleValue(18.5));
}

TEST(DynamicAdd, RaisesForNonNumbersAndOverflow) {
    EXPECT_EQ(ErrorOf([] { DynamicAdd(D::text(u"mm"), D::integer(1), kPoint); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { DynamicAdd(D::text(u"1"), D(), kComma); }), std::nullopt);
    // A Long has nowhere wider to go, so 2147483647 + 1 raises Overflow.
    EXPECT_EQ(ErrorOf([] { DynamicAdd(D::longValue(2147483647), D::integer(1), kPoint); }),
              ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { DynamicAdd(D::doubleValue(1e308), D::doubleValue(1e308), kPoint); }),
              ErrorKind::Overflow);
    // "1e999" reads as a number too large to hold, which raises Overflow rather than TypeMismatch.
    EXPECT_EQ(ErrorOf([] { DynamicAdd(D::text(u"1e999"), D::integer(0), kPoint); }), ErrorKind::Overflow);
}

TEST(DynamicSubtractAndMultiply, AreAlwaysNumeric) {
    // Multiplication never concatenates: text operands are read as numbers, here 0.36 * 2 = 0.72
    // as a Double.
    EXPECT_EQ(DynamicMultiply(D::text(u"0.36"), D::doubleValue(2), kPoint), D::doubleValue(0.72));
    EXPECT_EQ(DynamicMultiply(D::text(u"17,50"), D::doubleValue(120), kComma), D::doubleValue(2100));
    // 300 * 200 = 60000 and (-32768)² = 1073741824 widen to Long.
    EXPECT_EQ(DynamicMultiply(D::integer(300), D::integer(200), kPoint), D::longValue(60000));
    EXPECT_EQ(DynamicMultiply(D::integer(-32768), D::integer(-32768), kPoint), D::longValue(1073741824));
    EXPECT_EQ(DynamicMultiply(D::integer(20), D::integer(9), kPoint), D::integer(180));
    EXPECT_EQ(DynamicMultiply(D(), D::integer(9), kPoint), D::integer(0));
    EXPECT_EQ(DynamicSubtract(D::text(u"5"), D::text(u"7"), kPoint), D::doubleValue(-2));
    EXPECT_EQ(DynamicSubtract(D::integer(-32768), D::integer(1), kPoint), D::longValue(-32769));
    // True counts as -1, so 10 - True = 11.
    EXPECT_EQ(DynamicSubtract(D::integer(10), D::boolean(true), kPoint), D::integer(11));
    EXPECT_EQ(DynamicSubtract(D::longValue(5), D::longValue(5), kPoint), D::longValue(0));
    // 65536 * 32768 = 2^31 is one past the top of the Long range.
    EXPECT_EQ(ErrorOf([] { DynamicMultiply(D::longValue(65536), D::longValue(32768), kPoint); }),
              ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { DynamicSubtract(D::longValue(-2147483647 - 1), D::integer(1), kPoint); }),
              ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { DynamicMultiply(D::text(u"0.36"), D::doubleValue(2), kComma); }), std::nullopt);
    // Trailing words make the text unreadable as a number: TypeMismatch.
    EXPECT_EQ(ErrorOf([] { DynamicMultiply(D::text(u"0.36 mm"), D::doubleValue(2), kPoint); }),
              ErrorKind::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { DynamicMultiply(D::doubleValue(1e200), D::text(u"1e200"), kPoint); }),
              ErrorKind::Overflow);
}

TEST(DynamicAbs, KeepsTheKindAndWidensTheLowestInteger) {
    EXPECT_EQ(DynamicAbs(D::integer(-5)), D::integer(5));
    // The absolute value of the lowest Integer does not fit an Integer, so it widens to Long; for
    // the lowest Long it widens to Double.
    EXPECT_EQ(DynamicAbs(D::integer(-32768)), D::longValue(32768));
    EXPECT_EQ(DynamicAbs(D::longValue(-70000)), D::longValue(70000));
    EXPECT_EQ(DynamicAbs(D::longValue(-2147483647 - 1)), D::doubleValue(2147483648.0));
    EXPECT_EQ(DynamicAbs(D::single(-1.25f)), D::single(1.25f));
    EXPECT_EQ(DynamicAbs(D::doubleValue(-0.72)), D::doubleValue(0.72));
    // Boolean and Empty give Integer results, True as 1 and Empty as 0.
    EXPECT_EQ(DynamicAbs(D::boolean(true)), D::integer(1));
    EXPECT_EQ(DynamicAbs(D()), D::integer(0));
}

TEST(DynamicLess, ComparesNumbersAndReadsTexts) {
    // Empty compares as 0, so -1 is less than it.
    EXPECT_TRUE(DynamicLess(D::integer(-1), D(), kPoint));
    EXPECT_FALSE(DynamicLess(D(), D(), kPoint));
    EXPECT_TRUE(DynamicLess(D::text(u"9"), D::text(u"10"), kPoint));  // as numbers, not as texts
    EXPECT_TRUE(DynamicLess(D::text(u"0,5"), D::doubleValue(0.6), kComma));
    EXPECT_FALSE(DynamicLess(D::longValue(40000), D::integer(32767), kPoint));
    // The expected result is the plain C++ comparison of the float with the double.
    EXPECT_TRUE(DynamicLess(D::single(0.1f), D::doubleValue(0.1), kPoint) == (0.1f < 0.1));
    EXPECT_EQ(ErrorOf([] { DynamicLess(D::text(u"a"), D::integer(1), kPoint); }), ErrorKind::TypeMismatch);
}

TEST(DynamicToInteger, RangeTestsRoundsOrReads) {
    EXPECT_EQ(DynamicToInteger(D(), kPoint), 0);
    EXPECT_EQ(DynamicToInteger(D::integer(-7), kPoint), -7);
    // True converts to -1.
    EXPECT_EQ(DynamicToInteger(D::boolean(true), kPoint), -1);
    EXPECT_EQ(DynamicToInteger(D::longValue(32767), kPoint), 32767);
    // Single 2.5 rounds to 2 and Double 3.5 to 4, halves to even as in RoundToInteger.
    EXPECT_EQ(DynamicToInteger(D::single(2.5f), kPoint), 2);
    EXPECT_EQ(DynamicToInteger(D::doubleValue(3.5), kPoint), 4);
    EXPECT_EQ(DynamicToInteger(D::text(u"7"), kPoint), 7);
    EXPECT_EQ(DynamicToInteger(D::text(u"2,5"), kComma), 2);
    EXPECT_EQ(ErrorOf([] { DynamicToInteger(D::longValue(32768), kPoint); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { DynamicToInteger(D::longValue(-32769), kPoint); }), ErrorKind::Overflow);
    // 32767.5 rounds to 32768, one past the range.
    EXPECT_EQ(ErrorOf([] { DynamicToInteger(D::doubleValue(32767.5), kPoint); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { DynamicToInteger(D::text(u"a"), kPoint); }), ErrorKind::TypeMismatch);
    // An empty text is unreadable as a number, unlike an Empty value, which gives 0.
    EXPECT_EQ(ErrorOf([] { DynamicToInteger(D::text(u""), kPoint); }), ErrorKind::TypeMismatch);
}

TEST(DynamicToSingle, RoundsToTheNearestSingle) {
    EXPECT_EQ(DynamicToSingle(D::doubleValue(0.1), kPoint), 0.1f);
    EXPECT_EQ(DynamicToSingle(D::doubleValue(8752), kPoint), 8752.0f);
    // 16777217 lies exactly halfway between two floats; the tie goes to the even one, 16777216.
    EXPECT_EQ(DynamicToSingle(D::doubleValue(16777217), kPoint), 16777216.0f);  // tie to even
    EXPECT_EQ(DynamicToSingle(D::integer(-5), kPoint), -5.0f);
    EXPECT_EQ(DynamicToSingle(D::longValue(70000), kPoint), 70000.0f);
    EXPECT_EQ(DynamicToSingle(D(), kPoint), 0.0f);
    EXPECT_EQ(DynamicToSingle(D::single(1.25f), kPoint), 1.25f);
    EXPECT_EQ(DynamicToSingle(D::text(u"1305,5"), kComma), 1305.5f);
    // 3.4028234e38 rounds to the largest float; 3.5e38 lies past it and raises Overflow.
    EXPECT_EQ(DynamicToSingle(D::doubleValue(3.4028234e38), kPoint), std::numeric_limits<float>::max());
    EXPECT_EQ(ErrorOf([] { DynamicToSingle(D::doubleValue(3.5e38), kPoint); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { DynamicToSingle(D::doubleValue(-1e300), kPoint); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { DynamicToSingle(D::doubleValue(std::nan("")), kPoint); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { DynamicToSingle(D::text(u"x"), kPoint); }), ErrorKind::TypeMismatch);
}

TEST(DynamicToText, WritesEachKindWithoutALeadingBlank) {
    const struct {
        DynamicValue value;
        Text expected;
    } cases[] = {
        {D(), u""},
        {D::text(u" 140 mm"), u" 140 mm"},
        {D::integer(140), u"140"},
        {D::integer(-3), u"-3"},
        {D::longValue(-70000), u"-70000"},
        {D::doubleValue(0.72), u".72"},
        {D::doubleValue(-0.5), u"-.5"},
        {D::doubleValue(std::nextafter(161.0, 0.0)), u"161"},
        {D::doubleValue(116.03569670552394), u"116.035696705524"},
        {D::doubleValue(0), u"0"},
        {D::single(0.1f), u".1"},
        {D::single(-1305.5f), u"-1305.5"},
        {D::single(1.0f / 3.0f), u".3333333"},
        {D::boolean(true), u"True"},
        {D::boolean(false), u"False"},
    };
    for (const auto& c : cases) EXPECT_EQ(DynamicToText(c.value), c.expected);
}

}  // namespace
}  // namespace kestrav
