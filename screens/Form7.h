#pragma once
// The measurement screen: ten weekly readings of the creep test.
#include <array>

#include "runtime/core/application.h"
#include "runtime/core/form.h"

namespace kestrav {

class Form7 : public Form {
public:
    static constexpr const char* Name = "Form7";
    explicit Form7(Application& app);

    // Public members: the accepted elongation of each row, in whole mm.
    Integer b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0, b7 = 0, b8 = 0, b9 = 0, b10 = 0;
    // b(1) ... b(10), for the diagram screen's loops.
    Integer b(int i) const;

private:
    void build() override;
};

}  // namespace kestrav
