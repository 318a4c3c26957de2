#include "screens/Form5.h"

namespace kestrav {

Form5::Form5(Application& app) : Form(app, {Name, "Form2", 13680, 9945, ""}) {
    publish("c1", c1);
    publish("sstr", sstr);
}

void Form5::build() {}

}  // namespace kestrav
