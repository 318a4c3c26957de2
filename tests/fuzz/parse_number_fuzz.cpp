// ParseNumber and RoundToInteger on typed texts: only Overflow is raised; blanks,
// tabs and line feeds anywhere change nothing; a plain decimal number reads as
// the nearest Double (as strtod reads it); the rounding lies within 0.5, halves
// go to even, and Overflow comes exactly when the rounded value leaves the range.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>

#include "runtime/core/conversions.h"
#include "tests/fuzz/fuzz_check.h"

using namespace kestrav;

namespace {

std::optional<double> parse(const Text& text) {
    try {
        return ParseNumber(text);
    } catch (const RuntimeError& e) {
        fuzz::requireKind(e, {ErrorKind::Overflow});
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const Text text = fuzz::numberishText(in);
    const auto value = parse(text);

    Text squeezed;
    for (char16_t c : text)
        if (c != u' ' && c != u'\t' && c != u'\n') squeezed += c;
    const auto again = parse(squeezed);
    FUZZ_REQUIRE(value.has_value() == again.has_value());
    if (!value) return 0;
    FUZZ_REQUIRE(std::isfinite(*value));
    FUZZ_REQUIRE(*value == *again);

    static const std::regex plain("[+-]?[0-9]*(\\.[0-9]*)?([eEdD][+-]?[0-9]+)?");
    const std::string ascii = fuzz::narrow(squeezed);
    if (ascii.size() == squeezed.size() && std::regex_match(ascii, plain) &&
        ascii.find_first_of("0123456789") < ascii.find_first_of("eEdD")) {
        std::string c = ascii;
        for (char& ch : c)
            if (ch == 'd' || ch == 'D') ch = 'e';
        FUZZ_REQUIRE(*value == std::strtod(c.c_str(), nullptr));
    }
    fuzz::checkRounding(*value);
    return 0;
}
