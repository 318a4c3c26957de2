#pragma once
// The diagram screen: the results table, the creep diagram, the end.
#include "runtime/core/application.h"
#include "runtime/core/form.h"

namespace kestrav {

class Form8 : public Form {
public:
    static constexpr const char* Name = "Form8";
    explicit Form8(Application& app);

private:
    void build() override;
};

}  // namespace kestrav
