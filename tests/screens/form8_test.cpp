// The diagram screen on chosen results: the shared members are set directly
// and Form8 is shown over the running title screen, so each case picks its own
// elongations, length and locale without playing the measurement screen.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "runtime/core/application.h"
#include "screens/Form1.h"
#include "screens/Form5.h"
#include "screens/Form7.h"
#include "screens/Form8.h"
#include "screens/screens.h"

namespace kestrav {
namespace {

using Elongations = std::array<Integer, 10>;

// Copies each UTF-16 unit into a char, so the comparisons below work only on ASCII text.
std::string u8(const Text& t) { return std::string(t.begin(), t.end()); }

// These two settings swap '.' and ','. The plot test tells them apart by decimalSeparator, and the
// same expected strings must hold under both.
const RegionalSettings Point{u'.', u','};
const RegionalSettings Comma{u',', u'.'};

// The boxes that show the row numbers 1 to 10. Row 0's box is Text121, because Text12 is the hours
// column.
const char* const RowNumbers[10] = {"Text121", "Text13", "Text14", "Text15", "Text16",
                                    "Text17",  "Text18", "Text19", "Text20", "Text21"};

// Starts the application at its title screen and writes the members Form8 reads straight into
// Form1, Form5 and Form7. The measurement screen is never played.
struct Diagram {
    Application app;

    // regional is set before start so every screen is loaded under it. The default sstr gives a
    // stress text of "27 MPa".
    Diagram(Integer k1, Integer c1, const Elongations& b, RegionalSettings regional = Point, Text sstr = u"27") {
        registerScreens(app);
        app.regional = regional;
        app.start(StartForm);
        Form1& f1 = app.form<Form1>();
        f1.nomer1 = u"1234";
        f1.k1 = k1;
        app.form<Form5>().c1 = c1;
        app.form<Form5>().sstr = std::move(sstr);
        setElongations(b);
    }
    // Copies the array into b1…b10 in order. It may be called again after the diagram is filled,
    // to show the results are not read twice.
    void setElongations(const Elongations& b) {
        Form7& f7 = app.form<Form7>();
        Integer* members[10] = {&f7.b1, &f7.b2, &f7.b3, &f7.b4, &f7.b5, &f7.b6, &f7.b7, &f7.b8, &f7.b9, &f7.b10};
        for (int i = 0; i < 10; ++i) *members[i] = b[std::size_t(i)];
    }
    // Only shows the form. Until the first Timer1 tick the boxes and points keep their design
    // state.
    void show() { app.Show(app.form<Form8>()); }
    // Shown and past the first Timer1 tick.
    Diagram& filled() {
        // 50 ms is enough to reach Timer1's first tick, where the results are written.
        show();
        app.advance(50);
        return *this;
    }

