/*
 * Tests the conversions and checked arithmetic in conversions.h. Rounding to Integer sends halves
 * to even, and anything outside -32768..32767 raises Overflow. TextLength counts code units,
 * SplitIntoCharacters splits a text at its zero bytes, and Power, IntegerAdd/Subtract/Multiply,
 * CheckedDivide and CheckedDouble raise DivisionByZero or Overflow where a result cannot be held.
 * Failures are checked through ErrorOf, which gives the ErrorKind of the RuntimeError a call
 * raises, or nullopt when the call returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "runtime/core/conversions.h"
#include "tests/core/error_of.h"

namespace kestrav {
namespace {

using testing::ErrorOf;

constexpr double kInf = std::numeric_limits<double>::infinity();

// 2.5 rounds to 2 and 3.5 to 4, to the even neighbour; -32768.5 rounds to -32768, which stays in
// range; the double just above 0.5 rounds to 1, and the largest double below 0.5 rounds to 0.
TEST(RoundToInteger, HalvesGoToEven) {
    const struct {
        double value;
        Integer expected;
    } cases[] = {
        {0.5, 0},      {1.5, 2},       {2.5, 2},         {3.5, 4},       {-2.5, -2},
        {-3.5, -4},    {-0.5, 0},      {2.4999, 2},      {2.5000001, 3}, {-0.4, 0},
        {133.33, 133}, {26.6, 27},     {32767.4, 32767}, {-32768.5, -32768},
        {-32768.4, -32768},            {std::nextafter(0.5, 1.0), 1},    {0.49999999999999994, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInteger(c.value), c.expected) << c.value;
}

TEST(RoundToInteger, OverflowsOutsideTheIntegerRange) {
    // 32767.5 rounds to the even 32768 and -32768.6 to -32769, both out of range; infinities and
    // NaN raise Overflow as well.
    for (double value : {32767.5, 32768.0, -32768.6, -32769.5, 40000.0, 1e300, kInf, -kInf, std::nan("")}) {
        EXPECT_EQ(ErrorOf([=] { RoundToInteger(value); }), ErrorKind::Overflow) << value;
    }
}

// The length is in UTF-16 code units, and a text longer than the largest Integer, 32767, raises
// Overflow.
TEST(TextLength, CountsCodeUnitsUpToTheIntegerRange) {
    EXPECT_EQ(TextLength(u""), 0);
    EXPECT_EQ(TextLength(u"1200"), 4);
    EXPECT_EQ(TextLength(u"\U0001F600"), 2);  // a surrogate pair is two units
    EXPECT_EQ(TextLength(Text(32767, u'x')), 32767);
    EXPECT_EQ(ErrorOf([] { TextLength(Text(32768, u'x')); }), ErrorKind::Overflow);
}

TEST(SplitIntoCharacters, SplitsAtTheZeroHighBytes) {
    // Each unit here has a zero high byte, so each becomes its own element, and the zero byte that
    // ends the last unit leaves a trailing empty element.
    EXPECT_EQ(SplitIntoCharacters(u"1234"), (std::vector<Text>{u"1", u"2", u"3", u"4", u""}));
    EXPECT_EQ(SplitIntoCharacters(u""), (std::vector<Text>{u""}));
    EXPECT_EQ(SplitIntoCharacters(u"a\u00FFZ"), (std::vector<Text>{u"a", u"\u044F", u"Z", u""}));
    // Bytes 0x80..0xFF go through Windows-1251.
    EXPECT_EQ(SplitIntoCharacters(u"\u0080\u0098\u00A8\u00B9\u00C0"),
              (std::vector<Text>{u"\u0402", u"\u0098", u"\u0401", u"\u2116", u"\u0410", u""}));
}

TEST(SplitIntoCharacters, HighBytesMergeWithTheirNeighbours) {
    // Four Cyrillic letters: every byte non-zero, high bytes 0x04.
    EXPECT_EQ(SplitIntoCharacters(u"\u0410\u0411\u0412\u0413"),
              (std::vector<Text>{u"\u0010\u0004\u0011\u0004\u0012\u0004\u0013\u0004"}));
    // A code unit with a zero low byte adds a split; U+20AC lays out as AC 20.
    EXPECT_EQ(SplitIntoCharacters(u"1\u0100"), (std::vector<Text>{u"1", u"", u"\u0001"}));
    EXPECT_EQ(SplitIntoCharacters(u"\u20AC"), (std::vector<Text>{u"\u00AC "}));
    EXPECT_EQ(SplitIntoCharacters(u"\u01981"), (std::vector<Text>{u"\u0098\u00011", u""}));
    // The embedded zero unit is two zero bytes, which gives two empty elements between a and b.
    EXPECT_EQ(SplitIntoCharacters(Text(u"a\0b", 3)), (std::vector<Text>{u"a", u"", u"", u"b", u""}));
}

TEST(SplitIntoCharacters, HandlesLongTexts) {
    // 100000 units with zero high bytes give one element each plus the trailing empty one, 100001
    // in all.
    const std::vector<Text> digits = SplitIntoCharacters(Text(100000, u'7'));
    ASSERT_EQ(digits.size(), 100001u);
    EXPECT_EQ(digits[99999], u"7");
    EXPECT_EQ(digits.back(), u"");
    // The high and low bytes of U+0436 are both non-zero, so nothing splits: one element holding
    // two units for each of the 100000 source units.
    const std::vector<Text> cyrillic = SplitIntoCharacters(Text(100000, u'\u0436'));
    ASSERT_EQ(cyrillic.size(), 1u);
    EXPECT_EQ(cyrillic[0].size(), 200000u);
}

TEST(Power, IsPlainDoublePower) {
    // Zero raised to a positive power, whole or fractional, is 0.
    EXPECT_EQ(Power(0, 2), 0);
    EXPECT_EQ(Power(0, 0.3), 0);
    EXPECT_EQ(Power(2, 10), 1024);
    EXPECT_EQ(Power(9, 0.5), 3);
    EXPECT_EQ(Power(1512, 1), 1512);
}

TEST(IntegerArithmetic, RaisesOverflowOutsideTheIntegerRange) {
    // 20 * 9 + 100 = 280; -128 * 256 = -32768 is the lowest value that fits.
    EXPECT_EQ(IntegerAdd(IntegerMultiply(20, 9), 100), 280);
    EXPECT_EQ(IntegerSubtract(-32767, 1), -32768);
    EXPECT_EQ(IntegerAdd(32766, 1), 32767);
    EXPECT_EQ(IntegerMultiply(-128, 256), -32768);
    EXPECT_EQ(ErrorOf([] { IntegerAdd(32767, 1); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { IntegerSubtract(-32768, 1); }), ErrorKind::Overflow);
    // 300 * 200 = 60000, and both -32768 * -1 and 0 - (-32768) give 32768, one past the top of the
    // range.
    EXPECT_EQ(ErrorOf([] { IntegerMultiply(300, 200); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { IntegerMultiply(-32768, -1); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { IntegerSubtract(0, -32768); }), ErrorKind::Overflow);
}

TEST(CheckedDivide, RaisesTheStatusOfTheQuotient) {
    EXPECT_EQ(CheckedDivide(1, 4), 0.25);
    EXPECT_EQ(CheckedDivide(0, 5), 0);
    EXPECT_EQ(CheckedDivide(120, 90), 120.0 / 90.0);
    const struct {
        double a, b;
        ErrorKind kind;
    } failures[] = {
        {1, 0, ErrorKind::DivisionByZero},     {-1, 0, ErrorKind::DivisionByZero},
        {1, -0.0, ErrorKind::DivisionByZero},  {0, 0, ErrorKind::Overflow},
        {std::nan(""), 0, ErrorKind::Overflow}, {1e308, 1e-308, ErrorKind::Overflow},
        {kInf, kInf, ErrorKind::Overflow},     {std::nan(""), 2, ErrorKind::Overflow},
    };
    for (const auto& f : failures) {
        EXPECT_EQ(ErrorOf([&] { CheckedDivide(f.a, f.b); }), f.kind) << f.a << " / " << f.b;
    }
}

TEST(CheckedDouble, PassesFiniteValuesOnly) {
    EXPECT_EQ(CheckedDouble(1.5), 1.5);
    // -0.0 passes and compares equal to 0; inf - inf is NaN and raises Overflow.
    EXPECT_EQ(CheckedDouble(-0.0), 0);
    EXPECT_EQ(ErrorOf([] { CheckedDouble(kInf); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { CheckedDouble(-kInf); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { CheckedDouble(kInf - kInf); }), ErrorKind::Overflow);
}

}  // namespace
}  // namespace kestrav
