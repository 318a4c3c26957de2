// ParseNumber: how a typed answer is read. Blanks anywhere are ignored and the
// number ends at the first character that does not fit, so '140 mm' reads 140.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/core/conversions.h"
#include "runtime/core/decimal_digits.h"

namespace kestrav {
namespace {

// Walks the text as if every blank, tab and line feed had been removed.
class Cursor {
public:
    explicit Cursor(const Text& text) : text_(text) {}

    // The current character, or 0 at the end (a NUL in the text ends the number too).
    char16_t peek() {
        while (index_ < text_.size() && IsBlank(text_[index_])) ++index_;
        return index_ < text_.size() ? text_[index_] : u'\0';
    }
    void advance() { ++index_; }

private:
    static bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
    const Text& text_;
    std::size_t index_ = 0;
};

int DigitValue(char16_t c, int base) {
    int value = -1;
    if (c >= u'0' && c <= u'9') value = c - u'0';
    else if (c >= u'a' && c <= u'f') value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F') value = c - u'A' + 10;
    return value < base ? value : -1;
}

// Hexadecimal digits of a bit string, most significant first.
std::string BitsToHex(const std::string& bits) {
    const std::string padded = std::string((4 - bits.size() % 4) % 4, '0').append(bits);
    std::string hex;
    for (std::size_t i = 0; i < padded.size(); i += 4) {
        int nibble = 0;
        for (std::size_t j = 0; j < 4; ++j) nibble = nibble * 2 + (padded[i + j] - '0');
        hex.push_back("0123456789abcdef"[nibble]);
    }
    return hex;
}

// '&H' and '&O' numbers. Leading zeros do not count. A value that fits 16 bits is
// an Integer (so &HFFFF is -1), one that fits 32 bits a Long (&HFFFFFFFF is -1);
// a longer one is the unsigned value read, nearest Double, Overflow past the range.
double ReadBasedNumber(Cursor& cursor, int base) {
    const int bitsPerDigit = base == 16 ? 4 : 3;
    const std::size_t limit = 1026 / static_cast<std::size_t>(bitsPerDigit) + 1;  // surely beyond 2^1024
    std::string bits;
    std::size_t significant = 0;
    for (int digit = DigitValue(cursor.peek(), base); digit >= 0; digit = DigitValue(cursor.peek(), base)) {
        cursor.advance();
        if (significant == 0 && digit == 0) continue;
        if (++significant > limit) continue;
        for (int bit = bitsPerDigit - 1; bit >= 0; --bit) bits.push_back(((digit >> bit) & 1) ? '1' : '0');
    }
    if (significant > limit) throw RuntimeError(ErrorKind::Overflow);
    while (!bits.empty() && bits.front() == '0') bits.erase(bits.begin());
    if (bits.size() <= 32) {
        std::uint32_t value = 0;
        for (char bit : bits) value = value * 2 + static_cast<std::uint32_t>(bit - '0');
        if (value <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
        return static_cast<std::int32_t>(value);
    }
    const std::string literal = std::string("0x").append(BitsToHex(bits));
    const double value = std::strtod(literal.c_str(), nullptr);
    if (std::isinf(value)) throw RuntimeError(ErrorKind::Overflow);
    return value;
}

void ReadDigits(Cursor& cursor, detail::DecimalReader& reader, void (detail::DecimalReader::*take)(char)) {
    for (char16_t c = cursor.peek(); detail::IsDigit(c); c = cursor.peek()) {
        (reader.*take)(static_cast<char>(c));
        cursor.advance();
    }
}

}  // namespace

double ParseNumber(const Text& text) {
    Cursor cursor(text);
    if (cursor.peek() == u'&') {
        cursor.advance();
        const char16_t prefix = cursor.peek();
        if (prefix != u'H' && prefix != u'h' && prefix != u'O' && prefix != u'o') return 0.0;
        cursor.advance();
        return ReadBasedNumber(cursor, prefix == u'H' || prefix == u'h' ? 16 : 8);
    }

    detail::DecimalReader reader;
    if (cursor.peek() == u'+' || cursor.peek() == u'-') {
        reader.setNegative(cursor.peek() == u'-');
        cursor.advance();
    }
    ReadDigits(cursor, reader, &detail::DecimalReader::wholeDigit);
    if (cursor.peek() == u'.') {
        cursor.advance();
        ReadDigits(cursor, reader, &detail::DecimalReader::fractionDigit);
    }
    const char16_t letter = cursor.peek();
    if (letter == u'E' || letter == u'e' || letter == u'D' || letter == u'd') {
        cursor.advance();
        // An exponent letter without digits adds nothing: '2e' reads 2.
        if (cursor.peek() == u'+' || cursor.peek() == u'-') {
            reader.setExponentNegative(cursor.peek() == u'-');
            cursor.advance();
        }
        ReadDigits(cursor, reader, &detail::DecimalReader::exponentDigit);
    }
    const double value = reader.value();
    return value == 0.0 ? 0.0 : value;  // '-0' reads as plain 0
}

}  // namespace kestrav
