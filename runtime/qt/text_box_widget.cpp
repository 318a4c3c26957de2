#include "runtime/qt/text_box_widget.h"

#include <QFocusEvent>

#include "runtime/qt/text_box_face.h"

namespace kestrav::qt {

TextBoxWidget::TextBoxWidget(TextBoxFace& face, QWidget* window) : QWidget(window), face_(face) {
    // Focusable to assistive technology, as the line edit is; Tab and clicks
    // reach the box through its window, which makes the line edit.
    setFocusPolicy(Qt::TabFocus);
    setVisible(false);
    setGeometry(face.geometry());
    setEnabled(face.enabled());
}

bool TextBoxWidget::showing() const { return face_.showing(); }
const QString& TextBoxWidget::text() const { return face_.text(); }
QRect TextBoxWidget::characterRect(int offset) const { return face_.characterRect(offset); }
int TextBoxWidget::offsetAt(const QPoint& point) const { return face_.offsetAt(point); }

// The focus reached the stand-in some way other than through its window
// (which asks for the line edit first): the line edit takes it once this focus
// change is over, so that assistive technology hears of the line edit last.
void TextBoxWidget::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            if (hasFocus()) face_.editor(reason);
        },
        Qt::QueuedConnection);
}

bool TextBoxWidget::event(QEvent* event) { return face_.input(event) || QWidget::event(event); }

}  // namespace kestrav::qt
