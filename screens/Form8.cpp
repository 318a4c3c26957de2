/*
 * Builds and runs the diagram screen. build lays out the result boxes, a ten-row table whose
 * row-number, hours, elongation and strain boxes share one top per row, six strain-axis labels,
 * pictures, ten point shapes and tick lines, then registers the screen's accessibility names.
 * Timer1 fills everything once from values held by Form1, Form5 and Form7 and then switches itself
 * off, while Timer2 keeps flipping the frame of Image6. Holding the mouse on a row number changes
 * that row's point's FillStyle until release, and clicking Image6 unloads every form.
 */
#include "screens/Form8.h"

#include <string>

#include "runtime/core/conversions.h"
#include "runtime/core/dynamic_value.h"
#include "screens/Form1.h"
#include "screens/Form5.h"
#include "screens/Form7.h"
#include "screens/access_names.h"
#include "screens/blink.h"
#include "screens/table_rows.h"

namespace kestrav {

namespace {
constexpr Colour Black = 0x00000000;
constexpr Colour Grey = 0x00808080;
constexpr Colour Navy = 0x00800000;
const ControlFont TableFont{"MS Sans Serif", 8.25, true, false, 204};

// Row tops step 360 twips from 3720: row 0 is at 3720 and row 9 at 6960.
Single rowTop(int row) { return Single(3720 + 360 * row); }

// The row-number boxes are ten separate boxes, not an array.
const char* const RowNumberBoxes[10] = {"Text121", "Text13", "Text14", "Text15", "Text16",
                                        "Text17",  "Text18", "Text19", "Text20", "Text21"};
using table::Hours;
using table::MidBlue;
using table::PaleBlue;
using table::rowColour;
}  // namespace

Form8::Form8(Application& app) : Form(app, {Name, "Form2", 14235, 10665, "Form8"}) {}

void Form8::build() {
    // Emptied first so each control array holds only the controls this build adds.
    Text1.clear();
    Text4.clear();
    Text11.clear();
    Shape1.clear();

    // Every result box starts from the same look and is returned by reference, so callers can
    // restyle it and keep its address.
    auto resultBox = [&](std::string name, Rect r, double points, int index = -1) -> TextBox& {
        TextBox& box = addTextBox(std::move(name), r, index);
        box.Appearance = 0;
        box.Alignment = 2;
        box.BackColor = MidBlue;
        box.ForeColor = Black;
        box.Font = TableFont;
        box.Font.points = points;
        return box;
    };
    Text2 = &resultBox("Text2", {11280, 1545, 855, 420}, 13.5);
    Text5 = &resultBox("Text5", {9255, 2085, 825, 255}, 8.25);
    Text6 = &resultBox("Text6", {9240, 2670, 855, 255}, 8.25);

    for (int r = 0; r < 10; ++r) {
        // Rows 0 to 8 sit at left 9360 and the tenth at 9390; each row number hands its own row to
        // the press and release handlers.
        TextBox& number = resultBox(RowNumberBoxes[r], {r == 9 ? 9390.0f : 9360.0f, rowTop(r), 735, 285}, 8.25);
        number.BackColor = rowColour(r);
        const std::string n = std::to_string(r + 1);
        number.Text = kestrav::Text(n.begin(), n.end());
        number.MouseDown = [this, r](Integer, Integer, Single, Single) { RowNumber_MouseDown(r); };
        number.MouseUp = [this, r](Integer, Integer, Single, Single) { RowNumber_MouseUp(r); };

        // The hours boxes form an indexed Text12 group that no member array keeps; their texts
        // come straight from table::Hours, 0 to 1512 in steps of 168.
        TextBox& hours = resultBox("Text12", {10560, rowTop(r), 735, 285}, 8.25, r);
        hours.BackColor = rowColour(r);
        hours.Font.bold = false;
        const std::string h = Hours[r];
        hours.Text = kestrav::Text(h.begin(), h.end());

        TextBox& elongation = resultBox("Text4", {11625, rowTop(r), 735, 285}, 8.25, r);
        elongation.BackColor = rowColour(r);
        // Text4 and Text11 stay empty here; Timer1_Timer fills them through these arrays.
        Text4.add(r, elongation);

        TextBox& strain = resultBox("Text11", {13080, rowTop(r), 735, 285}, 8.25, r);
        strain.BackColor = rowColour(r);
        Text11.add(r, strain);
    }

    auto axisLabel = [&](std::string name, Single top, int index) -> TextBox& {
        TextBox& box = addTextBox(std::move(name), {720, top, 495, 285}, index);
        box.Appearance = 0;
        box.Alignment = 2;
        box.BackColor = Grey;
        box.BorderStyle = 0;
        box.Font = {"Arial", 12, false, false, 204};
        return box;
    };
    // Label k has top 8160 − 1200k, so with its 285 height its middle lies beside the tick line at
    // 9480 − 1200(k + 1): label k names tick k + 1.
    for (int k = 0; k < 6; ++k) Text1.add(k, axisLabel("Text1", Single(8160 - 1200 * k), k));
    axisLabel("Text3", 9360, -1).Text = u"0";

    // Pictures, shapes and lines, front to back.
    Image6 = &addImage("Image6", {11550, 7980, 2490, 405}, "Form8_Image6");
    Image6->BorderStyle = 1;
    Image6->Click = [this] { Image6_Click(); };
    addImage("Image5", {7455, 2415, 1755, 510}, "Form8_Image5");
    addImage("Image4", {7455, 2040, 1755, 330}, "Form8_Image4");
    // Design-time lefts only; Timer1_Timer moves every point to its hour and strain.
    const Single designLeft[10] = {3960, 4320, 4560, 4800, 5040, 5280, 5520, 5760, 6000, 6240};
    for (int i = 9; i >= 0; --i) {
        Shape& point = addShape("Shape1", {designLeft[i], 6000, 150, 255}, 3, i);
        point.BorderColor = Navy;
        point.BorderWidth = 2;
        point.FillColor = PaleBlue;
        Shape1.add(i, point);
    }
    addImage("Image3", {9015, 2970, 1365, 675}, "Form8_Image3").BorderStyle = 1;
    addImage("Image2", {11520, 2985, 960, 675}, "Form8_Image2").BorderStyle = 1;
    // Tick line k lies at 9480 − 1200k, 1200 twips apart above the level 9480 that the points use
    // as zero strain.
    for (int k = 6; k >= 1; --k) {
        const Single y = Single(9480 - 1200 * k);
        addLine("Line" + std::to_string(k), 1320, y, 1440, y, 4);
    }
    addImage("Image1", {10515, 2970, 840, 690}, "Form8_Image1").BorderStyle = 1;
    addImage("Image25", {12705, 2985, 1515, 705}, "Form8_Image25").BorderStyle = 1;

    // Timer1 does its work in one tick and then disables itself; Timer2 keeps ticking to blink the
    // end picture.
    Timer1 = &addTimer("Timer1", 50, true);
    Timer1->Tick = [this] { Timer1_Timer(); };
    addTimer("Timer2", 250, true).Tick = [this] { Timer2_Timer(); };
    // Runs last, once every control named in the Form8 entries has been added.
    describe(Form8Access.form, Form8Access.controls);
}

// Everything is computed once, in this order: the order decides the digits.
void Form8::Timer1_Timer() {
    Application& a = app();
    const RegionalSettings& regional = a.regional;
    Form1& form1 = a.form<Form1>();
    Form5& form5 = a.form<Form5>();
    Form7& form7 = a.form<Form7>();

    Text2->Text = form1.nomer1;
    Text5->Text = form5.sstr + u" MPa";
    // The length becomes signed text first, so DynamicAdd joins two texts rather than adding
    // numbers.
    Text6->Text = DynamicToText(DynamicAdd(DynamicValue::text(NumberToSignedText(form5.c1)),
                                           DynamicValue::text(u" mm"), regional));

    // Worked example: k1 of 3 gives step 10 and labels 10, 20, ..., 60; k1 of 5 or more gives step
    // 20 and labels 20 to 120.
    const Integer step = form1.k1 < 5 ? 10 : 20;
    // The loop leaves tickNo at 6 and tick at the top label, 6 × step, which the y scale below
    // relies on.
    for (tickNo = 0; tickNo <= 5; tickNo = IntegerAdd(tickNo, 1)) {
        tick = DynamicToInteger(
            DynamicMultiply(DynamicValue::integer(step), DynamicValue::integer(IntegerAdd(tickNo, 1)), regional),
            regional);
        tickS = IntegerToText(tick);
        Text1(tickNo).Text = tickS;
    }

    // 10680 twips span 3600 hours, about 2.967 twips per hour.
    xScale = CheckedDivide(10680, 3600);
    // The top label's strain maps to 7200 twips: tick 60 gives 120 twips per percent, tick 120
    // gives 60.
    yScale = CheckedDivide(7200, tick);

    // Point 0, at hour 0, is centred on the axis at 1380, as the 75 taken off each left is half
    // the 150-twip width; point 1 lands at 2.967 × 168 + 1305 ≈ 1803.
    Shape1(0).Left = 1305;
    for (int i = 1; i <= 9; ++i) Shape1(i).Left = Single(CheckedDouble(xScale * i * 168 + 1380 - 75));

    // form7.b is read one-based: row i shows b(i + 1).
    for (int i = 0; i <= 9; ++i) Text4(i).Text = NumberToSignedText(form7.b(i + 1));

    // Each point is plotted at its strain rounded to two decimals, read back
    // from the same text the table shows.
    for (int i = 0; i <= 9; ++i) {
        // Strain in percent is elongation over initial length times 100: 0.5 mm over 100 mm gives
        // 0.5 %.
        eps[std::size_t(i)] = CheckedDouble(CheckedDivide(form7.b(i + 1), form5.c1) * 100);
        const Text epsS = FormatNumber2(eps[std::size_t(i)], regional);
        Text11(i).Text = NumberToSignedText(epsS, regional);
        // Multiplying the two-decimal text rather than eps keeps each point at the value its row
        // shows; with yScale 120, a strain of 12.34 rises 1480.8 twips above 9480.
        const DynamicValue plotted = DynamicMultiply(DynamicValue::text(epsS), DynamicValue::doubleValue(yScale), regional);
        const DynamicValue y = DynamicSubtract(DynamicValue::integer(9480), plotted, regional);
        // Taking 128 more off lifts the 255-twip shape by about half its height so its middle sits
        // on the level: 9480 − 1480.8 − 128 = 7871.2.
        Shape1(i).Top = DynamicToSingle(DynamicSubtract(y, DynamicValue::integer(128), regional), regional);
    }

    // Switched off last so the whole computation happens on a single tick.
    Timer1->Enabled = false;
}

void Form8::Timer2_Timer() {
    // The frame flips between 1 and 0 on every Timer2 tick.
    BlinkBorder(Image6->BorderStyle);
}

// FillStyle 0 while the row number is held and back to 1 on release, using the row captured in
// build.
void Form8::RowNumber_MouseDown(int row) { Shape1(row).FillStyle = 0; }

void Form8::RowNumber_MouseUp(int row) { Shape1(row).FillStyle = 1; }

void Form8::Image6_Click() {
    // Unloads every form the application lists, which ends the exercise.
    for (Form* form : app().Forms()) app().Unload(*form);
}

}  // namespace kestrav
