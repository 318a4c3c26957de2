// A form's layout order, hit-testing, mouse routing, focus and the areas a
// handler marks for repainting.
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/support/test_form.h"

namespace kestrav::testing {
namespace {

// Front to back: a line and a circle over everything, two overlapping pictures,
// a text box declared behind them, and a full-size background.
//
//   Front  1000..2000 x 1000..2000
//   Back   1500..3000 x 1500..3000   (overlaps Front in 1500..2000)
//   Box    2500..3500 x 500..900     (only over the background)
struct Board {
    Application app;
    Log clicks;
    TestForm* form = nullptr;

    Board() {
        form = &addTestForm(app, "A", [this](TestForm& f) {
            f.addLine("Line1", 0, 1750, 6000, 1750, 3);
            f.addShape("Shape1", {1400, 1400, 800, 800}, 3);
            auto picture = [&](const std::string& name, Rect r) {
                f.addImage(name, r, "").Click = [this, name] { note(clicks, app, name); };
            };
            picture("Front", {1000, 1000, 1000, 1000});
            picture("Back", {1500, 1500, 1500, 1500});
            TextBox& box = f.addTextBox("Box", {2500, 500, 1000, 400});
            box.MouseDown = [this](Integer b, Integer, Single x, Single y) {
                note(clicks, app, "Down" + std::to_string(b) + "(" + std::to_string(int(x)) + "," + std::to_string(int(y)) + ")");
            };
            box.MouseUp = [this](Integer b, Integer, Single, Single) { note(clicks, app, "Up" + std::to_string(b)); };
            f.addTimer("Timer1", 1000, false);
            picture("Background", {0, 0, 6000, 6000});
        });
        app.start("A");
    }
    Image& image(const char* name) { return form->get<Image>(name); }
    void press(Single x, Single y, Integer button = 1) { app.mousePress(*form, x, y, button); }
    void release(Single x, Single y, Integer button = 1) { app.mouseRelease(*form, x, y, button); }
};

TEST(Form, ControlsKeepTheLayoutOrderFrontToBack) {
    Board b;
    std::vector<std::string> order;
    for (const Control* c : b.form->controls()) order.push_back(c->displayName());
    EXPECT_EQ(order, (std::vector<std::string>{"Line1", "Shape1", "Front", "Back", "Box", "Background"}));
    ASSERT_EQ(b.form->timers().size(), 1u);
    EXPECT_EQ(b.form->timers()[0]->name(), "Timer1");
}

TEST(Form, AClickGoesToTheFrontmostVisiblePictureUnderThePointer) {
    struct Case {
        const char* what;
        std::function<void(Board&)> setup;
        Single x, y;
        const char* clicked;  // "" for none
    };
    const Case cases[] = {
        {"overlap: the front one", [](Board&) {}, 1800, 1800, "Front"},
        {"through the line and the circle", [](Board&) {}, 1600, 1750, "Front"},
        {"hidden front picture: the one behind", [](Board& b) { b.image("Front").Visible = false; }, 1800, 1800, "Back"},
        {"hidden and alone: the background", [](Board& b) { b.image("Front").Visible = false; }, 1100, 1100, "Background"},
        {"disabled front picture takes the click and does nothing",
         [](Board& b) { b.image("Front").Enabled = false; }, 1800, 1800, ""},
        {"a picture without a handler takes it too",
         [](Board& b) { b.image("Back").Click = nullptr; }, 2800, 2800, ""},
        {"outside every control but the background", [](Board&) {}, 5000, 5000, "Background"},
    };
    for (const Case& c : cases) {
        Board b;
        c.setup(b);
        b.press(c.x, c.y);
        b.release(c.x, c.y);
        EXPECT_EQ(b.clicks, c.clicked[0] ? Log{std::string(c.clicked) + "@0"} : Log{}) << c.what;
    }
}

TEST(Form, OnlyALeftPressAndReleaseOverOnePictureIsAClick) {
    Board b;
    b.press(1800, 1800, 2);  // right button
    b.release(1800, 1800, 2);
    b.press(1800, 1800, 4);  // middle
    b.release(1800, 1800, 4);
    b.press(1100, 1100);  // pressed on Front, released on Back
    b.release(2800, 2800);
    b.press(2800, 2800);  // pressed on Back, released on Front over it
    b.release(1800, 1800);
    b.press(1100, 1100, 1);  // buttons that do not match
    b.release(1100, 1100, 2);
    EXPECT_TRUE(b.clicks.empty());
    b.app.click(b.image("Back"));  // at its centre, which Front does not cover
    EXPECT_EQ(b.clicks, (Log{"Back@0"}));
}

TEST(Form, TextBoxesTakeTheMouseAboveEveryPictureAndKeepTheRelease) {
    Board b;
    // Moved over both pictures: it is still above them.
    b.form->get<TextBox>("Box").Left = 1200;
    b.form->get<TextBox>("Box").Top = 1700;
    b.press(1300, 1800, 2);
    b.release(5000, 5000, 2);  // released over the background, away from the box
    b.press(1300, 1800, 1);
    b.release(1800, 1800, 1);  // over Front: no click, the release belongs to the box
    EXPECT_EQ(b.clicks, (Log{"Down2(100,100)@0", "Up2@0", "Down1(100,100)@0", "Up1@0"}));
}

// A box's release that never came (let go outside every window, or taken by a
// message box): the next press of that button ends the capture, so the click
// on a picture after it is not lost to the box.
TEST(Form, APressEndsACaptureWhoseReleaseWasLost) {
    Board b;
    b.press(3000, 700, 1);
    b.press(1200, 1200, 1);
    b.release(1200, 1200, 1);
    EXPECT_EQ(b.clicks, (Log{"Down1(500,200)@0", "Front@0"}));
}

TEST(Form, HiddenTextBoxTakesNoMouse) {
    Board b;
    b.form->get<TextBox>("Box").Visible = false;
    b.press(3000, 700, 1);
    b.release(3000, 700, 1);
    EXPECT_EQ(b.clicks, (Log{"Background@0"}));
}

TEST(Form, FocusGoesToTheLowestTabIndexThatCanTakeIt) {
    Application app;
    TestForm& f = addTestForm(app, "A", [](TestForm& f) {
        f.addImage("Picture", {0, 0, 10, 10}, "");
        auto& hidden = f.addTextBox("Hidden", {0, 0, 10, 10});
        hidden.TabIndex = 0;
        hidden.Visible = false;
        auto& disabled = f.addOptionButton("Disabled", {0, 0, 10, 10});
        disabled.TabIndex = 1;
        disabled.Enabled = false;
        f.addTextBox("Later", {0, 0, 10, 10}).TabIndex = 3;
        f.addOptionButton("Choice", {0, 0, 10, 10}, 0).TabIndex = 2;
    });
    app.start("A");
    ASSERT_NE(f.firstInTabOrder(), nullptr);
    EXPECT_EQ(f.firstInTabOrder()->displayName(), "Choice(0)");
    EXPECT_FALSE(f.get<OptionButton>("Choice", 0).Value);  // focus alone selects nothing
    std::vector<std::string> order;
    for (const Control* c : f.tabOrder()) order.push_back(c->displayName());
    EXPECT_EQ(order, (std::vector<std::string>{"Hidden", "Disabled", "Choice(0)", "Later"}));
}

TEST(Form, SelectingAnOptionDeselectsTheRestOfTheFormAndRaisesClick) {
    Application app;
    Log clicks;
    TestForm& f = addTestForm(app, "A", [&](TestForm& f) {
        for (int i = 0; i < 2; ++i)
            f.addOptionButton("Choice", {0, Single(i * 500), 300, 300}, i).Click = [&, i] {
                note(clicks, app, "Choice(" + std::to_string(i) + ")");
            };
        auto& third = f.addOptionButton("Third", {0, 2000, 300, 300});
        third.Value = true;
        third.Visible = false;
    });
    app.start("A");
    app.click(f.get<OptionButton>("Choice", 1));
    EXPECT_TRUE(f.get<OptionButton>("Choice", 1).Value);
    EXPECT_FALSE(f.get<OptionButton>("Third").Value);
    // By mouse, on the release over the same button, as a click.
    app.mousePress(f, 150, 150, 1);
    EXPECT_FALSE(f.get<OptionButton>("Choice", 0).Value);
    app.mouseRelease(f, 150, 1500, 1);  // released off the button: nothing chosen
    EXPECT_FALSE(f.get<OptionButton>("Choice", 0).Value);
    app.mousePress(f, 150, 150, 2);
    app.mouseRelease(f, 150, 150, 2);  // the right button chooses nothing
    EXPECT_FALSE(f.get<OptionButton>("Choice", 0).Value);
    app.mousePress(f, 150, 150, 1);
    app.mouseRelease(f, 200, 250, 1);
    EXPECT_TRUE(f.get<OptionButton>("Choice", 0).Value);
    EXPECT_FALSE(f.get<OptionButton>("Choice", 1).Value);
    app.click(f.get<OptionButton>("Third"));  // hidden: cannot be chosen
    EXPECT_FALSE(f.get<OptionButton>("Third").Value);
    EXPECT_EQ(clicks, (Log{"Choice(1)@0", "Choice(0)@0"}));
}

bool covered(const std::vector<Rect>& areas, Single x, Single y) {
    return std::any_of(areas.begin(), areas.end(), [&](const Rect& a) { return a.contains(x, y); });
}

TEST(Form, AHandlerMarksTheOldAndNewAreasOfWhatItChanges) {
    Application app;
    TestForm& f = addTestForm(app, "A", [](TestForm& f) {
        f.addShape("Point", {1000, 1000, 200, 200}, 3);
        f.addImage("Mark", {3000, 3000, 300, 300}, "");
    });
    app.start("A");
    EXPECT_EQ(f.takeDirty().size(), 1u);  // a newly loaded form is drawn whole
    EXPECT_TRUE(f.takeDirty().empty());

    Shape& point = f.get<Shape>("Point");
    point.Left = 2000;
    const auto moved = f.takeDirty();
    EXPECT_TRUE(covered(moved, 1000, 1000));  // the hole it leaves
    EXPECT_TRUE(covered(moved, 2199, 1199));  // where it now stands
    EXPECT_FALSE(covered(moved, 3000, 3000));

    point.Left = 2000;  // no change, nothing to repaint
    f.get<Image>("Mark").Visible = true;
    EXPECT_TRUE(f.takeDirty().empty());
    f.get<Image>("Mark").BorderStyle = 1;
    const auto framed = f.takeDirty();
    EXPECT_TRUE(covered(framed, 3000, 3000) && covered(framed, 3299, 3299));

    // Hidden, it changes no pixel until it shows again, then where it stands.
    Image& mark = f.get<Image>("Mark");
    mark.Visible = false;
    EXPECT_FALSE(f.takeDirty().empty());  // the area it leaves
    mark.BorderStyle = 0;
    mark.Left = 5000;
    EXPECT_TRUE(f.takeDirty().empty());
    mark.Visible = true;
    const auto shown = f.takeDirty();
    EXPECT_TRUE(covered(shown, 5000, 3000) && !covered(shown, 3000, 3000));
}

// Changes apart are repainted apart, never with what lies between them; an area
// inside one already marked adds nothing; many areas become one that holds them all.
TEST(Form, ChangedAreasStayApart) {
    Application app;
    TestForm& f = addTestForm(app, "A", [](TestForm& f) {
        f.addImage("Left", {0, 0, 300, 300}, "");
        f.addImage("Inner", {150, 150, 60, 60}, "");
        f.addImage("Right", {6000, 6000, 300, 300}, "");
    });
    app.start("A");
    f.takeDirty();
    f.get<Image>("Left").Visible = false;
    f.get<Image>("Inner").Visible = false;
    f.get<Image>("Right").Visible = false;
    const auto apart = f.takeDirty();
    EXPECT_EQ(apart.size(), 2u);
    EXPECT_TRUE(covered(apart, 0, 0) && covered(apart, 6299, 6299));
    EXPECT_FALSE(covered(apart, 3000, 3000));

    f.markDirty({150, 150, 60, 60});
    f.markDirty({0, 0, 300, 300});  // holds the one before: one area
    EXPECT_EQ(f.takeDirty().size(), 1u);

    for (int i = 0; i < 9; ++i) f.markDirty({Single(1000 * i), 0, 300, 300});
    const auto many = f.takeDirty();
    ASSERT_EQ(many.size(), 1u);
    EXPECT_TRUE(many[0].contains(Rect{-15, -15, 8330, 330}));  // a pixel more on each side
}

// A binding syncs the controls that changed; a form whose controls change
// over and over keeps no more than one entry per control, then says all.
TEST(Form, ChangedControlsAreListedUpToTheirNumber) {
    Application app;
    TestForm& f = addTestForm(app, "A", [](TestForm& f) {
        f.addImage("First", {0, 0, 300, 300}, "");
        f.addImage("Second", {600, 0, 300, 300}, "");
    });
    app.start("A");
    f.takeChanged();
    auto& first = f.get<Image>("First");
    auto& second = f.get<Image>("Second");
    first.Visible = false;
    first.BorderStyle = 1;  // the same control again: listed once
    second.Visible = false;
    first.Visible = false;  // no change: not listed
    Form::Changed changed = f.takeChanged();
    EXPECT_FALSE(changed.all);
    EXPECT_EQ(changed.controls, (std::vector<Control*>{&first, &second}));
    EXPECT_TRUE(f.takeChanged().controls.empty());

    for (int i = 0; i < 3; ++i) {
        first.Visible = !first.Visible;
        second.Visible = !second.Visible;
    }
    changed = f.takeChanged();
    EXPECT_TRUE(changed.all);
    EXPECT_TRUE(changed.controls.empty());
}

}  // namespace
}  // namespace kestrav::testing
