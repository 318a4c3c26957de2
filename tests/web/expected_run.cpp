// The run a browser test must match: the same student, with the same answers
// typed the same way, headless in virtual time, with the browser's number
// separators. Prints the answers the student gives and, once the diagram is
// filled, every text box of every loaded form and the diagram's points, as JSON.
//   kestrav-expected-run NUMBER DECIMAL GROUP
// DECIMAL and GROUP are one character each, in UTF-8 (e.g. "," and a no-break space).
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/core/screen_units.h"
#include "tests/support/exercise_driver.h"

namespace kestrav::testing {
namespace {

// One character of UTF-8 as a UTF-16 code unit; 0 if it is not exactly one
// character of the Basic Multilingual Plane.
char16_t separatorOf(const std::string& s) {
    const auto b = [&](std::size_t i) { return unsigned(static_cast<unsigned char>(s[i])); };
    if (s.size() == 1 && b(0) < 0x80) return char16_t(b(0));
    if (s.size() == 2 && (b(0) & 0xE0) == 0xC0) return char16_t((b(0) & 0x1F) << 6 | (b(1) & 0x3F));
    if (s.size() == 3 && (b(0) & 0xF0) == 0xE0)
        return char16_t((b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F));
    return 0;
}

// A JSON string; every code unit outside printable ASCII is escaped, so the
// text's 16-bit units reach the test unchanged.
std::string json(const Text& text) {
    std::string out = "\"";
    for (const char16_t c : text) {
        if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\') {
            out += char(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        }
    }
    return out + "\"";
}
std::string json(const std::string& s) { return json(u16(s)); }

// The browser test's hands: a click into the box, End, then the answer typed
// after whatever the box already holds (the force box starts with a blank).
class BrowserStudent : public ExerciseDriver {
public:
    using ExerciseDriver::ExerciseDriver;
    void typeAnswer(const std::string& form, const std::string& name, const std::string& answer,
                    int index) override {
        type(form, name, text(form, name, index) + answer, index);
    }
};

struct Answers {
    int area = 0;
    long force = 0, stress = 0;
    std::vector<long> elongations;
};

// Title screen to the filled diagram, as the browser test does it.
Answers runToDiagram(ExerciseDriver& d, const std::string& number) {
    const Variant v{number.back() - '0', number[number.size() - 2] - '0'};
    Answers a{v.area(), std::lround(v.force()), v.stress(), {}};
    for (int row = 0; row < 10; ++row) a.elongations.push_back(v.elongationAnswer(row));
    d.enterNumber(number);
    d.answerDataScreen(v);
    d.answerRows(v);
    d.wait(50);  // the diagram's first tick fills it
    return a;
}

void printRun(ExerciseDriver& d, const std::string& number, const Answers& a) {
    std::ostringstream out;
    out << "{\"number\":" << json(number) << ",\"answers\":{\"area\":" << a.area << ",\"force\":" << a.force
        << ",\"stress\":" << a.stress << ",\"elongations\":[";
    for (std::size_t i = 0; i < a.elongations.size(); ++i) out << (i ? "," : "") << a.elongations[i];
    out << "]},\"forms\":{";
    bool firstForm = true;
    for (const Form* form : d.app.Forms()) {
        out << (firstForm ? "" : ",") << json(form->name()) << ":{";
        firstForm = false;
        bool first = true;
        for (const Control* c : form->controls()) {
            if (c->kind() != ControlKind::TextBox) continue;
            const auto& box = static_cast<const TextBox&>(*c);
            out << (first ? "" : ",") << json(c->displayName()) << ":{\"text\":" << json(box.Text)
                << ",\"visible\":" << (c->Visible ? "true" : "false") << "}";
            first = false;
        }
        out << "}";
    }
    // The diagram's points: the bounds of each circle, in pixels of the form.
    out << "},\"points\":[";
    for (int row = 0; row < 10; ++row) {
        const Rect r = d.shape("Form8", "Shape1", row).bounds();
        out << (row ? "," : "") << "{\"left\":" << pixelsOf(r.left) << ",\"top\":" << pixelsOf(r.top)
            << ",\"width\":" << pixelsOf(r.width) << ",\"height\":" << pixelsOf(r.height) << "}";
    }
    out << "]}\n";
    std::cout << out.str();
}

}  // namespace
}  // namespace kestrav::testing

int main(int argc, char** argv) {
    using namespace kestrav::testing;
    const std::string number = argc == 4 ? argv[1] : "";
    const char16_t decimal = argc == 4 ? separatorOf(argv[2]) : 0;
    const char16_t group = argc == 4 ? separatorOf(argv[3]) : 0;
    const bool digits = number.size() >= 4 && number.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || !decimal || !group) {
        std::cerr << "usage: kestrav-expected-run NUMBER DECIMAL GROUP   (NUMBER: four or more digits;\n"
                     "       DECIMAL, GROUP: one character each, e.g. kestrav-expected-run 1234 , ' ')\n";
        return 2;
    }
    BrowserStudent d{ExerciseDriver::Unstarted{}};
    d.app.regional.decimalSeparator = decimal;
    d.app.regional.groupSeparator = group;
    d.start();
    const Answers answers = runToDiagram(d, number);
    if (d.app.ended() || !d.app.formNamed("Form8").loaded()) {
        std::cerr << "kestrav-expected-run: the exercise did not reach the diagram for " << number << "\n";
        return 1;
    }
    printRun(d, number, answers);
    return 0;
}
