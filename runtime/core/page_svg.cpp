/*
 * Writes a page drawing as one SVG document whose user unit is the millimetre: the viewBox equals
 * the page size, while width and height carry mm. A white background rectangle comes first, then
 * each list in the Drawing's paint order, one element per line. The helpers format numbers,
 * colours, escaped text and stroke and fill attributes, so every element writes them the same way.
 */
#include "runtime/core/page_svg.h"

#include <cstdio>

namespace kestrav::page {

namespace {

// Lengths with at most three decimals, written the same in every locale.
std::string number(double value) {
    // Rounds half away from zero to whole thousandths: 12.3456 gives 12346 and is written 12.346,
    // and -0.0004 gives 0 and is written 0.
    const long thousandths = long(value * 1000 + (value < 0 ? -0.5 : 0.5));
    std::string s = thousandths < 0 ? "-" : "";
    // The magnitude is negated in unsigned arithmetic, so the most negative long does not
    // overflow.
    const unsigned long magnitude = thousandths < 0 ? 0UL - (unsigned long)thousandths : (unsigned long)thousandths;
    s += std::to_string(magnitude / 1000);
    if (const unsigned long fraction = magnitude % 1000) {
        char digits[8];
        std::snprintf(digits, sizeof digits, ".%03lu", fraction);
        std::string f = digits;
        while (f.back() == '0') f.pop_back();
        s += f;
    }
    return s;
}

std::string colour(Rgb rgb) {
    char buffer[8];
    // Only the low 24 bits are written, as six upper-case hex digits, which fits the eight-byte
    // buffer with its terminator.
    std::snprintf(buffer, sizeof buffer, "#%06X", unsigned(rgb & 0xFFFFFF));
    return buffer;
}

// Escapes the characters that would end text content or a double-quoted attribute; every other
// byte, including UTF-8 sequences, passes through unchanged.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string stroke(Rgb rgb, double width) {
    return " stroke=\"" + colour(rgb) + "\" stroke-width=\"" + number(width) + "\"";
}

std::string fillOf(const std::optional<Rgb>& fill) {
    return " fill=\"" + (fill ? colour(*fill) : std::string("none")) + "\"";
}

}  // namespace

std::string PageSvg(const Drawing& d) {
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      number(d.width) + "mm\" height=\"" + number(d.height) + "mm\" viewBox=\"0 0 " + number(d.width) +
                      " " + number(d.height) + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>\n";
    for (const Rectangle& r : d.rectangles)
        svg += "<rect x=\"" + number(r.topLeft.x) + "\" y=\"" + number(r.topLeft.y) + "\" width=\"" + number(r.width) +
               "\" height=\"" + number(r.height) + "\"" + fillOf(r.fill) +
               (r.lineWidth > 0 ? stroke(r.colour, r.lineWidth) : std::string(" stroke=\"none\"")) + "/>\n";
    for (const Line& l : d.lines)
        svg += "<line x1=\"" + number(l.from.x) + "\" y1=\"" + number(l.from.y) + "\" x2=\"" + number(l.to.x) +
               "\" y2=\"" + number(l.to.y) + "\"" + stroke(l.colour, l.width) + "/>\n";
    for (const Polyline& p : d.polylines) {
        std::string points;
        for (const Point& at : p.points) points += (points.empty() ? "" : " ") + number(at.x) + "," + number(at.y);
        // The fill is forced to none, so the open point list is never filled as a closed shape.
        svg += "<polyline points=\"" + points + "\" fill=\"none\"" + stroke(p.colour, p.width) + "/>\n";
    }
    for (const Circle& c : d.circles)
        svg += "<circle cx=\"" + number(c.centre.x) + "\" cy=\"" + number(c.centre.y) + "\" r=\"" + number(c.radius) +
               "\"" + fillOf(c.fill) + stroke(c.colour, c.lineWidth) + "/>\n";
    for (const TextRun& t : d.texts) {
        const char* anchor = t.align == Align::Centre ? "middle" : t.align == Align::Right ? "end" : "start";
        // Points are 1/72 inch; the page's unit is the millimetre.
        svg += "<text x=\"" + number(t.baseline.x) + "\" y=\"" + number(t.baseline.y) + "\" font-size=\"" +
               number(t.size * 25.4 / 72) + "\" font-family=\"DejaVu Sans, sans-serif\"" +
               (t.bold ? " font-weight=\"bold\"" : "") + " text-anchor=\"" + anchor + "\" fill=\"" + colour(t.colour) +
               "\">" + escaped(t.text) + "</text>\n";
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace kestrav::page
