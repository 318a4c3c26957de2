#include "screens/Form5.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "runtime/core/conversions.h"
#include "screens/Form1.h"
#include "screens/Form7.h"
#include "screens/access_names.h"
#include "screens/answer.h"
#include "screens/blink.h"

namespace kestrav {

namespace {
constexpr Colour DataColour = 0x00FFC0C0;         // the pale blue of the given values
constexpr Colour AnswerColour = ScrollBarColour;  // the grey of the student's answers
constexpr bool shown = true;
constexpr bool hidden = false;

// A typed answer as the fields keep it: one that does not fit a whole number counts as 0.
Integer answerValue(const Text& typed) { return ReadAnswer(typed).value_or(0); }
}  // namespace

Form5::Form5(Application& app) : Form(app, {Name, "Form2", 13680, 9945, ""}) {
    publish("c1", c1);
    publish("sstr", sstr);
}

void Form5::build() {
    struct BoxRow {
        TextBox* Form5::*field;
        const char* name;
        Rect bounds;
        Colour backColor;
        bool visible;
        const char16_t* text;
    };
    static const BoxRow boxes[] = {
        {&Form5::Text1, "Text1", {615, 5565, 705, 315}, DataColour, shown, u""},
        {&Form5::Text2, "Text2", {4875, 5925, 750, 305}, DataColour, shown, u""},
        {&Form5::Text3, "Text3", {5550, 7080, 750, 305}, DataColour, shown, u""},
        {&Form5::Text4, "Text4", {4530, 4665, 600, 300}, AnswerColour, shown, u""},
        {&Form5::Text5, "Text5", {12750, 1830, 600, 300}, DataColour, shown, u""},
        {&Form5::Text6, "Text6", {12765, 2265, 600, 300}, DataColour, shown, u""},
        {&Form5::Text7, "Text7", {12780, 2775, 600, 300}, DataColour, shown, u""},
        {&Form5::Text8, "Text8", {12765, 4125, 600, 300}, AnswerColour, shown, u" "},
        {&Form5::Text9, "Text9", {4680, 9240, 600, 300}, AnswerColour, hidden, u""},
    };
    for (const BoxRow& row : boxes) {
        TextBox& box = addTextBox(row.name, row.bounds);
        box.BackColor = row.backColor;
        box.Appearance = 0;
        box.BorderStyle = 1;
        box.Text = Text(row.text);
        box.Visible = row.visible;
        this->*row.field = &box;
    }
    Text1->ForeColor = ButtonTextColour;
    // The given values are for reading: a stray key must not change them.
    for (TextBox* data : {Text1, Text2, Text3, Text5, Text6, Text7}) data->Locked = true;

    auto picture = [this](const char* name, Rect bounds, bool visible) -> Image& {
        Image& image = addImage(name, bounds, std::string("Form5_") + name);
        image.Visible = visible;
        return image;
    };
    picture("Image19", {1080, 1440, 5010, 630}, shown);
    Image18 = &picture("Image18", {4560, 8760, 795, 510}, hidden);
    Image17 = &picture("Image17", {4680, 8880, 675, 255}, hidden);
    Image16 = &picture("Image16", {5400, 9240, 1200, 405}, hidden);
    Image15 = &picture("Image15", {240, 9120, 4320, 555}, hidden);
    Image14 = &picture("Image14", {8415, 9120, 2895, 555}, hidden);
    Image10 = &picture("Image10", {12735, 5010, 675, 255}, hidden);
    Image11 = &picture("Image11", {12150, 4980, 1605, 1200}, hidden);
    Image9 = &picture("Image9", {12480, 4485, 1200, 405}, hidden);
    picture("Image13", {11520, 1680, 2055, 3015}, shown);
    Image12 = &picture("Image12", {11580, 8880, 2025, 990}, hidden);
    Image8 = &picture("Image8", {5280, 4650, 1200, 405}, hidden);
    Image7 = &picture("Image7", {5280, 5040, 1155, 615}, hidden);
    Image6 = &picture("Image6", {5520, 5040, 675, 255}, hidden);
    picture("Image5", {8685, 270, 2655, 405}, shown);
    Shape& dot = addShape("Shape2", {10035, 4260, 135, 135}, 3);
    dot.BackColor = WindowFrameColour;
    dot.BackStyle = 1;
    picture("Image4", {45, 3450, 6060, 4215}, shown);
    picture("Image3", {1920, 2760, 1635, 420}, shown);
    picture("Image2", {6720, 720, 5400, 7185}, shown);
    picture("Image1", {0, -315, 13680, 10260}, shown);

    Image8->Click = [this] { Image8_Click(); };
    Image9->Click = [this] { Image9_Click(); };
    Image16->Click = [this] { Image16_Click(); };
    Image12->Click = [this] { Image12_Click(); };

    // Tab order: Text1 to Text9, each check button after its answer's box, the way on last.
    int tabIndex = 0;
    for (Control* c : std::initializer_list<Control*>{Text1, Text2, Text3, Text4, Image8, Text5, Text6, Text7, Text8,
                                                      Image9, Text9, Image16, Image12})
        c->TabIndex = tabIndex++;
    // The first thing to do is the area: the focus starts in its box.
    setStartFocus(*Text4);
    describe(Form5Access.form, Form5Access.controls);

    Timer1 = &addTimer("Timer1", 10, true);
    Timer1->Tick = [this] { Timer1_Timer(); };
    addTimer("Timer2", 50, true).Tick = [this] { Timer2_Timer(); };
    Timer3 = &addTimer("Timer3", 500, true);
    Timer3->Tick = [this] { Timer3_Timer(); };
    Timer4 = &addTimer("Timer4", 200, false);
    Timer4->Tick = [this] { Timer4_Timer(); };
    Timer5 = &addTimer("Timer5", 500, false);
    Timer5->Tick = [this] { Timer5_Timer(); };
    Timer6 = &addTimer("Timer6", 200, true);
    Timer6->Tick = [this] { Timer6_Timer(); };
}

// Fills the data boxes once from the student's digits.
void Form5::Timer1_Timer() {
    const Form1& title = app().form<Form1>();
    c1 = IntegerAdd(IntegerMultiply(20, title.k1), 100);
    // Half to even: odd K2 of 3 and 7 round down, 1, 5 and 9 round up.
    specWidth = RoundToInteger(CheckedDouble(title.K2 * 0.5 + 1.0));
    specHeight = IntegerMultiply(specWidth, 5);
    const Integer mass = IntegerAdd(IntegerMultiply(2, title.k1), 10);
    armShort = 90;
    armLong = IntegerAdd(IntegerMultiply(10, title.K2), 120);

    Text1->Text = IntegerToText(c1) + u" mm";
    Text2->Text = IntegerToText(specWidth) + u" mm";
    Text3->Text = IntegerToText(specHeight) + u" mm";
    Text5->Text = IntegerToText(mass) + u" kg";
    Text6->Text = IntegerToText(armShort) + u" mm";
    Text7->Text = IntegerToText(armLong) + u" mm";
    Timer1->Enabled = false;
}

// Copies the three answers and reveals a check button once its box holds a
// positive whole number. A button, once shown, stays. An answer is read again
// only when its box changed: this tick comes every 50 ms, the box rarely.
void Form5::Timer2_Timer() {
    const auto copy = [](const TextBox& box, Text& text, Integer& value) {
        if (box.Text.get() == text) return;
        text = box.Text;
        value = answerValue(text);
    };
    copy(*Text4, areaText, areaValue);
    if (areaValue > 0) Image8->Visible = true;

    copy(*Text8, forceText, forceValue);
    if (forceValue > 0) Image9->Visible = true;

    copy(*Text9, sstr, stressValue);
    if (stressValue > 0) Image16->Visible = true;
}

// Area: A = b * h.
void Form5::Image8_Click() {
    areaText = Text4->Text;
    const std::optional<Integer> a = ReadAnswer(areaText);
    const Integer expected = IntegerMultiply(specHeight, specWidth);
    areaValue = a.value_or(0);
    if (a && *a == expected) {
        Image7->Visible = false;
        Image6->Visible = true;
        Timer3->Enabled = false;
        Timer4->Enabled = true;
        app().requestFocus(*Text8);
    } else {
        Image7->Visible = true;
        Text4->Text = u"";
        app().requestFocus(*Text4);
    }
}

// Force: P = G * (R / r), G = m * g with g = 10 m/s^2; right within 1 N.
void Form5::Image9_Click() {
    forceText = Text8->Text;
    const std::optional<Integer> answer = ReadAnswer(forceText);
    forceValue = answer.value_or(0);
    const Integer mass = IntegerAdd(IntegerMultiply(2, app().form<Form1>().k1), 10);
    const double q = CheckedDivide(armLong, armShort);
    const double P = CheckedDouble(q * IntegerMultiply(10, mass));
    const double d = CheckedDouble(std::abs(P - forceValue));
    if (answer && d < 1) {
        Image15->Visible = true;
        Text9->Visible = true;
        Image11->Visible = false;
        Image10->Visible = true;
        Timer4->Enabled = false;
        Timer6->Enabled = true;
        app().requestFocus(*Text9);
    } else {
        Image11->Visible = true;
        Text8->Text = u"";
        app().requestFocus(*Text8);
    }
}

// Stress: sigma = P / A from the student's own force and area answers, right
// within 1 MPa. Without a positive area there is nothing to divide by, so the
// stress cannot be right.
void Form5::Image16_Click() {
    sstr = Text9->Text;
    const std::optional<Integer> y = ReadAnswer(sstr);
    stressValue = y.value_or(0);
    bool right = false;
    if (y && areaValue > 0) {
        const double z = CheckedDouble(*y - CheckedDivide(forceValue, areaValue));
        right = std::abs(z) < 1;
    }
    if (!right) {
        Image18->Visible = true;
        Text9->Text = u"";
        app().requestFocus(*Text9);
    } else {
        Image18->Visible = false;
        Image17->Visible = true;
        Timer6->Enabled = false;
        Timer5->Enabled = true;
        Image12->Visible = true;
        app().requestFocus(*Image12);
    }
}

void Form5::Image12_Click() { app().Show(app().form<Form7>()); }

void Form5::Timer3_Timer() {
    BlinkBorder(Text4->BorderStyle);
}

void Form5::Timer4_Timer() {
    BlinkBorder(Text8->BorderStyle);
}

void Form5::Timer6_Timer() {
    BlinkBorder(Text9->BorderStyle);
}

void Form5::Timer5_Timer() {
    BlinkVisible(Image14->Visible);
}

}  // namespace kestrav
