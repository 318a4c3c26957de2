// The answer key against the worked examples, against the rules worked out
// independently, and against what full runs of the exercise accept and refuse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "tests/support/exercise_driver.h"
#include "tools/key/answer_key.h"
#include "tools/key/key_text.h"

namespace kestrav::testing {
namespace {

using key::AnswerKey;
using key::ComputeKey;
using Answers = std::vector<Integer>;

// Keys are computed once per number and kept in a function-local map for the rest of the run, so
// the hundred variants and the examples share them. References into a std::map stay valid when
// later keys are inserted, so callers may hold the returned reference while other keys are added.
// A number that ComputeKey does not take throws logic_error instead of returning a key.
const AnswerKey& keyFor(const std::string& number) {
    static std::map<std::string, AnswerKey> cache;
    auto found = cache.find(number);
    if (found == cache.end()) {
        auto computed = ComputeKey(number);
        if (!computed) throw std::logic_error(number + " not taken");
        found = cache.emplace(number, *computed).first;
    }
    return found->second;
}

// One worked row: row indexes the key's rows, and lengthShown and firstStrain are compared as
// exact texts, including their leading blank.
struct RowExample {
    std::string number;
    int row;
    std::string lengthShown;
    Answers accepted;
    std::string firstStrain;  // the diagram's strain for the first accepted answer
};

class WorkedRow : public ::testing::TestWithParam<RowExample> {};

// strainsShown must hold one text per accepted elongation, in the same order, but only the first
// is compared with the example.
TEST_P(WorkedRow, LengthAndAcceptedElongations) {
    const RowExample& e = GetParam();
    const key::RowKey& row = keyFor(e.number).rows[std::size_t(e.row)];
    EXPECT_EQ(row.lengthShown, e.lengthShown);
    EXPECT_EQ(row.elongation.accepted, e.accepted);
    ASSERT_EQ(row.strainsShown.size(), e.accepted.size());
    EXPECT_EQ(row.strainsShown.front(), e.firstStrain);
}

// With the strain rule used in EveryVariant (100 × elongation / initial length), "1200" row 0
// gives 100 × 5 / 100 = 5. For "1206", 77 → 35 and 92 → 41.82 both fit an initial length of 220,
// the shown 297 less the elongation 77.
INSTANTIATE_TEST_SUITE_P(
    Examples, WorkedRow,
    ::testing::Values(RowExample{"1200", 0, " 105", {5}, " 5"},
                      RowExample{"1200", 1, " 116.035696705524", {16, 17}, " 16"},
                      RowExample{"1200", 9, " 127.955174193269", {27, 28}, " 27"},
                      RowExample{"1206", 0, " 297", {77}, " 35"},
                      RowExample{"1206", 1, " 312.840905272185", {92, 93}, " 41.82"},
                      RowExample{"1206", 9, " 324.437252769311", {104, 105}, " 47.27"}));

// The numbers fit together as follows: area 5 = width 1 × thickness 5, and stress 133 / 5 = 26.6,
// for which both 26 and 27 lie within less than 1.
TEST(WorkedData, ValuesAndChecksOfTheDataScreen) {
    const AnswerKey& k = keyFor("1200");
    EXPECT_EQ(k.length, "100 mm");
    EXPECT_EQ(k.width, "1 mm");
    EXPECT_EQ(k.thickness, "5 mm");
    EXPECT_EQ(k.mass, "10 kg");
    EXPECT_EQ(k.armShort, "90 mm");
    EXPECT_EQ(k.armLong, "120 mm");
    EXPECT_EQ(k.area.accepted, Answers{5});
    EXPECT_EQ(k.force.accepted, (Answers{133, 134}));
    ASSERT_EQ(k.stress.size(), 2u);
    EXPECT_EQ(k.stress[0].force, 133);
    EXPECT_DOUBLE_EQ(k.stress[0].stress.exact, 26.6);
    EXPECT_EQ(k.stress[0].stress.accepted, (Answers{26, 27}));
    EXPECT_EQ(k.axisTop, "60");
    // A whole-number force is the only one accepted: 239 and 241 miss by exactly 1.
    EXPECT_EQ(keyFor("1204").force.accepted, Answers{240});
    EXPECT_EQ(keyFor("1205").axisTop, "120");
}

// VariantNumber pads to four digits, so 7 becomes "0007".
TEST(KeyNumbers, TheTitleScreenDecides) {
    EXPECT_FALSE(ComputeKey("12a4"));
    EXPECT_FALSE(ComputeKey("234"));
    const auto letters = ComputeKey("A234");  // taken: the last two characters are digits
    ASSERT_TRUE(letters);
    EXPECT_EQ(letters->k1, 4);
    EXPECT_EQ(letters->K2, 3);
    EXPECT_EQ(key::VariantNumber(7), "0007");
    EXPECT_EQ(key::VariantNumber(93), "0093");
}

// The whole numbers within less than 1 of `value`, with a hair of slack either
// way for the last bits of another order of operations.
void expectWithinOne(const Answers& accepted, double value, const std::string& what) {
    // Each accepted answer may lie at most 1 + 1e-9 from the value.
    for (Integer x : accepted) EXPECT_LT(std::abs(x - value), 1 + 1e-9) << what << " accepts " << x;
    // Every whole number nearer than 1 − 1e-9 must be accepted. For value 133.333 the loop scans
    // 131..135 and requires 133 and 134, but not 132, which lies 1.333 away.
    for (int x = int(value) - 2; x <= int(value) + 2; ++x) {
        if (std::abs(x - value) < 1 - 1e-9) {
            EXPECT_NE(std::find(accepted.begin(), accepted.end(), x), accepted.end()) << what << " refuses " << x;
        }
    }
}

class EveryVariant : public ::testing::TestWithParam<int> {};

TEST_P(EveryVariant, KeyAgreesWithTheIndependentRules) {
    // The parameter is split into its ones digit and its tens digit, so 46 gives {6, 4}.
    const Variant v{GetParam() % 10, GetParam() / 10};
    const AnswerKey& k = keyFor(key::VariantNumber(GetParam()));
    EXPECT_EQ(k.initialLength, v.length());
    EXPECT_EQ(k.area.accepted, Answers{Integer(v.area())});
    expectWithinOne(k.force.accepted, v.force(), "force");
    ASSERT_EQ(k.stress.size(), k.force.accepted.size());
    // Each stress entry is checked against its own force, not against one shared force.
    for (const key::StressKey& s : k.stress) expectWithinOne(s.stress.accepted, double(s.force) / v.area(), "stress");
    for (int row = 0; row < 10; ++row) {
        const key::RowKey& r = k.rows[std::size_t(row)];
        expectWithinOne(r.elongation.accepted, v.elongation(row), "row " + std::to_string(row));
        EXPECT_NEAR(r.elongation.exact, v.elongation(row), 1e-9);
        ASSERT_EQ(r.strainsShown.size(), r.elongation.accepted.size());
        for (std::size_t j = 0; j < r.strainsShown.size(); ++j)
            EXPECT_NEAR(std::strtod(r.strainsShown[j].c_str(), nullptr),
                        100.0 * r.elongation.accepted[j] / v.length(), 0.005 + 1e-9)
                << "row " << row;
    }
}

// A full run by the shared driver: at each check the numbers just outside the
// key are refused (the box is emptied; a number below 1 shows no check button), then the key's lowest or highest
// answer is accepted (the box keeps it); the run reaches the diagram.
TEST_P(EveryVariant, FullRunsAcceptTheKeyAndRefuseItsNeighbours) {
    const AnswerKey& k = keyFor(key::VariantNumber(GetParam()));
    // The run is made twice, once with the lowest and once with the highest accepted answer, and
    // each run uses a fresh driver.
    for (const bool highest : {false, true}) {
        SCOPED_TRACE(highest ? "highest answers" : "lowest answers");
        auto pick = [highest](const Answers& a) { return highest ? a.back() : a.front(); };
        ExerciseDriver d;
        d.enterNumber(key::VariantNumber(GetParam()));
        auto check = [&](const char* form, const char* box, const char* button, int index, const Answers& accepted) {
            // Both neighbours must be refused and the picked answer kept. The picked answer comes
            // last so that the box holds it when the run moves on. A neighbour of 0 or below is
            // skipped.
            for (Integer x : {Integer(accepted.front() - 1), Integer(accepted.back() + 1), pick(accepted)}) {
                if (x <= 0) continue;  // the check button shows only for a positive answer
                d.type(form, box, std::to_string(x), index);
                d.wait(50);
                d.click(form, button, index);
                const bool refused = d.text(form, box, index).empty();
                EXPECT_EQ(refused, x != pick(accepted)) << form << "." << box << " with " << x;
            }
        };
        check("Form5", "Text4", "Image8", -1, k.area.accepted);
        check("Form5", "Text8", "Image9", -1, k.force.accepted);
        // The accepted stresses depend on the force that was entered, so the stress entry for the
        // picked force is looked up. ASSERT ends the run if the key has no entry for it.
        const Integer force = pick(k.force.accepted);
        const auto stress = std::find_if(k.stress.begin(), k.stress.end(),
                                         [force](const key::StressKey& s) { return s.force == force; });
        ASSERT_NE(stress, k.stress.end());
        check("Form5", "Text9", "Image16", -1, stress->stress.accepted);
        d.click("Form5", "Image12");
        for (int row = 0; row < 10; ++row) {
            d.playRow(row);
            EXPECT_EQ(d.text("Form7", "Text11", row), k.rows[std::size_t(row)].lengthShown);
            check("Form7", "Text30", "Image27", row, k.rows[std::size_t(row)].elongation.accepted);
        }
        d.wait(550);
        ASSERT_TRUE(d.app.formNamed("Form8").loaded());
        for (int row = 0; row < 10; ++row) {
            const auto& strains = k.rows[std::size_t(row)].strainsShown;
            // The diagram shows the strain of the picked elongation, so it must be the first text
            // for the lowest run and the last text for the highest run.
            EXPECT_EQ(d.text("Form8", "Text11", row), highest ? strains.back() : strains.front()) << "row " << row;
        }
    }
}

// The tests are named v0 to v99 after their variant.
INSTANTIATE_TEST_SUITE_P(Variants, EveryVariant, ::testing::Range(0, 100),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

TEST(KeyText, CsvHasOneRowPerVariantOfEqualWidth) {
    std::vector<AnswerKey> keys;
    for (int variant : {0, 6, 99}) keys.push_back(keyFor(key::VariantNumber(variant)));
    const std::string csv = key::KeyCsv(keys);
    std::vector<std::string> lines;
    // The loop keeps only text that ends in '\n', so any tail after the last newline is dropped.
    // Four lines for three keys means one line comes before the key rows.
    for (std::size_t start = 0, end; (end = csv.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(csv.substr(start, end - start));
    ASSERT_EQ(lines.size(), 4u);
    // Every line must have as many commas as the first line, which keeps the columns aligned.
    const auto columns = std::count(lines[0].begin(), lines[0].end(), ',');
    for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), ','), columns) << line;
    EXPECT_EQ(lines[1].substr(0, 36), "00,0,0,100,1,5,10,90,120,5,5,133.333");
    EXPECT_NE(lines[1].find("133: 26 27; 134: 26 27"), std::string::npos);
    // Row 1 of variant 0 shows 168, the exact length 116.035696705524, the strain 16.0357 and the
    // accepted answers 16 and 17.
    EXPECT_NE(lines[1].find(",168,116.035696705524,16.0357,16 17,16 17,"), std::string::npos);
}

TEST(KeyText, FullAndCompactTextsCarryTheAnswers) {
    // The fragments are matched character for character, so a change in spacing or column width in
    // KeyText or CompactKeyText breaks these checks.
    const std::string full = key::KeyText(keyFor("1200"));
    EXPECT_NE(full.find("exact 133.3333 N, accepted 133, 134"), std::string::npos) << full;
    EXPECT_NE(full.find("with P = 133: exact 26.6 MPa, accepted 26, 27"), std::string::npos) << full;
    EXPECT_NE(full.find("168     116.035696705524    16.0357    16, 17       16 / 17"), std::string::npos) << full;
    const std::string compact = key::CompactKeyText({keyFor("1200")});
    EXPECT_NE(compact.find("    dl  5           16/17       18/19"), std::string::npos) << compact;
    EXPECT_NE(compact.find("    e   5           16/17       18/19"), std::string::npos) << compact;
    // ExactText drops trailing zeros, so 26.6 and 240 show no padding.
    EXPECT_EQ(key::ExactText(26.6), "26.6");
    EXPECT_EQ(key::ExactText(240), "240");
}

}  // namespace
}  // namespace kestrav::testing
