// Numbers written as text. NumberToSignedText: a blank or '-', then the
// magnitude to 15 significant digits, read back by ParseNumber as exactly that
// rounded value; for an Integer, the plain digits. FormatNumber2: a grouped
// whole part, the regional separator and exactly two decimals, within 0.005 of
// the value. RoundToInteger: within 0.5, halves to even, Overflow only outside
// the Integer range.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/core/conversions.h"
#include "tests/fuzz/fuzz_check.h"

using namespace kestrav;

namespace {

void checkSignedText(double value) {
    const double magnitude = std::abs(value);
    if (!(magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e15))) return;  // never shown by the screens
    const Text text = NumberToSignedText(value);
    FUZZ_REQUIRE(!text.empty() && text[0] == (value < 0 ? u'-' : u' '));
    const std::string body = fuzz::narrow(text.substr(1));
    FUZZ_REQUIRE(body.find_first_not_of("0123456789.") == std::string::npos);
    if (body.find('.') != std::string::npos) FUZZ_REQUIRE(body.back() != '0' && body.back() != '.');
    if (magnitude < 1) FUZZ_REQUIRE(body.front() != '0' || body == "0");

    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14e", value);
    FUZZ_REQUIRE(ParseNumber(text) == std::strtod(rounded, nullptr));
}

void checkFormat2(double value, const RegionalSettings& regional) {
    if (!std::isfinite(value) || std::abs(value) >= 1e15) return;
    const Text text = FormatNumber2(value, regional);
    std::size_t i = 0;
    if (!text.empty() && text[0] == u'-') {
        FUZZ_REQUIRE(value < 0);
        ++i;
    }
    const std::size_t point = text.find(regional.decimalSeparator, i);
    FUZZ_REQUIRE(point != Text::npos && text.size() == point + 3);
    FUZZ_REQUIRE(std::isdigit(int(text[point + 1])) && std::isdigit(int(text[point + 2])));
    // Whole part: digits, a group separator before every three from the right.
    std::string digits;
    const Text whole = text.substr(i, point - i);
    FUZZ_REQUIRE(!whole.empty());
    for (std::size_t k = 0; k < whole.size(); ++k) {
        const std::size_t fromRight = whole.size() - k;
        if (fromRight % 4 == 0) {
            FUZZ_REQUIRE(whole[k] == regional.groupSeparator);
        } else {
            FUZZ_REQUIRE(whole[k] >= u'0' && whole[k] <= u'9');
            digits += char(whole[k]);
        }
    }
    FUZZ_REQUIRE(digits.size() == 1 || digits[0] != '0');
    const std::string reread = (i ? "-" : "") + digits + "." + char(text[point + 1]) + char(text[point + 2]);
    const double back = std::strtod(reread.c_str(), nullptr);
    FUZZ_REQUIRE(std::abs(back - value) <= 0.005 * (1 + 1e-9) + std::abs(value) * 1e-14);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const RegionalSettings regional = fuzz::regionalFrom(in);
    const Integer whole = in.ConsumeIntegral<Integer>();
    // Raw bit patterns reach every Double; scaled integers reach the halves and
    // the values the screens meet.
    double value = in.ConsumeBool() ? in.ConsumeFloatingPoint<double>()
                                    : double(in.ConsumeIntegral<std::int32_t>()) / double(in.ConsumeIntegralInRange<int>(1, 1000));

    const std::string digits = std::to_string(int(whole));
    FUZZ_REQUIRE(IntegerToText(whole) == Text(digits.begin(), digits.end()));
    const std::string magnitude = std::to_string(std::abs(int(whole)));
    FUZZ_REQUIRE(NumberToSignedText(whole) == (whole < 0 ? u"-" : u" ") + Text(magnitude.begin(), magnitude.end()));
    FUZZ_REQUIRE(TextToInteger(IntegerToText(whole), regional) == whole);

    checkSignedText(value);
    checkFormat2(value, regional);
    fuzz::checkRounding(value);
    return 0;
}
