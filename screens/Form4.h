#pragma once
// The confirmation screen: shows the student number back and asks yes or no.
#include "runtime/core/application.h"
#include "runtime/core/control_array.h"
#include "runtime/core/form.h"

namespace kestrav {

class Form4 : public Form {
public:
    static constexpr const char* Name = "Form4";
    explicit Form4(Application& app);

private:
    void build() override;
    void closeBoxClicked() override;
    void Timer1_Timer();
    void Option1_Click(int index);
    void Option2_Click(int index);

    ControlArray<OptionButton> Option1;  // yes
    ControlArray<OptionButton> Option2;  // no
    TextBox* Text2 = nullptr;
};

}  // namespace kestrav
