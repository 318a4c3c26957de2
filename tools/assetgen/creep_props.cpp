// What the operator handles: the specimen, a wrench, the notebook and pen, and
// the close-up inset and motion arcs that point at what happens.
#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

#include "creep_paint.h"
#include "creep_scene.h"

namespace assetgen::creep {

// The specimen as on the title and data screens: a blue bar, its shank clearly
// wider than the rods that pull on it (7 and 5 units).
void drawSpecimen(QPainter& p, QPointF centre) {
    // 56 units long: heads 10 long, 14 wide; shank 10 wide
    constexpr double head = 7, shank = 5;
    // A closed outline: the top head from y-28 to y-18, curving in to the shank from y-14 to y+14,
    // and the bottom head from y+18 to y+28. The heads are 7 to each side of the centre and the
    // shank 5.
    QPainterPath bar;
    const double x = centre.x(), y = centre.y();
    bar.moveTo(x - head, y - 28);
    bar.lineTo(x + head, y - 28);
    bar.lineTo(x + head, y - 18);
    bar.quadTo(x + shank, y - 17, x + shank, y - 14);
    bar.lineTo(x + shank, y + 14);
    bar.quadTo(x + shank, y + 17, x + head, y + 18);
    bar.lineTo(x + head, y + 28);
    bar.lineTo(x - head, y + 28);
    bar.lineTo(x - head, y + 18);
    bar.quadTo(x - shank, y + 17, x - shank, y + 14);
    bar.lineTo(x - shank, y - 14);
    bar.quadTo(x - shank, y - 17, x - head, y - 18);
    bar.closeSubpath();
    fillOutlined(p, bar, litAcross(x - head, x + head, ink::specimenLight, ink::specimenDark), 1.0);
    // a highlight along the shank
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 80));
    // The highlight lies along the left side of the shank.
    p.drawRect(QRectF(x - shank + 1.5, y - 13, 1.6, 26));
}

// The same specimen, moved, scaled and turned so the operator can carry it at an angle.
void drawSpecimenBar(QPainter& p, QPointF centre, double scale, double angleDeg) {
    const Placed placed(p, centre, scale, angleDeg);
    drawSpecimen(p, {0, 0});
}

// The jaw is the origin and the handle runs towards +x. The open mouth is cut from 8 units behind
// the jaw up to it.
void drawWrench(QPainter& p, QPointF jaw, double scale, double angleDeg) {
    const Placed placed(p, jaw, scale, angleDeg);
    QPainterPath w;
    w.addRoundedRect(QRectF(4, -2.6, 36, 5.2), 2.6, 2.6);
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), 6.5, 6.5);
    QPainterPath mouth;
    mouth.addRect(QRectF(-8, -2.6, 8, 5.2));
    const QPainterPath shape = w.united(head).subtracted(mouth);
    QLinearGradient g(0, -6, 0, 6);
    g.setColorAt(0, QColor(0xe8, 0xec, 0xf0));
    g.setColorAt(1, ink::steelDark);
    fillOutlined(p, shape, g, 1.0);
}

void drawNotebook(QPainter& p, QPointF centre, double scale, bool open, int linesWritten) {
    const Placed placed(p, centre, scale);
    if (!open) {
        QPainterPath cover;
        cover.addRoundedRect(QRectF(-8, -11, 16, 22), 1.5, 1.5);
        fillOutlined(p, cover, litAcross(-8, 8, ink::notebook.lighter(125), ink::notebook));
        p.setPen(QPen(ink::paper, 1.2));
        p.drawLine(QPointF(-5, -6), QPointF(5, -6));
    } else {
        // The open book is tilted by -8 degrees; notebookPenTip repeats this turn.
        p.rotate(-8);
        QPainterPath cover;
        cover.addRoundedRect(QRectF(-17, -11.5, 34, 23), 1.5, 1.5);
        fillOutlined(p, cover, ink::notebook);
        fillOutlined(p, QRectF(-16, -10.5, 15.5, 21), ink::paper, 0.8);
        fillOutlined(p, QRectF(0.5, -10.5, 15.5, 21), ink::paper.darker(104), 0.8);
        p.setPen(QPen(QColor(0xa8, 0xc0, 0xdc), 0.6));
        for (int i = 0; i < 6; ++i) {
            p.drawLine(QPointF(-14, -7 + 3.2 * i), QPointF(-2.5, -7 + 3.2 * i));
            p.drawLine(QPointF(2.5, -7 + 3.2 * i), QPointF(14, -7 + 3.2 * i));
        }
        // earlier entries on the left page, today's on the right
        p.setPen(QPen(QColor(0x1c, 0x2c, 0x5c), 0.6, Qt::SolidLine, Qt::RoundCap));
        auto scribble = [&](double x0, double y, double len) {
            QPainterPath s(QPointF(x0, y));
            // The wobble height depends only on x, so a line looks the same every time it is
            // drawn.
            for (double x = x0; x < x0 + len; x += 2.0) s.quadTo(x + 1.0, y - 1.4 + (int(x * 7) % 3) * 0.3, x + 2.0, y);
            p.drawPath(s);
        };
        for (int i = 0; i < 5; ++i) scribble(-14, -7.5 + 3.2 * i, 9 + (i % 2) * 2);
        // Today's entries go on the right page. The last one is shorter (6 rather than 10), as if
        // it is still being written.
        for (int i = 0; i < linesWritten; ++i) scribble(3, -7.5 + 3.2 * i, i == linesWritten - 1 ? 6 : 10);
    }
}

