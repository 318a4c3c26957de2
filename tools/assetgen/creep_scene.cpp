#include "creep_scene.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace assetgen::creep {
namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }

// Drawing under a mirrored transform (a scene seen from the other side) keeps
// dials and clocks readable: they are turned back around their own centre.
void unmirrorAround(QPainter& p, QPointF c) {
    if (p.transform().determinant() >= 0) return;
    p.translate(c);
    p.scale(-1, 1);
    p.translate(-c);
}

// Horizontal gradient lit from the left.
QLinearGradient litAcross(double x0, double x1, const QColor& light, const QColor& dark) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0.0, light);
    g.setColorAt(1.0, dark);
    return g;
}

void fillOutlined(QPainter& p, const QPainterPath& path, const QBrush& brush, double pen = 1.2) {
    p.setPen(outlinePen(p, pen));
    p.setBrush(brush);
    p.drawPath(path);
}

void fillOutlined(QPainter& p, const QRectF& r, const QBrush& brush, double pen = 1.2) {
    QPainterPath path;
    path.addRect(r);
    fillOutlined(p, path, brush, pen);
}

// A limb or rod: an outlined thick stroke through the points.
void stroke(QPainter& p, const std::vector<QPointF>& pts, double width, const QColor& colour,
            Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPath path(pts.front());
    for (size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i]);
    const double unit = 1.0 / std::max(0.05, std::abs(p.transform().m11()) + std::abs(p.transform().m12()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::outline, width + 2.4 * unit, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawPath(path);
}

QPointF polar(double length, double angleFromDownDeg) {
    // forwards is -x in the operator's own frame
    return {-length * std::sin(rad(angleFromDownDeg)), length * std::cos(rad(angleFromDownDeg))};
}

}  // namespace

