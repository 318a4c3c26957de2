#include "tests/web/render/states.h"

#include <cmath>

#include "tests/support/exercise_rules.h"

namespace kestrav::render {

namespace {

using testing::Variant;

// One student for every state: four-digit number 12 K2 k1.
const Variant student{4, 3};

std::string number(const Variant& v) { return "12" + std::to_string(v.K2) + std::to_string(v.k1); }

std::string dataScreen(const Variant& v) {
    return "type Form1.Text1 " + number(v) + "\nwait 200\nclick Form4.Option1(0)\nwait 10\n";
}

// Area, force and stress answered right and each checked: every mark shows.
std::string dataAnswered(const Variant& v) {
    return dataScreen(v) +
           "type Form5.Text4 " + std::to_string(v.area()) + "\nwait 50\nclick Form5.Image8\n"
           "type Form5.Text8 " + std::to_string(std::lround(v.force())) + "\nwait 50\nclick Form5.Image9\n"
           "type Form5.Text9 " + std::to_string(v.stress()) + "\nwait 50\nclick Form5.Image16\n";
}

// Rows 0..rows-1 measured and answered right, from the measurement screen's opening.
std::string measuredRows(const Variant& v, int rows) {
    std::string script;
    for (int row = 0; row < rows; ++row) {
        const std::string r = std::to_string(row);
        script += "wait 500\nclick Form7.Image" + std::to_string(4 + row) + "\n";
        script += "wait " + std::to_string(row == 0 ? 39 * 500 : 11 * 500) + "\n";
        script += "type Form7.Text30(" + r + ") " + std::to_string(v.elongationAnswer(row)) + "\n";
        script += "click Form7.Image27(" + r + ")\nexpect Form7.Image30(" + r + ").Visible True\n";
    }
    return script;
}

}  // namespace

std::vector<ScreenState> screenStates() {
    const Variant& v = student;
    return {
        {"title", "wait 1200\nexpect Form1.Image118.Visible True\n"},
        {"confirmation", "type Form1.Text1 " + number(v) + "\nwait 300\nexpect Form4.Text2.Text " + number(v) + "\n"},
        {"data-answered", dataAnswered(v) + "wait 100\nexpect Form5.Image6.Visible True\nexpect Form5.Image12.Visible True\n"},
        {"data-wrong", dataScreen(v) + "type Form5.Text4 " + std::to_string(v.area() + 1) +
                           "\nwait 50\nclick Form5.Image8\nwait 100\nexpect Form5.Image7.Visible True\n"},
        {"measurement", dataAnswered(v) + "click Form5.Image12\n" + measuredRows(v, 2) +
                            "wait 700\nexpect Form7.Image6.Visible True\n"},
        {"diagram", dataAnswered(v) + "click Form5.Image12\n" + measuredRows(v, 10) +
                        "wait 550\nexpect Form8 loaded\n"},
    };
}

}  // namespace kestrav::render