    // A missing control throws here, so a wrong name fails the test instead of dereferencing null.
    Control& control(const std::string& name, int index = -1) {
        Control* c = app.form<Form8>().find(name, index);
        if (!c) throw std::logic_error("Form8." + name + " not found");
        return *c;
    }
    std::string text(const std::string& name, int index = -1) {
        return u8(static_cast<TextBox&>(control(name, index)).Text.get());
    }
    Shape& point(int row) { return static_cast<Shape&>(control("Shape1", row)); }
    // Image6's frame, which blinks between 1 and 0.
    Integer border() { return static_cast<Image&>(control("Image6")).BorderStyle; }
    // Presses at the centre of the row-number box, so the hit falls on that box and not a
    // neighbour.
    void press(int row, Integer button, Integer shift = 0) {
        const Rect r = control(RowNumbers[row]).bounds();
        app.mousePress(app.form<Form8>(), r.left + r.width / 2, r.top + r.height / 2, button, shift);
    }
    // Releases at any point on the form, which lets a test release away from the box it pressed.
    void release(Single x, Single y, Integer button) { app.mouseRelease(app.form<Form8>(), x, y, button); }
    void releaseOver(int row, Integer button) {
        const Rect r = control(RowNumbers[row]).bounds();
        release(r.left + r.width / 2, r.top + r.height / 2, button);
    }
    // The rows whose point is filled, as a string of row numbers.
    std::string filledRows() {
        std::string rows;
        for (int i = 0; i < 10; ++i)
            if (point(i).FillStyle == 0) rows += std::to_string(i) + " ";
        return rows;
    }
};

TEST(Form8Axis, StepIsTenBelowFiveAndTwentyFromFive) {
    struct Case {
        Integer k1;
        const char* labels[6];
    };
    const Case cases[] = {
        {0, {"10", "20", "30", "40", "50", "60"}},
        {4, {"10", "20", "30", "40", "50", "60"}},
        {5, {"20", "40", "60", "80", "100", "120"}},
        {9, {"20", "40", "60", "80", "100", "120"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("k1 " + std::to_string(c.k1));
        // c1 follows the data screen's rule 20·k1 + 100, and every elongation is zero.
        Diagram d(c.k1, Integer(20 * c.k1 + 100), {});
        d.show();
        // Text3, the axis origin, already reads "0" before the tick, while the six labels are
        // still blank.
        for (int k = 0; k < 6; ++k) EXPECT_EQ(d.text("Text1", k), "") << "before the first tick, label " << k;
        EXPECT_EQ(d.text("Text3"), "0");
        d.app.advance(50);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(d.text("Text1", k), c.labels[k]) << "label " << k;
        EXPECT_EQ(d.text("Text3"), "0");
    }
}

// Each case puts its elongation in one row and leaves the others at zero; every
// case runs under both decimal separators and must come out the same.
TEST(Form8Plot, StrainTextAndPointAtTheTwoDecimalValue) {
    struct Case {
        Integer k1, c1, b;
        int row;
        const char* strain;
        Single top;
    };
    // top = 9352 − strain·120 for k1 below 5, else 9352 − strain·60. For 36/140 the strain is
    // 25.714…%, plotted at 25.71, so 9352 − 3085.2 = 6266.8.
    const Case cases[] = {
        {0, 100, 5, 0, " 5", 8752},           // 5.00
        {1, 120, 21, 3, " 17.5", 7252},       // 17.50: trailing zero dropped
        {2, 140, 36, 6, " 25.71", 6266.8f},   // 25.714... plotted at 25.71
        {9, 280, 179, 9, " 63.93", 5516.2f},  // 63.928..., step 20
        {9, 280, 1, 1, " .36", 9330.4f},      // 0.357...: no leading zero
        {4, 180, 18, 2, " 10", 8152},         // on Line1, step 10
        {5, 200, 20, 2, " 10", 8752},         // half as high, step 20
    };
    for (const RegionalSettings& regional : {Point, Comma})
        for (const Case& c : cases) {
            SCOPED_TRACE("c1 " + std::to_string(c.c1) + ", b " + std::to_string(c.b) + ", decimal '" +
                         char(regional.decimalSeparator) + "'");
            // Only the chosen row gets an elongation. Every other row must read " 0" and sit at
            // 9352, the zero-strain height.
            Elongations b{};
            b[std::size_t(c.row)] = c.b;
            Diagram d(c.k1, c.c1, b, regional);
            d.filled();
            for (int i = 0; i < 10; ++i) {
                const bool chosen = i == c.row;
                EXPECT_EQ(d.text("Text4", i), chosen ? " " + std::to_string(c.b) : " 0") << "row " << i;
                EXPECT_EQ(d.text("Text11", i), chosen ? c.strain : " 0") << "row " << i;
                EXPECT_EQ(d.point(i).Top.get(), chosen ? c.top : Single(9352)) << "row " << i;
            }
            EXPECT_FALSE(d.app.error());
        }
}

TEST(Form8Plot, PointsStandAtTheirHoursAsSingles) {
    // Each point stands 498.4 to the right of the last, starting at 1305. The values are written
    // as Single so they compare exactly with the shape's stored value.
    const Single left[10] = {1305, 1803.4f, 2301.8f, 2800.2f, 3298.6f, 3797, 4295.4f, 4793.8f, 5292.2f, 5790.6f};
    for (const RegionalSettings& regional : {Point, Comma}) {
        Diagram d(3, 160, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, regional);
        d.filled();
        for (int i = 0; i < 10; ++i) EXPECT_EQ(d.point(i).Left.get(), left[i]) << "row " << i;
    }
}

TEST(Form8Results, HeaderAndElongationColumn) {
    // The stress text is passed with spaces and a comma, to check it is shown untouched with "
    // MPa" after it.
    Diagram d(4, 180, {5, 12, 17, 20, 22, 24, 25, 26, 27, 28}, Point, u" 26,6x ");
    d.filled();
    EXPECT_EQ(d.text("Text2"), "1234");
    EXPECT_EQ(d.text("Text5"), " 26,6x  MPa");  // the stress exactly as typed
    EXPECT_EQ(d.text("Text6"), " 180 mm");
    const char* const elongations[10] = {" 5", " 12", " 17", " 20", " 22", " 24", " 25", " 26", " 27", " 28"};
    // Hours advance by 168 per row.
    const char* const hours[10] = {"0", "168", "336", "504", "672", "840", "1008", "1176", "1344", "1512"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(d.text("Text4", i), elongations[i]) << "row " << i;
        EXPECT_EQ(d.text("Text12", i), hours[i]) << "row " << i;
        EXPECT_EQ(d.text(RowNumbers[i]), std::to_string(i + 1)) << "row " << i;
    }
}

TEST(Form8Results, ComputedOnceAtTheFirstTick) {
    // Shown without a tick, the boxes are empty and every point is at its design Top of 6000.
    Diagram d(0, 100, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50});
    d.show();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(d.text("Text4", i), "") << "design state, row " << i;
        EXPECT_EQ(d.text("Text11", i), "") << "design state, row " << i;
        EXPECT_EQ(d.point(i).Top.get(), Single(6000)) << "design state, row " << i;
    }
    d.app.advance(50);
    // The first tick turns Timer1 off, so the results are computed once.
    EXPECT_FALSE(static_cast<Timer&>(d.control("Timer1")).Enabled);

    // Every shared member changes after that tick. Two more seconds of ticks must leave all the
    // values from the first tick.
    d.setElongations({9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    d.app.form<Form5>().c1 = 280;
    d.app.form<Form5>().sstr = u"99";
    d.app.form<Form1>().k1 = 9;
    d.app.form<Form1>().nomer1 = u"9999";
    d.app.advance(2000);

    EXPECT_EQ(d.text("Text2"), "1234");
    EXPECT_EQ(d.text("Text5"), "27 MPa");
    EXPECT_EQ(d.text("Text6"), " 100 mm");
    EXPECT_EQ(d.text("Text1", 5), "60");
    EXPECT_EQ(d.text("Text4", 0), " 5");
    EXPECT_EQ(d.text("Text11", 9), " 50");
    EXPECT_EQ(d.point(0).Top.get(), Single(8752));
    // Row 9's strain is 50/100 = 50%, so it stands 6000 above the baseline, at 3352.
    EXPECT_EQ(d.point(9).Top.get(), Single(9352 - 120 * 50));
}

TEST(Form8EndButton, FrameBlinksEvery250MillisecondsFromOn) {
    Diagram d(0, 100, {});
    d.show();
    // The frame starts on and flips at each 250 ms tick: 249 ms still shows the old state, 250 ms
    // shows the new one.
    EXPECT_EQ(d.border(), 1);
    for (int half = 0; half < 8; ++half) {
        d.app.advance(249);
        EXPECT_EQ(d.border(), half % 2 == 0 ? 1 : 0) << "just before tick " << half + 1;
        d.app.advance(1);
        EXPECT_EQ(d.border(), half % 2 == 0 ? 0 : 1) << "at tick " << half + 1;
    }
}

TEST(Form8RowNumbers, HoldingARowNumberFillsItsPointOnly) {
    // Left, right with shift 1, and middle buttons all act alike on every row.
    for (const Integer button : {1, 2, 4})
        for (int row = 0; row < 10; ++row) {
            SCOPED_TRACE("button " + std::to_string(button) + ", row " + std::to_string(row));
            Diagram d(0, 100, {});
            d.filled();
            d.press(row, button, Integer(button == 2 ? 1 : 0));
            EXPECT_EQ(d.filledRows(), std::to_string(row) + " ");
            d.releaseOver(row, button);
            EXPECT_EQ(d.filledRows(), "");
        }
}

TEST(Form8RowNumbers, ReleaseAwayFromTheBoxStillEmptiesThePoint) {
    Diagram d(0, 100, {});
    d.filled();
    // Row index 3 is the box that reads "4".
    d.press(3, 1);  // "4"
    EXPECT_EQ(d.filledRows(), "3 ");
    d.release(5000, 5000, 1);  // over the diagram
    EXPECT_EQ(d.filledRows(), "");
}

TEST(Form8RowNumbers, PressBeforeTheFirstTickFillsTheDesignCircle) {
    // Only row 0 has an elongation: 5 on 100 mm, which is 5%.
    Diagram d(0, 100, {5});
    d.show();
    d.press(0, 1);
    EXPECT_EQ(d.filledRows(), "0 ");
    // Before the first tick the held point is still the design circle at 3960, 6000.
    EXPECT_EQ(d.point(0).Left.get(), Single(3960));
    EXPECT_EQ(d.point(0).Top.get(), Single(6000));
    d.app.advance(50);  // still held while the points are placed
    EXPECT_EQ(d.filledRows(), "0 ");
    // The tick moves it to 9352 − 5·120 = 8752 while it stays filled.
    EXPECT_EQ(d.point(0).Top.get(), Single(8752));
    d.releaseOver(0, 1);
    EXPECT_EQ(d.filledRows(), "");
}

// On the full path the title, data, measurement and diagram screens are all loaded.
TEST(Form8EndButton, ClickInEitherBlinkStateEndsTheApplication) {
    // At 100 ms the frame is still on; at 300 ms it has flipped off, so the click is tried in each
    // state.
    for (const Application::Millis wait : {100, 300}) {
        SCOPED_TRACE("clicked " + std::to_string(wait) + " ms after showing");
        Diagram d(0, 100, {5});
        d.app.Show(d.app.form<Form5>());
        d.app.Show(d.app.form<Form7>());
        d.show();
        d.app.advance(wait);
        EXPECT_EQ(d.border(), wait < 250 ? 1 : 0);
        // The title, data, measurement and diagram screens are all loaded before the click, and it
        // must unload every one of them.
        ASSERT_EQ(d.app.Forms().size(), 4u);
        d.app.click(d.control("Image6"));
        EXPECT_TRUE(d.app.ended());
        EXPECT_FALSE(d.app.error());
        EXPECT_TRUE(d.app.Forms().empty());
        for (const char* form : {"Form1", "Form5", "Form7", "Form8"})
            EXPECT_FALSE(d.app.formNamed(form).loaded()) << form;
    }
}

}  // namespace
}  // namespace kestrav
