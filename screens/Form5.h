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
};

}  // namespace kestrav
