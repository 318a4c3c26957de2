// The results page read from the diagram screen: nothing before the screen
// has written its values, and whatever a box holds kept short and printable.
#include <gtest/gtest.h>

#include "tests/support/exercise_driver.h"
#include "screens/results_page.h"

namespace kestrav::testing {
namespace {

TEST(ResultsPage, ReadFromTheDiagramScreenOnceFilled) {
    ExerciseDriver d;
    EXPECT_FALSE(ReadResults(d.app, "date"));
    const Variant v{4, 3};
    d.enterNumber("1234");
    d.answerDataScreen(v);
    d.answerRows(v);
    ASSERT_TRUE(d.app.formNamed("Form8").loaded());
    EXPECT_FALSE(ReadResults(d.app, "date")) << "before the diagram screen's first tick";
    d.wait(50);

    // Boxes can be typed into: a long paste with control characters and a lone surrogate.
    Text pasted = u"12\u0007\u0434" + Text(1, char16_t(0xD800)) + Text(100, u'9');
    d.app.type(d.box("Form8", "Text2"), pasted);
    const auto r = ReadResults(d.app, "13.12.2026");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->number, "12\xD0\xB4\xEF\xBF\xBD" + std::string(20, '9'));
    EXPECT_EQ(r->initialLength, "180 mm");
    EXPECT_EQ(r->hours[9], "1512");
    EXPECT_EQ(r->elongations[0], "45");
    EXPECT_EQ(r->strains[0], "25");
    EXPECT_EQ(r->axisTop, "60");
    EXPECT_EQ(r->date, "13.12.2026");

    const page::Drawing page = ResultsPage(*r);
    ASSERT_EQ(page.circles.size(), 10u);
    for (std::size_t i = 1; i < 10; ++i) {
        EXPECT_GT(page.circles[i].centre.x, page.circles[i - 1].centre.x);
        EXPECT_LE(page.circles[i].centre.y, page.circles[i - 1].centre.y) << "strain grows with time";
    }
    for (const page::Circle& c : page.circles) {
        EXPECT_GT(c.centre.x, 0);
        EXPECT_LT(c.centre.x, page.width);
        EXPECT_LT(c.centre.y, page.height);
    }
}

}  // namespace
}  // namespace kestrav::testing
