#include "screens/Form7.h"

#include <string>

namespace kestrav {

Form7::Form7(Application& app) : Form(app, {Name, "Form2", 13680, 9945, "Form7"}) {
    Integer* members[] = {&b1, &b2, &b3, &b4, &b5, &b6, &b7, &b8, &b9, &b10};
    for (int i = 0; i < 10; ++i) publish("b" + std::to_string(i + 1), *members[i]);
}

Integer Form7::b(int i) const {
    const Integer members[] = {b1, b2, b3, b4, b5, b6, b7, b8, b9, b10};
    return members[i - 1];
}

void Form7::build() {}

}  // namespace kestrav
