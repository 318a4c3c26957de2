// The painted layer of a form, drawn into an image: frames, order, visibility,
// shapes, lines and colours.
#include <QImage>
#include <functional>
#include <QPainter>
#include <gtest/gtest.h>

#include "runtime/qt/colours.h"
#include "runtime/qt/form_painter.h"
#include "runtime/qt/units.h"
#include "tests/support/test_form.h"

namespace kestrav::qt {
namespace {

using testing::showTestForm;
using testing::TestForm;

const QColor White(255, 255, 255), Black(0, 0, 0), Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255);

QImage solid(int width, int height, const QColor& colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage render(const Form& form, const PictureCache& pictures) {
    QImage image(toPixels(form.clientWidth()), toPixels(form.clientHeight()), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    paint(painter, form, pictures);
    return image;
}

QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

class PaintTest : public ::testing::Test {
protected:
    PaintTest() {
        pictures.insert("red", solid(20, 10, Red));
        pictures.insert("green", solid(10, 10, Green));
        pictures.insert("blue", solid(10, 10, Blue));
    }
    Application app;
    PictureCache pictures;
};

TEST_F(PaintTest, FramedPictureHasBlackFrameInsideItsBoundsAndPictureMovedIn) {
    // 22 x 12 pixels at (10, 10): the frame takes the outer pixel row and column.
    Image* framed = nullptr;
    auto& form = showTestForm(app, [&](TestForm& f) {
        framed = &f.addImage("Image1", {150, 150, 330, 180}, "red");
        framed->BorderStyle = 1;
    });
    QImage image = render(form, pictures);
    struct Probe { int x, y; QColor expected; };
    for (const Probe& p : {Probe{10, 10, Black}, Probe{31, 21, Black}, Probe{31, 15, Black}, Probe{20, 21, Black},
                           Probe{11, 11, Red}, Probe{30, 20, Red}, Probe{9, 9, White}, Probe{32, 22, White}})
        EXPECT_EQ(at(image, p.x, p.y), p.expected) << p.x << "," << p.y;

    framed->BorderStyle = 0;  // the frame goes, the picture keeps its place at the top-left
    image = render(form, pictures);
    EXPECT_EQ(at(image, 10, 10), Red);
    EXPECT_EQ(at(image, 29, 19), Red);
    EXPECT_EQ(at(image, 31, 21), White);  // the picture is never stretched
}

TEST_F(PaintTest, FrontPicturesCoverBackOnesAndHiddenOnesAreNotDrawn) {
    Image* front = nullptr;
    Image* hidden = nullptr;
    auto& form = showTestForm(app, [&](TestForm& f) {
        hidden = &f.addImage("Hidden", {0, 0, 300, 150}, "red");
        hidden->Visible = false;
        front = &f.addImage("Front", {0, 0, 150, 150}, "green");
        f.addImage("Back", {75, 75, 150, 150}, "blue");
    });
    QImage image = render(form, pictures);
    EXPECT_EQ(at(image, 7, 7), Green);   // where both lie
    EXPECT_EQ(at(image, 12, 12), Blue);  // the back one alone
    EXPECT_EQ(at(image, 15, 2), White);  // only the hidden one is there

    front->Visible = false;
    hidden->Visible = true;
    image = render(form, pictures);
    EXPECT_EQ(at(image, 7, 7), Red);  // shown again in its place: in front of all
    EXPECT_EQ(at(image, 12, 5), Red);
    EXPECT_EQ(at(image, 12, 12), Blue);
}

// The window colour is filled only where no opaque picture covers it.
TEST_F(PaintTest, TheWindowColourShowsWherePicturesLeaveGaps) {
    QImage seeThrough(10, 10, QImage::Format_ARGB32_Premultiplied);
    seeThrough.fill(Qt::transparent);
    pictures.insert("clear", seeThrough);
    auto& form = showTestForm(app, [&](TestForm& f) {
        f.addImage("Wide", {0, 0, 600, 150}, "green");        // 40 x 10 pixels of bounds, a 10 x 10 picture
        f.addImage("Clear", {0, 300, 150, 150}, "clear");     // covers nothing
        f.addImage("Missing", {300, 300, 150, 150}, "none");  // no picture
    });
    const QImage image = render(form, pictures);
    EXPECT_EQ(at(image, 5, 5), Green);
    EXPECT_EQ(at(image, 15, 5), White);  // inside the bounds, past the picture
    EXPECT_EQ(at(image, 5, 25), White);
    EXPECT_EQ(at(image, 25, 25), White);
    EXPECT_EQ(at(image, 42, 2), White);
}

TEST_F(PaintTest, ShapesPaintBackColourFillAndOutlineInsideTheirBounds) {
    // A circle in 20 x 20 pixels at (30, 30); its centre is (40, 40).
    struct Case {
        const char* what;
        std::function<void(Shape&)> setup;
        QPoint probe;
        QColor expected;
    };
    const Case cases[] = {
        {"solid fill shows FillColor", [](Shape& s) { s.FillColor = 0x0000FF; s.FillStyle = 0; }, {40, 40}, Red},
        {"opaque back shows BackColor", [](Shape& s) { s.BackColor = 0xFFC0C0; s.BackStyle = 1; }, {40, 40},
         QColor(0xC0, 0xC0, 0xFF)},
        {"fill lies over the back colour",
         [](Shape& s) { s.BackColor = 0xFFC0C0; s.BackStyle = 1; s.FillColor = 0x00FF00; s.FillStyle = 0; }, {40, 40},
         Green},
        {"transparent inside", [](Shape&) {}, {40, 40}, White},
        {"outside the circle, in its bounds", [](Shape& s) { s.FillColor = 0x0000FF; s.FillStyle = 0; }, {31, 31},
         White},
        {"outline in BorderColor", [](Shape& s) { s.BorderColor = 0x800000; }, {30, 40}, QColor(0, 0, 0x80)},
        {"thick outline stays inside", [](Shape& s) { s.BorderWidth = 2; }, {31, 40}, Black},
        {"thick outline, one pixel in", [](Shape& s) { s.BorderWidth = 2; }, {30, 40}, Black},
        {"nothing left of the bounds", [](Shape& s) { s.BorderWidth = 2; }, {29, 40}, White},
        {"rounded rectangle reaches near its corners",
         [](Shape& s) { s.ShapeKind = 4; s.FillColor = 0x0000FF; s.FillStyle = 0; }, {33, 33}, Red},
    };
    for (const Case& c : cases) {
        Application local;
        Shape* shape = nullptr;
        auto& form = showTestForm(local, [&](TestForm& f) { shape = &f.addShape("Shape1", {450, 450, 300, 300}, 3); });
        c.setup(*shape);
        const QImage image = render(form, pictures);
        EXPECT_EQ(at(image, c.probe.x(), c.probe.y()), c.expected) << c.what;
    }
}

TEST_F(PaintTest, CircleInATallBoxIsCentredAndAsWideAsTheBox) {
    // 10 x 17 pixels, like the diagram's points: a circle of 10 pixels, centred.
    auto& form = showTestForm(app, [&](TestForm& f) {
        auto& s = f.addShape("Shape1", {1500, 300, 150, 255}, 3);
        s.FillColor = 0x0000FF;
        s.FillStyle = 0;
    });
    const QImage image = render(form, pictures);
    EXPECT_EQ(at(image, 105, 28), Red);      // the centre
    EXPECT_EQ(at(image, 105, 21), White);    // above the circle
    EXPECT_NE(at(image, 105, 24), White);    // its top rim, 3 pixels down
    EXPECT_EQ(at(image, 105, 35), White);    // below it
}

TEST_F(PaintTest, LinesAreDrawnInTheirWidthAboveThePicturesBehind) {
    auto& form = showTestForm(app, [&](TestForm& f) {
        f.addLine("Line1", 1500, 600, 2700, 600, 4);
        f.addLine("Line2", 1500, 1200, 2700, 1200);
        f.addImage("Back", {1650, 540, 150, 150}, "green");  // behind Line1, pixels 110..119 x 36..45
    });
    const QImage image = render(form, pictures);
    EXPECT_EQ(at(image, 120, 40), Black);
    EXPECT_EQ(at(image, 115, 41), Black);  // over the green picture: the line is in front
    EXPECT_EQ(at(image, 115, 44), Green);
    EXPECT_EQ(at(image, 120, 80), Black);
    EXPECT_EQ(at(image, 120, 82), White);
}

// Shapes and lines that look alike are drawn once and copied to each place:
// each must show exactly the pixels it shows when drawn on its own.
TEST_F(PaintTest, ShapesAndLinesThatLookAlikeShowWhatEachShowsAlone) {
    struct Case {
        const char* what;
        std::function<void(TestForm&, Single dx, Single dy)> add;
    };
    auto shape = [](int kind, int width, int back, int fill) {
        return [=](TestForm& f, Single dx, Single dy) {
            Shape& s = f.addShape("Shape", {300 + dx, 300 + dy, 150, 255}, kind);
            s.BorderWidth = width;
            s.BorderColor = 0x800000;
            s.BackStyle = back;
            s.BackColor = 0xC0FFC0;
            s.FillStyle = fill;
            s.FillColor = 0xFFC0C0;
        };
    };
    auto line = [](Single x2, Single y2, int width) {
        return [=](TestForm& f, Single dx, Single dy) { f.addLine("Line", 300 + dx, 300 + dy, x2 + dx, y2 + dy, width); };
    };
    const Case cases[] = {
        {"circle, thin outline", shape(3, 1, 0, 1)},
        {"circle, the diagram's point", shape(3, 2, 0, 1)},
        {"circle, filled, thick outline", shape(3, 3, 0, 0)},
        {"rounded rectangle, back and fill", shape(4, 4, 1, 0)},
        {"level line, round ends", line(420, 300, 4)},
        {"upright line", line(300, 900, 1)},
        {"slanting line", line(1200, 700, 2)},
        {"slanting line, round ends", line(1000, 420, 3)},
    };
    const Single dx = 1215, dy = 615;  // 81 and 41 pixels
    for (const Case& c : cases) {
        Application both, first, second;
        const Form& alike = showTestForm(both, [&](TestForm& f) {
            c.add(f, 0, 0);
            c.add(f, dx, dy);
        });
        const Form& alone = showTestForm(first, [&](TestForm& f) { c.add(f, 0, 0); });
        const Form& moved = showTestForm(second, [&](TestForm& f) { c.add(f, dx, dy); });
        const QImage together = render(alike, pictures), one = render(alone, pictures), other = render(moved, pictures);
        const QRect near(10, 10, 70, 40);
        EXPECT_EQ(together.copy(near), one.copy(near)) << c.what;
        EXPECT_EQ(together.copy(near.translated(81, 41)), other.copy(near.translated(81, 41))) << c.what;
        EXPECT_NE(one.copy(near), solid(70, 40, White)) << c.what << ": something is drawn";
    }
}

TEST(Colours, ValuesAreBlueGreenRedAndSystemColoursAreClassic) {
    struct Case { Colour value; QColor expected; };
    for (const Case& c : {Case{0x00FFC0C0, QColor(0xC0, 0xC0, 0xFF)}, Case{0x00800000, QColor(0, 0, 0x80)},
                          Case{0x000000FF, QColor(0xFF, 0, 0)}, Case{ScrollBarColour, QColor(0xD4, 0xD0, 0xC8)},
                          Case{WindowColour, White}, Case{WindowFrameColour, Black},
                          Case{HighlightColour, QColor(0x0A, 0x24, 0x6A)}, Case{ButtonTextColour, Black},
                          Case{WindowTextColour, Black}})
        EXPECT_EQ(toQColor(c.value), c.expected) << std::hex << c.value;
}

// A repaint of part of the window draws there exactly what the whole paint
// draws, whatever it leaves out behind an opaque picture: under a picture
// with transparency, beside a picture smaller than its bounds, on a frame,
// across an opaque picture's edge.
TEST_F(PaintTest, ARepaintedAreaShowsWhatTheWholePaintShows) {
    QImage halfClear(10, 10, QImage::Format_ARGB32);
    halfClear.fill(QColor(0, 0, 255, 128));
    pictures.insert("half clear", halfClear);
    pictures.insert("wall", solid(60, 40, Red));
    auto& form = showTestForm(app, [&](TestForm& f) {
        f.addLine("Line", 300, 300, 600, 300, 2);
        f.addImage("Clear", {150, 150, 150, 150}, "half clear");
        f.addImage("Small", {300, 300, 300, 300}, "green");  // a 10 px picture in 20 px bounds
        f.addImage("Framed", {450, 0, 180, 180}, "blue").BorderStyle = 1;
        f.addShape("Shape", {0, 0, 900, 600}, 0).BackStyle = 1;
        f.addImage("Wall", {0, 0, 900, 600}, "wall");
    });
    const QImage whole = render(form, pictures);
    for (const QRect area : {QRect(12, 12, 4, 4), QRect(22, 22, 6, 6), QRect(30, 0, 12, 12), QRect(31, 1, 8, 8),
                             QRect(0, 0, 60, 40), QRect(50, 30, 20, 20), QRect(19, 19, 3, 3), QRect(32, 32, 4, 4)}) {
        QImage part(whole.size(), QImage::Format_RGB32);
        part.fill(Qt::magenta);
        QPainter painter(&part);
        painter.setClipRect(area);
        paint(painter, form, pictures, area);
        painter.end();
        for (int y = area.top(); y <= std::min(area.bottom(), whole.height() - 1); ++y)
            for (int x = area.left(); x <= std::min(area.right(), whole.width() - 1); ++x)
                ASSERT_EQ(at(part, x, y), at(whole, x, y)) << "area " << area.x() << "," << area.y() << " at " << x << "," << y;
    }
}

// A window keeps where each control draws between its paints: a picture that
// moves is drawn at its new place and no longer at its old one.
TEST_F(PaintTest, AKeptLayoutFollowsAMovedPicture) {
    Image* moving = nullptr;
    auto& form = showTestForm(app, [&](TestForm& f) { moving = &f.addImage("Moving", {0, 0, 150, 150}, "green"); });
    PaintLayout layout;
    const auto paintArea = [&](const QRect& area) {
        layout.sync(form);
        QImage image(toPixels(form.clientWidth()), toPixels(form.clientHeight()), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        painter.setClipRect(area);
        paint(painter, form, pictures, area, layout);
        return image;
    };
    EXPECT_EQ(at(paintArea(QRect(0, 0, 10, 10)), 5, 5), Green);
    moving->Left = 600;  // 40 px to the right
    EXPECT_EQ(at(paintArea(QRect(40, 0, 10, 10)), 45, 5), Green);
    EXPECT_EQ(at(paintArea(QRect(0, 0, 10, 10)), 5, 5), White);
}

}  // namespace
}  // namespace kestrav::qt
