// The screens as the program paints them (offscreen): marks shown, a blinking
// frame off, hidden boxes not drawn, overlapping controls in their order.
#include <QImage>
#include <gtest/gtest.h>

#include "runtime/qt/qt_binding.h"
#include "screens/Form1.h"
#include "screens/Form5.h"
#include "screens/Form7.h"
#include "screens/Form8.h"
#include "screens/screens.h"

namespace kestrav::qt {
namespace {

const QColor Black(0, 0, 0);

class ScreenRender : public ::testing::Test {
protected:
    ScreenRender() {
        registerScreens(app);
        app.start(StartForm);
    }
    // The model's state brought to the widgets, then the window grabbed. Only
    // virtual time moves the screens: the binding's real clock, which on a
    // busy machine runs ahead of it, delivers no ticks here.
    QImage shot(const Form& form) {
        for (Form* loaded : app.Forms())
            if (FormWindow* window = binding.windowOf(*loaded)) window->refresh(FormWindow::Sync::Always);
        return binding.windowOf(form)->grab().toImage();
    }
    QColor picturePixel(const char* name, int x, int y) {
        const QImage* picture = binding.pictures().find(name);
        return picture ? picture->pixelColor(x, y) : QColor();
    }
    Control& control(const char* form, const char* name, int index = -1) {
        return *app.formNamed(form).find(name, index);
    }
    void type(const char* form, const char* name, const char* text) {
        const std::string s = text;
        app.type(static_cast<TextBox&>(control(form, name)), Text(s.begin(), s.end()));
    }
    void toDataScreen() {
        type("Form1", "Text1", "1200");
        app.advance(200);
        app.click(control("Form4", "Option1", 0));
        app.advance(10);
    }

    Application app;
    QtBinding binding{app};
};

TEST_F(ScreenRender, DataScreenShowsTheMarkAndHidesTheStressBoxAndBlinksTheFrame) {
    toDataScreen();
    Form& form5 = app.form<Form5>();
    // Text4 (302, 311): its frame is on at first; the stress box Text9 (312, 616) is hidden.
    QImage image = shot(form5);
    EXPECT_EQ(image.pixelColor(302, 321), Black);
    const QColor background = picturePixel("Form5_Image1", 330, 626 + 21);  // Image1 stands at -21 px
    EXPECT_EQ(image.pixelColor(330, 626), background) << "hidden stress box drawn";

    app.advance(500);  // the area frame blinks off
    image = shot(form5);
    EXPECT_NE(image.pixelColor(302, 321), Black);

    type("Form5", "Text4", "5");
    app.advance(50);
    app.click(control("Form5", "Image8"));
    image = shot(form5);
    // The correct mark Image6 at (368, 336).
    for (const QPoint p : {QPoint(10, 8), QPoint(22, 8), QPoint(35, 10)})
        EXPECT_EQ(image.pixelColor(368 + p.x(), 336 + p.y()), picturePixel("Form5_Image6", p.x(), p.y()));
}

TEST_F(ScreenRender, MeasurementHighlightLiesOverItsRowButton) {
    Form5& form5 = app.form<Form5>();
    app.Show(form5);
    app.Show(app.form<Form7>());
    Form& form7 = app.form<Form7>();
    // Image4 stands at (16, 192); the rounded highlight Shape1(0) traces the same edge.
    const QPoint edge(16, 204);
    QImage image = shot(form7);
    EXPECT_EQ(image.pixelColor(edge), Black) << "highlight at load";

    app.advance(500);  // the button shows, the highlight blinks off
    image = shot(form7);
    EXPECT_EQ(image.pixelColor(edge), picturePixel("Form7_Image4", 0, 12));

    app.advance(500);  // the highlight is back, in front of the button
    image = shot(form7);
    EXPECT_EQ(image.pixelColor(edge), Black);
    EXPECT_EQ(image.pixelColor(60, 205), picturePixel("Form7_Image4", 44, 13)) << "inside the outline";
}

TEST_F(ScreenRender, DiagramPointOverATickMarkIsDrawnInFront) {
    // 10 % at 0 h with step 10: the first point stands on the tick mark Line1 (y 552).
    app.form<Form1>().k1 = 1;
    app.form<Form5>().c1 = 120;
    app.form<Form7>().b1 = 12;
    Form8& form8 = app.form<Form8>();
    app.Show(form8);
    app.advance(50);
    ASSERT_EQ(static_cast<Shape&>(control("Form8", "Shape1", 0)).Top.get(), 8152.0f);

    QImage image = shot(form8);
    const QPoint centre(92, 552);
    EXPECT_EQ(image.pixelColor(centre), Black) << "a hollow circle lets the tick show";
    EXPECT_EQ(image.pixelColor(88, 552), QColor(0, 0, 0x80)) << "the rim covers the tick";

    app.mouseDown(static_cast<TextBox&>(control("Form8", "Text121")), 1, 0, 10, 10);
    image = shot(form8);
    EXPECT_EQ(image.pixelColor(centre), QColor(0xC0, 0xC0, 0xFF)) << "a filled circle covers the tick";
}

}  // namespace
}  // namespace kestrav::qt
