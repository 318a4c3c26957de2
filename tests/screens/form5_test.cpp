// The data screen across every student variant: the data boxes and which area
// and force answers pass, for all 100 pairs of digits (k1, K2).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/core/application.h"
#include "runtime/core/conversions.h"
#include "screens/Form5.h"
#include "screens/screens.h"

namespace kestrav {
namespace {

// The width b in mm for each K2, as the exercise tabulates it.
constexpr int widthFor[10] = {1, 2, 2, 2, 3, 4, 4, 4, 5, 6};

Text utf16(const std::string& s) { return Text(s.begin(), s.end()); }

// A run that has reached the data screen for the student number "12<K2><k1>".
struct DataScreen {
    Application app;
    Form5* form = nullptr;

    DataScreen(int k1, int K2) {
        registerScreens(app);
        app.start(StartForm);
        app.type(box("Form1", "Text1"), utf16("12" + std::to_string(K2) + std::to_string(k1)));
        app.advance(200);
        app.click(*app.formNamed("Form4").find("Option1", 0));
        app.advance(10);
        form = &app.form<Form5>();
    }
    TextBox& box(const char* formName, const char* name) {
        return *static_cast<TextBox*>(app.formNamed(formName).find(name));
    }
    TextBox& box(const char* name) { return box("Form5", name); }
    Image& image(const char* name) { return *static_cast<Image*>(form->find(name)); }
    std::string text(const char* name) {
        const Text t = box(name).Text;
        return std::string(t.begin(), t.end());
    }
    // Types an answer, lets the poll see it, and clicks its check button.
    void check(const char* boxName, const std::string& answer, const char* button) {
        app.type(box(boxName), utf16(answer));
        app.advance(50);
        app.click(image(button));
    }
};

std::string pairName(int k1, int K2) { return "k1 " + std::to_string(k1) + ", K2 " + std::to_string(K2); }

TEST(Form5DataBoxes, ShowTheVariantOfEveryDigitPair) {
    for (int k1 = 0; k1 <= 9; ++k1)
        for (int K2 = 0; K2 <= 9; ++K2) {
            SCOPED_TRACE(pairName(k1, K2));
            DataScreen s(k1, K2);
            ASSERT_TRUE(s.form->loaded());
            const int b = widthFor[K2];
            EXPECT_EQ(s.form->c1, 20 * k1 + 100);
            EXPECT_EQ(s.text("Text1"), std::to_string(20 * k1 + 100) + " mm");
            EXPECT_EQ(s.text("Text2"), std::to_string(b) + " mm");
            EXPECT_EQ(s.text("Text3"), std::to_string(5 * b) + " mm");
            EXPECT_EQ(s.text("Text5"), std::to_string(2 * k1 + 10) + " kg");
            EXPECT_EQ(s.text("Text6"), "90 mm");
            EXPECT_EQ(s.text("Text7"), std::to_string(10 * K2 + 120) + " mm");
            EXPECT_TRUE(s.app.running());
        }
}

// The area b*h is the only one accepted; the force answers accepted are exactly
// the whole numbers less than 1 N from R/r * 10m, worked out here in whole
// numbers (90 n against R * 10 m) so that no rounding of the screen's own
// arithmetic is taken on trust.
TEST(Form5Answers, AreaAndForceBoundsForEveryDigitPair) {
    for (int k1 = 0; k1 <= 9; ++k1)
        for (int K2 = 0; K2 <= 9; ++K2) {
            SCOPED_TRACE(pairName(k1, K2));
            const int area = widthFor[K2] * 5 * widthFor[K2];
            const int scaled = (10 * K2 + 120) * 10 * (2 * k1 + 10);  // 90 P
            auto forceRight = [&](int n) { return std::abs(90 * n - scaled) < 90; };
            const int low = scaled / 90 - 1, high = scaled / 90 + 2;

            for (int a : {area - 1, area, area + 1}) {
                DataScreen s(k1, K2);
                s.check("Text4", std::to_string(a), "Image8");
                EXPECT_EQ(bool(s.image("Image6").Visible), a == area) << "area " << a;
                EXPECT_EQ(bool(s.image("Image7").Visible), a != area) << "area " << a;
            }
            for (int n = low; n <= high; ++n) {
                DataScreen s(k1, K2);
                s.check("Text8", std::to_string(n), "Image9");
                EXPECT_EQ(bool(s.image("Image10").Visible), forceRight(n)) << "force " << n;
                EXPECT_EQ(bool(s.image("Image11").Visible), !forceRight(n)) << "force " << n;
                EXPECT_TRUE(s.app.running());
            }
        }
}

}  // namespace
}  // namespace kestrav
