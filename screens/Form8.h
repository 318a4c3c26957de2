#pragma once
// The diagram screen: the results table, the creep diagram with the ten
// strains plotted as circles, the highlighting of a point while its row number
// is held, and the end of the exercise.
#include <array>

#include "runtime/core/application.h"
#include "runtime/core/control_array.h"
#include "runtime/core/form.h"

namespace kestrav {

class Form8 : public Form {
public:
    static constexpr const char* Name = "Form8";
    explicit Form8(Application& app);

private:
    void build() override;
    void Timer1_Timer();
    void Timer2_Timer();
    void RowNumber_MouseDown(int row);
    void RowNumber_MouseUp(int row);
    void Image6_Click();

    Integer tickNo = 0;  // index of the strain-axis label being written; left at 6
    Integer tick = 0;    // that label's value; after the loop the top label, 6 × step
    Text tickS;
    std::array<double, 10> eps{};  // strain of rows 1..10 in percent
    double yScale = 0;             // twips per percent on the strain axis
    double xScale = 0;             // twips per hour on the time axis

    TextBox* Text2 = nullptr;
    TextBox* Text5 = nullptr;
    TextBox* Text6 = nullptr;
    ControlArray<TextBox> Text1;   // strain-axis labels
    ControlArray<TextBox> Text4;   // elongations
    ControlArray<TextBox> Text11;  // strains
    ControlArray<Shape> Shape1;    // the diagram's points
    Image* Image6 = nullptr;
    Timer* Timer1 = nullptr;
};

}  // namespace kestrav
