#pragma once
// A text box as the student first sees it: its window paints the box exactly
// as its line edit would (colours, frame, font, alignment, text); no widget of
// its own is built or shown for it. Loading a screen of fifty boxes then costs
// fifty of these instead of fifty widgets. The first time the box takes the
// focus, a mouse press (which its window passes on) or a key, its line edit
// (TextBoxEditor) is made in its place; the triggering press or key goes on to
// the line edit, so the first click puts the cursor where the student clicked
// and the first key is typed. To assistive technology the box is a widget
// that stands for it (TextBoxWidget, never shown), made when first asked for.
#include <QFont>
#include <QRect>
#include <QTextLayout>

#include "runtime/core/controls.h"
#include "runtime/qt/input_sink.h"
#include "runtime/qt/text_box_editor.h"
#include "runtime/qt/text_box_look.h"

class QEvent;
class QPainter;
class QWidget;

namespace kestrav::qt {

class TextBoxWidget;

class TextBoxFace {
public:
    // `font` is the box's Font as the line edit would resolve it in `window`.
    TextBoxFace(TextBox& box, InputSink& sink, const QFont& font, QWidget& window);
    // Its stand-in goes with it.
    ~TextBoxFace();
    TextBoxFace(const TextBoxFace&) = delete;
    TextBoxFace& operator=(const TextBoxFace&) = delete;

    TextBox* box() const { return box_; }
    // Copies the model's state where it differs, to the line edit once there is one.
    void sync();
    // The control is gone (its form was unloaded): no more input reaches the model.
    void detach();

    // Where the box lies in its window, and whether it takes input.
    const QRect& geometry() const { return geometry_; }
    bool enabled() const { return box_ && box_->Enabled; }
    // Whether its window paints the box: it shows and has no line edit yet.
    bool painted() const { return box_ && !editor_ && box_->Visible; }
    // Whether the box shows painted on screen: painted, in a shown window.
    bool showing() const;
    // Paints the box in its place on the window's painter.
    void paint(QPainter& painter) const;

    // The widget that stands for the box now: its line edit once made, else
    // its stand-in, made now if need be.
    QWidget* shown();
    // The stand-in for assistive technology, made the first time it is asked for.
    TextBoxWidget* standIn();
    TextBoxWidget* standInIfMade() const { return standIn_; }
    TextBoxEditor* editorIfMade() const { return editor_; }
    bool standsFor(const QWidget* widget) const;
    // The box's line edit, made in the face's place the first time it is asked
    // for; a stand-in holding the focus hands it over for `reason`.
    TextBoxEditor* editor(Qt::FocusReason reason = Qt::OtherFocusReason);
    // A press, double click or key makes the line edit and goes on to it, in
    // the box's coordinates; the rest of a press (moves, the release) follows
    // it there. Returns whether the event was delivered.
    bool input(QEvent* event);

    // The painted text, for assistive technology: the text, a character's
    // place and the character at a point, in the box's coordinates, as the
    // line edit's accessibility reports them.
    const QString& text() const { return text_; }
    QRect characterRect(int offset) const;
    int offsetAt(const QPoint& point) const;

private:
    // Where QLineEdit::paintEvent puts an unfocused line: the clip and the layout's origin.
    struct Placement {
        QRect clip;
        QPoint origin;
    };
    void layOut() const;
    Placement placement() const;
    void tellAssistiveTechnology(int eventType);

    TextBox* box_;
    InputSink& sink_;
    QWidget& window_;
    TextBoxLook look_;
    QFont font_;
    QRect geometry_;
    QString text_;
    bool visible_ = false;  // the model's Visible, as last synced
    // Laid out as the line edit lays out its text, at the first paint after a change.
    mutable QTextLayout layout_;
    mutable bool laidOut_ = false;
    mutable int lineHeight_ = 0;
    mutable int ascent_ = 0;
    mutable QRect inked_;  // where the glyphs draw, from the layout's origin; null when not known
    TextBoxEditor* editor_ = nullptr;
    TextBoxWidget* standIn_ = nullptr;
};

}  // namespace kestrav::qt
