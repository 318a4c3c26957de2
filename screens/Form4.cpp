/*
 * Builds a confirmation screen with two visible option buttons, a text box and pictures. A 50 ms
 * timer keeps the box showing Form1's nomer1. Choosing the first button shows Form5 and the second
 * shows Form6, and either choice then unloads this form. Closing the box instead calls Form1's
 * numberNotConfirmed.
 */
#include "screens/Form4.h"

#include "screens/Form1.h"
#include "screens/Form5.h"
#include "screens/Form6.h"
#include "screens/access_names.h"

namespace kestrav {

Form4::Form4(Application& app) : Form(app, {Name, "Form4", 13845, 10350, ""}) {}

void Form4::build() {
    // Emptied first, so the arrays hold only the buttons this build adds.
    Option1.clear();
    Option2.clear();
    auto& yes = addOptionButton("Option1", {11280, 7800, 255, 375}, 0);
    yes.Caption = "da";
    yes.BackColor = HighlightColour;
    yes.TabIndex = 0;
    // The index passed matches the slot each button takes in its array.
    yes.Click = [this] { Option1_Click(0); };
    Option1.add(0, yes);

    auto& no = addOptionButton("Option2", {11280, 8280, 255, 375}, 1);
    no.Caption = "da";
    no.BackColor = HighlightColour;
    no.TabIndex = 3;
    no.Click = [this] { Option2_Click(1); };
    Option2.add(1, no);

    // The hidden, selected third member keeps both visible choices unselected at start.
    auto& third = addOptionButton("Option3", {2280, 9240, 495, 495});
    third.Caption = "Option3";
    third.TabIndex = 2;
    third.Value = true;
    third.Visible = false;

    Text2 = &addTextBox("Text2", {9720, 8040, 855, 375});
    Text2->Font = {"MS Sans Serif", 13.5, true, false, 204};
    Text2->TabIndex = 1;

    addImage("Image120", {8040, 1320, 4800, 3600}, "Form4_Image120");
    addImage("Image8", {11520, 7800, 450, 345}, "Form4_Image8");
    addImage("Image7", {11520, 8280, 465, 405}, "Form4_Image7");
    addImage("Image2", {6120, 8040, 3270, 420}, "Form4_Image2");
    addImage("Image1", {0, 0, 13830, 10365}, "Form4_Image1");

    addTimer("Timer1", 50, true).Tick = [this] { Timer1_Timer(); };
    describe(Form4Access.form, Form4Access.controls);
}

// Copied on every tick, so a change to nomer1 appears here within 50 ms.
void Form4::Timer1_Timer() { Text2->Text = app().form<Form1>().nomer1; }

// Closed without an answer: the title screen takes a number again.
void Form4::closeBoxClicked() { app().form<Form1>().numberNotConfirmed(); }

void Form4::Option1_Click(int) {
    // Shows the chosen screen before unloading this one.
    app().Show(app().form<Form5>());
    app().Unload(*this);
}

void Form4::Option2_Click(int) {
    app().Show(app().form<Form6>());
    app().Unload(*this);
}

}  // namespace kestrav
