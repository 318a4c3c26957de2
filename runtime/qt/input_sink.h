#pragma once
// Where the widgets send the student's input. Every input event goes through
// deliver(): the binding first brings the application's clock up to now (due
// ticks come first), then runs the event, then shows what changed.
#include <functional>

namespace kestrav {
class Application;
}

namespace kestrav::qt {

class InputSink {
public:
    virtual Application& application() = 0;
    virtual void deliver(const std::function<void()>& event) = 0;

protected:
    ~InputSink() = default;
};

// The model's Button and Shift arguments from Qt's.
int mouseButtonCode(int qtButton);
int shiftCode(int qtModifiers);

}  // namespace kestrav::qt
