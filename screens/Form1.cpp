#include "screens/Form1.h"

#include "runtime/core/conversions.h"
#include "screens/Form4.h"
#include "screens/access_names.h"

namespace kestrav {

namespace {
// The animation plays from Image120 down to Image101; there is no Image110.
std::vector<int> frameNumbers() {
    std::vector<int> numbers;
    for (int n = 120; n >= 101; --n)
        if (n != 110) numbers.push_back(n);
    return numbers;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
}  // namespace

Form1::Form1(Application& app) : Form(app, {Name, "Form1", 11520, 8640, ""}) {
    publish("nomer1", nomer1);
    publish("k1", k1);
    publish("K2", K2);
}

void Form1::build() {
    Text1 = &addTextBox("Text1", {8760, 7320, 800, 420});
    Text1->Font = {"MS Sans Serif", 12, true, false, 204};
    Text1->TabIndex = 0;

    // Front to back the frames stand Image101 ... Image120; they play in reverse.
    std::vector<Image*> byNumber(121, nullptr);
    for (int n = 101; n <= 120; ++n) {
        if (n == 110) continue;
        const std::string name = "Image" + std::to_string(n);
        byNumber[std::size_t(n)] = &addImage(name, {6360, 1080, 4800, 3600}, "Form1_" + name);
        byNumber[std::size_t(n)]->Visible = n == 120;
    }
    frames.clear();
    for (int n : frameNumbers()) frames.push_back(byNumber[std::size_t(n)]);

    addImage("Image3", {5400, 7200, 3105, 645}, "Form1_Image3");
    addImage("Image1", {0, 0, 11520, 8640}, "Form1_Image1");

    Timer1 = &addTimer("Timer1", 200, true);
    Timer1->Tick = [this] { Timer1_Timer(); };
    Timer10 = &addTimer("Timer10", 500, true);
    Timer10->Tick = [this] { Timer10_Timer(); };
    describe(Form1Access.form, Form1Access.controls);
}

// Takes the number once the box holds four or more characters ending in two
// digits. Anything else (a letter or blank at the end, a long paste) is left in
// the box for the student to correct; the tick just keeps waiting. A number
// whose confirmation window was closed is not offered again until the box changes.
void Form1::Timer1_Timer() {
    numberText = Text1->Text;
    if (unconfirmed) {
        if (numberText == *unconfirmed) return;
        unconfirmed.reset();
    }
    const std::size_t length = numberText.size();
    if (length <= 3) return;
    const char16_t last = numberText[length - 1];
    const char16_t secondLast = numberText[length - 2];
    if (!isDigit(last) || !isDigit(secondLast)) return;

    nomer1 = Text1->Text;
    k1 = TextToInteger(Text(1, last), app().regional);
    K2 = TextToInteger(Text(1, secondLast), app().regional);
    app().Show(app().form<Form4>());
    Timer1->Enabled = false;
}

void Form1::numberNotConfirmed() {
    if (!loaded()) return;
    unconfirmed = nomer1;
    nomer1.clear();
    k1 = 0;
    K2 = 0;
    Timer1->Enabled = true;
}

void Form1::Timer10_Timer() {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i]->Visible) {
            frames[i]->Visible = false;
            frames[(i + 1) % frames.size()]->Visible = true;
            return;
        }
    }
}

}  // namespace kestrav
