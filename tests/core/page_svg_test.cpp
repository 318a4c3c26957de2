// A page description as SVG: every element in millimetres, texts escaped,
// numbers written the same in every locale.
#include "runtime/core/page_svg.h"

#include <gtest/gtest.h>

namespace kestrav::page {
namespace {

// One element of each kind, checked as substrings of the output. The page is 210 by 297 with a
// viewBox in the same units.
TEST(PageSvg, EveryKindOfElement) {
    Drawing d;
    // Has a zero line width, and the expected output writes it with stroke "none". Colours are
    // written as six upper-case hex digits after '#'.
    d.rectangles.push_back({{20, 76}, 122, 6.2, 0, 0xE4E9F2, Black});
    d.lines.push_back({{20, 43}, {190, 43}, 0.4, Black});
    d.polylines.push_back({{{38, 262}, {57.5, 250.125}}, 0.5, 0x1F3A93});
    d.circles.push_back({{38, 262}, 1.3, 0.35, 0xFFFFFF, 0x1F3A93});
    // Size 18 comes out as font-size 6.35, which equals 18 × 25.4 / 72. The text holds every
    // character that must be escaped, plus non-ASCII letters that are expected unchanged.
    d.texts.push_back({{105, 30}, 18, true, Align::Centre, "σ < 1 & \"ε\" > 0", Black});
    const std::string svg = PageSvg(d);
    // On a failure the whole SVG is printed, so the missing fragment can be compared by eye.
    for (const char* expected :
         {"width=\"210mm\" height=\"297mm\" viewBox=\"0 0 210 297\"",
          "<rect x=\"20\" y=\"76\" width=\"122\" height=\"6.2\" fill=\"#E4E9F2\" stroke=\"none\"/>",
          "<line x1=\"20\" y1=\"43\" x2=\"190\" y2=\"43\" stroke=\"#000000\" stroke-width=\"0.4\"/>",
          "<polyline points=\"38,262 57.5,250.125\" fill=\"none\" stroke=\"#1F3A93\" stroke-width=\"0.5\"/>",
          "<circle cx=\"38\" cy=\"262\" r=\"1.3\" fill=\"#FFFFFF\" stroke=\"#1F3A93\" stroke-width=\"0.35\"/>",
          "font-size=\"6.35\"", "font-weight=\"bold\" text-anchor=\"middle\"",
          ">σ &lt; 1 &amp; &quot;ε&quot; &gt; 0</text>"})
        EXPECT_NE(svg.find(expected), std::string::npos) << expected << "\n" << svg;
}

}  // namespace
}  // namespace kestrav::page
