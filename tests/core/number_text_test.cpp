/*
 * Tests for turning numbers into text. IntegerToText writes bare digits, and NumberToSignedText
 * puts a blank or a minus before an Integer or a Double and shows a Double to fifteen significant
 * digits. When NumberToSignedText is given text, it first reads it under a RegionalSettings.
 * FormatNumber2 rounds to two decimals and groups the digits with that setting's separators. Its
 * output reads back through RegionalTextToDouble to the same text. ErrorOf reports which ErrorKind
 * a call raised.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/core/conversions.h"
#include "tests/core/error_of.h"

namespace kestrav {
namespace {

using testing::ErrorOf;

// The first character is the decimal separator and the second groups thousands, as
// FormatNumber2(1234.5, kComma) giving "1.234,50" shows.
const RegionalSettings kPoint{u'.', u','};
const RegionalSettings kComma{u',', u'.'};
// Groups with a no-break space, so grouped output holds a character other than the ordinary blank.
const RegionalSettings kCommaNoBreak{u',', u'\u00A0'};

// One value and the exact text it must produce, shared by the two table-driven tests.
struct DoubleTextCase {
    double value;
    Text expected;
};

// The ends of the 16-bit range are included, so -32768 must come out whole.
TEST(IntegerToText, HasNoBlankAndNoGrouping) {
    EXPECT_EQ(IntegerToText(140), u"140");
    EXPECT_EQ(IntegerToText(-3), u"-3");
    EXPECT_EQ(IntegerToText(0), u"0");
    EXPECT_EQ(IntegerToText(-32768), u"-32768");
    EXPECT_EQ(IntegerToText(32767), u"32767");
}

// A non-negative value gets a blank where a minus would stand, so zero becomes " 0".
TEST(NumberToSignedText, IntegerGetsABlankOrAMinus) {
    EXPECT_EQ(NumberToSignedText(Integer{5}), u" 5");
    EXPECT_EQ(NumberToSignedText(Integer{-5}), u"-5");
    EXPECT_EQ(NumberToSignedText(Integer{0}), u" 0");
    EXPECT_EQ(NumberToSignedText(Integer{-32768}), u"-32768");
    EXPECT_EQ(NumberToSignedText(Integer{147}), u" 147");
}

TEST(NumberToSignedText, DoubleShowsFifteenSignificantDigits) {
    const DoubleTextCase cases[] = {
        {147, u" 147"},
        {147.7, u" 147.7"},
        {0.36, u" .36"},
        {1.5, u" 1.5"},
        {-0.5, u"-.5"},
        {0, u" 0"},
        {-0.0, u" 0"},
        {0.05, u" .05"},
        {100, u" 100"},
        {105, u" 105"},
        {0.1 + 0.2, u" .3"},
        {std::nextafter(161.0, 0.0), u" 161"},
        {116.03569670552394, u" 116.035696705524"},
        {127.955174193269, u" 127.955174193269"},
        {-1234.5678, u"-1234.5678"},
        {0.0001, u" .0001"},
        {0.00012345, u" .00012345"},
        {123456789012345, u" 123456789012345"},
        {1e14, u" 100000000000000"},
        {1.0 / 3.0, u" .333333333333333"},
        {2.0 / 3.0, u" .666666666666667"},
        {99.99999999999999, u" 100"},
        // Never shown by the screens, but readable.
        {1e15, u" 1E+15"},
        {999999999999999.9, u" 1E+15"},
        {1.5e20, u" 1.5E+20"},
        {1e300, u" 1E+300"},
        {1e-5, u" 1E-05"},
        {-2.5e-7, u"-2.5E-07"},
        {5e-324, u" 4.94065645841247E-324"},
        {std::numeric_limits<double>::infinity(), u" Infinity"},
        {-std::numeric_limits<double>::infinity(), u"-Infinity"},
        {std::nan(""), u" NaN"},
    };
    for (const DoubleTextCase& c : cases) {
        EXPECT_EQ(NumberToSignedText(c.value), c.expected) << c.value;
    }
}

// The text "-26,6" is read as -26.6 under kComma and written back with '.'. Blanks around a number
// are accepted. Trailing units or empty text raise TypeMismatch.
TEST(NumberToSignedText, TextIsReadByTheRegionalSettingsFirst) {
    EXPECT_EQ(NumberToSignedText(u"0.36", kPoint), u" .36");
    EXPECT_EQ(NumberToSignedText(u"1.50", kPoint), u" 1.5");
    EXPECT_EQ(NumberToSignedText(u"-26,6", kComma), u"-26.6");
    EXPECT_EQ(NumberToSignedText(u" 140 ", kComma), u" 140");
    EXPECT_EQ(ErrorOf([] { NumberToSignedText(u"140 mm", kPoint); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { NumberToSignedText(u"", kPoint); }), ErrorKind::TypeMismatch);
}

// Halves go away from zero: 0.625 gives 0.63 and -0.125 gives -0.13. The binary 1.005 lies just
// below 1.005, but rounding at fifteen significant digits first gives 1.00500000000000, so it
// becomes 1.01. A result that rounds to zero drops its minus (-0.004 gives "0.00"). A carry can
// open a new group: 999.995 gives "1,000.00".
TEST(FormatNumber2, RoundsHalvesAwayFromZeroAtFifteenDigits) {
    const DoubleTextCase cases[] = {
        {0.625, u"0.63"},   {0.635, u"0.64"},     {0.125, u"0.13"},     {-0.125, u"-0.13"},
        {2, u"2.00"},       {0.001, u"0.00"},     {0.357, u"0.36"},     {1.5, u"1.50"},
        {0.004, u"0.00"},   {12, u"12.00"},       {0, u"0.00"},         {-0.0, u"0.00"},
        {-0.004, u"0.00"},  {-0.005, u"-0.01"},   {1.005, u"1.01"},     {2.675, u"2.68"},
        {5.0 / 105.0 * 100, u"4.76"},             {17.0 / 120.0 * 100, u"14.17"},
        {0.995, u"1.00"},   {999.995, u"1,000.00"}, {1234.5, u"1,234.50"},
        {1234567.891, u"1,234,567.89"},           {999999.999, u"1,000,000.00"},
        {-1234.5, u"-1,234.50"},                  {100, u"100.00"},     {5e-324, u"0.00"},
        {1e20, u"100,000,000,000,000,000,000.00"},
        {std::numeric_limits<double>::infinity(), u"Infinity"},
        {-std::numeric_limits<double>::infinity(), u"-Infinity"},
        {std::nan(""), u"NaN"},
    };
    for (const DoubleTextCase& c : cases) {
        EXPECT_EQ(FormatNumber2(c.value, kPoint), c.expected) << c.value;
    }
}

// 123.456 needs no group, so only the decimal separator changes.
TEST(FormatNumber2, UsesTheRegionalSeparators) {
    EXPECT_EQ(FormatNumber2(0.635, kComma), u"0,64");
    EXPECT_EQ(FormatNumber2(1234.5, kComma), u"1.234,50");
    EXPECT_EQ(FormatNumber2(-1234567.5, kComma), u"-1.234.567,50");
    EXPECT_EQ(FormatNumber2(1234.5, kCommaNoBreak), u"1\u00A0234,50");
    EXPECT_EQ(FormatNumber2(123.456, kCommaNoBreak), u"123,46");
}

// Only the text must survive, not the value: 14.1666 formats as "14.17", reads back as 14.17 and
// formats again as "14.17".
TEST(FormatNumber2, ReadsBackUnderTheSameSettings) {
    for (const RegionalSettings& regional : {kPoint, kComma, kCommaNoBreak}) {
        for (double value : {0.635, 14.1666, -1234.567, 98765.4321}) {
            const double back = RegionalTextToDouble(FormatNumber2(value, regional), regional);
            EXPECT_EQ(FormatNumber2(back, regional), FormatNumber2(value, regional));
        }
    }
}

}  // namespace
}  // namespace kestrav
