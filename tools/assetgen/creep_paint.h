#pragma once
// What the parts of the creep laboratory paint with: outlined fills lit from
// the left, thick outlined strokes for limbs and rods, and dials kept readable
// in mirrored scenes. Only the laboratory's own files use these.
#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

namespace assetgen::creep {

inline constexpr double kPi = 3.14159265358979323846;
inline double rad(double deg) { return deg * kPi / 180.0; }

// Drawing under a mirrored transform (a scene seen from the other side) keeps
// dials and clocks readable: they are turned back around their own centre.
void unmirrorAround(QPainter& p, QPointF c);

// Horizontal gradient lit from the left.
QLinearGradient litAcross(double x0, double x1, const QColor& light, const QColor& dark);

// A shape filled with `brush` and outlined `pen` device pixels wide.
void fillOutlined(QPainter& p, const QPainterPath& path, const QBrush& brush, double pen = 1.2);
void fillOutlined(QPainter& p, const QRectF& r, const QBrush& brush, double pen = 1.2);

// A part drawn in its own units: while this lives the painter stands at
// `at`, scaled and turned by angleDeg; it is restored when this goes.
class Placed {
public:
    Placed(QPainter& p, QPointF at, double scale, double angleDeg = 0) : p_(p) {
        p_.save();
        p_.translate(at);
        p_.scale(scale, scale);
        p_.rotate(angleDeg);
    }
    ~Placed() { p_.restore(); }
    Placed(const Placed&) = delete;
    Placed& operator=(const Placed&) = delete;

private:
    QPainter& p_;
};

// A limb or rod: an outlined thick stroke through the points.
void stroke(QPainter& p, const std::vector<QPointF>& pts, double width, const QColor& colour,
            Qt::PenCapStyle cap = Qt::RoundCap);

// The specimen in the painter's coordinates, as on the title and data screens
// (the machine holds it; the operator carries it).
void drawSpecimen(QPainter& p, QPointF centre);

}  // namespace assetgen::creep
