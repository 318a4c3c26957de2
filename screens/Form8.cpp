#include "screens/Form8.h"

namespace kestrav {

Form8::Form8(Application& app) : Form(app, {Name, "Form2", 14235, 10665, "Form8"}) {}

void Form8::build() {}

}  // namespace kestrav
