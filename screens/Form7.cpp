#include "screens/Form7.h"

#include <cmath>
#include <string>

#include "runtime/core/conversions.h"
#include "runtime/core/runtime_error.h"
#include "screens/Form1.h"
#include "screens/Form5.h"
#include "screens/Form8.h"
#include "screens/access_names.h"
#include "screens/answer.h"
#include "screens/blink.h"
#include "screens/table_rows.h"

namespace kestrav {

namespace {
const ControlFont RowFont{"MS Sans Serif", 8.25, true, false, 204};
using table::Hours;
using table::PaleBlue;
// Row buttons' sizes in twips (Image4 ... Image13).
const Single ButtonWidth[10] = {1440, 1410, 1320, 1635, 1305, 1380, 1380, 1305, 1440, 1425};
const Single ButtonHeight[10] = {390, 360, 345, 360, 345, 345, 330, 345, 330, 345};

Single rowTop(int row) { return Single(2880 + 480 * row); }
// A row of the table, 0 to 9, as an index into its per-row lists.
std::size_t checkedRow(int row) {
    if (row < 0 || row > 9) throw RuntimeError(ErrorKind::IndexOutOfRange);
    return std::size_t(row);
}
Text toText(const std::string& s) { return Text(s.begin(), s.end()); }
std::string imageName(int n) { return "Image" + std::to_string(n); }
}  // namespace

Form7::Form7(Application& app) : Form(app, {Name, "Form2", 13680, 9945, "Form7"}) {
    for (int i = 0; i < 10; ++i) publish("b" + std::to_string(i + 1), this->*RowMembers[i]);
}

Integer Form7::b(int i) const { return this->*RowMembers[checkedRow(i - 1)]; }

Integer& Form7::memberOfRow(Integer row) { return this->*RowMembers[checkedRow(row)]; }

void Form7::build() {
    Shape1.clear();
    Text11.clear();
    Text30.clear();
    Image27.clear();
    Image30.clear();

    // Text boxes lie above every picture, shape and line.
    Text31 = &addTextBox("Text31", {240, 1320, 1335, 375});
    Text31->Visible = false;
    Text31->BackColor = PaleBlue;
    Text31->ForeColor = 0x00000000;
    Text31->Font = {"Times New Roman", 12, true, true, 204};
    Text31->Appearance = 0;
    buildRows();
    buildSequences();

    Timer1 = &addTimer("Timer1", 500, true);
    Timer1->Tick = [this] { Timer1_Timer(); };
    Timer2 = &addTimer("Timer2", 500, false);
    Timer2->Tick = [this] { playChain(reading); };
    addTimer("Timer3", 200, true).Tick = [this] { Timer3_Timer(); };
    Timer4 = &addTimer("Timer4", 500, false);
    Timer4->Tick = [this] { playChain(loading); };
    Timer5 = &addTimer("Timer5", 500, false);
    Timer5->Tick = [this] { playChain(mounting); };
    Timer6 = &addTimer("Timer6", 500, false);
    Timer6->Tick = [this] { playChain(zeroing); };
    mounting.timer = Timer5;
    loading.timer = Timer4;
    zeroing.timer = Timer6;
    reading.timer = Timer2;

    // Tab order: the initial length, then the table row by row: the row's
    // button, its time, length and elongation boxes, its check button.
    Text31->TabIndex = 0;
    for (int i = 0; i < 10; ++i) {
        Control* row[] = {rowButtons[std::size_t(i)], timeBoxes[std::size_t(i)], &Text11(i), &Text30(i), &Image27(i)};
        for (int column = 0; column < 5; ++column) row[column]->TabIndex = 1 + 5 * i + column;
    }
    describe(Form7Access.form, Form7Access.controls);
}

void Form7::buildRows() {
    for (int i = 0; i < 10; ++i) {
        const Colour back = table::rowColour(i);
        auto rowBox = [&](std::string name, Single left, int index) -> TextBox& {
            TextBox& box = addTextBox(std::move(name), {left, rowTop(i), 735, 285}, index);
            box.Visible = false;
            box.Alignment = 2;
            box.Appearance = 0;
            box.BackColor = back;
            box.Font = RowFont;
            return box;
        };
        TextBox& time = rowBox("Text" + std::to_string(i + 1), 2040, -1);
        time.Text = toText(Hours[i]);
        timeBoxes[std::size_t(i)] = &time;
        Text11.add(i, rowBox("Text11", 3240, i));
        Text30.add(i, rowBox("Text30", 4560, i));
    }
}

// Pictures, shapes and lines, front to back.
void Form7::buildSequences() {
    auto photo = [&](int n, Rect r) -> Image& {
        Image& image = addImage(imageName(n), r, "Form7_" + imageName(n));
        image.Visible = false;
        return image;
    };
    const Rect mountingArea{9120, 2160, 3600, 4800}, loadingArea{9240, 2280, 3600, 4800};
    const Rect zeroingArea{8400, 2520, 4800, 3600}, readingArea{8940, 2175, 3600, 4800};

    std::array<Image*, 67> byNumber{};
    byNumber[66] = &photo(66, zeroingArea);
    byNumber[65] = &photo(65, zeroingArea);
    byNumber[64] = &photo(64, zeroingArea);
    Image63 = &photo(63, {9960, 1080, 2040, 1140});
    Image56 = byNumber[56] = &photo(56, zeroingArea);
    Image55 = &photo(55, {9960, 1200, 2160, 795});
    for (int n = 54; n >= 43; --n) byNumber[std::size_t(n)] = &photo(n, loadingArea);
    Image54 = byNumber[54];
    byNumber[41] = &photo(41, loadingArea);
    Image42 = &photo(42, {9960, 1200, 2175, 840});
    byNumber[40] = &photo(40, mountingArea);
    for (int n = 38; n >= 31; --n) byNumber[std::size_t(n)] = &photo(n, mountingArea);
    Image29 = byNumber[29] = &photo(29, mountingArea);

    Shape* highlights[10] = {};
    auto highlight = [&](int i) {
        Shape& s = addShape("Shape1", {240, rowTop(i), i == 3 ? 1575.0f : 1455.0f, 375}, 4, i);
        s.Visible = i == 0;
        highlights[i] = &s;
    };
    for (int i = 9; i >= 1; --i) highlight(i);

    Image28 = &photo(28, {3960, 1440, 2115, 345});
    Image28->BorderStyle = 1;
    Image* marks[10] = {};
    Image* checks[10] = {};
    for (int i = 9; i >= 0; --i) {
        marks[i] = &addImage("Image30", {6840, rowTop(i), 675, 255}, "Form7_Image30", i);
        marks[i]->Visible = false;
    }
    for (int i = 9; i >= 0; --i) {
        checks[i] = &addImage("Image27", {5640, rowTop(i), 1200, 405}, "Form7_Image27", i);
        checks[i]->Visible = false;
        checks[i]->Click = [this, i] { Image27_Click(i); };
    }
    Image26 = &photo(26, {5640, 2040, 2430, 570});
    addImage("Image25", {3000, 2160, 1185, 525}, "Form7_Image25");
    addLine("Line2", 5520, 2040, 5520, 7680);
    for (int n = 24; n >= 14; --n) byNumber[std::size_t(n)] = &photo(n, readingArea);
    Image14 = byNumber[14];
    Image3 = &photo(3, {10125, 1500, 1395, 435});
    highlight(0);
    for (int i = 9; i >= 0; --i) {
        Image& button = photo(4 + i, {240, rowTop(i), ButtonWidth[i], ButtonHeight[i]});
        if (i == 0)
            button.Click = [this] { Image4_Click(); };
        else
            button.Click = [this, i] { RowButton_Click(i); };
        rowButtons[std::size_t(i)] = &button;
    }
    addLine("Line7", 4320, 2040, 4320, 7680);
    addLine("Line6", 2880, 2040, 2880, 7680);
    addImage("Image2", {4440, 2160, 975, 390}, "Form7_Image2");
    addLine("Line5", 1920, 2040, 1920, 7680);
    addImage("Image1", {1920, 2160, 870, 405}, "Form7_Image1");
    addLine("Line9", 1920, 2040, 5520, 2040);
    addLine("Line4", 120, 2760, 120, 7680);
    addLine("Line3", 120, 7680, 5520, 7680);
    addLine("Line1", 0, 2760, 5400, 2760);
    byNumber[39] = &photo(39, mountingArea);

    for (int i = 0; i < 10; ++i) {
        Shape1.add(i, *highlights[i]);
        Image30.add(i, *marks[i]);
        Image27.add(i, *checks[i]);
    }

    mounting.frames = {byNumber[29]};
    for (int n = 31; n <= 40; ++n) mounting.frames.push_back(byNumber[std::size_t(n)]);
    loading.frames.clear();
    for (int n = 54; n >= 43; --n) loading.frames.push_back(byNumber[std::size_t(n)]);
    loading.frames.push_back(byNumber[41]);
    zeroing.frames = {byNumber[56], byNumber[64], byNumber[65], byNumber[66]};
    reading.frames.clear();
    for (int n = 14; n <= 24; ++n) reading.frames.push_back(byNumber[std::size_t(n)]);

    mounting.endActions = [this](const Run& run) {
        Image42->Visible = false;
        Image55->Visible = true;
        Image54->Visible = true;
        startChain(loading, run);
        Timer5->Enabled = false;
    };
    loading.endActions = [this](const Run& run) {
        Image55->Visible = false;
        Image63->Visible = true;
        Image56->Visible = true;
        startChain(zeroing, run);
        Timer4->Enabled = false;
    };
    zeroing.endActions = [this](const Run& run) {
        Image63->Visible = false;
        Image3->Visible = true;
        Image14->Visible = true;
        startChain(reading, run);
        Timer6->Enabled = false;
    };
    // The reading fills the row it was started for, with the length computed
    // then, whatever happened meanwhile; only the newest click's reading opens
    // its row for a check, and only while that row is still the current one.
    reading.endActions = [this](const Run& run) {
        Image3->Visible = false;
        Text11(run.row).Visible = true;
        Text30(run.row).Visible = true;
        Text11(run.row).Text = run.lengthText;
        Image26->Visible = true;
        Image27(run.row).Visible = true;
        if (run.click == clicks && run.row == rowIndex) {
            readingShown = true;
            app().requestFocus(Text30(run.row));  // the row's answer is the next step
        }
        Timer2->Enabled = false;
    };
}

// Row sequencing: shows the current row's button and blinks its highlight;
// once the tenth row is accepted, calls for the diagram screen.
void Form7::Timer1_Timer() {
    if (rowIndex >= 0 && rowIndex <= 9) {
        Image& button = *rowButtons[checkedRow(rowIndex)];
        if (!button.Visible) app().requestFocus(button);  // the row's first step
        button.Visible = true;
    }
    if (rowIndex <= 9) {
        BlinkVisible(Shape1(rowIndex).Visible);
    } else {
        app().Show(app().form<Form8>());
        Timer1->Enabled = false;
    }
}

void Form7::Timer3_Timer() {
    BlinkBorder(Image28->BorderStyle);
}

// Moves the first visible frame on; the last frame's turn runs the chain's end.
void Form7::playChain(Chain& chain) {
    for (std::size_t i = 0; i < chain.frames.size(); ++i) {
        if (!chain.frames[i]->Visible) continue;
        chain.frames[i]->Visible = false;
        if (i + 1 < chain.frames.size())
            chain.frames[i + 1]->Visible = true;
        else
            chain.endActions(chain.run);
        return;
    }
}

// Enables the chain's timer for the run, unless it already plays for a newer
// one (a first-row click's sequences overtaken by a later row-button click):
// then both play on as one and end once, for the newer click.
void Form7::startChain(Chain& chain, const Run& run) {
    if (run.click >= chain.run.click) chain.run = run;
    chain.timer->Enabled = true;
}

// A row-button click: its row is the current one and stays closed to checks
// until this click's reading has been shown.
Form7::Run Form7::newRun() {
    ++clicks;
    readingShown = false;
    return Run{clicks, rowIndex, lengthText};
}

// The creep law for rows 1..9, in this order of Double operations:
// l = (0.02 · t^(1/n) + (1 + 0.05 · (k1 + 1))) · l0.
double Form7::lengthAt(Integer row) {
    const Integer k1 = app().form<Form1>().k1;
    const Integer c1 = app().form<Form5>().c1;
    const double q = CheckedDivide(1, double(rootDegree));
    const Integer t = IntegerMultiply(168, row);
    double p = CheckedDouble(Power(double(t), q));
    p = CheckedDouble(p * 0.02);
    double s = double(IntegerAdd(k1, 1));
    s = CheckedDouble(s * 0.05);
    s = CheckedDouble(s + 1);
    return CheckedDouble((p + s) * double(c1));
}

void Form7::Image4_Click() {
    const Integer c1 = app().form<Form5>().c1;
    lengthText = IntegerToText(c1);
    timeBoxes[0]->Visible = true;
    Text31->Visible = true;
    Text31->Text = u"lo= " + lengthText + u" mm";

    double s = double(IntegerAdd(app().form<Form1>().k1, 1));
    s = CheckedDouble(s * 0.05);
    s = CheckedDouble(s + 1);
    currentLength = CheckedDouble(s * double(app().form<Form5>().c1));
    lengthText = NumberToSignedText(currentLength);

    Timer1->Enabled = false;
    rowIndex = 0;
    Shape1(rowIndex).Visible = false;
    Image42->Visible = true;
    Image29->Visible = true;
    startChain(mounting, newRun());
    rootDegree = app().form<Form1>().k1 < 6 ? 3 : 4;
}

// The buttons of rows 1..9 all act on the current row; only the time box they
// show is their own.
void Form7::RowButton_Click(int buttonRow) {
    if (rowIndex > 9) return;  // the table is done: there is no current row
    currentLength = lengthAt(rowIndex);
    lengthText = NumberToSignedText(currentLength);
    timeBoxes[checkedRow(buttonRow)]->Visible = true;
    Timer1->Enabled = false;
    Shape1(rowIndex).Visible = false;
    Image3->Visible = true;
    Image14->Visible = true;
    startChain(reading, newRun());
}

// Checks the current row whichever check button was clicked. Before the row's
// reading has been shown since its button was clicked, its box holds nothing
// of this reading (on a later pass, the earlier pass's answer): a wrong answer.
void Form7::Image27_Click(int) {
    if (rowIndex > 9) return;  // the table is done: there is no current row
    answerText = Text30(rowIndex).Text;
    const auto answer = ReadAnswer(answerText);
    const Integer c1 = app().form<Form5>().c1;
    bool accepted = false;
    if (answer && readingShown) {
        answerValue = *answer;
        const double d = std::abs(CheckedDouble(CheckedDouble(double(answerValue) - currentLength) + double(c1)));
        accepted = d < 1;
    }
    if (accepted) {
        memberOfRow(rowIndex) = answerValue;
        Image30(rowIndex).Visible = true;
        rowIndex = IntegerAdd(rowIndex, 1);
        readingShown = false;
        Image28->Visible = false;
        Timer1->Enabled = true;
    } else {
        Image28->Visible = true;
        Text30(rowIndex).Text = u"";
        app().requestFocus(Text30(rowIndex));
    }
}

}  // namespace kestrav
