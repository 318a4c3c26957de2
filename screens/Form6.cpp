#include "screens/Form6.h"

#include "screens/access_names.h"
#include "screens/blink.h"

namespace kestrav {

Form6::Form6(Application& app) : Form(app, {Name, "Form3", 13680, 10245, ""}) {}

void Form6::build() {
    Image2 = &addImage("Image2", {960, 2640, 5190, 480}, "Form6_Image2");
    addImage("Image1", {0, 0, 13680, 10260}, "Form6_Image1");
    addTimer("Timer1", 2000, true).Tick = [this] { Timer1_Timer(); };
    addTimer("Timer2", 50, true).Tick = [this] { Timer2_Timer(); };
    describe(Form6Access.form, Form6Access.controls);
}

// Unloads every form loaded when the tick began; the list is a copy, so each
// Unload leaves the loop intact.
void Form6::Timer1_Timer() {
    for (Form* form : app().Forms()) app().Unload(*form);
}

void Form6::Timer2_Timer() {
    BlinkVisible(Image2->Visible);
}

}  // namespace kestrav
