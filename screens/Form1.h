#pragma once
// The title screen: the title, the task, the looping animation of the lever
// loading machine, and the entry of the student number.
#include <optional>
#include <vector>

#include "runtime/core/application.h"
#include "runtime/core/form.h"

namespace kestrav {

class Form1 : public Form {
public:
    static constexpr const char* Name = "Form1";
    explicit Form1(Application& app);

    // Public members, read by the later screens.
    Text nomer1;    // the student number exactly as typed, once taken
    Integer k1 = 0; // its last digit
    Integer K2 = 0; // the digit before it

    // The confirmation window was closed without an answer: the number counts
    // as not taken, and the next one is taken once the box has changed.
    void numberNotConfirmed();

private:
    void build() override;
    void Timer1_Timer();
    void Timer10_Timer();

    Text numberText;  // the copy of Text1 that the last tick examined
    std::optional<Text> unconfirmed;  // the number closed without an answer, while the box holds it

    TextBox* Text1 = nullptr;
    Timer* Timer1 = nullptr;
    Timer* Timer10 = nullptr;
    std::vector<Image*> frames;  // the animation, in the order it plays
};

}  // namespace kestrav
