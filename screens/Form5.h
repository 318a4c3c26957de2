#pragma once
// The data screen: the student's specimen and load, and the three answers
// (area, force, stress) with their checks.
#include "runtime/core/application.h"
#include "runtime/core/form.h"

namespace kestrav {

class Form5 : public Form {
public:
    static constexpr const char* Name = "Form5";
    explicit Form5(Application& app);

    // Public members, read by the later screens.
    Integer c1 = 0;  // the specimen's initial length l0 in mm
    Text sstr;       // the stress answer exactly as typed

private:
    void build() override;
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void Timer6_Timer();
    void Image8_Click();
    void Image9_Click();
    void Image16_Click();
    void Image12_Click();

    // The student's specimen and machine, in mm.
    Integer specWidth = 0;
    Integer specHeight = 0;
    Integer armShort = 0;
    Integer armLong = 0;

    // The answers as last copied from their boxes, and their rounded values.
    Text areaText;
    Integer areaValue = 0;
    Text forceText;
    Integer forceValue = 0;
    Integer stressValue = 0;

    TextBox* Text1 = nullptr;
    TextBox* Text2 = nullptr;
    TextBox* Text3 = nullptr;
    TextBox* Text4 = nullptr;
    TextBox* Text5 = nullptr;
    TextBox* Text6 = nullptr;
    TextBox* Text7 = nullptr;
    TextBox* Text8 = nullptr;
    TextBox* Text9 = nullptr;
    Image* Image6 = nullptr;
    Image* Image7 = nullptr;
    Image* Image8 = nullptr;
    Image* Image9 = nullptr;
    Image* Image10 = nullptr;
    Image* Image11 = nullptr;
    Image* Image12 = nullptr;
    Image* Image14 = nullptr;
    Image* Image15 = nullptr;
    Image* Image16 = nullptr;
    Image* Image17 = nullptr;
    Image* Image18 = nullptr;
    Timer* Timer1 = nullptr;
    Timer* Timer3 = nullptr;
    Timer* Timer4 = nullptr;
    Timer* Timer5 = nullptr;
    Timer* Timer6 = nullptr;
};

}  // namespace kestrav
