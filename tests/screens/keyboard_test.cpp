// The exercise from the keyboard alone, in virtual time: which control has the
// focus after each Tab from a screen's start, where the focus goes as the
// screens move on, and one whole run with Tab, Shift+Tab, Enter, Space and digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/exercise_driver.h"
#include "screens/access_names.h"

namespace kestrav::testing {
namespace {

// The keys as a binding turns them into model calls.
struct Keyboard {
    // The application whose focus the keys move; the Keyboard keeps no focus of its own, so each
    // key reads app.focus() afresh and sees any move the screens made in between.
    Application& app;

    // With nothing focused, the last entry of app.Forms() stands in, so Tab still has stops to
    // walk.
    Form& form() const { return app.focus() ? app.focus()->form() : *app.Forms().back(); }
    std::string focused() const { return app.focus() ? app.focus()->displayName() : "-"; }
    // Walks form().focusStops() as a ring. With nothing focused, Tab takes stop 0 and Shift+Tab
    // the last stop. Otherwise, with 4 stops and the focus at index 3, Tab gives (3 + 1) % 4 = 0
    // and Shift+Tab gives (3 + 3) % 4 = 2. Adding size − 1 instead of subtracting 1 keeps the
    // unsigned index from going below zero.
    void tab(bool backward = false) {
        const auto stops = form().focusStops();
        // A form with no stops ignores the key, and the focus stays where it was.
        if (stops.empty()) return;
        auto at = std::find(stops.begin(), stops.end(), app.focus());
        std::size_t i = at == stops.end() ? (backward ? stops.size() - 1 : 0)
                                          : (std::size_t(at - stops.begin()) + (backward ? stops.size() - 1 : 1)) %
                                                stops.size();
        app.focusMoved(stops[i]);
    }
    void shiftTab() { tab(true); }
    // Enter or Space: a key click on a picture, Space selects a focused option button.
    void press() {
        // ASSERT_* returns only from press(), so a failed press is recorded and the calling test
        // goes on.
        Control* c = app.focus();
        ASSERT_NE(c, nullptr) << "nothing has the focus";
        if (c->kind() == ControlKind::OptionButton)
            app.selectOption(static_cast<OptionButton&>(*c));
        else
            app.keyClick(*c);
    }
    // Appends the digits to what the box already holds and hands the whole text to app.type: a box
    // holding "2" given "5" ends at "25".
    void type(const std::string& digits) {
        ASSERT_NE(app.focus(), nullptr);
        ASSERT_EQ(app.focus()->kind(), ControlKind::TextBox) << focused();
        auto& box = static_cast<TextBox&>(*app.focus());
        app.type(box, box.Text.get() + u16(digits));
    }
    // Returns n + 1 names: the focus before any key, then the focus after each Tab.
    std::vector<std::string> tabs(int n) {
        std::vector<std::string> seen{focused()};
        for (int i = 0; i < n; ++i) {
            tab();
            seen.push_back(focused());
        }
        return seen;
    }
};

using Names = std::vector<std::string>;

TEST(KeyboardFocus, OrderAfterEachTabFromEachScreensStart) {
    // k1 = 3 and K2 = 4, so area() = widths[4] · 5 · widths[4] = 3 · 15 = 45, the answer the
    // area-typed case enters.
    const Variant v{3, 4};
    struct Case {
        const char* screen;
        std::function<void(ExerciseDriver&)> reach;
        Names order;  // the focus at the start and after each Tab
    };
    const Case cases[] = {
        {"title", [](ExerciseDriver&) {}, {"Text1", "Text1"}},
        {"confirmation",
         [](ExerciseDriver& d) {
             d.type("Form1", "Text1", "1243");
             // 200 ms lets the title screen look at its box again and bring up the confirmation.
             d.wait(200);
         },
         {"Option1(0)", "Text2", "Option2(1)", "Option1(0)"}},
        {"data, at its start: the area first, the data boxes read-only stops",
         [](ExerciseDriver& d) { d.enterNumber("1243"); },
         {"Text4", "Text5", "Text6", "Text7", "Text8", "Text1", "Text2", "Text3", "Text4"}},
        {"data, the area typed: its check button follows its box",
         [&](ExerciseDriver& d) {
             d.enterNumber("1243");
             // Typing 45 and waiting 50 ms for the screen to poll its box makes Image8 a stop
             // after Text4.
             d.type("Form5", "Text4", std::to_string(v.area()));
             d.wait(50);
         },
         {"Text4", "Image8", "Text5"}},
        {"measurement, its first row's button shown",
         [&](ExerciseDriver& d) {
             d.enterNumber("1243");
             d.answerDataScreen(v);
             // The row button shows 500 ms after the last check. As the only stop, one Tab leaves
             // the focus on it.
             d.wait(500);
         },
         {"Image4", "Image4"}},
        {"measurement, the first row's boxes shown",
         [&](ExerciseDriver& d) {
             d.enterNumber("1243");
             d.answerDataScreen(v);
             d.playRow(0);
         },
         {"Text30(0)", "Image27(0)", "Text31", "Image4", "Text1", "Text11(0)", "Text30(0)"}},
    };
    // Each case starts from a fresh driver so that no focus or loaded form carries over. tabs(size
    // − 1) yields exactly order.size() names: the title case presses Tab once and stays on Text1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ExerciseDriver d;
        c.reach(d);
        Keyboard k{d.app};
        EXPECT_EQ(k.tabs(int(c.order.size()) - 1), c.order);
    }
}

TEST(KeyboardFocus, TheDiagramScreenReadsTheTableRowByRowAndEndsWithTheFinishButton) {
    ExerciseDriver d;
    d.app.Show(d.app.formNamed("Form8"));
    Keyboard k{d.app};
    EXPECT_EQ(k.tabs(7), (Names{"Text2", "Text5", "Text6", "Text121", "Text12(0)", "Text4(0)", "Text11(0)", "Text13"}));
    // Shift+Tab from the start focus goes to Image6, the stop before it in the cycle, which the
    // forward walk above never reached.
    d.app.focusMoved(d.app.formNamed("Form8").startFocus());
    k.shiftTab();
    EXPECT_EQ(k.focused(), "Image6");
}

// A stray key in a data box changes nothing; the box the student needs keeps the focus.
TEST(KeyboardFocus, TheDataScreenStartsInTheAreaBoxAndItsDataBoxesRefuseKeys) {
    ExerciseDriver d;
    d.enterNumber("1243");
    Keyboard k{d.app};
    // Number 1243 gives K2 = 4 and k1 = 3, and length() = 20 · 3 + 100 = 160, the value the
    // expected "160 mm" matches.
    EXPECT_EQ(k.focused(), "Text4");
    k.type("25");
    EXPECT_EQ(d.text("Form5", "Text4"), "25");
    EXPECT_EQ(d.text("Form5", "Text1"), "160 mm");
    // The ring from Text4 runs backward Text3, then Text2.
    k.shiftTab();
    k.shiftTab();
    EXPECT_EQ(k.focused(), "Text2");
    // d.type replaces the whole text with a space rather than appending to it, and the box keeps
    // what it held.
    d.type("Form5", "Text2", " ");
    EXPECT_EQ(d.text("Form5", "Text2"), "3 mm");
}

TEST(KeyboardFocus, AWrongAnswerSendsTheFocusBackToItsEmptiedBox) {
    ExerciseDriver d;
    d.enterNumber("1243");
    Keyboard k{d.app};
    // "1" is wrong for this variant's area of 45. After the 50 ms poll, Image8 becomes a stop.
    k.type("1");
    d.wait(50);
    k.tab();
    ASSERT_EQ(k.focused(), "Image8");
    k.press();
    EXPECT_EQ(k.focused(), "Text4");
    EXPECT_EQ(d.text("Form5", "Text4"), "");
}

// Every picture a student meets is named; every mark and message is spoken.
TEST(Accessibility, EveryButtonTextBoxAndOptionOfEveryScreenHasAName) {
    ExerciseDriver d;
    for (const char* name : {"Form1", "Form4", "Form5", "Form6", "Form7", "Form8"}) {
        Form& form = d.app.formNamed(name);
        d.app.Show(form);
        EXPECT_FALSE(form.access().name.empty()) << name;
        for (const Control* c : form.controls()) {
            SCOPED_TRACE(std::string(name) + "." + c->displayName());
            // Hidden option buttons are exempt, since a student never reaches them.
            if (c->canTakeFocus() && !(c->kind() == ControlKind::OptionButton && !c->Visible)) {
                EXPECT_FALSE(c->access.name.empty());
            }
            if (c->kind() == ControlKind::Image && c->canTakeFocus()) {
                EXPECT_EQ(c->access.role, AccessRole::Button);
            }
            // A live mark must start hidden, so that it is announced only when it appears.
            if (c->access.live) {
                EXPECT_FALSE(c->Visible) << "a mark that shows from the start is never spoken";
            }
        }
    }
}

TEST(KeyboardExercise, TheWholeExerciseWithTheKeyboardAlone) {
    // Number 1227: K2 = 2, k1 = 7. Area = 2 · 10 = 20. Force = 140 / 90 · 240 ≈ 373.3, typed as
    // 373. Stress = lround(373 / 20 = 18.65) = 19.
    const Variant v{7, 2};
    ExerciseDriver d;
    Keyboard k{d.app};
    ASSERT_EQ(k.focused(), "Text1");
    k.type("1227");
    d.wait(200);
    ASSERT_EQ(k.focused(), "Option1(0)");
    k.press();  // Space on "да"
    d.wait(10);

    const std::pair<const char*, long> answers[] = {{"Image8", v.area()},
                                                    {"Image9", std::lround(v.force())},
                                                    {"Image16", v.stress()}};
    // Each answer is typed into the focused box, polled after 50 ms, then checked from the picture
    // one Tab on. A right check leaves the focus on the next box.
    for (const auto& [check, answer] : answers) {
        SCOPED_TRACE(check);
        k.type(std::to_string(answer));
        d.wait(50);
        k.tab();
        ASSERT_EQ(k.focused(), check);
        k.press();
    }
    ASSERT_EQ(k.focused(), "Image12");
    k.press();
    ASSERT_TRUE(d.app.formNamed("Form7").loaded());

    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        d.wait(500);
        ASSERT_EQ(k.focused(), "Image" + std::to_string(4 + row));
        k.press();
        // 39 ticks of 500 ms (19500 ms) for the first row's mounting, loading, zeroing and
        // reading; 11 ticks (5500 ms) for a later row's reading.
        d.wait(row == 0 ? 39 * 500 : 11 * 500);
        ASSERT_EQ(k.focused(), "Text30(" + std::to_string(row) + ")");
        // Row 0 for k1 = 7: length 240, lengthAt(0) = 240 · 1.4 = 336, answer 96.
        k.type(std::to_string(v.elongationAnswer(row)));
        k.tab();
        ASSERT_EQ(k.focused(), "Image27(" + std::to_string(row) + ")");
        k.press();
        ASSERT_TRUE(d.control("Form7", "Image30", row).Visible);
    }
    d.wait(500);
    ASSERT_EQ(k.form().name(), "Form8");
    // 50 ms lets the diagram screen's first tick fill its boxes before the finish button is
    // pressed.
    d.wait(50);
    k.shiftTab();
    ASSERT_EQ(k.focused(), "Image6");
    k.press();
    EXPECT_TRUE(d.app.ended());
    EXPECT_FALSE(d.app.error());
}

}  // namespace
}  // namespace kestrav::testing
