#pragma once
// What a text box looks like, shared by its painted face and its line edit so
// that both draw the same box: the colours, where the text sits, and the frame,
// drawn here rather than by the style so it looks the same everywhere and can
// blink.
#include <QColor>
#include <QMargins>

#include "runtime/core/controls.h"

class QPainter;
class QRect;
class QWidget;

namespace kestrav::qt {

struct TextBoxLook {
    explicit TextBoxLook(const TextBox& box);

    // Qt keeps 2 pixels beside the text of its own; with these margins the text
    // starts where a classic box puts it, and keeps its place while the frame blinks.
    QMargins textMargins() const;
    // The background under everything; then, after the text, the frame.
    void paintBackground(QPainter& painter, const QRect& area) const;
    void paintFrame(QPainter& painter, const QRect& area) const;
    bool hasFrame() const { return borderStyle == 1; }
    int frameWidth() const { return !hasFrame() ? 0 : appearance == 0 ? 1 : 2; }  // pixels
    // Background and frame in two fills, before the text, where that draws
    // the same pixels: a one-colour frame, and text kept inside it (`textArea`,
    // empty when there is no text). Returns false, having drawn nothing,
    // where the frame must follow the text.
    bool paintFramedBackground(QPainter& painter, const QRect& area, const QRect& textArea) const;

    QColor back;
    QColor fore;
    int appearance;
    int borderStyle;  // follows the model: a blinking frame
    Qt::Alignment alignment;
};

// The box's place, Enabled and Visible on the widget that shows it, where they differ.
void placeLikeBox(QWidget& widget, const TextBox& box);

}  // namespace kestrav::qt
