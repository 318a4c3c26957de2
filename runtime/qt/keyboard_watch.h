#pragma once
// The student's input, seen once for the whole program: whether the student
// is using the keyboard (a key press says yes, a mouse press says no; the
// focus ring shows only meanwhile, so a mouse user sees the screens exactly as
// designed), and that some input came (a key, a press, typed text or a focus
// move). One filter serves both, as every event of the program passes it.
#include <QObject>
#include <functional>

namespace kestrav::qt {

class KeyboardWatch : public QObject {
public:
    KeyboardWatch(std::function<void(bool)> changed, std::function<void()> input)
        : changed_(std::move(changed)), input_(std::move(input)) {}
    bool inUse() const { return inUse_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(bool)> changed_;
    std::function<void()> input_;
    bool inUse_ = false;
};

}  // namespace kestrav::qt
