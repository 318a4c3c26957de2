// The scenario runner itself: a runner that passed everything would make every
// scenario file worthless, so each kind of mismatch must be reported, with its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tools/scenario/scenario_runner.h"

namespace kestrav::scenario {
namespace {

// Runs the script under the file name "s", so every finding reads "s:LINE: …".
std::vector<std::string> findings(const std::string& script) {
    std::vector<std::string> out;
    for (const auto& f : runScenarioText(script, "s").findings) out.push_back(f.str());
    return out;
}

using Lines = std::vector<std::string>;

TEST(ScenarioRunner, ReportsEachUnmetExpectationWithItsLine) {
    const struct {
        const char* script;
        Lines reported;
    } cases[] = {
        {"type Form1.Text1 1234\nwait 199\nexpect Form4 loaded\nwait 1\nexpect Form4 loaded\n",
         {"s:3: expected Form4 loaded, saw unloaded"}},
        {"type Form1.Text1 1234\nwait 200\nexpect Form1.k1 5\nexpect Form1.K2 3\n",
         {"s:3: expected Form1.k1 5, saw 4"}},
        {"type Form1.Text1 1234\nwait 200\nexpect Form1.nomer1 \"12\\u04164\"\n",
         {"s:3: expected Form1.nomer1 \"12\\u04164\", saw \"1234\""}},
        {"type Form1.Text1 \"ab\"\nexpect Form1.Text1.Text ab \nexpect Form1.Text1.Text \"ab \"\n",
         {"s:3: expected Form1.Text1.Text \"ab \", saw \"ab\""}},
        {"expect Form1.Image120.Left 6360\nexpect Form1.Image120.Left 6360.5\nexpect Form1.Image119.Visible True\n",
         {"s:2: expected Form1.Image120.Left 6360.5, saw 6360", "s:3: expected Form1.Image119.Visible True, saw False"}},
        {"expect Form1.Timer10.Interval 200\nexpect Form1.Text1.BorderStyle 1\n",
         {"s:1: expected Form1.Timer10.Interval 200, saw 500"}},
        {"expect ended\nexpect ended Overflow\nexpect running\n",
         {"s:1: expected the application ended with no error, saw running",
          "s:2: expected the application ended by Overflow, saw running"}},
        {"close Form1\nexpect running\nexpect ended\n", {"s:2: expected the application running, saw ended with no error"}},
        {"repeat 2\n  wait 250\n  expect Form1.Image120.Visible True\nend\n",
         {"s:3: expected Form1.Image120.Visible True, saw False (repetition 2 of 2)"}},
    };
    for (const auto& c : cases) EXPECT_EQ(findings(c.script), c.reported) << c.script;
}

TEST(ScenarioRunner, AnImpossibleStepIsAnErrorThatStopsTheRun) {
    const struct {
        const char* script;
        const char* reported;
    } cases[] = {
        {"click Form4.Option1(0)\nexpect running\n", "s:1: error: Form4 is not loaded"},
        {"expect Form4.Text2.Text \"\"\n", "s:1: error: Form4 is not loaded"},
        {"type Form1.Text9 1\n", "s:1: error: Form1 has no control Text9"},
        {"type Form1.Text1 1234\nwait 200\nclick Form4.Option1\n",
         "s:3: error: Form4 has no control Option1 (Option1 is a control array: name an element)"},
        {"click Form1.Text1(0)\n", "s:1: error: Form1 has no control Text1(0) (Text1 is not a control array)"},
        {"type Form1.Image1 1\n", "s:1: error: Form1.Image1 is not a text box"},
        {"expect Form1.Image1.Text \"\"\n", "s:1: error: Form1.Image1 has no property Text"},
        {"expect Form9 loaded\n", "s:1: error: there is no form Form9"},
        {"expect Form1.k9 0\n", "s:1: error: Form1 has no public member k9"},
        {"expect Form1.k1 \"0\"\n", "s:1: error: Form1.k1 is an Integer: expect a whole number"},
    };
    // Exactly one finding, flagged as an error: the run stops at the impossible step, so nothing
    // after it, such as the first script's "expect running", is reported.
    for (const auto& c : cases) {
        const auto result = runScenarioText(c.script, "s");
        ASSERT_EQ(result.findings.size(), 1u) << c.script;
        EXPECT_TRUE(result.findings[0].error);
        EXPECT_EQ(result.findings[0].str(), c.reported);
    }
}

TEST(ScenarioRunner, AMalformedFileRunsNoStep) {
    EXPECT_EQ(findings("expect Form4 loaded\ntypo Form1\nrepeat 2\nclick Form1\nend\nend\n"
                       "press Form1.Text1 3\nexpect Form1.Image1.Colour 3\ntype Form1.Text1 \"ab\nrepeat 1\n"),
              (Lines{"s:2: error: unknown command 'typo'",
                     "s:4: error: expected FORM.CONTROL or FORM.CONTROL(INDEX), got 'Form1'",
                     "s:6: error: 'end' without 'repeat'",
                     "s:7: error: the mouse button is 1 (left), 2 (right) or 4 (middle)",
                     "s:8: error: unknown property 'Colour' (Visible, Enabled, Value, Text, BorderStyle, FillStyle, "
                     "Left, Top, Interval)",
                     "s:9: error: unterminated quoted text", "s:10: error: 'repeat' without 'end'"}));
}

std::string repeated(const std::string& line, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += line;
    return out;
}

// Hostile files: each is refused before any step runs, with one line that
// names the line at fault, and in no more time or memory than the file's size.
TEST(ScenarioRunner, FilesBeyondTheLanguagesLimitsAreRefusedInOneLine) {
    // Quoted parts join into one text: each part is 10 · 100000 = 1000000 characters, two come to
    // 2000000, over the limit.
    const std::string longText = "type Form1.Text1 " + repeated("\"0123456789\"*100000 ", 2) + "\n";
    const struct {
        std::string script;
        std::string reported;
    } cases[] = {
        {repeated("repeat 1\n", 50000) + "expect running\n" + repeated("end\n", 50000),
         "s:17: error: repeat blocks nest at most 16 deep"},
        {repeated("repeat 1\n", 1000), "s:17: error: repeat blocks nest at most 16 deep"},
        {"expect running\n" + longText, "s:2: error: a text is at most 1000000 characters"},
        {repeated("type Form1.Text1 \"0123456789\"*90000\n", 12),
         "s:12: error: the file's texts come to more than 10000000 characters"},
        {"wait 1\nwait 9223372036854775807\n", "s:2: error: wait needs milliseconds, 0 to 3600000"},
        {"repeat 100001\nend\n", "s:1: error: repeat needs a count, 0 to 100000"},
        {"repeat 100000\nrepeat 100000\nexpect running\nend\nend\n",
         "s:3: error: the file runs more than 10000000 steps, repetitions counted"},
        {"wait 1000\nrepeat 3600\nwait 1000\nend\n",
         "s:3: error: the file waits more than 3600000 ms in all, repetitions counted"},
        {"bog\x01\x1b[31m us\n", "s:1: error: unknown command 'bog\\x01\\x1B[31m'"},
        {"expect running " + std::string(1000, 'x') + "\n",
         "s:1: error: unexpected 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'... (1000 bytes)"},
        {"", "s:0: error: the file holds no command"},
        {"# only a comment\n\n", "s:2: error: the file holds no command"},
        {repeated("typo\n", 30), "s:21: error: too many errors; the rest of the file was not read"},
    };
    for (const auto& c : cases) {
        const auto lines = findings(c.script);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.reported), lines.end())
            << c.reported << "\nreported first: " << (lines.empty() ? "nothing" : lines.front());
        EXPECT_LE(lines.size(), 21u);
    }
    // A byte-order mark before the first command is no part of it.
    EXPECT_EQ(findings("\xEF\xBB\xBF" "expect running\n"), Lines{});
}

