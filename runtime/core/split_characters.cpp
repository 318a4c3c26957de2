// SplitIntoCharacters: a text's code units laid out as bytes (low, high), each
// byte a Windows-1251 character, split at every zero byte, so a character above
// U+00FF shifts every piece. The title screen reads the number's last two
// characters directly (Form1), so no screen calls it; it stays with the
// conversions and their tests.
#include <array>

#include "runtime/core/conversions.h"

namespace kestrav {
namespace {

// Windows-1251 from 0x80 to 0xBF; 0x98 is undefined there and keeps its own code.
// 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char16_t, 64> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char16_t FromCp1251(unsigned byte) {
    if (byte < 0x80) return static_cast<char16_t>(byte);
    if (byte < 0xC0) return kCp1251High[byte - 0x80];
    return static_cast<char16_t>(0x0410 + (byte - 0xC0));
}

}  // namespace

std::vector<Text> SplitIntoCharacters(const Text& text) {
    std::vector<Text> pieces(1);
    for (char16_t unit : text) {
        for (unsigned byte : {unit & 0xFFu, unsigned{unit} >> 8}) {
            if (byte == 0) {
                pieces.emplace_back();
            } else {
                pieces.back() += FromCp1251(byte);
            }
        }
    }
    return pieces;
}

}  // namespace kestrav
