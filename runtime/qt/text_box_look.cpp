/*
 * Turns a box's model colours, appearance, border style and alignment into fills on a QPainter.
 * The normal order is background, then text, then frame. When the frame is one black pixel and the
 * text stays inside it, paintFramedBackground draws background and frame together before the text.
 * placeLikeBox copies geometry, Enabled and Visible onto a widget only where they differ.
 */
#include "runtime/qt/text_box_look.h"

#include <QPainter>
#include <QWidget>

#include "runtime/qt/colours.h"
#include "runtime/qt/units.h"

namespace kestrav::qt {

// Alignment 2 gives centre and 1 gives right; any other value gives left, always with vertical
// centring.
TextBoxLook::TextBoxLook(const TextBox& box)
    : back(toQColor(box.BackColor)), fore(toQColor(box.ForeColor)), appearance(box.Appearance),
      borderStyle(box.BorderStyle),
      alignment((box.Alignment == 2   ? Qt::AlignHCenter
                 : box.Alignment == 1 ? Qt::AlignRight
                                      : Qt::AlignLeft) |
                Qt::AlignVCenter) {}

QMargins TextBoxLook::textMargins() const {
    // The top and bottom margins equal frameWidth for a framed box: 1 for flat (appearance 0), 2
    // otherwise.
    const int side = appearance == 0 ? 0 : 1, edge = appearance == 0 ? 1 : 2;
    return {side, edge, side, edge};
}

void TextBoxLook::paintBackground(QPainter& painter, const QRect& area) const { painter.fillRect(area, back); }

void TextBoxLook::paintFrame(QPainter& painter, const QRect& area) const {
    if (!hasFrame()) return;
    // Bottom and right edges are filled last, so their colour wins at the top-right and
    // bottom-left corners.
    auto frame = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
        const QRect f = area.adjusted(inset, inset, -inset, -inset);
        painter.fillRect(f.left(), f.top(), f.width(), 1, topLeft);
        painter.fillRect(f.left(), f.top(), 1, f.height(), topLeft);
        painter.fillRect(f.left(), f.bottom(), f.width(), 1, bottomRight);
        painter.fillRect(f.right(), f.top(), 1, f.height(), bottomRight);
    };
    if (appearance == 0) {
        frame(0, Qt::black, Qt::black);
    } else {
        // Sunken: dark above and to the left, light below and to the right.
        frame(0, QColor(0x80, 0x80, 0x80), QColor(0xFF, 0xFF, 0xFF));
        // The second ring, one pixel in, makes the 2-pixel sunken frame.
        frame(1, QColor(0x40, 0x40, 0x40), QColor(0xD4, 0xD0, 0xC8));
    }
}

bool TextBoxLook::paintFramedBackground(QPainter& painter, const QRect& area, const QRect& textArea) const {
    if (!hasFrame() || appearance != 0) return false;
    const QRect inside = area.adjusted(1, 1, -1, -1);
    // An empty textArea means no text, so nothing can overdraw the frame.
    if (!textArea.isEmpty() && !inside.contains(textArea)) return false;
    // A box of fifty pays five fills each otherwise: a line costs as much as the area.
    painter.fillRect(area, Qt::black);
    painter.fillRect(inside, back);
    return true;
}

void placeLikeBox(QWidget& widget, const TextBox& box) {
    const QRect geometry = toPixels(box.bounds());
    if (widget.geometry() != geometry) widget.setGeometry(geometry);
    if (widget.isEnabled() != bool(box.Enabled)) widget.setEnabled(box.Enabled);
    // isHidden equal to Visible means the widget disagrees with the model.
    if (widget.isHidden() == bool(box.Visible)) widget.setVisible(box.Visible);
}

}  // namespace kestrav::qt
