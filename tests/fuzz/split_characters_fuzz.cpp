// SplitIntoCharacters: every code unit is two bytes, every zero byte a split, so
// a text gives one piece more than it has zero bytes, and the pieces hold the
// other bytes. A text of n units all in U+0001..U+00FF gives n+1 pieces: one
// per unit (ASCII units unchanged) and an empty last piece.
#include "runtime/core/conversions.h"
#include "tests/fuzz/fuzz_check.h"

using namespace kestrav;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const bool narrowOnly = in.ConsumeBool();
    Text text;
    while (in.remaining_bytes() > 0 && text.size() < 256)
        text += narrowOnly ? char16_t(in.ConsumeIntegralInRange<int>(1, 0xFF)) : in.ConsumeIntegral<char16_t>();

    const std::vector<Text> pieces = SplitIntoCharacters(text);
    std::size_t zeroBytes = 0;
    for (char16_t unit : text) zeroBytes += (unit & 0xFF) == 0 ? 1 : 0, zeroBytes += (unit >> 8) == 0 ? 1 : 0;
    FUZZ_REQUIRE(pieces.size() == zeroBytes + 1);
    std::size_t characters = 0;
    for (const Text& piece : pieces) characters += piece.size();
    FUZZ_REQUIRE(characters == 2 * text.size() - zeroBytes);

    if (narrowOnly) {
        FUZZ_REQUIRE(pieces.size() == text.size() + 1);
        for (std::size_t i = 0; i < text.size(); ++i) {
            FUZZ_REQUIRE(pieces[i].size() == 1);
            if (text[i] < 0x80) FUZZ_REQUIRE(pieces[i][0] == text[i]);
        }
        FUZZ_REQUIRE(pieces.back().empty());
    }
    return 0;
}
