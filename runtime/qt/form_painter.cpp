#include "runtime/qt/form_painter.h"

#include <QRegion>
#include <algorithm>

#include "runtime/qt/colours.h"
#include "runtime/qt/units.h"

namespace kestrav::qt {

namespace {

// Where a picture control's picture goes: unscaled, from the top-left corner,
// cut at the control's bounds; a frame lies inside the bounds and moves the
// picture in by one pixel.
QRect pictureArea(const Image& image, const QImage& picture) {
    QRect area = toPixels(image.bounds());
    if (image.BorderStyle == 1) area = area.adjusted(1, 1, -1, -1);
    if (area.isEmpty()) return {};
    return {area.topLeft(), QSize(std::min(picture.width(), area.width()), std::min(picture.height(), area.height()))};
}

void drawImageControl(QPainter& p, const Image& image, const PictureCache& pictures) {
    if (image.BorderStyle == 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const QRect frame = toPixels(image.bounds());
        p.drawRect(frame.left(), frame.top(), frame.width(), 1);
        p.drawRect(frame.left(), frame.bottom(), frame.width(), 1);
        p.drawRect(frame.left(), frame.top(), 1, frame.height());
        p.drawRect(frame.right(), frame.top(), 1, frame.height());
    }
    const QImage* picture = pictures.find(image.picture());
    if (!picture) return;
    if (const QRect area = pictureArea(image, *picture); !area.isEmpty())
        p.drawImage(area.topLeft(), *picture, QRect(QPoint(0, 0), area.size()));
}

// Whether a control shows an opaque picture over the whole of `area`, so that
// nothing behind it shows there.
bool hidesBehind(const Control& c, const PictureCache& pictures, const QRect& area) {
    if (!c.Visible || c.kind() != ControlKind::Image) return false;
    const auto& image = static_cast<const Image&>(c);
    const QImage* picture = pictures.find(image.picture());
    return picture && !picture->hasAlphaChannel() && pictureArea(image, *picture).contains(area);
}

// The window colour, only where neither the background picture nor an opaque
// picture drawn above it will cover it: a picture a pixel short of the window
// (the confirmation's) would otherwise cost a fill of the whole window under
// its copy.
void fillUncovered(QPainter& p, const QRect& painted, const QImage* background,
                   const std::vector<Control*>& controls, const PaintLayout& layout, const PictureCache& pictures) {
    QRegion uncovered(painted);
    if (background) uncovered -= QRect(QPoint(0, 0), background->size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (uncovered.isEmpty()) return;
        const Control* c = controls[i];
        if (!layout.reaches(i, painted) || !c->Visible || c->kind() != ControlKind::Image) continue;
        const auto& image = static_cast<const Image&>(*c);
        if (const QImage* picture = pictures.find(image.picture()); picture && !picture->hasAlphaChannel())
            uncovered -= pictureArea(image, *picture);
    }
    for (const QRect& r : uncovered) p.fillRect(r, toQColor(WindowColour));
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

// What a shape or a line looks like wherever it lies: equal ones draw the same pixels.
struct Look {
    ControlKind kind;
    int width, height;  // pixels: a shape's size, a line's run from its first end
    int shapeKind, borderWidth, backStyle, fillStyle;
    Colour borderColour, backColour, fillColour;
    bool operator==(const Look&) const = default;
};

Look lookOf(const Control& c) {
    if (c.kind() == ControlKind::Shape) {
        const auto& s = static_cast<const Shape&>(c);
        const QRect area = toPixels(s.bounds());
        return {c.kind(), area.width(), area.height(), s.ShapeKind, s.BorderWidth, s.BackStyle,
                s.FillStyle, s.BorderColor, s.BackColor, s.FillColor};
    }
    const auto& l = static_cast<const Line&>(c);
    return {c.kind(), toPixels(l.X2) - toPixels(l.X1), toPixels(l.Y2) - toPixels(l.Y1), 0, l.BorderWidth, 0, 0,
            l.BorderColor, 0, 0};
}

// Where a shape or a line draws, with room around it for its widest pen.
QRect reach(const Control& c) {
    if (c.kind() == ControlKind::Shape) {
        const auto& s = static_cast<const Shape&>(c);
        const int m = std::max(s.BorderWidth, 1) + 2;
        return toPixels(s.bounds()).adjusted(-m, -m, m, m);
    }
    const auto& l = static_cast<const Line&>(c);
    const int m = std::max(l.BorderWidth, 1) + 2;
    return QRect(QPoint(toPixels(l.X1), toPixels(l.Y1)), QPoint(toPixels(l.X2), toPixels(l.Y2)))
        .normalized()
        .adjusted(-m, -m, m, m);
}

void drawShapeOrLine(QPainter& p, const Control& c) {
    if (c.kind() == ControlKind::Shape)
        drawShape(p, static_cast<const Shape&>(c));
    else
        drawLine(p, static_cast<const Line&>(c));
}

// Shapes and lines that look alike (the diagram screen's ten points, its six
// ticks) are drawn once per paint into a small picture, which is copied to
// each place: stroking an outline costs many times more than copying its
// pixels. Aliased drawing in opaque colours (every colour here is) at
// whole-pixel offsets gives the same pixels either way; a look that shows once
// is drawn in place.
class Stamps {
public:
    explicit Stamps(const QPainter& painter) : hints_(painter.renderHints()) {}

    void count(const Control& c) {
        const Look look = lookOf(c);
        for (Stamp& s : stamps_)
            if (s.look == look) {
                ++s.uses;
                return;
            }
        stamps_.push_back({look, 1, {}});
    }

    void draw(QPainter& p, const Control& c) {
        Stamp* stamp = find(lookOf(c));
        const QRect at = reach(c);
        if (!stamp || stamp->uses < 2) {
            drawShapeOrLine(p, c);
            return;
        }
        if (stamp->image.isNull()) {
            stamp->image = QImage(at.size(), QImage::Format_ARGB32_Premultiplied);
            stamp->image.fill(Qt::transparent);
            QPainter onStamp(&stamp->image);
            onStamp.setRenderHints(hints_);
            onStamp.translate(-at.topLeft());
            drawShapeOrLine(onStamp, c);
        }
        p.drawImage(at.topLeft(), stamp->image);
    }

private:
    struct Stamp {
        Look look;
        int uses;
        QImage image;
    };
    Stamp* find(const Look& look) {
        for (Stamp& s : stamps_)
            if (s.look == look) return &s;
        return nullptr;
    }
    QPainter::RenderHints hints_;
    std::vector<Stamp> stamps_;
};

// A picture and its frame lie within its bounds; a shape or a line reaches
// past them by its pen; the widgets above the layer draw nothing here.
QRect reachOf(const Control& c) {
    switch (c.kind()) {
    case ControlKind::Image: return toPixels(c.bounds());
    case ControlKind::Shape:
    case ControlKind::Line: return reach(c);
    default: return {};
    }
}

}  // namespace

void PaintLayout::sync(const Form& form) {
    const auto& controls = form.controls();
    if (form_ == &form && moves_ == form.moveCount() && reaches_.size() == controls.size()) return;
    form_ = &form;
    moves_ = form.moveCount();
    reaches_.clear();
    for (const Control* c : controls) reaches_.push_back(reachOf(*c));
}

void paint(QPainter& painter, const Form& form, const PictureCache& pictures, std::optional<QRect> area) {
    PaintLayout layout;
    layout.sync(form);
    paint(painter, form, pictures, area, layout);
}

void paint(QPainter& painter, const Form& form, const PictureCache& pictures, std::optional<QRect> area,
           const PaintLayout& layout) {
    painter.save();
    const QRect client(0, 0, toPixels(form.clientWidth()), toPixels(form.clientHeight()));
    const QRect painted = area ? *area & client : client;

    // Only what shows within the painted area is drawn: from the front-most
    // picture that hides everything behind it there (each repaint of a frame
    // of an animation would otherwise also copy the full-window picture under
    // it and fill the window colour under both).
    const auto& controls = form.controls();  // front to back
    std::size_t back = controls.size();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (layout.covers(i, painted) && hidesBehind(*controls[i], pictures, painted)) {
            back = i + 1;
            break;
        }
    if (back == controls.size()) {
        const QImage* background = pictures.find(form.backgroundPicture());
        fillUncovered(painter, painted, background, controls, layout, pictures);
        if (background) painter.drawImage(QPoint(0, 0), *background);
    }

    // Each control is read only where it reaches into the painted area (a
    // picture, its frame included, lies within its bounds): a frame of an
    // animation must not stamp the lines elsewhere either.
    const auto drawnHere = [&](std::size_t i) {
        const Control& c = *controls[i];
        return layout.reaches(i, painted) && c.Visible &&
               (c.kind() == ControlKind::Shape || c.kind() == ControlKind::Line);
    };
    Stamps stamps(painter);
    for (std::size_t i = back; i-- > 0;)
        if (drawnHere(i)) stamps.count(*controls[i]);
    for (std::size_t i = back; i-- > 0;) {
        const Control& c = *controls[i];
        if (!layout.reaches(i, painted) || !c.Visible) continue;
        switch (c.kind()) {
        case ControlKind::Image: drawImageControl(painter, static_cast<const Image&>(c), pictures); break;
        case ControlKind::Shape:
        case ControlKind::Line: stamps.draw(painter, c); break;
        default: break;  // text boxes and option buttons are widgets; timers are never drawn
        }
    }
    painter.restore();
}

}  // namespace kestrav::qt
