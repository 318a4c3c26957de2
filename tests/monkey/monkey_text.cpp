/*
 * Builds the texts the monkey types into boxes, and writes any text back as quoted scenario
 * pieces. randomTyping chooses one kind of input from a single uniform draw, using fixed tables of
 * special strings and non-ASCII units and helpers that build numbers, long pastes and single
 * units. scenarioText goes the other way: it escapes each code unit and compresses long runs, so a
 * replay types exactly the same units. All randomness comes from the Random passed in, so one seed
 * always gives the same texts.
 */
#include "tests/monkey/monkey_text.h"

#include <cstdio>
#include <vector>

namespace kestrav::monkey {

Text ascii(const std::string& s) { return Text(s.begin(), s.end()); }

namespace {

const std::vector<std::string> specials = {
    "1e999", "-1e999", "40000", "-40000", "32767", "32767.5", "-32768.5", "32768", "1e308", "1.8e308",
    "4.9e-324", "1e-400", "&HFFFF", "&H7FFF", "&hffffffffffffffffffff", "&O777", "&o", "&H", "0", "", " ",
    "\t", "\n", "NaN", "inf", "-", "+", ".", ",", "e", "E5", "1d3", "2D3", "1 512", "12,5", "  -3.75  ",
    "0.5", "1.5", "2.5", "-0.5", "99999999999999999999", "1e", "1e+", "--1", "+-1", ".e1", "0x10", "1,234.5",
};

// Units that are not ASCII: Cyrillic, Greek, CJK, Latin-1, a low byte of zero,
// the ends of the plane, NUL, lone surrogate halves and a real pair.
const std::vector<char16_t> foreign = {
    u'\u0410', u'\u0416', u'\u044F', u'\u0401', u'\u0451', u'\u03A9', u'\u4E2D', u'\u00E9', u'\u00FF', u'\u0100',
    u'\u0200', u'\u3000', u'\u00A0', u'\uFEFF', u'\uFFFF', u'\u0000', char16_t(0xD800), char16_t(0xDBFF), char16_t(0xDC00), char16_t(0xDFFF),
    u'\u0660', u'\u0669', u'\uFF11', u'\u2212', u'\u066B',
};

const std::u16string soup = u"0123456789.,+-eEdD&HhOo \t\n";

// Cases 0 and 1 each take a quarter of draws (a foreign unit, or printable ASCII); cases 2 and 3
// fall to the default, so half the units come from the soup.
char16_t anyUnit(Random& rng) {
    switch (rng.below(4)) {
        case 0: return foreign[rng.below(foreign.size())];
        case 1: return char16_t(rng.between(0x20, 0x7E));
        default: return soup[rng.below(soup.size())];
    }
}

Text number(Random& rng) {
    Text t;
    if (rng.chance(0.2)) t += rng.chance(0.5) ? u'-' : u'+';
    // The bounds vary independently, so a number usually has 1 to 4 digits but may have none or up
    // to 25; the low bound (0 or 1) never exceeds the high one (4 or 25).
    const int digits = int(rng.between(rng.chance(0.1) ? 0 : 1, rng.chance(0.1) ? 25 : 4));
    for (int i = 0; i < digits; ++i) t += char16_t(u'0' + rng.below(10));
    if (rng.chance(0.3)) {
        t += rng.chance(0.7) ? u'.' : u',';
        for (int i = int(rng.between(0, 4)); i > 0; --i) t += char16_t(u'0' + rng.below(10));
    }
    // The exponent may end with no digits, giving shapes such as "1e" or "3D-".
    if (rng.chance(0.15)) {
        t += u"eEdD"[rng.below(4)];
        if (rng.chance(0.4)) t += rng.chance(0.5) ? u'-' : u'+';
        for (int i = int(rng.between(0, 4)); i > 0; --i) t += char16_t(u'0' + rng.below(10));
    }
    if (rng.chance(0.1)) t = u' ' + t + u" mm";
    return t;
}

// A single piece is repeated until the text reaches 40000 to 70000 units. Pieces are at most two
// units long, so the loop overshoots by at most one unit.
Text longPaste(Random& rng) {
    static const std::vector<std::u16string> pieces = {u"1", u" ", u"9", u"\u0416", Text(1, char16_t(0xD800)), u"1.", u"12", Text(1, u'\0'),
                                                       u"e", u"\u00E9\u4E2D"};
    const std::u16string& piece = pieces[rng.below(pieces.size())];
    const std::size_t units = std::size_t(rng.between(40000, 70000));
    Text t;
    t.reserve(units + 4);
    while (t.size() < units) t += piece;
    if (rng.chance(0.5)) t += u"42";
    if (rng.chance(0.3)) t = u"7" + t;
    return t;
}

}  // namespace

// Shares by r: number 22%, special 12%, Cyrillic 10%, mixed 8%, long paste 2%, edit of the current
// text 26%, loose units 20%. For example, r = 0.5 falls in the mixed range.
Text randomTyping(Random& rng, const Text& current) {
    const double r = rng.unit();
    if (r < 0.22) return number(rng);
    if (r < 0.34) return ascii(specials[rng.below(specials.size())]);
    if (r < 0.44) {  // Cyrillic words, as with the wrong keyboard layout
        Text t;
        for (int i = int(rng.between(1, 8)); i > 0; --i) t += char16_t(rng.between(0x0410, 0x044F));
        return t;
    }
    if (r < 0.52) {  // digits and foreign units mixed
        Text t;
        for (int i = int(rng.between(1, 8)); i > 0; --i)
            t += rng.chance(0.5) ? char16_t(u'0' + rng.below(10)) : foreign[rng.below(foreign.size())];
        return t;
    }
    if (r < 0.54) return longPaste(rng);
    // Makes one to three keystrokes; Backspace on an empty text does nothing.
    if (r < 0.80) {  // keys at the end of what is there: typing and Backspace
        Text t = current;
        for (int i = int(rng.between(1, 3)); i > 0; --i) {
            if (rng.chance(0.2)) {
                if (!t.empty()) t.pop_back();
            } else {
                t += rng.chance(0.6) ? char16_t(u'0' + rng.below(10)) : anyUnit(rng);
            }
        }
        return t;
    }
    Text t;
    // Zero iterations are possible, so this branch can return an empty text.
    for (int i = int(rng.between(0, 20)); i > 0; --i) t += anyUnit(rng);
    return t;
}

// For "ab", then ten '1', then "c": "a" and "b" collect in a piece; the run of ten flushes it and
// writes "1"*10; the final flush adds the last piece. The result is "ab" "1"*10 "c".
std::string scenarioText(const Text& text) {
    if (text.empty()) return "\"\"";
    std::string out;
    auto unit = [](char16_t c) {
        if (c == u'"') return std::string("\\\"");
        if (c == u'\\') return std::string("\\\\");
        if (c >= 0x20 && c < 0x7F) return std::string(1, char(c));
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04X", unsigned(c));
        return std::string(buf);
    };
    std::string piece;
    auto flush = [&] {
        if (piece.empty()) return;
        if (!out.empty()) out += ' ';
        out += '"' + piece + '"';
        piece.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        std::size_t run = 1;
        while (i + run < text.size() && text[i + run] == text[i]) ++run;
        // Only runs of eight or more units are compressed; shorter runs stay inline in the current
        // piece.
        if (run >= 8) {
            flush();
            if (!out.empty()) out += ' ';
            out += '"' + unit(text[i]) + "\"*" + std::to_string(run);
        } else {
            for (std::size_t k = 0; k < run; ++k) piece += unit(text[i]);
        }
        i += run;
    }
    flush();
    return out;
}

}  // namespace kestrav::monkey
