// The creep laboratory's shared painting: the outline pen, outlined fills,
// strokes and shadows that the room, the machine, the operator and the props
// (creep_room.cpp, creep_machine.cpp, creep_operator.cpp, creep_props.cpp) draw with.
#include "creep_scene.h"

#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "creep_paint.h"

namespace assetgen::creep {

// The width is divided by the painter's linear scale, the square root of the determinant: at scale
// 2, 1.2 pixels become 0.6 units and still draw 1.2 pixels. The 0.05 floor keeps a collapsed
// transform from dividing by zero.
QPen outlinePen(const QPainter& p, double pixels, const QColor& colour) {
    const QTransform& t = p.transform();
    const double s = std::max(0.05, std::sqrt(std::abs(t.determinant())));
    QPen pen(colour, pixels / s);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Flips x about c only when the transform mirrors, so what follows reads the right way round; the
// change is not saved.
void unmirrorAround(QPainter& p, QPointF c) {
    if (p.transform().determinant() >= 0) return;
    p.translate(c);
    p.scale(-1, 1);
    p.translate(-c);
}

QLinearGradient litAcross(double x0, double x1, const QColor& light, const QColor& dark) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0.0, light);
    g.setColorAt(1.0, dark);
    return g;
}

void fillOutlined(QPainter& p, const QPainterPath& path, const QBrush& brush, double pen) {
    p.setPen(outlinePen(p, pen));
    p.setBrush(brush);
    p.drawPath(path);
}

void fillOutlined(QPainter& p, const QRectF& r, const QBrush& brush, double pen) {
    QPainterPath path;
    path.addRect(r);
    fillOutlined(p, path, brush, pen);
}

void stroke(QPainter& p, const std::vector<QPointF>& pts, double width, const QColor& colour,
            Qt::PenCapStyle cap) {
    // pts must hold at least one point.
    QPainterPath path(pts.front());
    for (size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i]);
    // unit estimates one device pixel in local units from the transform's first row; the dark
    // stroke drawn first is 2.4 pixels wider, leaving a 1.2 px rim on each side of the coloured
    // stroke over it.
    const double unit = 1.0 / std::max(0.05, std::abs(p.transform().m11()) + std::abs(p.transform().m12()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::outline, width + 2.4 * unit, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawPath(path);
}

// A circular gradient squashed vertically by ry/rx about c: rx 40 and ry 8 scale y by 0.2. rx must
// not be zero.
void drawShadow(QPainter& p, QPointF c, double rx, double ry, int alpha) {
    QRadialGradient g(c, rx);
    g.setColorAt(0, QColor(0x20, 0x22, 0x28, alpha));
    g.setColorAt(1, QColor(0x20, 0x22, 0x28, 0));
    p.save();
    p.translate(c);
    p.scale(1, ry / rx);
    p.translate(-c);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, rx, rx);
    p.restore();
}

}  // namespace assetgen::creep
