#pragma once
// The measurement screen: ten weekly readings of the creep test. Each row's
// button plays the picture sequences of the test, shows the specimen's length
// under the creep law, and the row's elongation is checked and kept.
#include <array>
#include <functional>
#include <vector>

#include "runtime/core/application.h"
#include "runtime/core/control_array.h"
#include "runtime/core/form.h"

namespace kestrav {

class Form7 : public Form {
public:
    static constexpr const char* Name = "Form7";
    explicit Form7(Application& app);

    // Public members: the accepted elongation of each row, in whole mm.
    Integer b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0, b7 = 0, b8 = 0, b9 = 0, b10 = 0;
    // b(1) ... b(10), for the diagram screen's loops; IndexOutOfRange outside.
    Integer b(int i) const;

private:
    // The row-button click a picture sequence plays for: the row it reads and
    // the length its end shows. Each click numbers a new one.
    struct Run {
        int click = 0;
        Integer row = 0;
        Text lengthText;
    };
    // A picture sequence: frames lying on top of each other, played by one timer,
    // for the newest run that started it.
    struct Chain {
        Timer* timer = nullptr;
        std::vector<Image*> frames;
        std::function<void(const Run&)> endActions;
        Run run;
    };

    void build() override;
    void buildRows();
    void buildSequences();

    void Timer1_Timer();
    void Timer3_Timer();
    void playChain(Chain& chain);
    void startChain(Chain& chain, const Run& run);
    Run newRun();
    void Image4_Click();
    void RowButton_Click(int buttonRow);
    void Image27_Click(int index);

    double lengthAt(Integer row);  // the creep law for rows 1..9
    Integer& memberOfRow(Integer row);
    // b1 ... b10 in row order: the one list of the ten members.
    static constexpr Integer Form7::*RowMembers[10] = {&Form7::b1, &Form7::b2, &Form7::b3, &Form7::b4, &Form7::b5,
                                                       &Form7::b6, &Form7::b7, &Form7::b8, &Form7::b9, &Form7::b10};

    Integer rowIndex = 0;    // the current row; 10 once all ten are accepted
    Integer rootDegree = 0;  // n of the time root: 3 for k1 below 6, else 4
    double currentLength = 0;
    Text lengthText;
    Text answerText;
    Integer answerValue = 0;
    int clicks = 0;             // row-button clicks so far: the newest run's number
    bool readingShown = false;  // the newest run's reading has ended and its row is open

    std::array<Image*, 10> rowButtons{};  // Image4 ... Image13
    std::array<TextBox*, 10> timeBoxes{}; // Text1 ... Text10
    ControlArray<Shape> Shape1;
    ControlArray<TextBox> Text11;
    ControlArray<TextBox> Text30;
    ControlArray<Image> Image27;
    ControlArray<Image> Image30;
    TextBox* Text31 = nullptr;
    Image* Image3 = nullptr;
    Image* Image14 = nullptr;
    Image* Image26 = nullptr;
    Image* Image28 = nullptr;
    Image* Image29 = nullptr;
    Image* Image42 = nullptr;
    Image* Image54 = nullptr;
    Image* Image55 = nullptr;
    Image* Image56 = nullptr;
    Image* Image63 = nullptr;
    Timer* Timer1 = nullptr;
    Timer* Timer2 = nullptr;
    Timer* Timer4 = nullptr;
    Timer* Timer5 = nullptr;
    Timer* Timer6 = nullptr;
    Chain mounting, loading, zeroing, reading;
};

}  // namespace kestrav