// Rebuilds drawNotebook's open-book transform, so the two must stay in step. The tip goes to the
// end of the last entry (x 3 + 6), or to the start of the first line when nothing is written.
// Example: 2 lines give local (9, -4.3).
QPointF notebookPenTip(QPointF centre, double scale, int linesWritten) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.rotate(-8);
    const QPointF local = linesWritten == 0 ? QPointF(3, -7.5) : QPointF(9, -7.5 + 3.2 * (linesWritten - 1));
    return t.map(local);
}

void drawPen(QPainter& p, QPointF tip, double scale) {
    // The tip is the origin, and the body extends up and away at -50 degrees.
    const Placed placed(p, tip, scale, -50);
    QPainterPath pen;
    pen.moveTo(0, 0);
    pen.lineTo(3, -1.5);
    pen.lineTo(17, -1.5);
    pen.lineTo(17, 1.5);
    pen.lineTo(3, 1.5);
    pen.closeSubpath();
    fillOutlined(p, pen, QColor(0x2a, 0x4a, 0x8a), 0.8);
}

// Content is clipped to the circle and painted in the caller's coordinates. The rings are drawn
// after clipping is turned off so they are not cut at the edge. save/restore undoes the clip.
void drawInset(QPainter& p, QPointF centre, double radius, const std::function<void(QPainter&)>& content) {
    p.save();
    drawShadow(p, centre + QPointF(3, 4), radius + 4, radius + 4, 90);
    QPainterPath circle;
    circle.addEllipse(centre, radius, radius);
    p.setClipPath(circle);
    p.fillPath(circle, QColor(0xee, 0xee, 0xea));
    content(p);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 4));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(ink::outline, 1.4));
    p.drawEllipse(centre, radius + 2, radius + 2);
    p.restore();
}

void drawMotionArc(QPainter& p, QPointF c, double r, double fromDeg, double spanDeg, double scale) {
    p.save();
    const QColor arc(0xff, 0xff, 0xff, 230);
    p.setPen(QPen(ink::outline, 3.4 * scale, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Angles run clockwise from +x on screen, while QPainter::drawArc runs counter-clockwise,
    // hence the negation. Example: from 0 with span 90 the arc ends at the bottom. The arc is
    // drawn twice, wide and dark then narrower and light, to give it an outline.
    p.drawArc(box, int(-fromDeg * 16), int(-spanDeg * 16));
    p.setPen(QPen(arc, 1.8 * scale, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(box, int(-fromDeg * 16), int(-spanDeg * 16));
    // arrow head at the end of the arc (angles clockwise from +x)
    const double end = rad(fromDeg + spanDeg);
    const QPointF tip = c + QPointF(r * std::cos(end), r * std::sin(end));
    const double sgn = spanDeg >= 0 ? 1 : -1;
    // The tangent points in the direction of travel and the normal points out from the centre. The
    // head's point sits a ahead of the tip, and its base 0.3a behind, a to either side.
    const QPointF tangent(-std::sin(end) * sgn, std::cos(end) * sgn);
    const QPointF normal(std::cos(end), std::sin(end));
    const double a = 4.5 * scale;
    QPainterPath head;
    head.moveTo(tip + tangent * a);
    head.lineTo(tip - tangent * a * 0.3 + normal * a);
    head.lineTo(tip - tangent * a * 0.3 - normal * a);
    head.closeSubpath();
    p.setPen(QPen(ink::outline, 1.2 * scale));
    p.setBrush(arc);
    p.drawPath(head);
    p.restore();
}

}  // namespace assetgen::creep
