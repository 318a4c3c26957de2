/*
 * Tests for RegionalTextToDouble, which reads the whole text as one number under a decimal and a
 * grouping separator and raises TypeMismatch for anything else, including &H, D exponents and
 * trailing units. TextToInteger reads text the same way, then rounds halves to even and raises
 * Overflow outside -32768..32767.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/core/conversions.h"
#include "tests/core/error_of.h"

namespace kestrav {
namespace {

using testing::ErrorOf;

const RegionalSettings kPoint{u'.', u','};
const RegionalSettings kComma{u',', u'.'};
// Groups with an ordinary blank, so a blank may sit between digits here but not under kPoint.
const RegionalSettings kCommaBlank{u',', u' '};
const RegionalSettings kCommaNoBreak{u',', u'\u00A0'};

// Narrows each character to one byte, only to label failure messages.
std::string Ascii(const Text& text) { return std::string(text.begin(), text.end()); }

// Holds the settings by reference, so the table relies on the namespace constants outliving it.
struct RegionalCase {
    const RegionalSettings& regional;
    Text input;
    double expected;
};

// A grouping separator may stand between any two integer digits, so "1,2" under kPoint is 12.
// Under kComma the '.' groups, so "0.36" is thirty-six.
TEST(RegionalTextToDouble, ReadsNumbersInTheRegionalForm) {
    const RegionalCase cases[] = {
        {kPoint, u"7", 7},           {kPoint, u"  7\t", 7},        {kPoint, u"-3.75", -3.75},
        {kPoint, u"+2", 2},          {kPoint, u"0.36", 0.36},      {kPoint, u"1,234.5", 1234.5},
        {kPoint, u"1,2", 12},        {kPoint, u"1,234,567", 1234567}, {kPoint, u".5", 0.5},
        {kPoint, u"5.", 5},          {kPoint, u"1e3", 1000},       {kPoint, u"1E-2", 0.01},
        {kPoint, u"2.5e+1", 25},     {kPoint, u"-0", 0},           {kPoint, u"1e-999", 0},
        {kPoint, u"007", 7},
        {kComma, u"17,50", 17.5},    {kComma, u"1.234,5", 1234.5}, {kComma, u"-,25", -0.25},
        {kComma, u"0.36", 36},  // '.' groups here, so this is thirty-six
        {kCommaBlank, u"1 234,5", 1234.5},   {kCommaBlank, u" 1 234 ", 1234},
        {kCommaNoBreak, u"1\u00A0234,5", 1234.5},
    };
    for (const RegionalCase& c : cases) {
        EXPECT_EQ(RegionalTextToDouble(c.input, c.regional), c.expected) << Ascii(c.input);
    }
}

// A grouping separator may not lead, trail, double or follow the decimal point ("1.5,2"). "1 234"
// fails under kCommaNoBreak because an ordinary blank is not its separator.
TEST(RegionalTextToDouble, AnythingElseIsATypeMismatch) {
    const RegionalCase cases[] = {
        {kPoint, u"", 0},      {kPoint, u" ", 0},     {kPoint, u"-", 0},      {kPoint, u".", 0},
        {kPoint, u"a", 0},     {kPoint, u"1a", 0},    {kPoint, u",1", 0},     {kPoint, u"1,", 0},
        {kPoint, u"1,,2", 0},  {kPoint, u"1.2.3", 0}, {kPoint, u"1e", 0},     {kPoint, u"1e+", 0},
        {kPoint, u"1 2", 0},   {kPoint, u"1.5,2", 0}, {kPoint, u"--1", 0},    {kPoint, u"1-", 0},
        {kPoint, u"&H10", 0},  {kPoint, u"1D3", 0},   {kPoint, u"140 mm", 0}, {kPoint, u"\u0663", 0},
        {kPoint, u"\uFF17", 0}, {kPoint, u"-.", 0},   {kPoint, u"+-1", 0},    {kPoint, u"1,234.5,6", 0},
        {kComma, u"12.5.", 0}, {kComma, u"1,5,", 0},  {kCommaBlank, u"1  234", 0},
        {kCommaNoBreak, u"1 234", 0},
    };
    for (const RegionalCase& c : cases) {
        EXPECT_EQ(ErrorOf([&] { RegionalTextToDouble(c.input, c.regional); }), ErrorKind::TypeMismatch)
            << Ascii(c.input);
    }
}

TEST(RegionalTextToDouble, OverflowsBeyondTheDoubleRange) {
    EXPECT_EQ(ErrorOf([] { RegionalTextToDouble(u"1e999", kPoint); }), ErrorKind::Overflow);
    // Four hundred nines are about 10^400, so no exponent is needed to overflow.
    EXPECT_EQ(ErrorOf([] { RegionalTextToDouble(Text(400, u'9'), kComma); }), ErrorKind::Overflow);
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Anything above a
// half rounds up, so "2,51" gives 3.
TEST(TextToInteger, ReadsDigitsAndRoundsHalvesToEven) {
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        EXPECT_EQ(TextToInteger(Text(1, digit), kPoint), digit - u'0');
    }
    const RegionalCase cases[] = {
        {kPoint, u"2.5", 2},   {kPoint, u"3.5", 4},  {kPoint, u"-2.5", -2},   {kPoint, u"32767", 32767},
        {kPoint, u"-32768", -32768},                 {kComma, u"2,5", 2},     {kComma, u"2,51", 3},
    };
    for (const RegionalCase& c : cases) {
        EXPECT_EQ(TextToInteger(c.input, c.regional), c.expected) << Ascii(c.input);
    }
}

// "40,000" under kPoint is 40000, beyond the range. "-32768,5" under kComma rounds to the even
// -32768, which still fits, so no error is raised.
TEST(TextToInteger, RaisesForNonNumbersAndBeyondTheIntegerRange) {
    for (const Text& input : {Text(u"a"), Text(u" "), Text(u"-"), Text(u"."), Text(), Text(u"\u0435")}) {
        EXPECT_EQ(ErrorOf([&] { TextToInteger(input, kPoint); }), ErrorKind::TypeMismatch) << Ascii(input);
    }
    EXPECT_EQ(ErrorOf([] { TextToInteger(u"32768", kPoint); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { TextToInteger(u"40,000", kPoint); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { TextToInteger(u"-32768,5", kComma); }), std::nullopt);
}

}  // namespace
}  // namespace kestrav
