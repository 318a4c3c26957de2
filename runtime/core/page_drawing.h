#pragma once
// A printable page described as plain vector drawing: text runs, lines,
// rectangles, polylines and circles, in millimetres from the page's top-left
// corner (y downwards). Each binding paints the same description its own way
// (a PDF or a printer on the desktop, SVG in the browser), so a page's
// content and layout are written once.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrav::page {

using Rgb = std::uint32_t;  // 0xRRGGBB
inline constexpr Rgb Black = 0x000000;

struct Point {
    double x = 0, y = 0;
};

enum class Align { Left, Centre, Right };

struct TextRun {
    Point baseline;  // where the run's baseline starts, is centred or ends
    double size = 10;  // points
    bool bold = false;
    Align align = Align::Left;
    std::string text;  // UTF-8
    Rgb colour = Black;
};

struct Line {
    Point from, to;
    double width = 0.3;
    Rgb colour = Black;
};

struct Rectangle {
    Point topLeft;
    double width = 0, height = 0;
    double lineWidth = 0.3;  // 0: no outline
    std::optional<Rgb> fill;
    Rgb colour = Black;
};

struct Polyline {
    std::vector<Point> points;
    double width = 0.3;
    Rgb colour = Black;
};

struct Circle {
    Point centre;
    double radius = 1;
    double lineWidth = 0.3;
    std::optional<Rgb> fill;
    Rgb colour = Black;
};

// Painted in this order: rectangles, lines, polylines, circles, texts.
struct Drawing {
    double width = 210, height = 297;  // A4 portrait
    std::vector<Rectangle> rectangles;
    std::vector<Line> lines;
    std::vector<Polyline> polylines;
    std::vector<Circle> circles;
    std::vector<TextRun> texts;
};

}  // namespace kestrav::page
