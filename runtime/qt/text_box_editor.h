#pragma once
// The line edit of a text box, made in the box's place when the student first
// reaches it: typing goes to the model at once, mouse presses and releases
// raise MouseDown and MouseUp, and the model's Text, Visible and BorderStyle
// come back through sync().
#include <QLineEdit>

#include "runtime/core/controls.h"
#include "runtime/qt/input_sink.h"
#include "runtime/qt/text_box_look.h"

namespace kestrav::qt {

class TextBoxEditor : public QLineEdit {
public:
    TextBoxEditor(TextBox& box, InputSink& sink, const TextBoxLook& look, const QFont& font, QWidget* parent);

    // Copies the model's state where it differs (the cursor stays put when the text is equal).
    void sync();
    // The control is gone (its form was unloaded): no more input reaches the model.
    void detach() { box_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    static constexpr int LongText = 256;  // characters; no answer comes near
    void forgetUndo();
    void sendMouse(bool down, const QPointF& position, int button, int modifiers);

    TextBox* box_;
    InputSink& sink_;
    TextBoxLook look_;
    bool painted_ = false;
};

}  // namespace kestrav::qt