TEST(ScenarioRunner, OnlyARegularFileWithinItsSizeIsRead) {
    const auto tmp = std::filesystem::temp_directory_path();
    const std::string big = (tmp / "kestrav-runner-big.scn").string();
    // The comment alone is 1 << 20 = 1048576 bytes, so with its prefix the file is over the limit.
    std::ofstream(big) << "expect running # " << std::string(1 << 20, 'x') << "\n";
    const struct {
        std::string path;
        std::string reported;
    } cases[] = {
        {"/nonexistent/x.scn", "/nonexistent/x.scn:0: error: no such file"},
        {tmp.string(), tmp.string() + ":0: error: not a regular file"},
        {big, big + ":0: error: the file is larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        const auto result = runScenario(c.path);
        ASSERT_EQ(result.findings.size(), 1u) << c.path;
        EXPECT_TRUE(result.findings[0].error);
        EXPECT_EQ(result.findings[0].str(), c.reported);
    }
    std::filesystem::remove(big);
}

TEST(ScenarioRunner, TextsCommentsRestartsAndMouseSteps) {
    const char* script = R"(# a comment line
regional , .
type Form1.Text1 "12#4"      # '#' inside quotes is text
expect Form1.Text1.Text "12\u00234"
wait 200
expect Form4 unloaded
type Form1.Text1 "\"\\"*3 "42"
expect Form1.Text1.Text "\"\\\"\\\"\\42"
press Form1.Text1 2
release Form1.Text1 2
press Form1.Image120 1
release Form1.Image120 1
wait 200
expect Form1.k1 2
expect Form4 loaded
restart
expect Form4 unloaded
expect Form1.k1 0
type Form1.Text1 Жабa 09
wait 200
expect Form1.nomer1 "\u0416\u0430\u0431a 09"
expect Form1.K2 0
expect Form1.k1 9
)";
    EXPECT_EQ(findings(script), Lines{});
}

}  // namespace
}  // namespace kestrav::scenario
