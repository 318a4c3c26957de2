// The whole exercise, end to end, for every (k1, K2): from typing the number to
// the finishing click, with the right answers, in virtual time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "tests/support/exercise_driver.h"
#include "screens/Form7.h"

namespace kestrav::testing {
namespace {

// The strain in hundredths of a percent, rounded half away from zero, from the
// exact quotient b / l0 · 100.
long strainHundredths(int b, int l0) {
    // For a non-negative b this is floor(b·10000/l0 + ½), in whole numbers only. For b = 17 and l0
    // = 120: (340000 + 120) / 240 = 1417, where the exact value is 1416.67.
    const long numerator = 10000L * b;
    return (2 * numerator + l0) / (2L * l0);
}

// Prints the hundredths as "int.ff", drops trailing zeros, drops a bare point, and puts a space in
// front. 1750 gives " 17.5" and 500 gives " 5". The point stops the zero-stripping, so 1000 stays
// " 10".
std::string strainText(long hundredths) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld.%02ld", hundredths / 100, hundredths % 100);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return " " + s;
}

class WholeExercise : public ::testing::TestWithParam<int> {};

TEST_P(WholeExercise, RightAnswersReachTheDiagramAndTheEnd) {
    // One parameter carries both digits: 47 runs k1 7 with K2 4.
    const Variant v{GetParam() % 10, GetParam() / 10};
    ExerciseDriver d;
    d.enterNumber(v.number());
    ASSERT_EQ(d.integerMember("Form5", "c1"), v.length());

    d.answerDataScreen(v);
    const long stress = v.stress();
    ASSERT_TRUE(d.app.formNamed("Form7").loaded());

    int elongation[10];
    for (int row = 0; row < 10; ++row) {
        d.playRow(row);
        ASSERT_TRUE(d.control("Form7", "Text30", row).Visible) << "row " << row;
        elongation[row] = int(v.elongationAnswer(row));
        d.type("Form7", "Text30", std::to_string(elongation[row]), row);
        d.click("Form7", "Image27", row);
        ASSERT_TRUE(d.control("Form7", "Image30", row).Visible) << "row " << row;
    }
    // The diagram screen loads at the row sequencer's next tick after the tenth acceptance. The 50
    // ms after it lets Form8's first timer tick fill the results.
    d.wait(500);
    ASSERT_TRUE(d.app.formNamed("Form8").loaded());
    d.wait(50);

    // Derived from the plot baseline 9480 − 128 = 9352: a strain of 5.00% with k1 below 5 stands
    // at 9352 − 600 = 8752.
    const double pointsPerPercent = v.k1 < 5 ? 120 : 60;
    EXPECT_EQ(d.text("Form8", "Text5"), std::to_string(stress) + " MPa");
    EXPECT_EQ(d.text("Form8", "Text6"), " " + std::to_string(v.length()) + " mm");
    for (int row = 0; row < 10; ++row) {
        // Recomputed from the number typed for the row, not read from the screen.
        const long h = strainHundredths(elongation[row], v.length());
        EXPECT_EQ(d.text("Form8", "Text11", row), strainText(h)) << "row " << row;
        const Single top = Single((9480 - (double(h) / 100) * pointsPerPercent) - 128);
        EXPECT_EQ(d.shape("Form8", "Shape1", row).Top.get(), top) << "row " << row;
        EXPECT_EQ(d.integerMember("Form7", "b" + std::to_string(row + 1)), elongation[row]);
    }

    d.click("Form8", "Image6");
    EXPECT_TRUE(d.app.ended());
    EXPECT_FALSE(d.app.error());
    EXPECT_TRUE(d.app.Forms().empty());
}

// Each value from 0 to 99 names its case, e.g. "k1_7_K2_4" for 47.
INSTANTIATE_TEST_SUITE_P(EveryVariant, WholeExercise, ::testing::Range(0, 100),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "k1_" + std::to_string(info.param % 10) + "_K2_" + std::to_string(info.param / 10);
                         });

}  // namespace
}  // namespace kestrav::testing
