#include "tools/key/student_run.h"

#include <stdexcept>
#include <string>

#include "screens/screens.h"

namespace kestrav::key {

namespace {
Text toText(const std::string& s) { return Text(s.begin(), s.end()); }
std::string toString(const Text& t) {
    std::string s;
    for (char16_t c : t) s += c < 0x80 ? char(c) : '?';
    return s;
}
constexpr Application::Millis PollStep = 10;
// Long enough for any timer-driven change of the screens: the first row's four
// sequences take about 20 s, the title screen polls every 200 ms.
constexpr Application::Millis PatienceLimit = 60'000;
}  // namespace

StudentRun::StudentRun(const std::string& number) {
    registerScreens(app_);
    app_.start(StartForm);
    app_.type(static_cast<TextBox&>(control("Form1", "Text1")), toText(number));
    app_.advance(200);  // the title screen's next look at its box
    if (!app_.formNamed("Form4").loaded()) return;
    taken_ = true;
    app_.click(control("Form4", "Option1", 0));  // yes: this is my number
    app_.advance(10);                           // the data screen fills its boxes
}

Control& StudentRun::control(const char* form, const char* name, int index) {
    Control* c = app_.formNamed(form).find(name, index);
    if (!c) throw std::logic_error(std::string(form) + "." + name + " is not on its screen");
    return *c;
}

std::string StudentRun::text(const char* form, const char* box, int index) {
    return toString(static_cast<TextBox&>(control(form, box, index)).Text);
}

Integer StudentRun::member(const char* form, const char* name) {
    const auto value = app_.formNamed(form).member(name);
    if (!value || !std::holds_alternative<Integer>(*value))
        throw std::logic_error(std::string(form) + "." + name + " is not a whole-number member");
    return std::get<Integer>(*value);
}

bool StudentRun::waitUntilShown(Control& c, Application::Millis limit) {
    for (Application::Millis waited = 0; !c.Visible && waited < limit && app_.running(); waited += PollStep)
        app_.advance(PollStep);
    return c.Visible;
}

// Types the answer, waits for the check picture (the screen shows it once the
// box holds an answer), clicks it and reads the right mark.
bool StudentRun::tryAnswer(const char* form, const char* box, int index, const char* check, const char* rightMark,
                           Integer answer) {
    app_.type(static_cast<TextBox&>(control(form, box, index)), toText(std::to_string(answer)));
    Control& checkPicture = control(form, check, index);
    if (!waitUntilShown(checkPicture, 1000)) return false;
    Control& mark = control(form, rightMark, index);
    app_.click(checkPicture);
    return mark.Visible;
}

bool StudentRun::tryArea(Integer answer) { return tryAnswer("Form5", "Text4", -1, "Image8", "Image6", answer); }
bool StudentRun::tryForce(Integer answer) { return tryAnswer("Form5", "Text8", -1, "Image9", "Image10", answer); }
bool StudentRun::tryStress(Integer answer) { return tryAnswer("Form5", "Text9", -1, "Image16", "Image17", answer); }

void StudentRun::goOn() {
    app_.click(control("Form5", "Image12"));
    if (!app_.formNamed("Form7").loaded()) throw std::logic_error("the measurement screen did not open");
}

std::string StudentRun::readRow(int row) {
    Control& button = control("Form7", ("Image" + std::to_string(4 + row)).c_str());
    if (!waitUntilShown(button, PatienceLimit)) throw std::logic_error("a row's button did not appear");
    app_.click(button);
    if (!waitUntilShown(control("Form7", "Image27", row), PatienceLimit))
        throw std::logic_error("a row's reading did not end");
    return text("Form7", "Text11", row);
}

bool StudentRun::tryElongation(int row, Integer answer) {
    return tryAnswer("Form7", "Text30", row, "Image27", "Image30", answer);
}

void StudentRun::waitForDiagram() {
    Form& diagram = app_.formNamed("Form8");
    for (Application::Millis waited = 0; !diagram.loaded() && waited < PatienceLimit; waited += PollStep)
        app_.advance(PollStep);
    if (!diagram.loaded()) throw std::logic_error("the diagram screen did not open");
    // Its first tick, 50 ms after loading, writes the table and places the points.
    app_.advance(50);
}

}  // namespace kestrav::key
