/*
 * Builds the six scripts that bring the exercise from the title screen to each named screen state.
 * Each script is an ExerciseScript whose steps are appended in order and closed by `expect` lines
 * that check the state was reached. dataAnswered feeds measuredRows, so later states replay the
 * earlier path from the start. The order of the returned list is the order in which states are
 * rendered.
 */
#include "tests/web/render/states.h"

#include "tests/support/exercise_script.h"

namespace kestrav::render {

namespace {

using testing::ExerciseScript;
using testing::Variant;

// One student for every state: four-digit number 12 K2 k1.
const Variant student{4, 3};

// The data screen filled, its three answers right and each checked.
ExerciseScript dataAnswered(const Variant& v) {
    ExerciseScript s;
    s.enterNumber(v.number());
    s.checkDataAnswers(v);
    return s;
}

// On to the measurement screen, and its first `rows` rows measured and answered right.
ExerciseScript measuredRows(const Variant& v, int rows) {
    // Starting from dataAnswered replays the data screen, then the click on Form5.Image12 moves on
    // before any row is answered.
    ExerciseScript s = dataAnswered(v);
    s.click("Form5", "Image12");
    for (int row = 0; row < rows; ++row) {
        s.answerRow(v, row);
        // Checking each row's Image30 after answering it makes a rejected row show up as a finding
        // at that row, not only at the end.
        s.expect("Form7.Image30(" + std::to_string(row) + ").Visible True");
    }
    return s;
}

}  // namespace

std::vector<ScreenState> screenStates() {
    const Variant& v = student;
    ExerciseScript title;
    title.wait(1200);
    title.expect("Form1.Image118.Visible True");

    ExerciseScript confirmation;
    confirmation.type("Form1", "Text1", v.number());
    confirmation.wait(300);
    confirmation.expect("Form4.Text2.Text " + v.number());

    ExerciseScript answered = dataAnswered(v);
    answered.wait(100);
    answered.expect("Form5.Image6.Visible True");
    answered.expect("Form5.Image12.Visible True");

    ExerciseScript wrong;
    wrong.enterNumber(v.number());
    // One more than the right area, e.g. 51 when the area is 50, so the check on Image8 sees a
    // wrong answer.
    wrong.type("Form5", "Text4", std::to_string(v.area() + 1));
    wrong.wait(50);
    wrong.click("Form5", "Image8");
    wrong.wait(100);
    wrong.expect("Form5.Image7.Visible True");

    ExerciseScript measurement = measuredRows(v, 2);
    measurement.wait(700);
    measurement.expect("Form7.Image6.Visible True");

    // All ten rows answered, which is what lets Form8 load.
    ExerciseScript diagram = measuredRows(v, 10);
    diagram.wait(550);
    diagram.expect("Form8 loaded");

    // Each name is also the stem of the state's picture files, so it must stay unique.
    return {
        {"title", title.script},
        {"confirmation", confirmation.script},
        {"data-answered", answered.script},
        {"data-wrong", wrong.script},
        {"measurement", measurement.script},
        {"diagram", diagram.script},
    };
}

}  // namespace kestrav::render
