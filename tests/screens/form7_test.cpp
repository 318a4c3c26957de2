// The measurement screen in virtual time: the picture chains tick by tick, the
// length box of the worked examples, which typed elongations pass, the table
// once all ten rows are done, and a full pass for every k1.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "tests/support/exercise_driver.h"
#include "screens/Form7.h"

namespace kestrav::testing {
namespace {

// A run that has reached the measurement screen with right data-screen answers.
struct Measurement {
    Variant v;
    ExerciseDriver d;

    explicit Measurement(int k1, int K2 = 0) : v{k1, K2} {
        d.enterNumber(v.number());
        d.answerDataScreen(v);
        if (!d.app.formNamed("Form7").loaded()) throw std::logic_error("Form7 not shown");
    }

    bool visible(const std::string& name, int index = -1) { return d.control("Form7", name, index).Visible; }
    Integer member(int row) { return d.integerMember("Form7", "b" + std::to_string(row + 1)); }
    void answer(int row, const std::string& typed) {
        d.type("Form7", "Text30", typed, row);
        d.click("Form7", "Image27", row);
    }
    // The row's right answer, as the student types it.
    std::string elongation(int row) const { return std::to_string(v.elongationAnswer(row)); }
    // Reads and accepts the rows before `row`, leaving `row` waiting for its answer.
    void reachAnswerOf(int row) {
        for (int r = 0; r < row; ++r) d.answerRow(v, r);
        d.playRow(row);
    }
};

std::string name(int n) { return "Image" + std::to_string(n); }

// Every photograph and caption of the picture area, by number.
std::vector<int> pictureArea() {
    std::vector<int> all{3, 42, 55, 63, 56, 64, 65, 66};
    for (int n = 14; n <= 24; ++n) all.push_back(n);
    for (int n = 29; n <= 54; ++n)
        if (n != 30 && n != 42) all.push_back(n);
    return all;
}

// Tick by tick after the click, the caption and the one frame in view.
struct Step {
    int caption, frame;
};

std::vector<Step> firstRowSteps() {
    std::vector<Step> steps{{42, 29}};
    for (int n = 31; n <= 40; ++n) steps.push_back({42, n});
    for (int n = 54; n >= 43; --n) steps.push_back({55, n});
    steps.push_back({55, 41});
    for (int n : {56, 64, 65, 66}) steps.push_back({63, n});
    for (int n = 14; n <= 24; ++n) steps.push_back({3, n});
    return steps;
}

void expectPictureArea(Measurement& m, const Step* step, const std::string& when) {
    for (int n : pictureArea()) {
        const bool wanted = step && (n == step->caption || n == step->frame);
        EXPECT_EQ(m.visible(name(n)), wanted) << name(n) << " " << when;
    }
}

TEST(Form7Sequences, FirstRowPlaysTheFourChainsInOrderThenFillsTheRow) {
    Measurement m(0);
    m.d.wait(500);
    m.d.click("Form7", "Image4");
    const auto steps = firstRowSteps();
    ASSERT_EQ(steps.size(), std::size_t(MountingTicks));
    for (std::size_t tick = 0; tick < steps.size(); ++tick) {
        expectPictureArea(m, &steps[tick], "after tick " + std::to_string(tick));
        EXPECT_FALSE(m.visible("Text30", 0)) << "after tick " << tick;
        EXPECT_FALSE(m.visible("Shape1", 0)) << "after tick " << tick;
        m.d.wait(500);
    }
    expectPictureArea(m, nullptr, "at the end");
    EXPECT_TRUE(m.visible("Text11", 0));
    EXPECT_TRUE(m.visible("Text30", 0));
    EXPECT_TRUE(m.visible("Image27", 0));
    EXPECT_TRUE(m.visible("Image26"));
    EXPECT_FALSE(m.visible("Image27", 1));
}

TEST(Form7Sequences, LaterRowsPlayOnlyTheReading) {
    Measurement m(3, 5);
    m.reachAnswerOf(0);
    m.answer(0, m.elongation(0));
    m.d.wait(500);
    m.d.click("Form7", "Image5");
    for (int tick = 0; tick < ReadingTicks; ++tick) {
        const Step step{3, 14 + tick};
        expectPictureArea(m, &step, "after tick " + std::to_string(tick));
        EXPECT_FALSE(m.visible("Text30", 1)) << "after tick " << tick;
        m.d.wait(500);
    }
    expectPictureArea(m, nullptr, "at the end");
    EXPECT_TRUE(m.visible("Text30", 1));
    EXPECT_TRUE(m.visible("Image27", 1));
}

TEST(Form7Lengths, WorkedExamplesShowTheirLengths) {
    const std::map<std::pair<int, int>, std::string> shown{
        {{0, 0}, " 105"}, {{0, 1}, " 116.035696705524"}, {{0, 9}, " 127.955174193269"},
        {{6, 0}, " 297"}, {{6, 1}, " 312.840905272185"}, {{6, 9}, " 324.437252769311"},
    };
    for (int k1 : {0, 6}) {
        SCOPED_TRACE("k1 " + std::to_string(k1));
        Measurement m(k1, 4);
        for (int row = 0; row < 10; ++row) {
            m.d.playRow(row);
            if (shown.count({k1, row})) {
                EXPECT_EQ(m.d.text("Form7", "Text11", row), shown.at({k1, row}));
            }
            m.answer(row, m.elongation(row));
        }
        EXPECT_EQ(m.d.text("Form7", "Text31"), k1 == 0 ? "lo= 100 mm" : "lo= 220 mm");
    }
}

// k1 0: row 0 has Δl 5 exactly, row 1 Δl 16.0357.
struct AnswerCase {
    int row;
    const char* typed;
    bool accepted;
    Integer stored;
};

TEST(Form7Answers, TypedElongationsAreRoundedAndCheckedStrictly) {
    const AnswerCase cases[] = {
        {0, "5", true, 5},      {0, "4", false, 0},      {0, "6", false, 0},
        {0, "5.5", false, 0},   {0, "4.5", false, 0},    {1, "16", true, 16},
        {1, "17", true, 17},    {1, "15", false, 0},     {1, "18", false, 0},
        {1, "16.5", true, 16},  {1, "17.5", false, 0},   {1, "15.5", true, 16},
        {1, "16,9", true, 16},  {1, "16.4", true, 16},   {1, "abc", false, 0},
        {1, "", false, 0},      {1, "40000", false, 0},  {1, "-40000", false, 0},
        {1, "1e999", false, 0}, {1, "32767.5", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("row ") + std::to_string(c.row) + ", typed '" + c.typed + "'");
        Measurement m(0);
        m.reachAnswerOf(c.row);
        m.answer(c.row, c.typed);
        ASSERT_TRUE(m.d.app.running());
        EXPECT_EQ(m.visible("Image30", c.row), c.accepted);
        EXPECT_EQ(m.visible("Image28"), !c.accepted);
        EXPECT_EQ(m.member(c.row), c.stored);
        EXPECT_EQ(m.d.text("Form7", "Text30", c.row), c.accepted ? c.typed : "");
        if (c.accepted) continue;
        // The row stays open: a right answer is still taken, and clears the message.
        m.answer(c.row, c.row == 0 ? "5" : "17");
        EXPECT_TRUE(m.visible("Image30", c.row));
        EXPECT_FALSE(m.visible("Image28"));
        EXPECT_EQ(m.member(c.row), c.row == 0 ? 5 : 17);
    }
}

// After the tenth acceptance the later rows' buttons and every check button do
// nothing; the diagram screen comes up at the next tick of the row sequencer.
TEST(Form7TableDone, OnlyTheFirstRowButtonActsOnceAllRowsAreAccepted) {
    Measurement m(0);
    m.reachAnswerOf(9);
    m.answer(9, "28");
    ASSERT_TRUE(m.visible("Image30", 9));
    m.d.wait(499);
    EXPECT_FALSE(m.d.app.formNamed("Form8").loaded());
    m.d.wait(1);
    EXPECT_TRUE(m.d.app.formNamed("Form8").loaded());

    for (int row = 0; row < 10; ++row) m.d.type("Form7", "Text30", "28", row);
    for (int n = 5; n <= 13; ++n) m.d.click("Form7", name(n));
    for (int row = 0; row < 10; ++row) m.d.click("Form7", "Image27", row);
    m.d.wait(500 * ReadingTicks);
    ASSERT_TRUE(m.d.app.running());
    EXPECT_FALSE(m.visible("Image3"));
    EXPECT_FALSE(m.visible("Image14"));
    EXPECT_FALSE(m.visible("Image28"));
    for (int row = 0; row < 10; ++row) EXPECT_EQ(m.member(row), m.v.elongationAnswer(row)) << "row " << row;
    EXPECT_EQ(m.d.text("Form7", "Text11", 9), " 127.955174193269");

    m.d.click("Form7", "Image4");
    EXPECT_TRUE(m.visible("Image42"));
    EXPECT_TRUE(m.visible("Image29"));
    m.d.wait(500 * MountingTicks);
    EXPECT_TRUE(m.d.app.running());
    m.answer(0, "5");
    m.d.wait(500);
    EXPECT_TRUE(m.visible("Shape1", 1));  // the second row is current again
}

// A check while the row's reading replays is a wrong answer, even with the
// right number in the box: the replay's end fills the row again and opens it.
TEST(Form7Replay, ACheckDuringTheRowsOwnReplayIsAWrongAnswer) {
    Measurement m(0);
    m.reachAnswerOf(9);
    m.d.type("Form7", "Text11", "0", 9);
    m.d.click("Form7", "Image13");
    m.answer(9, "28");
    EXPECT_FALSE(m.visible("Image30", 9));
    EXPECT_TRUE(m.visible("Image28"));
    EXPECT_EQ(m.d.text("Form7", "Text30", 9), "");
    EXPECT_EQ(m.member(9), 0);
    m.d.wait(500 * ReadingTicks);
    EXPECT_FALSE(m.visible("Image3"));
    EXPECT_EQ(m.d.text("Form7", "Text11", 9), " 127.955174193269");
    m.answer(9, "28");
    EXPECT_TRUE(m.visible("Image30", 9));
    EXPECT_EQ(m.member(9), 28);
}

// Second pass: the first row's button clicked again after the table is done
// leaves every box filled. Checks while its sequences play take nothing, and
// the rows are filled each with its own length.
TEST(Form7Replay, ChecksBeforeTheReadingOnASecondPassTakeNothing) {
    Measurement m(0);
    m.reachAnswerOf(9);
    m.answer(9, "28");
    m.d.wait(500);
    ASSERT_TRUE(m.d.app.formNamed("Form8").loaded());

    m.d.click("Form7", "Image4");
    for (int tick = 0; tick < MountingTicks - 1; tick += 5) {
        for (int row = 0; row < 10; ++row) m.d.click("Form7", "Image27", row);
        EXPECT_EQ(m.member(0), 5);
        EXPECT_TRUE(m.visible("Image28")) << "after tick " << tick;
        m.d.wait(2500);
    }
    EXPECT_EQ(m.d.text("Form7", "Text30", 0), "");
    m.d.wait(500 * MountingTicks);
    EXPECT_EQ(m.d.text("Form7", "Text11", 0), " 105");
    m.answer(0, "5");
    m.d.playRow(1);
    EXPECT_EQ(m.d.text("Form7", "Text11", 1), " 116.035696705524");
    m.answer(1, "17");
    EXPECT_EQ(m.member(1), 17);
    EXPECT_TRUE(m.d.app.running());
}

// A first-row click whose sequences are overtaken by a later row button's
// reading: both fill row 0 with its own length; the first-row click's late
// reading never opens the next row.
TEST(Form7Replay, AnOvertakenFirstRowRunFillsOnlyItsOwnRow) {
    Measurement m(0);
    m.reachAnswerOf(9);
    m.answer(9, "28");
    m.d.wait(500);
    m.d.click("Form7", "Image4");
    m.d.wait(500);
    m.d.click("Form7", "Image9");  // reads the current row, row 0
    m.d.wait(500 * ReadingTicks);
    EXPECT_EQ(m.d.text("Form7", "Text11", 0), " 105");
    m.answer(0, "5");
    ASSERT_TRUE(m.visible("Image30", 0));
    m.d.type("Form7", "Text11", "x", 1);
    m.d.wait(500 * MountingTicks);  // the first-row click's reading ends meanwhile
    EXPECT_EQ(m.d.text("Form7", "Text11", 0), " 105");
    EXPECT_EQ(m.d.text("Form7", "Text11", 1), "x");
    m.d.type("Form7", "Text30", "17", 1);
    m.d.click("Form7", "Image27", 1);
    EXPECT_EQ(m.member(1), 16);  // the first pass's answer
    EXPECT_TRUE(m.visible("Image28"));
}

// The diagram screen's loops read b(1) ... b(10); any other index is a fault.
TEST(Form7Members, BReadsTheRowMembersOneToTenOnly) {
    ExerciseDriver d;
    Form7& form = d.app.form<Form7>();
    form.b3 = 19;
    form.b10 = 28;
    EXPECT_EQ(form.b(3), 19);
    EXPECT_EQ(form.b(10), 28);
    EXPECT_EQ(form.b(1), 0);
    for (int i : {0, 11, -1}) {
        try {
            (void)form.b(i);
            ADD_FAILURE() << "b(" << i << ") read a value";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::IndexOutOfRange) << i;
        }
    }
}

// The length as the screen computes it, operation by operation, to 15 digits.
std::string lengthText(const Variant& v, int row) {
    const double s = (v.k1 + 1) * 0.05 + 1;
    const double p = std::pow(168.0 * row, 1.0 / v.rootDegree()) * 0.02;
    const double l = row == 0 ? s * v.length() : (p + s) * v.length();
    char buf[32];
    std::snprintf(buf, sizeof buf, " %.15g", l);
    return buf;
}

std::string decimal(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6f", x);
    return buf;
}

// For every k1, a pass through the table that checks each row's length and
// takes the floor of its Δl, then, after the first row's button, a pass that
// takes the ceilings, each overwriting its row's member. Δl is worked out here,
// not read from the screen.
TEST(Form7EveryVariant, EachRowAcceptsTheWholeNumbersNextToItsElongation) {
    for (int k1 = 0; k1 <= 9; ++k1) {
        const int K2 = (7 * k1 + 3) % 10;
        SCOPED_TRACE("k1 " + std::to_string(k1) + ", K2 " + std::to_string(K2));
        Measurement m(k1, K2);
        const Variant& v = m.v;
        long low[10], high[10];
        for (int row = 0; row < 10; ++row) {
            const double dl = v.length() * (1 + 0.05 * (v.k1 + 1) + 0.02 * std::pow(168.0 * row, 1.0 / v.rootDegree())) -
                              v.length();
            const double nearest = std::round(dl);
            const bool whole = std::abs(dl - nearest) < 1e-9;
            low[row] = whole ? long(nearest) : long(std::floor(dl));
            high[row] = whole ? long(nearest) : long(std::ceil(dl));

            m.d.playRow(row);
            EXPECT_EQ(m.d.text("Form7", "Text11", row), lengthText(v, row)) << "row " << row;
            for (const std::string& wrong : {std::to_string(low[row] - 1), std::to_string(high[row] + 1),
                                             decimal(dl - 1.5), decimal(dl + 1.5)}) {
                m.answer(row, wrong);
                EXPECT_FALSE(m.visible("Image30", row)) << "row " << row << ", '" << wrong << "'";
            }
            m.answer(row, std::to_string(low[row]));
            ASSERT_TRUE(m.visible("Image30", row)) << "row " << row << ", '" << low[row] << "'";
            EXPECT_EQ(m.member(row), low[row]);
        }
        m.d.wait(500);
        ASSERT_TRUE(m.d.app.formNamed("Form8").loaded());

        m.d.click("Form7", "Image4");
        m.d.wait(500 * MountingTicks);
        for (int row = 0; row < 10; ++row) {
            if (row > 0) m.d.playRow(row);
            m.answer(row, std::to_string(high[row]));
            EXPECT_EQ(m.member(row), high[row]) << "row " << row;
            if (row < 9) {
                EXPECT_EQ(m.member(row + 1), low[row + 1]) << "row " << row + 1;
            }
        }
        EXPECT_TRUE(m.d.app.running());
    }
}

}  // namespace
}  // namespace kestrav::testing
