#include "tools/scenario/scenario_text.h"

#include "tools/scenario/scenario_limits.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace kestrav::scenario {

namespace {

// Above U+FFFF a surrogate pair is produced: U+1F600 gives 0xF600 after subtracting, so 0xD800 +
// 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
void appendCodePoint(Text& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(char16_t(cp));
    } else {
        cp -= 0x10000;
        out.push_back(char16_t(0xD800 + (cp >> 10)));
        out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    }
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One quoted piece starting at s[pos] == '"'; leaves pos after the closing quote.
std::optional<Text> parseQuoted(std::string_view s, std::size_t& pos, std::string& error) {
    std::string raw;  // UTF-8 between escapes
    Text out;
    // Bytes are converted only as a whole run, so a malformed UTF-8 sequence anywhere before an
    // escape or the closing quote fails the whole piece.
    auto flush = [&]() -> bool {
        auto part = utf8ToText(raw);
        if (!part) {
            error = "text is not valid UTF-8";
            return false;
        }
        out += *part;
        raw.clear();
        return true;
    };
    for (++pos; pos < s.size(); ++pos) {
        const char c = s[pos];
        if (c == '"') {
            ++pos;
            if (!flush()) return std::nullopt;
            return out;
        }
        if (c != '\\') {
            raw.push_back(c);
            continue;
        }
        // A backslash as the last character leaves the loop and reports the text as unterminated.
        if (++pos >= s.size()) break;
        const char e = s[pos];
        if (e == '"' || e == '\\') {
            raw.push_back(e);
        } else if (e == 'u') {
            unsigned unit = 0;
            for (int i = 1; i <= 4; ++i) {
                // The four digits are read ahead of pos without moving it; the later pos += 4
                // leaves pos on the last digit, and the loop's ++pos steps past it.
                const int h = pos + std::size_t(i) < s.size() ? hexValue(s[pos + std::size_t(i)]) : -1;
                if (h < 0) {
                    error = "\\u needs four hex digits";
                    return std::nullopt;
                }
                unit = unit * 16 + unsigned(h);
            }
            if (!flush()) return std::nullopt;
            out.push_back(char16_t(unit));  // a code unit, so lone surrogates can be written too
            pos += 4;
        } else {
            error = std::string("unknown escape \\") + e;
            return std::nullopt;
        }
    }
    error = "unterminated quoted text";
    return std::nullopt;
}

}  // namespace

std::optional<Text> utf8ToText(std::string_view s) {
    Text out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the count of continuation bytes: 110xxxxx one, 1110xxxx two,
        // 11110xxx three; a stray continuation byte or a byte of 0xF8 and up gets -1 and fails.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the input fails here, before any continuation byte is
        // read.
        if (extra < 0 || i + std::size_t(extra) >= s.size()) return std::nullopt;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + std::size_t(k)]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Four-byte forms can encode past the Unicode range, for example F4 90 80 80, so these are
        // refused.
        if (cp > 0x10FFFF) return std::nullopt;
        appendCodePoint(out, cp);
        i += std::size_t(extra) + 1;
    }
    return out;
}

std::optional<Text> parseTextArgument(std::string_view rest, std::string& error) {
    rest = trim(rest);
    if (rest.empty()) {
        error = "missing text (write \"\" for an empty one)";
        return std::nullopt;
    }
    // Unquoted text loses its leading and trailing spaces to the trim; quoting is the way to keep
    // them, as in "  34".
    if (rest.front() != '"') {
        auto text = utf8ToText(rest);
        if (!text) error = "text is not valid UTF-8";
        return text;  // no longer than the file, which is limited
    }
    Text out;
    std::size_t pos = 0;
    while (pos < rest.size()) {
        if (rest[pos] != '"') {
            error = "expected a quoted piece of text";
            return std::nullopt;
        }
        auto piece = parseQuoted(rest, pos, error);
        if (!piece) return std::nullopt;
        long long times = 1;
        if (pos < rest.size() && rest[pos] == '*') {
            const char* first = rest.data() + pos + 1;
            const char* last = rest.data() + rest.size();
            const auto [end, ec] = std::from_chars(first, last, times);
            // A count of 0 is allowed and adds nothing; anything outside 0 to 1000000 or not a
            // number is refused.
            if (ec != std::errc() || times < 0 || times > 1'000'000) {
                error = "*N needs a count from 0 to 1000000";
                return std::nullopt;
            }
            pos = std::size_t(end - rest.data());
        }
        // The remaining room divided by the piece size bounds the count without overflow: with
        // room for 10 units, a 3-unit piece may repeat at most 3 times. An empty piece skips the
        // check and the division.
        if (!piece->empty() && std::size_t(times) > (limits::TextLength - out.size()) / piece->size()) {
            error = "a text is at most " + std::to_string(limits::TextLength) + " characters";
            return std::nullopt;
        }
        for (long long i = 0; i < times; ++i) out += *piece;
        while (pos < rest.size() && std::isspace(static_cast<unsigned char>(rest[pos]))) ++pos;
    }
    return out;
}

std::string describeWord(std::string_view word) {
    std::string out = "'";
    // At most WordShown bytes are shown; a longer word also gets its full byte count after the
    // quote.
    for (std::size_t i = 0; i < word.size() && i < limits::WordShown; ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", unsigned(c));
            out += buf;
        }
    }
    out += '\'';
    if (word.size() > limits::WordShown) out += "... (" + std::to_string(word.size()) + " bytes)";
    return out;
}

std::string describeText(const Text& text) {
    constexpr std::size_t shown = 60;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < shown; ++i) {
        const char16_t c = text[i];
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04X", unsigned(c));
            out += buf;
        }
    }
    out += '"';
    if (text.size() > shown) out += "... (" + std::to_string(text.size()) + " code units)";
    return out;
}

}  // namespace kestrav::scenario
