#include "runtime/qt/text_box_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "runtime/core/application.h"
#include "runtime/qt/colours.h"
#include "runtime/qt/fonts.h"
#include "runtime/qt/text_conversion.h"
#include "runtime/qt/units.h"

namespace kestrav::qt {

TextBoxWidget::TextBoxWidget(TextBox& box, InputSink& sink, QWidget* parent)
    : QLineEdit(parent), box_(&box), sink_(sink), borderStyle_(box.BorderStyle), appearance_(box.Appearance),
      back_(toQColor(box.BackColor)) {
    setFrame(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAccessibleName(toQString(spokenName(box)));
    // A locked box is read, selected and copied, never changed by a key.
    setReadOnly(box.Locked);
    // As long as the model's box: a longer paste is cut there, so it never
    // costs more memory or time than the longest text anything reads.
    setMaxLength(int(TextBoxMaxLength));
    setFont(toQFont(box.Font));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, back_);
    palette.setColor(QPalette::Text, toQColor(box.ForeColor));
    setPalette(palette);
    setAlignment((box.Alignment == 2 ? Qt::AlignHCenter : box.Alignment == 1 ? Qt::AlignRight : Qt::AlignLeft) |
                 Qt::AlignVCenter);
    // Qt keeps 2 pixels beside the text of its own; with these margins the text
    // starts where a classic box puts it, and keeps its place while the frame blinks.
    const int side = appearance_ == 0 ? 0 : 1, edge = appearance_ == 0 ? 1 : 2;
    setTextMargins(side, edge, side, edge);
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

void TextBoxWidget::forgetUndo() {
    const int cursor = cursorPosition();
    setText(text());  // clears the history; emits no textEdited
    setCursorPosition(cursor);
}

void TextBoxWidget::sync() {
    if (!box_) return;
    const QRect geometry = toPixels(box_->bounds());
    if (this->geometry() != geometry) setGeometry(geometry);
    const QString text = toQString(box_->Text);
    if (this->text() != text) {
        // A text set by a handler shows from its start, even when it is wider than the box.
        setText(text);
        setCursorPosition(0);
    }
    if (isEnabled() != bool(box_->Enabled)) setEnabled(box_->Enabled);
    if (isHidden() == bool(box_->Visible)) setVisible(box_->Visible);
    if (borderStyle_ != box_->BorderStyle) {
        borderStyle_ = box_->BorderStyle;
        update();
    }
}

int TextBoxWidget::frameWidth() const {
    if (borderStyle_ != 1) return 0;
    return appearance_ == 0 ? 1 : 2;
}

void TextBoxWidget::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        p.fillRect(rect(), back_);
    }
    QLineEdit::paintEvent(event);
    if (frameWidth() == 0) return;
    QPainter p(this);
    const QRect r = rect();
    auto frame = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
        const QRect f = r.adjusted(inset, inset, -inset, -inset);
        p.fillRect(f.left(), f.top(), f.width(), 1, topLeft);
        p.fillRect(f.left(), f.top(), 1, f.height(), topLeft);
        p.fillRect(f.left(), f.bottom(), f.width(), 1, bottomRight);
        p.fillRect(f.right(), f.top(), 1, f.height(), bottomRight);
    };
    if (appearance_ == 0) {
        frame(0, Qt::black, Qt::black);
    } else {
        // Sunken: dark above and to the left, light below and to the right.
        frame(0, QColor(0x80, 0x80, 0x80), QColor(0xFF, 0xFF, 0xFF));
        frame(1, QColor(0x40, 0x40, 0x40), QColor(0xD4, 0xD0, 0xC8));
    }
}

// Every press (a double click's second press too) raises MouseDown and every
// release MouseUp; Qt delivers the release to the widget that took the press.
bool TextBoxWidget::event(QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
        type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        sendMouse(type != QEvent::MouseButtonRelease, mouse->position(), int(mouse->button()),
                  int(mouse->modifiers()));
    }
    return QLineEdit::event(event);
}

void TextBoxWidget::sendMouse(bool down, const QPointF& position, int button, int modifiers) {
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