QPen outlinePen(const QPainter& p, double pixels, const QColor& colour) {
    const QTransform& t = p.transform();
    const double s = std::max(0.05, std::sqrt(std::abs(t.determinant())));
    QPen pen(colour, pixels / s);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// ---------------------------------------------------------------- the room

void drawRoom(QPainter& p, QSize size, const Room& room) {
    const double w = size.width(), h = size.height(), fy = room.floorY;
    p.save();
    QLinearGradient wall(0, 0, 0, fy);
    wall.setColorAt(0, ink::wallTop);
    wall.setColorAt(1, ink::wallLow);
    p.fillRect(QRectF(0, 0, w, fy), wall);
    // light from the window on the left
    QRadialGradient glow(QPointF(room.windowX + 30, fy * 0.3), w * 0.9);
    glow.setColorAt(0, QColor(255, 255, 240, 70));
    glow.setColorAt(1, QColor(255, 255, 240, 0));
    p.fillRect(QRectF(0, 0, w, fy), glow);

    // window
    const QRectF win(room.windowX, fy * 0.16, 58, fy * 0.46);
    fillOutlined(p, win.adjusted(-4, -4, 4, 4), QColor(0xf2, 0xf0, 0xe8));
    QLinearGradient sky(win.topLeft(), win.bottomLeft());
    sky.setColorAt(0, QColor(0x9c, 0xc4, 0xe4));
    sky.setColorAt(1, QColor(0xdd, 0xec, 0xf4));
    fillOutlined(p, win, sky);
    p.setPen(QPen(QColor(0xf2, 0xf0, 0xe8), 3));
    p.drawLine(QPointF(win.center().x(), win.top()), QPointF(win.center().x(), win.bottom()));
    p.drawLine(QPointF(win.left(), win.center().y()), QPointF(win.right(), win.center().y()));
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    p.drawLine(win.topLeft() + QPointF(6, 14), win.topLeft() + QPointF(14, 6));
    fillOutlined(p, QRectF(win.left() - 7, win.bottom() + 4, win.width() + 14, 4), QColor(0xf2, 0xf0, 0xe8));

    // clock
    const QPointF c(w - 34, fy * 0.2);
    p.save();
    unmirrorAround(p, c);
    QPainterPath face;
    face.addEllipse(c, 12, 12);
    fillOutlined(p, face, Qt::white, 2.2);
    p.setPen(QPen(ink::outline, 1));
    for (int i = 0; i < 12; ++i) {
        const double a = rad(i * 30);
        p.drawLine(c + QPointF(9 * std::sin(a), -9 * std::cos(a)), c + QPointF(11 * std::sin(a), -11 * std::cos(a)));
    }
    const double minute = rad(room.clockMinutes * 6), hour = rad(300 + room.clockMinutes * 0.5);
    p.setPen(QPen(ink::outline, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(6 * std::sin(hour), -6 * std::cos(hour)));
    p.setPen(QPen(ink::outline, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(9.5 * std::sin(minute), -9.5 * std::cos(minute)));
    p.restore();

    // a chart of a creep curve pinned to the wall
    if (room.posterX >= 0) {
        const QRectF chart(room.posterX, fy * 0.14, 50, 40);
        p.save();
        unmirrorAround(p, chart.center());
        fillOutlined(p, chart.adjusted(-2, -2, 2, 2), QColor(0xfb, 0xfa, 0xf4));
        p.setPen(QPen(QColor(0xa8, 0xb4, 0xc4), 0.6));
        for (int i = 1; i < 5; ++i) {
            p.drawLine(QPointF(chart.left() + 4, chart.top() + i * 8), QPointF(chart.right() - 2, chart.top() + i * 8));
            p.drawLine(QPointF(chart.left() + 4 + i * 10, chart.top() + 3), QPointF(chart.left() + 4 + i * 10, chart.bottom() - 4));
        }
        p.setPen(QPen(ink::outline, 1));
        p.drawLine(QPointF(chart.left() + 4, chart.top() + 3), QPointF(chart.left() + 4, chart.bottom() - 4));
        p.drawLine(QPointF(chart.left() + 4, chart.bottom() - 4), QPointF(chart.right() - 2, chart.bottom() - 4));
        QPainterPath curve(QPointF(chart.left() + 4, chart.bottom() - 10));
        curve.cubicTo(QPointF(chart.left() + 8, chart.bottom() - 20), QPointF(chart.left() + 14, chart.bottom() - 22),
                      QPointF(chart.left() + 30, chart.bottom() - 24));
        curve.cubicTo(QPointF(chart.left() + 38, chart.bottom() - 25), QPointF(chart.left() + 44, chart.bottom() - 30),
                      QPointF(chart.right() - 3, chart.top() + 4));
        p.setPen(QPen(ink::needle, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
        p.setPen(Qt::NoPen);
        p.setBrush(ink::needle.darker(120));
        p.drawEllipse(QPointF(chart.center().x(), chart.top() - 1), 1.6, 1.6);
        p.restore();
    }

    // dado and skirting
    p.fillRect(QRectF(0, fy - 30, w, 30), ink::dado);
    p.fillRect(QRectF(0, fy - 31, w, 2), QColor(0x6c, 0x80, 0x84));
    p.fillRect(QRectF(0, fy - 4, w, 4), QColor(0x55, 0x5f, 0x63));

    // floor: tiles in perspective, vanishing towards the window side
    QLinearGradient fl(0, fy, 0, h);
    fl.setColorAt(0, ink::floorFar);
    fl.setColorAt(1, ink::floorNear);
    p.fillRect(QRectF(0, fy, w, h - fy), fl);
    p.save();
    p.setClipRect(QRectF(0, fy, w, h - fy));
    p.setPen(QPen(QColor(0x5e, 0x5a, 0x52, 110), 1));
    const QPointF vp(w * 0.45, fy - 90);
    for (double x = -4 * w; x <= 5 * w; x += 36) {
        const QPointF bottom(x, h);
        const double t = (fy - vp.y()) / (h - vp.y());
        p.drawLine(vp + (bottom - vp) * t, bottom);
    }
    for (int k = 1; k < 12; ++k) {
        const double y = fy + (h - fy) * std::pow(k / 11.0, 1.7);
        p.drawLine(QPointF(0, y), QPointF(w, y));
    }
    p.restore();

    p.restore();
}

// ---------------------------------------------------------------- machine

namespace {

const QPointF kPivot(-10, -206);  // lever fulcrum
constexpr double kLongArm = 95, kShortArm = 40, kHangerLength = 150;
constexpr double kAxis = 30;      // specimen axis
constexpr double kGripHalf = 10;

QPointF onLever(double tiltDeg, double dx) {
    const double t = rad(tiltDeg);
    return kPivot + QPointF(dx * std::cos(t), dx * std::sin(t));
}

double upperGripCentreY(const Machine& m) { return m.upperClosed ? -151 : -162; }

QPointF localPoint(const Machine& m, Anchor a) {
    const QPointF hanger = onLever(m.tiltDeg, -kLongArm);
    switch (a) {
    case Anchor::HangerTop: return hanger;
    case Anchor::Hanger: return hanger + QPointF(0, kHangerLength - 6 - 9.0 * m.weights);
    case Anchor::LowerGrip: return {kAxis, -97};
    case Anchor::UpperGrip: return {kAxis, upperGripCentreY(m)};
    case Anchor::SpecimenMiddle: return {kAxis, -125};
    // between the specimen and the column, as on the data screen's drawing
    case Anchor::Gauge: return {kAxis - 17, -131};
    case Anchor::GaugeFace: return {kAxis - 17, -131};
    }
    return {};
}

void drawGrip(QPainter& p, double cy, bool closed, bool tight) {
    const QRectF body(kAxis - kGripHalf, cy - 10, 2 * kGripHalf, 20);
    fillOutlined(p, body, litAcross(body.left(), body.right(), ink::steelDark.lighter(125), ink::steelDark.darker(140)));
    // the jaw gap
    const double gap = closed ? 1.2 : 3.5;
    p.setPen(Qt::NoPen);
    p.setBrush(ink::outline);
    p.drawRect(QRectF(kAxis - gap / 2, cy - 10, gap, 20));
    // two clamping bolts: standing out until driven home
    const double out = tight ? 0 : 5;
    for (double by : {cy - 5.0, cy + 5.0}) {
        if (out > 0) fillOutlined(p, QRectF(kAxis + kGripHalf, by - 1.2, out, 2.4), ink::steel, 0.8);
        fillOutlined(p, QRectF(kAxis + kGripHalf + out, by - 2.6, 3.2, 5.2),
                     tight ? ink::steel : QColor(0xd8, 0xb0, 0x50), 0.8);
    }
}

// The specimen as on the title and data screens: a blue bar, its shank clearly
// wider than the rods that pull on it (7 and 5 units).
void drawSpecimenLocal(QPainter& p, QPointF centre) {
    // 56 units long: heads 10 long, 14 wide; shank 10 wide
    constexpr double head = 7, shank = 5;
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
    p.drawRect(QRectF(x - shank + 1.5, y - 13, 1.6, 26));
}

}  // namespace

double tiltForWeights(int weights) {
    return 12.0 * (1.0 - double(std::clamp(weights, 0, kMaxWeights)) / kMaxWeights);
}

QPointF machinePoint(QPointF base, double scale, const Machine& m, Anchor a) {
    return base + localPoint(m, a) * scale;
}

void drawWeight(QPainter& p, QPointF centre, double scale) {
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    // a slotted disc seen a little from above: 30 wide, 8 thick
    QPainterPath body;
    body.moveTo(-15, -2);
    body.lineTo(-15, 3);
    body.arcTo(QRectF(-15, 0, 30, 6), 180, 180);
    body.lineTo(15, -2);
    body.closeSubpath();
    fillOutlined(p, body, litAcross(-15, 15, ink::ironLight, ink::iron.darker(130)), 1.0);
    QPainterPath top;
    top.addEllipse(QRectF(-15, -5, 30, 6));
    fillOutlined(p, top, litAcross(-15, 15, ink::ironLight.lighter(120), ink::iron), 1.0);
    // the slot that lets it slide onto the hanger rod
    p.setPen(Qt::NoPen);
    p.setBrush(ink::outline);
    p.drawRect(QRectF(-1.3, -2, 2.6, 4.5));
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
    p.drawArc(QRectF(-12, -4, 24, 4), 200 * 16, 60 * 16);
    p.restore();
}

void drawDialGauge(QPainter& p, QPointF c, double r, double needleDeg, double bezelDeg, bool detailed) {
    p.save();
    unmirrorAround(p, c);
    // bezel
    QPainterPath bezel;
    bezel.addEllipse(c, r, r);
    QLinearGradient chrome(c - QPointF(r, r), c + QPointF(r, r));
    chrome.setColorAt(0, QColor(0xf4, 0xf6, 0xf8));
    chrome.setColorAt(0.5, ink::steel);
    chrome.setColorAt(1, ink::steelDark);
    fillOutlined(p, bezel, chrome, detailed ? 2.0 : 1.0);
    const double fr = r * 0.8;
    QPainterPath face;
    face.addEllipse(c, fr, fr);
    fillOutlined(p, face, Qt::white, detailed ? 1.2 : 0.6);
    if (detailed) {
        // the knurled grip on the bezel
        p.setPen(QPen(ink::steelDark, 1.2));
        for (int i = 0; i < 72; ++i) {
            const double a = rad(i * 5 + bezelDeg);
            p.drawLine(c + QPointF(r * 0.86 * std::sin(a), -r * 0.86 * std::cos(a)),
                       c + QPointF(r * 0.97 * std::sin(a), -r * 0.97 * std::cos(a)));
        }
    }
    // divisions turn with the bezel
    const int divisions = detailed ? 100 : (r > 8 ? 20 : 10);
    for (int i = 0; i < divisions; ++i) {
        const double a = rad(i * 360.0 / divisions + bezelDeg);
        const bool major = detailed ? (i % 10 == 0) : (i % (divisions / 10 * 5) == 0);
        const bool mid = detailed && i % 5 == 0;
        const double inner = fr * (major ? 0.78 : mid ? 0.84 : 0.9);
        p.setPen(QPen(ink::outline, detailed ? (major ? 2.0 : 1.0) : 0.6));
        p.drawLine(c + QPointF(inner * std::sin(a), -inner * std::cos(a)),
                   c + QPointF(fr * 0.98 * std::sin(a), -fr * 0.98 * std::cos(a)));
    }
    // the numbers only where they are large enough to read
    if (detailed && fr * 0.19 >= 9) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(int(fr * 0.19));
        f.setBold(true);
        p.setFont(f);
        p.setPen(ink::outline);
        for (int i = 0; i < 10; ++i) {
            const double a = rad(i * 36 + bezelDeg);
            const QPointF at = c + QPointF(fr * 0.62 * std::sin(a), -fr * 0.62 * std::cos(a));
            const int label = i <= 5 ? i * 10 : 100 - i * 10;
            p.drawText(QRectF(at.x() - 14, at.y() - 9, 28, 18), Qt::AlignCenter, QString::number(label));
        }
        // the small revolution dial
        const QPointF sc = c + QPointF(0, fr * 0.33);
        p.setPen(QPen(ink::outline, 1));
        p.setBrush(QColor(0xf2, 0xf2, 0xee));
        p.drawEllipse(sc, fr * 0.15, fr * 0.15);
        p.setPen(QPen(ink::outline, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(sc, sc + QPointF(fr * 0.11 * std::sin(rad(20)), -fr * 0.11 * std::cos(rad(20))));
        f.setPixelSize(std::max(8, int(fr * 0.11)));
        f.setBold(false);
        p.setFont(f);
        p.drawText(QRectF(c.x() - fr * 0.4, c.y() - fr * 0.38, fr * 0.8, fr * 0.16), Qt::AlignCenter,
                   QStringLiteral("0.01 mm"));
    }
    // needle
    const double a = rad(needleDeg);
    const QPointF dir(std::sin(a), -std::cos(a));
    const QPointF tip = c + dir * fr * 0.92, tail = c - dir * fr * 0.22;
    p.setPen(QPen(ink::needle, detailed ? 3.0 : std::max(0.7, r * 0.12), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tail, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::outline);
    p.drawEllipse(c, fr * 0.1, fr * 0.1);
    if (detailed) {
        // glass glint
        p.setPen(QPen(QColor(255, 255, 255, 170), fr * 0.05, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(c.x() - fr * 0.8, c.y() - fr * 0.8, fr * 1.6, fr * 1.6), 110 * 16, 40 * 16);
    }
    p.restore();
}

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

void drawMachine(QPainter& p, QPointF base, double scale, const Machine& m) {
    drawShadow(p, base + QPointF(-20 * scale, 2 * scale), 100 * scale, 12 * scale);
    const QTransform outer = p.transform();
    p.save();
    p.translate(base);
    p.scale(scale, scale);

    // base with its top face
    QPainterPath top;
    top.moveTo(-62, -12);
    top.lineTo(46, -12);
    top.lineTo(53, -18);
    top.lineTo(-55, -18);
    top.closeSubpath();
    fillOutlined(p, top, ink::paintLight);
    fillOutlined(p, QRectF(-62, -12, 108, 12), litAcross(-62, 46, ink::paint, ink::paintDark));
    QPainterPath side;
    side.moveTo(46, -12);
    side.lineTo(53, -18);
    side.lineTo(53, -6);
    side.lineTo(46, 0);
    side.closeSubpath();
    fillOutlined(p, side, ink::paintDark.darker(120));

    // column and fulcrum
    fillOutlined(p, QRectF(-17, -198, 14, 184), litAcross(-17, -3, ink::paintLight, ink::paintDark));
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.5));
    p.drawLine(QPointF(-14, -194), QPointF(-14, -18));
    QPainterPath fulcrum;
    fulcrum.moveTo(-22, -196);
    fulcrum.lineTo(2, -196);
    fulcrum.lineTo(-6, -206);
    fulcrum.lineTo(-14, -206);
    fulcrum.closeSubpath();
    fillOutlined(p, fulcrum, ink::paintDark);

    // anchor rod and lower grip
    fillOutlined(p, QRectF(kAxis - 3.5, -88, 7, 72), litAcross(kAxis - 3.5, kAxis + 3.5, ink::steel, ink::steelDark));
    fillOutlined(p, QRectF(kAxis - 7, -24, 14, 6), ink::steelDark);
    const bool closedLower = m.specimen;

    // specimen behind the grips
    if (m.specimen) drawSpecimenLocal(p, {kAxis, -125});

    drawGrip(p, -97, closedLower, m.lowerTight && m.specimen);

    // lever, pull rod and upper grip
    const QPointF shortEnd = onLever(m.tiltDeg, kShortArm - 10);
    const double gripY = upperGripCentreY(m);
    fillOutlined(p, QRectF(kAxis - 2.5, shortEnd.y(), 5, gripY - 10 - shortEnd.y()),
                 litAcross(kAxis - 2.5, kAxis + 2.5, ink::steel, ink::steelDark));
    fillOutlined(p, QRectF(kAxis - 5, gripY - 15, 10, 5), ink::steelDark);
    drawGrip(p, gripY, m.upperClosed && m.specimen, m.upperTight && m.specimen && m.upperClosed);

    // hanger and weights
    const QPointF hangerTop = onLever(m.tiltDeg, -kLongArm);
    const double plateY = hangerTop.y() + kHangerLength;
    fillOutlined(p, QRectF(hangerTop.x() - 1.6, hangerTop.y(), 3.2, kHangerLength - 2),
                 litAcross(hangerTop.x() - 1.6, hangerTop.x() + 1.6, ink::steel, ink::steelDark), 1.0);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(hangerTop.x() - 16, plateY - 2, 32, 5), 2, 2);
    fillOutlined(p, plate, litAcross(hangerTop.x() - 16, hangerTop.x() + 16, ink::steel, ink::steelDark), 1.0);
    for (int i = 0; i < m.weights; ++i) {
        p.save();
        p.setTransform(outer);
        drawWeight(p, base + (QPointF(hangerTop.x(), plateY - 6.5 - 9.0 * i)) * scale, scale);
        p.restore();
    }

    p.save();
    p.translate(kPivot);
    p.rotate(m.tiltDeg);
    QPainterPath beam;
    beam.addRoundedRect(QRectF(-kLongArm - 8, -4.5, kLongArm + kShortArm + 14, 9), 3, 3);
    fillOutlined(p, beam, [] {
        QLinearGradient g(0, -4.5, 0, 4.5);
        g.setColorAt(0, ink::paintLight);
        g.setColorAt(1, ink::paintDark);
        return g;
    }());
    // hooks at both ends and the knife edge
    for (double x : {-kLongArm, kShortArm - 10}) {
        QPainterPath pin;
        pin.addEllipse(QPointF(x, 0), 3, 3);
        fillOutlined(p, pin, ink::steel, 1.0);
    }
    QPainterPath knife;
    knife.addEllipse(QPointF(0, 0), 3.5, 3.5);
    fillOutlined(p, knife, ink::steel, 1.0);
    p.restore();

    // dial gauge: its body on a collar clamped to the specimen's upper shank, its
    // plunger resting on an arm of a collar round the lower shank, so it reads the
    // specimen's own stretch
    if (m.gauge && m.specimen) {
        const QPointF g = localPoint(m, Anchor::Gauge);
        for (double cy : {-136.0, -113.0}) {
            fillOutlined(p, QRectF(kAxis - 6.5, cy - 2, 13, 4), ink::steelDark, 0.8);
            fillOutlined(p, QRectF(g.x() - 2, cy - 1.2, kAxis - 6.5 - g.x() + 2, 2.4), ink::steelDark, 0.8);
        }
        fillOutlined(p, QRectF(g.x() - 1.3, g.y() + 8, 2.6, -113 - 1.2 - g.y() - 8), ink::steel, 0.8);
        p.save();
        p.setTransform(outer);
        drawDialGauge(p, base + g * scale, 9 * scale, m.needleDeg, 0, false);
        p.restore();
    }
    p.restore();
}

// ---------------------------------------------------------------- operator

namespace {

constexpr double kThigh = 44, kShin = 43, kUpperArm = 30, kForearm = 29;

struct Skeleton {
    QPointF hip, shoulder, neck, head;
    QPointF nearKnee, nearAnkle, farKnee, farAnkle;
    QPointF nearElbow, nearHand, farElbow, farHand;
};

// The operator's own frame: feet at the origin, facing -x.
Skeleton skeleton(const Operator& op) {
    Skeleton s;
    const double nearThigh = 24 * op.stride, farThigh = -24 * op.stride;
    auto flex = [&](double thigh) { return thigh < 0 ? 6 + 26 * std::abs(op.stride) : 3.0; };
    const QPointF nk = polar(kThigh, nearThigh), na = nk + polar(kShin, nearThigh - flex(nearThigh));
    const QPointF fk = polar(kThigh, farThigh), fa = fk + polar(kShin, farThigh - flex(farThigh));
    const double drop = std::max(na.y(), fa.y());
    s.hip = {2, -drop - 5};
    s.nearKnee = s.hip + nk;
    s.nearAnkle = s.hip + na;
    s.farKnee = s.hip + fk;
    s.farAnkle = s.hip + fa;
    const double lean = rad(op.lean);
    auto up = [&](double len) { return QPointF(-len * std::sin(lean), -len * std::cos(lean)); };
    s.shoulder = s.hip + up(54) + QPointF(1, 0);
    s.neck = s.hip + up(60);
    s.head = s.hip + up(75) + QPointF(-2, 0);
    s.nearElbow = s.shoulder + polar(kUpperArm, op.nearUpper);
    s.nearHand = s.nearElbow + polar(kForearm, op.nearFore);
    s.farElbow = s.shoulder + QPointF(3, 0) + polar(kUpperArm, op.farUpper);
    s.farHand = s.farElbow + polar(kForearm, op.farFore);
    return s;
}

QPointF toWorld(const Operator& op, QPointF local) {
    return op.feet + QPointF((op.facingRight ? -1 : 1) * local.x(), local.y()) * op.scale;
}

QPointF toLocal(const Operator& op, QPointF world) {
    const QPointF d = (world - op.feet) / op.scale;
    return {(op.facingRight ? -1 : 1) * d.x(), d.y()};
}

void drawShoe(QPainter& p, QPointF ankle, bool heelUp) {
    QPainterPath shoe;
    const double lift = heelUp ? 3 : 0;
    shoe.moveTo(ankle + QPointF(5, -3));
    shoe.lineTo(ankle + QPointF(6, 4 - lift));
    shoe.lineTo(ankle + QPointF(-13, 5));
    shoe.quadTo(ankle + QPointF(-15, 0), ankle + QPointF(-9, -1));
    shoe.lineTo(ankle + QPointF(-3, -4));
    shoe.closeSubpath();
    fillOutlined(p, shoe, ink::shoe, 1.0);
}

void drawLeg(QPainter& p, QPointF hip, QPointF knee, QPointF ankle, const QColor& cloth) {
    stroke(p, {hip, knee, ankle + QPointF(0, -3)}, 11, cloth);
    drawShoe(p, ankle, knee.x() > ankle.x() + 4);
}

void drawArm(QPainter& p, QPointF shoulder, QPointF elbow, QPointF hand, const QColor& sleeve, const QColor& skin) {
    const QPointF toHand = hand - elbow;
    const double len = std::hypot(toHand.x(), toHand.y());
    const QPointF cuff = elbow + toHand * ((len - 6) / len);
    stroke(p, {shoulder, elbow, cuff}, 10, sleeve);
    stroke(p, {cuff, cuff + (hand - cuff) * 0.15}, 8, sleeve.darker(112), Qt::FlatCap);
    QPainterPath h;
    h.addEllipse(hand, 4.6, 4.2);
    fillOutlined(p, h, skin, 1.0);
}

void drawTorso(QPainter& p, const Operator& op, const Skeleton& s, double lightX) {
    p.save();
    p.translate(s.hip);
    p.rotate(-op.lean);
    const double flare = 3 + 4 * std::abs(op.stride);
    QPainterPath coat;
    coat.moveTo(-9, -61);                // front of the collar
    coat.quadTo(-16, -52, -15, -36);     // chest
    coat.lineTo(-14, -12);
    coat.lineTo(-15 - flare, 40);        // front hem
    coat.lineTo(14 + flare, 40);         // back hem
    coat.lineTo(13, -10);
    coat.quadTo(15, -40, 12, -56);       // back
    coat.quadTo(6, -64, -2, -63);
    coat.closeSubpath();
    fillOutlined(p, coat, litAcross(-16 * lightX, 16 * lightX, ink::coat, ink::coatShade));
    // shirt and tie at the open collar
    QPainterPath shirt;
    shirt.moveTo(-9, -61);
    shirt.lineTo(-3, -61);
    shirt.lineTo(-11, -44);
    shirt.closeSubpath();
    fillOutlined(p, shirt, QColor(0xb8, 0xcc, 0xe6), 0.8);
    stroke(p, {QPointF(-8, -58), QPointF(-11, -47)}, 2.0, QColor(0x8a, 0x2c, 0x2c));
    // lapel, front edge, buttons, pocket
    p.setPen(outlinePen(p, 0.9));
    p.setBrush(Qt::NoBrush);
    QPainterPath lapel;
    lapel.moveTo(-3, -62);
    lapel.quadTo(-2, -52, -12, -42);
    p.drawPath(lapel);
    p.drawLine(QPointF(-12, -42), QPointF(-14 - flare * 0.8, 39));
    p.setBrush(ink::coatShade);
    for (double y : {-30.0, -12.0, 6.0}) p.drawEllipse(QPointF(-10.5, y), 1.2, 1.2);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-8, 6, 11, 9));
    p.setPen(QPen(QColor(0x2a, 0x4a, 0x8a), 1.4));
    p.drawLine(QPointF(-5, 3.5), QPointF(-5, 8));   // a pen in the pocket
    p.setPen(QPen(ink::coatShade.darker(110), 1));
    p.drawLine(QPointF(2, -8), QPointF(6, 38));      // fold
    p.restore();
}

void drawHead(QPainter& p, const Operator& op, const Skeleton& s) {
    stroke(p, {s.neck + QPointF(0, 3), s.neck + (s.head - s.neck) * 0.55}, 7, ink::skinShade);
    p.save();
    p.translate(s.head);
    p.rotate(-op.lean - op.headTilt);
    QPainterPath skull;
    skull.addEllipse(QPointF(0, 0), 11, 12);
    QPainterPath jaw;
    jaw.moveTo(-10, 2);
    jaw.quadTo(-10, 12, -3, 12);
    jaw.lineTo(4, 9);
    jaw.lineTo(0, 0);
    jaw.closeSubpath();
    QPainterPath nose;
    nose.moveTo(-10.5, -3);
    nose.lineTo(-14, 2.5);
    nose.lineTo(-10.5, 3.5);
    nose.closeSubpath();
    const QPainterPath face = skull.united(jaw).united(nose);
    fillOutlined(p, face, litAcross(-12, 12, ink::skin, ink::skinShade));
    // hair over the crown and the back of the head
    QPainterPath hairPath;
    hairPath.moveTo(-9, -6);
    hairPath.quadTo(-8, -14, 1, -13.5);
    hairPath.quadTo(12, -12, 12, 0);
    hairPath.quadTo(11.5, 7, 8, 9);
    hairPath.quadTo(7, 2, 3, -2);
    hairPath.quadTo(-3, -6, -9, -6);
    hairPath.closeSubpath();
    fillOutlined(p, hairPath, ink::hair);
    // ear, eye and brow, mouth
    p.setPen(outlinePen(p, 0.9));
    p.setBrush(ink::skinShade);
    p.drawEllipse(QPointF(2.5, 1), 2.2, 3);
    p.setBrush(ink::outline);
    p.drawEllipse(QPointF(-6.8, -1), 1.1, 1.3);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(-9, -4.5), QPointF(-5, -5));
    p.drawLine(QPointF(-8.5, 7), QPointF(-5.5, 7.3));
    // glasses
    p.setPen(outlinePen(p, 0.8));
    p.drawEllipse(QPointF(-7.5, -1), 3, 2.6);
    p.drawLine(QPointF(-4.5, -1.5), QPointF(1, -1));
    p.restore();
}

}  // namespace

void reach(Operator& op, bool nearArm, QPointF target) {
    const Skeleton s = skeleton(op);
    const QPointF shoulder = nearArm ? s.shoulder : s.shoulder + QPointF(3, 0);
    const QPointF t = toLocal(op, target);
    const double fx = -(t.x() - shoulder.x()), dy = t.y() - shoulder.y();
    double d = std::hypot(fx, dy);
    d = std::clamp(d, std::abs(kUpperArm - kForearm) + 1.0, kUpperArm + kForearm - 0.01);
    const double theta = std::atan2(fx, dy) * 180 / kPi;
    const double alpha =
        std::acos(std::clamp((kUpperArm * kUpperArm + d * d - kForearm * kForearm) / (2 * kUpperArm * d), -1.0, 1.0)) *
        180 / kPi;
    const double upper = theta - alpha;
    const QPointF elbow = shoulder + polar(kUpperArm, upper);
    const double efx = -(t.x() - elbow.x()), edy = t.y() - elbow.y();
    const double fore = std::atan2(efx, edy) * 180 / kPi;
    (nearArm ? op.nearUpper : op.farUpper) = upper;
    (nearArm ? op.nearFore : op.farFore) = fore;
}

QPointF handPoint(const Operator& op, bool nearArm) {
    const Skeleton s = skeleton(op);
    return toWorld(op, nearArm ? s.nearHand : s.farHand);
}

void drawOperator(QPainter& p, const Operator& op) {
    const Skeleton s = skeleton(op);
    drawShadow(p, op.feet + QPointF(4 * op.scale, 1), 30 * op.scale, 5 * op.scale, 90);
    const double lightX = op.facingRight ? 1 : -1;  // the window is on the left of the picture
    p.save();
    p.translate(op.feet);
    p.scale((op.facingRight ? -1 : 1) * op.scale, op.scale);

    drawArm(p, s.shoulder + QPointF(3, 0), s.farElbow, s.farHand, ink::coatShade, ink::skinShade);
    drawLeg(p, s.hip, s.farKnee, s.farAnkle, ink::trousers.darker(125));
    drawLeg(p, s.hip, s.nearKnee, s.nearAnkle, ink::trousers);
    drawTorso(p, op, s, lightX);
    drawHead(p, op, s);
    p.restore();

    if (op.farProp) {
        op.farProp(p, toWorld(op, s.farHand));
        p.save();
        p.translate(op.feet);
        p.scale((op.facingRight ? -1 : 1) * op.scale, op.scale);
        QPainterPath h;
        h.addEllipse(s.farHand, 4.4, 4.0);
        fillOutlined(p, h, ink::skinShade, 1.0);
        p.restore();
    }
    if (op.nearProp) op.nearProp(p, toWorld(op, s.nearHand));

    p.save();
    p.translate(op.feet);
    p.scale((op.facingRight ? -1 : 1) * op.scale, op.scale);
    drawArm(p, s.shoulder, s.nearElbow, s.nearHand, ink::coat, ink::skin);
    p.restore();
}

// ---------------------------------------------------------------- props

void drawSpecimenBar(QPainter& p, QPointF centre, double scale, double angleDeg) {
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    p.rotate(angleDeg);
    drawSpecimenLocal(p, {0, 0});
    p.restore();
}

void drawWrench(QPainter& p, QPointF jaw, double scale, double angleDeg) {
    p.save();
    p.translate(jaw);
    p.scale(scale, scale);
    p.rotate(angleDeg);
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
    p.restore();
}

void drawNotebook(QPainter& p, QPointF centre, double scale, bool open, int linesWritten) {
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    if (!open) {
        QPainterPath cover;
        cover.addRoundedRect(QRectF(-8, -11, 16, 22), 1.5, 1.5);
        fillOutlined(p, cover, litAcross(-8, 8, ink::notebook.lighter(125), ink::notebook));
        p.setPen(QPen(ink::paper, 1.2));
        p.drawLine(QPointF(-5, -6), QPointF(5, -6));
    } else {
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
            for (double x = x0; x < x0 + len; x += 2.0) s.quadTo(x + 1.0, y - 1.4 + (int(x * 7) % 3) * 0.3, x + 2.0, y);
            p.drawPath(s);
        };
        for (int i = 0; i < 5; ++i) scribble(-14, -7.5 + 3.2 * i, 9 + (i % 2) * 2);
        for (int i = 0; i < linesWritten; ++i) scribble(3, -7.5 + 3.2 * i, i == linesWritten - 1 ? 6 : 10);
    }
    p.restore();
}

QPointF notebookPenTip(QPointF centre, double scale, int linesWritten) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(scale, scale);
    t.rotate(-8);
    const QPointF local = linesWritten == 0 ? QPointF(3, -7.5) : QPointF(9, -7.5 + 3.2 * (linesWritten - 1));
    return t.map(local);
}

void drawPen(QPainter& p, QPointF tip, double scale) {
    p.save();
    p.translate(tip);
    p.scale(scale, scale);
    p.rotate(-50);
    QPainterPath pen;
    pen.moveTo(0, 0);
    pen.lineTo(3, -1.5);
    pen.lineTo(17, -1.5);
    pen.lineTo(17, 1.5);
    pen.lineTo(3, 1.5);
    pen.closeSubpath();
    fillOutlined(p, pen, QColor(0x2a, 0x4a, 0x8a), 0.8);
    p.restore();
}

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
    p.drawArc(box, int(-fromDeg * 16), int(-spanDeg * 16));
    p.setPen(QPen(arc, 1.8 * scale, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(box, int(-fromDeg * 16), int(-spanDeg * 16));
    // arrow head at the end of the arc (angles clockwise from +x)
    const double end = rad(fromDeg + spanDeg);
    const QPointF tip = c + QPointF(r * std::cos(end), r * std::sin(end));
    const double sgn = spanDeg >= 0 ? 1 : -1;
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
