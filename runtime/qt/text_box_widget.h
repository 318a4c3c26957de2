#pragma once
// A text box as a real line edit: typing goes to the model at once, mouse
// presses and releases raise MouseDown and MouseUp, and the model's Text,
// Visible and BorderStyle come back through sync(). The frame is drawn here,
// not by the style, so it looks the same everywhere and can blink.
#include <QLineEdit>

#include "runtime/core/controls.h"
#include "runtime/qt/input_sink.h"

namespace kestrav::qt {

class TextBoxWidget : public QLineEdit {
public:
    TextBoxWidget(TextBox& box, InputSink& sink, QWidget* parent);

    TextBox* box() const { return box_; }
    // Copies the model's state where it differs (the cursor stays put when the text is equal).
    void sync();
    // The control is gone (its form was unloaded): no more input reaches the model.
    void detach() { box_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    static constexpr int LongText = 256;  // characters; no answer comes near
    int frameWidth() const;
    void forgetUndo();
    void sendMouse(bool down, const QPointF& position, int button, int modifiers);

    TextBox* box_;
    InputSink& sink_;
    int borderStyle_;
    int appearance_;
    QColor back_;
};

}  // namespace kestrav::qt
