// Texts read by the regional settings: TextToInteger and NumberToSignedText of a
// text raise only TypeMismatch or Overflow; a single character is a digit's
// value or TypeMismatch; TextLength counts code units up to 32767 and overflows
// beyond.
#include <optional>

#include "runtime/core/conversions.h"
#include "tests/fuzz/fuzz_check.h"

using namespace kestrav;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const RegionalSettings regional = fuzz::regionalFrom(in);
    const std::size_t length = in.ConsumeIntegralInRange<std::size_t>(0, 40000);
    const Text text = fuzz::numberishText(in);

    std::optional<Integer> whole;
    try {
        whole = TextToInteger(text, regional);
    } catch (const RuntimeError& e) {
        fuzz::requireKind(e, {ErrorKind::TypeMismatch, ErrorKind::Overflow});
    }
    if (text.size() == 1) {
        const bool digit = text[0] >= u'0' && text[0] <= u'9';
        FUZZ_REQUIRE(whole.has_value() == digit);
        if (digit) FUZZ_REQUIRE(*whole == text[0] - u'0');
    }
    if (text.empty()) FUZZ_REQUIRE(!whole);

    try {
        const Text shown = NumberToSignedText(text, regional);
        FUZZ_REQUIRE(!shown.empty() && (shown[0] == u' ' || shown[0] == u'-'));
        if (whole) FUZZ_REQUIRE((*whole < 0) == (shown[0] == u'-') || *whole == 0);
    } catch (const RuntimeError& e) {
        // A text beyond the Double range overflows while it is read.
        fuzz::requireKind(e, {ErrorKind::TypeMismatch, ErrorKind::Overflow});
        FUZZ_REQUIRE(!whole);
    }

    try {
        FUZZ_REQUIRE(std::size_t(TextLength(Text(length, u'1'))) == length);
        FUZZ_REQUIRE(length <= 32767);
    } catch (const RuntimeError& e) {
        fuzz::requireKind(e, {ErrorKind::Overflow});
        FUZZ_REQUIRE(length > 32767);
    }
    return 0;
}
