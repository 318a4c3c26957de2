#include "runtime/qt/text_box_editor.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "runtime/core/application.h"
#include "runtime/qt/text_conversion.h"
#include "runtime/qt/units.h"

namespace kestrav::qt {

TextBoxEditor::TextBoxEditor(TextBox& box, InputSink& sink, const TextBoxLook& look, const QFont& font,
                             QWidget* parent)
    : QLineEdit(parent), box_(&box), sink_(sink), look_(look) {
    setFrame(false);
    // It fills its whole area (paintEvent): a caret's blink repaints the box
    // alone, not the window's layers under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAccessibleName(toQString(spokenName(box)));
    // A locked box is read, selected and copied, never changed by a key.
    setReadOnly(box.Locked);
    // As long as the model's box: a longer paste is cut there, so it never
    // costs more memory or time than the longest text anything reads.
    setMaxLength(int(TextBoxMaxLength));
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, look_.back);
    palette.setColor(QPalette::Text, look_.fore);
    setPalette(palette);
    setAlignment(look_.alignment);
    setTextMargins(look_.textMargins());
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        sink_.deliver([this, text] {
            if (box_) sink_.application().type(*box_, toText(text));
        });
        // QLineEdit's undo history keeps an entry per character inserted or
        // removed, and never forgets: pasting and clearing a full box again and
        // again would add about a megabyte each time. Past a short answer's
        // length the history starts again from the current text.
        if (text.size() > LongText) forgetUndo();
    });
    sync();
}

void TextBoxEditor::forgetUndo() {
    const int cursor = cursorPosition();
    setText(text());  // clears the history; emits no textEdited
    setCursorPosition(cursor);
}

void TextBoxEditor::sync() {
    if (!box_) return;
    placeLikeBox(*this, *box_);
    const QString text = toQString(box_->Text);
    if (this->text() != text) {
        // A text set by a handler shows from its start, even when it is wider than the box.
        setText(text);
        setCursorPosition(0);
    }
    if (look_.borderStyle != box_->BorderStyle) {
        look_.borderStyle = box_->BorderStyle;
        update();
    }
}

void TextBoxEditor::paintEvent(QPaintEvent* event) {
    painted_ = true;
    {
        QPainter p(this);
        look_.paintBackground(p, rect());
    }
    QLineEdit::paintEvent(event);
    // A caret's blink repaints a strip within the frame, which stays as painted.
    const int f = look_.frameWidth();
    if (f == 0 || rect().adjusted(f, f, -f, -f).contains(event->rect())) return;
    QPainter p(this);
    look_.paintFrame(p, rect());
}

// Every press (a double click's second press too) raises MouseDown and every
// release MouseUp; Qt delivers the release to the widget that took the press.
bool TextBoxEditor::event(QEvent* event) {
    const auto type = event->type();
    // QLineEdit works out where centred text starts when it paints, and its
    // press puts the cursor by that: one just made paints once before its first press.
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && !painted_ && !size().isEmpty()) {
        QImage scratch(size(), QImage::Format_ARGB32_Premultiplied);
        render(&scratch);
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
        type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        sendMouse(type != QEvent::MouseButtonRelease, mouse->position(), int(mouse->button()),
                  int(mouse->modifiers()));
    }
    return QLineEdit::event(event);
}

void TextBoxEditor::sendMouse(bool down, const QPointF& position, int button, int modifiers) {
    const int code = mouseButtonCode(button);
    if (code == 0) return;
    const Single x = toTwips(position.x()), y = toTwips(position.y());
    const int shift = shiftCode(modifiers);
    sink_.deliver([this, down, code, shift, x, y] {
        if (!box_) return;
        if (down)
            sink_.application().mouseDown(*box_, Integer(code), Integer(shift), x, y);
        else
            sink_.application().mouseUp(*box_, Integer(code), Integer(shift), x, y);
    });
}

}  // namespace kestrav::qt
