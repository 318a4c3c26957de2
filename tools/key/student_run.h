#pragma once
// One student's run of the exercise on the headless screens, in virtual time:
// the number typed and confirmed, answers typed and their check pictures
// clicked, the rows' readings played, as a student does it. The answer key is
// read from what these runs show and accept.
#include <memory>
#include <string>

#include "runtime/core/application.h"
#include "runtime/core/controls.h"

namespace kestrav::key {

class StudentRun {
public:
    // Types the number on the title screen and confirms it on the next one;
    // taken() says whether the title screen took it.
    explicit StudentRun(const std::string& number);
    StudentRun(const StudentRun&) = delete;
    StudentRun& operator=(const StudentRun&) = delete;

    bool taken() const { return taken_; }

    // A text box's text as the screen shows it.
    std::string text(const char* form, const char* box, int index = -1);
    Integer member(const char* form, const char* name);

    // The data screen's checks: true when the answer is marked right.
    bool tryArea(Integer answer);
    bool tryForce(Integer answer);
    bool tryStress(Integer answer);
    void goOn();  // the go-on picture, once the stress is right

    // Clicks the row's button and plays its sequences to the reading; returns
    // the length box as shown.
    std::string readRow(int row);
    bool tryElongation(int row, Integer answer);

    // After the tenth row: waits for the diagram screen to fill.
    void waitForDiagram();

    Application& application() { return app_; }

private:
    Control& control(const char* form, const char* name, int index = -1);
    bool tryAnswer(const char* form, const char* box, int index, const char* check, const char* rightMark,
                   Integer answer);
    // Steps virtual time until `control` shows, at most `limit` ms.
    bool waitUntilShown(Control& control, Application::Millis limit);

    Application app_;
    bool taken_ = false;
};

}  // namespace kestrav::key
