#pragma once
// Whether the student is using the keyboard: a key press says yes, a mouse
// press says no. The focus ring shows only meanwhile, so a mouse user sees the
// screens exactly as designed.
#include <QObject>
#include <functional>

namespace kestrav::qt {

class KeyboardWatch : public QObject {
public:
    explicit KeyboardWatch(std::function<void(bool)> changed) : changed_(std::move(changed)) {}
    bool inUse() const { return inUse_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(bool)> changed_;
    bool inUse_ = false;
};

}  // namespace kestrav::qt
