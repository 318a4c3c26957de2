#include "runtime/qt/form_painter.h"

#include <algorithm>

#include "runtime/qt/colours.h"
#include "runtime/qt/units.h"

namespace kestrav::qt {

namespace {

// Unscaled, from the top-left corner, cut at the control's bounds.
void drawPicture(QPainter& p, const QImage* image, const QRect& area) {
    if (!image || area.isEmpty()) return;
    const QRect source(0, 0, std::min(image->width(), area.width()), std::min(image->height(), area.height()));
    p.drawImage(area.topLeft(), *image, source);
}

void drawImageControl(QPainter& p, const Image& image, const PictureCache& pictures) {
    QRect area = toPixels(image.bounds());
    if (image.BorderStyle == 1) {
        // The frame lies inside the bounds and the picture moves in by one pixel.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const QRect frame = area;
        p.drawRect(frame.left(), frame.top(), frame.width(), 1);
        p.drawRect(frame.left(), frame.bottom(), frame.width(), 1);
        p.drawRect(frame.left(), frame.top(), 1, frame.height());
        p.drawRect(frame.right(), frame.top(), 1, frame.height());
        area = area.adjusted(1, 1, -1, -1);
    }
    drawPicture(p, pictures.find(image.picture()), area);
}

void drawShape(QPainter& p, const Shape& shape) {
    QRect area = toPixels(shape.bounds());
    if (area.isEmpty()) return;
    if (shape.ShapeKind == 3) {
        // A circle: the largest one that fits, centred in the bounds.
        const int d = std::min(area.width(), area.height());
        area = QRect(area.left() + (area.width() - d) / 2, area.top() + (area.height() - d) / 2, d, d);
    }
    // Aliased painting draws a pen of width w about the path; the path is inset
    // so that the outline stays inside the bounds, whatever its width.
    const int w = std::max(shape.BorderWidth, 1);
    const QRect path = area.adjusted(w / 2, w / 2, -(w - w / 2), -(w - w / 2));
    const qreal radius = std::min(area.width(), area.height()) / 6.0;
    auto draw = [&] {
        if (shape.ShapeKind == 3)
            p.drawEllipse(path);
        else
            p.drawRoundedRect(path, radius, radius);
    };
    p.setPen(Qt::NoPen);
    if (shape.BackStyle == 1) {
        p.setBrush(toQColor(shape.BackColor));
        draw();
    }
    if (shape.FillStyle == 0) {
        p.setBrush(toQColor(shape.FillColor));
        draw();
    }
    p.setPen(QPen(toQColor(shape.BorderColor), w));
    p.setBrush(Qt::NoBrush);
    draw();
}

void drawLine(QPainter& p, const Line& line) {
    QPen pen(toQColor(line.BorderColor), std::max(line.BorderWidth, 1));
    pen.setCapStyle(line.BorderWidth > 1 ? Qt::RoundCap : Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(QPoint(toPixels(line.X1), toPixels(line.Y1)), QPoint(toPixels(line.X2), toPixels(line.Y2)));
}

}  // namespace

void paint(QPainter& painter, const Form& form, const PictureCache& pictures) {
    painter.save();
    const QRect client(0, 0, toPixels(form.clientWidth()), toPixels(form.clientHeight()));
    // A background picture that covers the client area hides the window colour:
    // filling it first would only double the pixels written.
    const QImage* background = pictures.find(form.backgroundPicture());
    if (!background || background->width() < client.width() || background->height() < client.height())
        painter.fillRect(client, toQColor(WindowColour));
    if (background) painter.drawImage(QPoint(0, 0), *background);

    const auto& controls = form.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        const Control& c = **it;
        if (!c.Visible) continue;
        switch (c.kind()) {
        case ControlKind::Image: drawImageControl(painter, static_cast<const Image&>(c), pictures); break;
        case ControlKind::Shape: drawShape(painter, static_cast<const Shape&>(c)); break;
        case ControlKind::Line: drawLine(painter, static_cast<const Line&>(c)); break;
        default: break;  // text boxes and option buttons are widgets; timers are never drawn
        }
    }
    painter.restore();
}

}  // namespace kestrav::qt
