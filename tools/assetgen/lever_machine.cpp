#include "lever_machine.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>

namespace assetgen {

namespace {

constexpr double pi = 3.14159265358979323846;

// Oblique projection: a point `z` px deep lies up and to the right of its front position.
QPointF project(double x, double y, double z) { return {x + 0.6 * z, y - 0.45 * z}; }

// The machine's fixed geometry, in the 320 x 240 design space; z = 0 is the wheel's front face.
constexpr double pivotX = 150, pivotY = 64;
constexpr double camInner = 24, camOuter = 50;  // radii where the spiral starts and ends
constexpr double camStartDeg = 236;             // direction of the cam's step at rest (upper left)
constexpr double maxTurnDeg = 30;               // wheel rotation when fully loaded
constexpr double cordZ = 4;                     // the cords run in the middle of the rim
constexpr double plateTop = 196, floorY = 206;
constexpr double specimenBottom = 180, specimenRestLength = 58, maxStretch = 18;
constexpr double hookRestY = 112, rodLength = 40, maxDrop = 22;
constexpr double panRadius = 17, weightRadius = 15, weightHeight = 13;

struct Palette {
    QColor wall1{0xd0, 0xd3, 0xd8}, wall2{0xac, 0xb0, 0xb7};
    QColor floor1{0x98, 0x9c, 0xa3}, floor2{0xc4, 0xc7, 0xcc};
    QColor plate{0x5f, 0x65, 0x6e};
    QColor column{0x7e, 0x86, 0x90};
    QColor wheel{0x6a, 0x76, 0x84};
    QColor specimen{0x2a, 0x68, 0xcc};
    QColor grip{0x8e, 0x95, 0x9e};
    QColor weight{0xcc, 0x26, 0x26};
    QColor cord{0x26, 0x29, 0x2e};
};
const Palette colours;

// Radius of the spiral cam in the screen direction `phiDeg` (clockwise from the
// right, as y grows downwards) when the wheel has turned `turnDeg` clockwise.
// The radius grows counter-clockwise from the step, so the specimen's side
// (left) is the short arm and the hanger's side (right) the long one.
double camRadius(double phiDeg, double turnDeg) {
    double psi = std::fmod(camStartDeg + turnDeg - phiDeg, 360.0);
    if (psi < 0) psi += 360.0;
    return camInner + (camOuter - camInner) * psi / 360.0;
}

QPointF onCam(double phiDeg, double turnDeg, double scale, double z) {
    const double r = camRadius(phiDeg, turnDeg) * scale;
    const double a = phiDeg * pi / 180.0;
    return project(pivotX + r * std::cos(a), pivotY + r * std::sin(a), z);
}

QPainterPath camPath(double turnDeg, double scale, double z) {
    QPainterPath path;
    const double start = camStartDeg + turnDeg;
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        const double psi = 360.0 * i / steps - (i == steps ? 1e-6 : 0.0);
        const QPointF pt = onCam(start - psi, turnDeg, scale, z);
        if (i == 0) path.moveTo(pt);
        else path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPen outline(const QColor& c, double w = 0.8) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A box whose front face is `front` at depth z0, reaching back to z1.
void drawBox(QPainter& p, const QRectF& front, double z0, double z1, const QColor& c) {
    const double d = z1 - z0;
    const QPointF o = project(0, 0, z0);
    const QRectF f = front.translated(o);
    const QPointF back = project(0, 0, d);
    p.setPen(outline(c.darker(190)));
    QPolygonF top{f.topLeft(), f.topRight(), f.topRight() + back, f.topLeft() + back};
    p.setBrush(c.lighter(128));
    p.drawPolygon(top);
    QPolygonF side{f.topRight(), f.topRight() + back, f.bottomRight() + back, f.bottomRight()};
    p.setBrush(c.darker(140));
    p.drawPolygon(side);
    QLinearGradient g(f.topLeft(), f.topRight());
    g.setColorAt(0.0, c.lighter(112));
    g.setColorAt(1.0, c.darker(108));
    p.setBrush(g);
    p.drawRect(f);
}

// A short upright cylinder (a disc or a weight), its top centre at (cx, top) and depth z.
void drawDisc(QPainter& p, double cx, double top, double z, double radius, double height, const QColor& c) {
    const QPointF t = project(cx, top, z);
    const double ry = radius * 0.34;
    QPainterPath body;
    body.moveTo(t.x() - radius, t.y());
    body.lineTo(t.x() - radius, t.y() + height);
    body.arcTo(QRectF(t.x() - radius, t.y() + height - ry, 2 * radius, 2 * ry), 180, 180);
    body.lineTo(t.x() + radius, t.y());
    body.closeSubpath();
    QLinearGradient g(t.x() - radius, 0, t.x() + radius, 0);
    g.setColorAt(0.0, c.darker(115));
    g.setColorAt(0.3, c.lighter(135));
    g.setColorAt(1.0, c.darker(165));
    p.setPen(outline(c.darker(220)));
    p.setBrush(g);
    p.drawPath(body);
    QRadialGradient tg(t + QPointF(-radius * 0.3, -ry * 0.3), radius * 1.2);
    tg.setColorAt(0.0, c.lighter(150));
    tg.setColorAt(1.0, c.lighter(110));
    p.setBrush(tg);
    p.drawEllipse(t, radius, ry);
}

void drawBackground(QPainter& p) {
    const double horizon = 148;
    QLinearGradient wall(0, 0, 0, horizon);
    wall.setColorAt(0.0, colours.wall1);
    wall.setColorAt(1.0, colours.wall2);
    p.fillRect(QRectF(0, 0, 320, horizon), wall);
    QLinearGradient floor(0, horizon, 0, 240);
    floor.setColorAt(0.0, colours.floor1);
    floor.setColorAt(1.0, colours.floor2);
    p.fillRect(QRectF(0, horizon, 320, 240 - horizon), floor);
    // A soft light pool behind the machine gives the ground some depth.
    QRadialGradient pool(QPointF(150, 150), 170);
    pool.setColorAt(0.0, QColor(255, 255, 255, 70));
    pool.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, 320, 240), pool);
}

void drawShadow(QPainter& p, QPointF centre, double rx, double ry, int alpha) {
    QRadialGradient g(centre, 1.0);
    g.setColorAt(0.0, QColor(0, 0, 0, alpha));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    p.translate(centre);
    p.scale(rx, ry);
    p.translate(-centre);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, 1.0, 1.0);
    p.restore();
}

