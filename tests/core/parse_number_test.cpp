/*
 * Tests for ParseNumber, which reads the leading number of a text and ignores whatever follows.
 * Text with no number gives 0. Spaces, tabs and newlines are skipped even between digits. The
 * exponent may be marked with E or D, and &H and &O prefixes read hex and octal. Apart from
 * out-of-range values, which raise Overflow, no case raises an error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/core/conversions.h"
#include "tests/core/error_of.h"

namespace kestrav {
namespace {

using testing::ErrorOf;

struct ParseCase {
    Text input;
    double expected;
};

// A character that cannot continue the number ends it: "12,5" gives 12 and "1-2" gives 1. An
// exponent with no digits is dropped ("2e-x" gives 2). A value too small for a Double, such as
// 1e-999, gives 0 rather than an error.
TEST(ParseNumber, ReadsTheLeadingDecimalNumber) {
    const ParseCase cases[] = {
        {u"140", 140},         {u"140 mm", 140},      {u"12,5", 12},        {u"1 512", 1512},
        {u" -3.75 ", -3.75},   {u"2e3", 2000},        {u"2D3", 2000},       {u"2d-3", 0.002},
        {u"2E+3", 2000},       {u"", 0},              {u"mm", 0},           {u".5", 0.5},
        {u"-", 0},             {u"+", 0},             {u".", 0},            {u"-.", 0},
        {u"2e", 2},            {u"2e+", 2},           {u"2e-x", 2},         {u"+7", 7},
        {u"\t1\n2 .\t5", 12.5}, {u"1.2.3", 1.2},      {u"--1", 0},          {u"1-2", 1},
        {u"0.1", 0.1},         {u"0.36", 0.36},       {u"007", 7},          {u"0.000", 0},
        {u"1e-999", 0},        {u"e5", 0},            {u".e5", 0},          {u"-0", 0},
        {u"26.6", 26.6},       {u"1.7976931348623157e308", 1.7976931348623157e308},
        {u"4.9406564584124654e-324", 4.9406564584124654e-324},
        {u"2.2250738585072011e-308", 2.2250738585072011e-308},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(ParseNumber(c.input), c.expected) << std::string(c.input.begin(), c.input.end());
    }
}

// Only ASCII blanks and digits count. The Text built with an explicit length of 3 keeps its
// embedded NUL, which ends the number after "3".
TEST(ParseNumber, NonAsciiCharactersEndTheNumber) {
    EXPECT_EQ(ParseNumber(u"12\u00A05"), 12);       // no-break space is not a blank
    EXPECT_EQ(ParseNumber(u"5\u0435"), 5);          // Cyrillic letter
    EXPECT_EQ(ParseNumber(u"\u0663\u0664"), 0);     // Arabic-Indic digits are not digits
    EXPECT_EQ(ParseNumber(u"\uFF17"), 0);           // full-width seven
    EXPECT_EQ(ParseNumber(Text(u"3\0" u"4", 3)), 3);  // a NUL ends it too
}

// 9007199254740993 is 2^53 + 1, the midpoint between 2^53 and 2^53 + 2. A far "1" moves it past
// the midpoint, so it rounds up. In the last two cases the digit count and the exponent cancel:
// 10^-1001 × 10^1000 = 0.1.
TEST(ParseNumber, GivesTheNearestDoubleEvenForLongDigitStrings) {
    // 2^53 + 1 lies halfway between two Doubles: the even one wins...
    EXPECT_EQ(ParseNumber(u"9007199254740993"), 9007199254740992.0);
    // ...unless a non-zero digit far beyond the kept digits tips it up.
    const Text zeros(1000, u'0');
    EXPECT_EQ(ParseNumber(u"9007199254740993." + zeros + u"1"), 9007199254740994.0);
    EXPECT_EQ(ParseNumber(u"9007199254740993." + zeros), 9007199254740992.0);
    EXPECT_EQ(ParseNumber(u"0." + zeros + u"1e1000"), 0.1);
    EXPECT_EQ(ParseNumber(u"1" + zeros + u"e-1000"), 1.0);
}

// 1.8e308 lies beyond the largest Double (about 1.7977e308). An exponent with twenty digits must
// not wrap around, and a hugely negative one only underflows to 0.
TEST(ParseNumber, OverflowsBeyondTheDoubleRange) {
    EXPECT_EQ(ErrorOf([] { ParseNumber(u"1e999"); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { ParseNumber(u"-1e999"); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { ParseNumber(u"1.8e308"); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { ParseNumber(u"1e99999999999999999999"); }), ErrorKind::Overflow);
    EXPECT_EQ(ParseNumber(u"1e-99999999999999999999"), 0);
}

// Each input is about 100000 characters long. The 100000 nines make a value near 10^100000, so
// that text overflows, while leading zeros add nothing.
TEST(ParseNumber, ReadsVeryLongTextsInLinearTime) {
    EXPECT_EQ(ParseNumber(Text(100000, u' ') + u"7"), 7);
    EXPECT_EQ(ParseNumber(u"0." + Text(100000, u'1')), ParseNumber(u"0.11111111111111111111"));
    EXPECT_EQ(ParseNumber(u"0." + Text(100000, u'0') + u"5"), 0);
    EXPECT_EQ(ErrorOf([] { ParseNumber(Text(100000, u'9')); }), ErrorKind::Overflow);
    EXPECT_EQ(ParseNumber(Text(100000, u'0') + u"42"), 42);
    EXPECT_EQ(ParseNumber(u"4" + Text(100000, u'x')), 4);
}

// Up to 0xFFFF the value is read as a signed 16-bit number: &H8000 gives -32768, and &H0FFFF is
// still -1 because leading zeros do not count. Up to 0xFFFFFFFF it is signed 32-bit, so &H80000000
// gives -2147483648. Past that it is unsigned. Blanks may sit inside ("& H 1 0"), a bad digit ends
// the number, and a sign before '&' gives 0.
TEST(ParseNumber, ReadsHexAndOctalAsIntegerLongOrWiderWholeNumbers) {
    const ParseCase cases[] = {
        {u"&H10", 16},           {u"&h1f", 31},            {u"&H7FFF", 32767},
        {u"&H8000", -32768},     {u"&HFFFF", -1},          {u"&H0FFFF", -1},
        {u"&H10000", 65536},     {u"&H7FFFFFFF", 2147483647},
        {u"&H80000000", -2147483648.0},                    {u"&HFFFFFFFF", -1},
        {u"&H100000000", 4294967296.0},                    {u"&H1FFFFFFFFFFFFF", 9007199254740991.0},
        {u"&O17", 15},           {u"&o777", 511},          {u"&O177777", -1},
        {u"&O200000", 65536},    {u"&O37777777777", -1},   {u"&O40000000000", 4294967296.0},
        {u"& H 1 0", 16},        {u"&H", 0},               {u"&O8", 0},
        {u"&H1G", 1},            {u"&X1", 0},              {u"&", 0},
        {u"-&H10", 0},           {u"&H" + Text(1000, u'0') + u"1", 1},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(ParseNumber(c.input), c.expected) << std::string(c.input.begin(), c.input.end());
    }
    // Past 32 bits the value is read to the nearest Double, and past the range it overflows.
    EXPECT_EQ(ParseNumber(u"&H20000000000001"), 9007199254740992.0);
    // 0xFFFFFFFFFFFFF8 is 8 × (2^53 − 1), and 242 more hex zeros multiply it by 2^968, giving
    // (2^53 − 1) × 2^971, the largest Double.
    EXPECT_EQ(ParseNumber(u"&HFFFFFFFFFFFFF8" + Text(242, u'0')), 0x1.fffffffffffffp+1023);
    // 256 hex F's make 2^1024 − 1, which is just past the largest Double. In the same way, "&H1"
    // followed by 256 zeros is 2^1024.
    EXPECT_EQ(ErrorOf([] { ParseNumber(u"&H" + Text(256, u'F')); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { ParseNumber(u"&H1" + Text(256, u'0')); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { ParseNumber(u"&H" + Text(100000, u'F')); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { ParseNumber(u"&O" + Text(400, u'7')); }), ErrorKind::Overflow);
}

}  // namespace
}  // namespace kestrav
