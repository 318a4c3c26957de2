#pragma once
// The steps a student takes through the exercise, written once over three
// moves of the hands (type, click, wait): the number entered and confirmed,
// the data screen answered, the rows of the measurement screen played and
// answered. ExerciseDriver takes them on the headless screens; a script
// writer can take them down in the scenario language for a binding to replay.
#include <cmath>
#include <cstdint>
#include <string>

#include "tests/support/exercise_rules.h"

namespace kestrav::testing {

// Ticks of 500 ms a row's sequences take: the first row's mounting, loading,
// zeroing and reading (11 + 13 + 4 + 11), a later row's reading alone.
inline constexpr int MountingTicks = 39;
inline constexpr int ReadingTicks = 11;

class ExerciseSteps {
public:
    virtual ~ExerciseSteps() = default;

    // The hands. `index` picks a control of an array, -1 a single control.
    virtual void type(const std::string& form, const std::string& name, const std::string& text, int index = -1) = 0;
    virtual void click(const std::string& form, const std::string& name, int index = -1) = 0;
    virtual void wait(std::int64_t ms) = 0;  // virtual milliseconds
    // An answer typed into its box; a student who clicks into the box and
    // types after what it holds overrides this.
    virtual void typeAnswer(const std::string& form, const std::string& name, const std::string& answer,
                            int index = -1) {
        type(form, name, answer, index);
    }

    // Title screen to the filled data screen: the number typed, the title
    // screen's next look at its box, yes on the confirmation.
    void enterNumber(const std::string& number) {
        type("Form1", "Text1", number);
        wait(200);
        click("Form4", "Option1", 0);
        wait(10);
    }

    // The data screen's three answers (area, force, stress), each typed and
    // checked at its picture once the screen has polled its box.
    void checkDataAnswers(const Variant& v) {
        typeAnswer("Form5", "Text4", std::to_string(v.area()));
        wait(50);
        click("Form5", "Image8");
        typeAnswer("Form5", "Text8", std::to_string(std::lround(v.force())));
        wait(50);
        click("Form5", "Image9");
        typeAnswer("Form5", "Text9", std::to_string(v.stress()));
        wait(50);
        click("Form5", "Image16");
    }

    // The data screen answered right and the go-on picture clicked: the
    // measurement screen is shown.
    void answerDataScreen(const Variant& v) {
        checkDataAnswers(v);
        click("Form5", "Image12");
    }

    // A row's button, which shows 500 ms after the last check, clicked: its
    // sequences start.
    void startRow(int row) {
        wait(500);
        click("Form7", "Image" + std::to_string(4 + row));
    }

    // A row started and its sequences played to the end; its elongation box waits.
    void playRow(int row) {
        startRow(row);
        wait(std::int64_t(500) * (row == 0 ? MountingTicks : ReadingTicks));
    }

    // A row played, and its elongation typed and checked.
    void answerRow(const Variant& v, int row) {
        playRow(row);
        typeAnswer("Form7", "Text30", std::to_string(v.elongationAnswer(row)), row);
        click("Form7", "Image27", row);
    }

    // The ten rows answered right; 500 ms later the diagram screen is loaded
    // (its boxes fill at its first tick, 50 ms on).
    void answerRows(const Variant& v) {
        for (int row = 0; row < 10; ++row) answerRow(v, row);
        wait(500);
    }

    // From the title screen to the filled diagram screen, every answer right.
    void reachDiagram(const Variant& v) {
        enterNumber(v.number());
        answerDataScreen(v);
        answerRows(v);
        wait(50);
    }
};

}  // namespace kestrav::testing