void drawFrame(QPainter& p) {
    // Base plate, then the column with its foot and the bearing block that carries the axle.
    drawShadow(p, project(122, floorY + 2, 8), 96, 22, 90);
    drawBox(p, QRectF(52, plateTop, 124, floorY - plateTop), -14, 30, colours.plate);
    drawBox(p, QRectF(137, plateTop - 7, 26, 7), 8, 26, colours.column.darker(110));
    drawBox(p, QRectF(144, pivotY + 10, 12, plateTop - 7 - pivotY - 10), 12, 22, colours.column);
    drawBox(p, QRectF(140, pivotY - 10, 20, 22), 10, 24, colours.column.lighter(105));
    // The axle from the bearing block to the wheel.
    const QPointF a0 = project(pivotX, pivotY, 10), a1 = project(pivotX, pivotY, 0);
    p.setPen(QPen(colours.column.darker(170), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a0, a1);
}

void drawWheel(QPainter& p, double turnDeg) {
    // The rim's thickness: the cam outline stacked from its back face to the front.
    const double thickness = 9;
    p.setPen(Qt::NoPen);
    for (double z = thickness; z > 0; z -= 0.5) {
        p.setBrush(colours.wheel.darker(int(150 + 4 * z)));
        p.drawPath(camPath(turnDeg, 1.0, z));
    }
    const QPainterPath face = camPath(turnDeg, 1.0, 0);
    QRadialGradient g(project(pivotX - 18, pivotY - 20, 0), 70);
    g.setColorAt(0.0, colours.wheel.lighter(165));
    g.setColorAt(0.6, colours.wheel.lighter(115));
    g.setColorAt(1.0, colours.wheel.darker(115));
    p.setPen(outline(colours.wheel.darker(230), 1.0));
    p.setBrush(g);
    p.drawPath(face);
    // The groove that guides the cords, just inside the rim.
    p.setPen(outline(colours.wheel.darker(150), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(camPath(turnDeg, 0.9, 0));
    // Lightening holes: they make the turning of the wheel easy to follow.
    for (double a : {200.0, 320.0, 80.0}) {
        const double phi = (a + turnDeg) * pi / 180.0;
        const double r = 15 + (camRadius(a + turnDeg, turnDeg) - camInner) * 0.45;
        const QPointF c = project(pivotX + r * std::cos(phi), pivotY + r * std::sin(phi), 0);
        QRadialGradient hg(c + QPointF(2, 2), 7);
        hg.setColorAt(0.0, QColor(0x30, 0x34, 0x3a));
        hg.setColorAt(1.0, QColor(0x16, 0x18, 0x1c));
        p.setPen(outline(colours.wheel.lighter(170), 0.9));
        p.setBrush(hg);
        p.drawEllipse(c, 6.0, 6.0);
    }
    // A mark on the face, and the hub with the axle end.
    const double markPhi = (camStartDeg + 180 + turnDeg) * pi / 180.0;
    p.setPen(QPen(colours.wheel.lighter(190), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(project(pivotX + 12 * std::cos(markPhi), pivotY + 12 * std::sin(markPhi), 0),
               project(pivotX + 22 * std::cos(markPhi), pivotY + 22 * std::sin(markPhi), 0));
    const QPointF hub = project(pivotX, pivotY, 0);
    QRadialGradient hubG(hub + QPointF(-3, -3), 11);
    hubG.setColorAt(0.0, QColor(0xee, 0xf0, 0xf3));
    hubG.setColorAt(1.0, colours.column.darker(120));
    p.setPen(outline(colours.wheel.darker(230), 0.9));
    p.setBrush(hubG);
    p.drawEllipse(hub, 9.0, 9.0);
    p.setBrush(colours.column.darker(180));
    p.drawEllipse(hub, 3.2, 3.2);
}

// A cord wound on the rim from the screen direction `fromDeg` to `toDeg`, pinned at `toDeg`.
void drawWoundCord(QPainter& p, double fromDeg, double toDeg, double turnDeg) {
    QPainterPath path;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const double phi = fromDeg + (toDeg - fromDeg) * i / steps;
        const QPointF pt = onCam(phi, turnDeg, 0.95, cordZ * 0.25);
        if (i == 0) path.moveTo(pt);
        else path.lineTo(pt);
    }
    p.setPen(QPen(colours.cord, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(outline(colours.cord));
    p.setBrush(QColor(0xd8, 0xdb, 0xe0));
    p.drawEllipse(onCam(toDeg, turnDeg, 0.95, cordZ * 0.25), 2.2, 2.2);
}

void drawSpecimen(QPainter& p, double turn, double turnDeg) {
    const double x = pivotX - camRadius(180, 0) * 0.95;
    const double length = specimenRestLength + maxStretch * turn;
    const double top = specimenBottom - length;
    // Bottom grip bolted to the plate.
    drawBox(p, QRectF(x - 9, specimenBottom, 18, plateTop - specimenBottom), -3, 11, colours.grip);
    // The prismatic bar: a little thinner as it stretches.
    const double half = 4.0 - 0.8 * turn;
    drawBox(p, QRectF(x - half, top, 2 * half, length), 1, 7, colours.specimen);
    // Gauge marks: their distance grows with the stretch.
    p.setPen(QPen(QColor(0xe8, 0xf0, 0xff), 1.2));
    for (double f : {0.22, 0.78}) {
        const QPointF m = project(x, top + length * f, 1);
        p.drawLine(QPointF(m.x() - half, m.y()), QPointF(m.x() + half, m.y()));
    }
    // Top grip with its shackle and the cord up to the wheel.
    const double gripTop = top - 12;
    drawBox(p, QRectF(x - 8, gripTop, 16, 12), -2, 10, colours.grip);
    const QPointF eye = project(x, gripTop - 4, cordZ);
    const QPointF cordTop = onCam(180, turnDeg, 0.95, cordZ * 0.25);
    p.setPen(QPen(colours.cord, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(eye, cordTop);
    p.setPen(QPen(colours.grip.darker(160), 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(eye + QPointF(0, 1), 3.0, 4.0);
    drawWoundCord(p, 180, camStartDeg - 4 + turnDeg, turnDeg);
}

double hangerX() { return pivotX + camRadius(0, 0) * 0.95; }
double hookY(double turn) { return hookRestY + maxDrop * turn; }
double panTop(double turn) { return hookY(turn) + rodLength; }

void drawWeight(QPainter& p, double cx, double bottom) {
    drawDisc(p, cx, bottom - weightHeight, cordZ, weightRadius, weightHeight, colours.weight);
    // The slot that lets the weight slide onto the hanger rod.
    const QPointF c = project(cx, bottom - weightHeight, cordZ);
    p.setPen(Qt::NoPen);
    p.setBrush(colours.weight.darker(260));
    p.drawPolygon(QPolygonF{c + QPointF(-2, -1.5), c + QPointF(-weightRadius + 0.5, -1.5),
                            c + QPointF(-weightRadius + 0.5, 1.5), c + QPointF(-2, 1.5)});
    p.drawEllipse(c, 2.4, 1.6);
}

void drawHanger(QPainter& p, const LeverState& s, double turnDeg) {
    const double x = hangerX();
    const double hook = hookY(s.turn);
    const double pan = panTop(s.turn);
    const QPointF cordTop = onCam(0, turnDeg, 0.95, cordZ * 0.25);
    const QPointF hookPt = project(x, hook, cordZ);
    p.setPen(QPen(colours.cord, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(cordTop, hookPt);
    drawWoundCord(p, 0, -58 + turnDeg, turnDeg);
    // Hook and rod.
    p.setPen(QPen(colours.grip.darker(170), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(hookPt.x() - 3.5, hookPt.y() - 1, 7, 7), 0, -180 * 16);
    const QPointF rodBottom = project(x, pan, cordZ);
    QLinearGradient rg(hookPt.x() - 1.5, 0, hookPt.x() + 1.5, 0);
    rg.setColorAt(0.0, colours.grip.lighter(140));
    rg.setColorAt(1.0, colours.grip.darker(160));
    p.setPen(QPen(QBrush(rg), 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(hookPt + QPointF(0, 6), rodBottom);
    drawDisc(p, x, pan, cordZ, panRadius, 3.5, colours.grip);
    if (s.weightShown) {
        const double wx = x + s.weightDx;
        const double wBottom = s.weightOnPan ? pan : panTop(0);
        drawWeight(p, wx, wBottom);
        // The rod shows again above the weight when it passes through the slot.
        if (std::abs(s.weightDx) < weightRadius) {
            const double wTop = wBottom - weightHeight;
            if (wTop > hook + 6) {
                p.setPen(QPen(QBrush(rg), 3.0, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(hookPt + QPointF(0, 6), project(x, wTop, cordZ));
            }
        }
    }
}

void drawShadows(QPainter& p, const LeverState& s) {
    // Shadows on the floor in front of the plate's right end: the pan and the weight.
    const double x = hangerX();
    const double gap = floorY - panTop(s.turn);
    drawShadow(p, project(x, floorY, cordZ + 14), panRadius + 4, 6, int(70 + 40 * (1.0 - gap / 80.0)));
}

// The side table the weight waits on, its top level with the pan at rest, so
// the weight slides across onto the pan and back.
void drawSideTable(QPainter& p) {
    const double left = hangerX() + panRadius + 2, top = panTop(0), right = left + 140;
    drawShadow(p, project(left + 40, floorY, cordZ + 14), 46, 6, 60);
    for (double legX : {left + 6, left + 80})
        drawBox(p, QRectF(legX, top + 5, 4, floorY - top - 5), cordZ + 6, cordZ + 10, colours.column.darker(115));
    drawBox(p, QRectF(left, top, right - left, 5), cordZ - 14, cordZ + 14, colours.column);
}

}  // namespace

LeverState leverFrame(int step) {
    // {weight shown, offset from the rod, on the pan, turn}
    static const std::array<LeverState, leverFrameCount> frames{{
        {false, 0, false, 0.0},  // at rest
        {true, 96, false, 0.0},  // the weight slides in along the side table...
        {true, 74, false, 0.0},
        {true, 52, false, 0.0},
        {true, 32, false, 0.0},
        {true, 14, false, 0.0},  // ...its slot round the hanger's rod
        {true, 0, true, 0.0},    // on the pan
        {true, 0, true, 0.12},   // the wheel turns, the specimen stretches
        {true, 0, true, 0.32},
        {true, 0, true, 0.55},
        {true, 0, true, 0.76},
        {true, 0, true, 0.92},
        {true, 0, true, 1.0},
        {true, 0, false, 0.82},  // the weight is lifted off up the rod...
        {true, 22, false, 0.58}, // ...and slid back onto the table while the machine returns
        {true, 44, false, 0.34},
        {true, 66, false, 0.15},
        {true, 88, false, 0.04},
        {false, 0, false, 0.0},  // at rest again; the loop starts over
    }};
    return frames.at(std::size_t(step));
}

void drawLeverMachine(QPainter& p, QSize size, const LeverState& state) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 320.0, size.height() / 240.0);
    drawBackground(p);
    // The machine is framed a little larger than its design space.
    p.translate(12, -2);
    p.scale(1.09, 1.09);
    const double turnDeg = maxTurnDeg * state.turn;
    drawShadows(p, state);
    drawSideTable(p);
    drawFrame(p);
    drawWheel(p, turnDeg);
    drawSpecimen(p, state.turn, turnDeg);
    drawHanger(p, state, turnDeg);
    p.restore();
}

}  // namespace assetgen
