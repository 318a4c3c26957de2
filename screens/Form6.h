#pragma once
// The closing screen: asks the student to start again, then ends the application.
#include "runtime/core/application.h"
#include "runtime/core/form.h"

namespace kestrav {

class Form6 : public Form {
public:
    static constexpr const char* Name = "Form6";
    explicit Form6(Application& app);

private:
    void build() override;
    void Timer1_Timer();
    void Timer2_Timer();

    Image* Image2 = nullptr;
};

}  // namespace kestrav
