#pragma once
// A text box as the student first sees it: its window paints the box exactly
// as its line edit would (colours, frame, font, alignment, text), and this
// widget, never shown itself, stands for it to assistive technology with the
// line edit's role, name and text. Loading a screen of fifty boxes then costs
// fifty of these, neither shown nor painted on their own, instead of fifty line
// edits. The first time the box takes the focus, a mouse press (which its
// window passes on) or a key, its line edit (TextBoxEditor) is made in its
// place; the triggering press or key goes on to the line edit, so the first
// click puts the cursor where the student clicked and the first key is typed.
#include <QFont>
#include <QTextLayout>
#include <QWidget>

class QPainter;

#include "runtime/core/controls.h"
#include "runtime/qt/input_sink.h"
#include "runtime/qt/text_box_editor.h"
#include "runtime/qt/text_box_look.h"

namespace kestrav::qt {

class TextBoxWidget : public QWidget {
public:
    // `font` is the box's Font as the line edit would resolve it in `parent`.
    TextBoxWidget(TextBox& box, InputSink& sink, const QFont& font, QWidget* parent);

    TextBox* box() const { return box_; }
    // Copies the model's state where it differs, to the line edit once there is one.
    void sync();
    // The control is gone (its form was unloaded): no more input reaches the model.
    void detach();
    // The widget that stands for the box now: its line edit once made, else the face.
    QWidget* shown() { return editor_ ? static_cast<QWidget*>(editor_) : this; }
    // Whether its window paints the box: it shows and has no line edit yet.
    bool painted() const { return box_ && !editor_ && box_->Visible; }
    // Whether the face stands for the box on screen: painted in a shown window.
    bool showing() const { return painted() && parentWidget()->isVisible(); }
    // Paints the box in its place on the window's painter.
    void paint(QPainter& painter) const;
    bool standsFor(const QWidget* widget) const { return widget == this || (editor_ && widget == editor_); }
    // The box's line edit, made in the face's place the first time it is asked
    // for; a face holding the focus hands it over for `reason`.
    TextBoxEditor* editor(Qt::FocusReason reason = Qt::OtherFocusReason);

    // The painted text, for assistive technology: the text, a character's
    // place and the character at a point, in this widget's coordinates, as the
    // line edit's accessibility reports them.
    const QString& text() const { return text_; }
    QRect characterRect(int offset) const;
    int offsetAt(const QPoint& point) const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Where QLineEdit::paintEvent puts an unfocused line: the clip and the layout's origin.
    struct Placement {
        QRect clip;
        QPoint origin;
    };
    void layOut() const;
    Placement placement() const;

    TextBox* box_;
    InputSink& sink_;
    TextBoxLook look_;
    QFont font_;
    QString text_;
    bool visible_ = false;  // the model's Visible, as assistive technology last heard it
    // Laid out as the line edit lays out its text, at the first paint after a change.
    mutable QTextLayout layout_;
    mutable bool laidOut_ = false;
    mutable int lineHeight_ = 0;
    mutable int ascent_ = 0;
    TextBoxEditor* editor_ = nullptr;
};

}  // namespace kestrav::qt
