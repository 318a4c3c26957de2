#pragma once
// The widget that stands for a painted text box (TextBoxFace) to assistive
// technology, with the line edit's accessible role, name and text: a child of
// the box's window in the box's place, never shown (the window paints the
// box). A focus it takes, or a key or press sent to it, goes on to the box's
// line edit as the face's would.
#include <QWidget>

namespace kestrav::qt {

class TextBoxFace;

class TextBoxWidget : public QWidget {
public:
    TextBoxWidget(TextBoxFace& face, QWidget* window);

    TextBoxFace& face() const { return face_; }
    // Whether it stands for a box painted on screen.
    bool showing() const;
    // As the face's, in this widget's coordinates (the box's).
    const QString& text() const;
    QRect characterRect(int offset) const;
    int offsetAt(const QPoint& point) const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    TextBoxFace& face_;
};

}  // namespace kestrav::qt
