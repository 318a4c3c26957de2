// The lever creep machine: base, column, lever, grips, hanger and weights, and
// the dial gauge on the specimen.
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "creep_paint.h"
#include "creep_scene.h"
#include "legibility.h"

namespace assetgen::creep {
namespace {

// Fulcrum of the lever in the machine's own units, with y growing downwards. The beam is drawn
// rotated about this point, and onLever measures from it, so the hooks, hanger and pull rod stay
// on the beam at any tilt.
const QPointF kPivot(-10, -206);  // lever fulcrum
// Negative distances along the lever reach the hanger side, kLongArm out. The pull rod hooks at
// kShortArm - 10 on the other side.
constexpr double kLongArm = 95, kShortArm = 40, kHangerLength = 150;
constexpr double kAxis = 30;      // specimen axis
constexpr double kGripHalf = 10;

// Gives the point dx along the beam from the pivot, turned by tiltDeg. This is the same turn as
// QPainter::rotate in drawMachine, so positive tilt raises the hanger end and lowers the short
// end. Example: tilt 12 and dx -95 give roughly (-102.9, -225.8), about 20 units above the pivot.
QPointF onLever(double tiltDeg, double dx) {
    const double t = rad(tiltDeg);
    return kPivot + QPointF(dx * std::cos(t), dx * std::sin(t));
}

// A closed grip sits 11 units lower. Its body (plus or minus 10) then spans -161 to -141 and
// covers the specimen's top head, which drawSpecimen at -125 puts at -153 to -143. Open, it spans
// -172 to -152, clear of that head.
double upperGripCentreY(const Machine& m) { return m.upperClosed ? -151 : -162; }

// Anchors are in unscaled machine units; machinePoint applies the base and scale.
QPointF localPoint(const Machine& m, Anchor a) {
    const QPointF hanger = onLever(m.tiltDeg, -kLongArm);
    switch (a) {
    case Anchor::HangerTop: return hanger;
    // Marks where the next disc would sit. drawMachine stacks disc i at plate - 6.5 - 9i, and the
    // plate is kHangerLength below the hanger top. So with 2 weights this point is 126 below the
    // hanger top, half a unit under where a third disc would centre.
    case Anchor::Hanger: return hanger + QPointF(0, kHangerLength - 6 - 9.0 * m.weights);
    case Anchor::LowerGrip: return {kAxis, -97};
    case Anchor::UpperGrip: return {kAxis, upperGripCentreY(m)};
    case Anchor::SpecimenMiddle: return {kAxis, -125};
    // between the specimen and the column, as on the data screen's drawing
    case Anchor::Gauge: return {kAxis - 17, -131};
    case Anchor::GaugeFace: return {kAxis - 17, -131};
    }
    // Reached only by a value outside the listed enumerators; it yields the origin.
    return {};
}

// Paints in machine units about centre height cy: a 20-tall body with a dark jaw slit and two
// bolts on its +x side. A closed grip narrows the slit from 3.5 to 1.2. A loose bolt shows 5 units
// of shank and a differently coloured head; a tight one sits flush.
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
    // One bolt 5 units above the centre and one 5 below.
    for (double by : {cy - 5.0, cy + 5.0}) {
        if (out > 0) fillOutlined(p, QRectF(kAxis + kGripHalf, by - 1.2, out, 2.4), ink::steel, 0.8);
        fillOutlined(p, QRectF(kAxis + kGripHalf + out, by - 2.6, 3.2, 5.2),
                     tight ? ink::steel : QColor(0xd8, 0xb0, 0x50), 0.8);
    }
}

}  // namespace

// Falls linearly from 12 degrees with no weights to 0 at kMaxWeights, and the clamp pins counts
// outside that range to the ends. Adding weight lowers tilt, which lowers the hanger end. At half
// of kMaxWeights the result is 6.
double tiltForWeights(int weights) {
    return 12.0 * (1.0 - double(std::clamp(weights, 0, kMaxWeights)) / kMaxWeights);
}

// Uses the same base and scale as drawMachine, so callers can aim props or arrows at parts.
// Example: base (200, 300), scale 0.5 and LowerGrip (30, -97) give (215, 251.5).
QPointF machinePoint(QPointF base, double scale, const Machine& m, Anchor a) {
    return base + localPoint(m, a) * scale;
}

// Draws a disc centred on `centre` in the caller's coordinates. drawMachine therefore resets the
// painter to its outer transform before calling this, so the scale is not applied twice.
void drawWeight(QPainter& p, QPointF centre, double scale) {
    const Placed placed(p, centre, scale);
    // a slotted disc seen a little from above: 30 wide, 8 thick
    QPainterPath body;
    body.moveTo(-15, -2);
    body.lineTo(-15, 3);
    // The lower half of that ellipse, from its left end round the bottom to the right, forms the
    // disc's front rim.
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
    // Qt arc angles are in sixteenths of a degree, so this covers 200 to 260 degrees.
    p.drawArc(QRectF(-12, -4, 24, 4), 200 * 16, 60 * 16);
}

// The needle and ticks are measured clockwise from twelve o'clock (sin, -cos). bezelDeg turns the
// knurl, ticks and numbers together, but not the needle. The whole dial is drawn inside
// save/restore after unmirrorAround, so it reads correctly in mirrored scenes.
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
        // 72 knurl lines, one every 5 degrees.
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
        // Small dials get two opposite major ticks. With 20 divisions the step is 10, giving ticks
        // 0 and 10; with 10 divisions the step is 5, giving ticks 0 and 5.
        const bool major = detailed ? (i % 10 == 0) : (i % (divisions / 10 * 5) == 0);
        const bool mid = detailed && i % 5 == 0;
        // Major ticks reach furthest in, then the tick at each fifth division, then the rest.
        const double inner = fr * (major ? 0.78 : mid ? 0.84 : 0.9);
        p.setPen(QPen(ink::outline, detailed ? (major ? 2.0 : 1.0) : 0.6));
        p.drawLine(c + QPointF(inner * std::sin(a), -inner * std::cos(a)),
                   c + QPointF(fr * 0.98 * std::sin(a), -fr * 0.98 * std::cos(a)));
    }
    // the numbers only where they are large enough to read
    if (detailed && fr * 0.19 >= 9) {
        // Reached only when the digits would be at least 9 pixels high, which needs r of about
        // 59.2 or more (0.8 * r * 0.19 >= 9).
        QFont f(legibility::kSans);
        f.setPixelSize(int(fr * 0.19));
        f.setBold(true);
        p.setFont(f);
        p.setPen(ink::outline);
        for (int i = 0; i < 10; ++i) {
            const double a = rad(i * 36 + bezelDeg);
            const QPointF at = c + QPointF(fr * 0.62 * std::sin(a), -fr * 0.62 * std::cos(a));
            // The labels climb 0 to 50 and then fall back to 10, so they read 0, 10 … 50, 40, 30,
            // 20, 10, meeting at 50 opposite zero.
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
    // The tail runs 0.22 of the face past the centre, opposite the tip.
    const QPointF tip = c + dir * fr * 0.92, tail = c - dir * fr * 0.22;
    // Small dials scale the needle with r but never go below 0.7 wide.
    p.setPen(QPen(ink::needle, detailed ? 3.0 : std::max(0.7, r * 0.12), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tail, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::outline);
    p.drawEllipse(c, fr * 0.1, fr * 0.1);
    if (detailed) {
        // glass glint
        p.setPen(QPen(QColor(255, 255, 255, 170), fr * 0.05, Qt::SolidLine, Qt::RoundCap));
        // The glint covers 110 to 150 degrees, counter-clockwise from three o'clock, which is the
        // upper left of the glass.
        p.drawArc(QRectF(c.x() - fr * 0.8, c.y() - fr * 0.8, fr * 1.6, fr * 1.6), 110 * 16, 40 * 16);
    }
    p.restore();
}

// Parts are painted back to front. The specimen goes before the grips so the jaws cover its heads.
// The pull rod and hanger go before the beam so it hides their top ends. The gauge comes last.
void drawMachine(QPainter& p, QPointF base, double scale, const Machine& m) {
    drawShadow(p, base + QPointF(-20 * scale, 2 * scale), 100 * scale, 12 * scale);
    // Captured before Placed applies base and scale. drawWeight and drawDialGauge take caller
    // coordinates and scale themselves, so they are drawn under this transform.
    const QTransform outer = p.transform();
    const Placed placed(p, base, scale);

    // base with its top face
    QPainterPath top;
    top.moveTo(-62, -12);
    top.lineTo(46, -12);
    top.lineTo(53, -18);
    top.lineTo(-55, -18);
    top.closeSubpath();
    fillOutlined(p, top, ink::paintLight);
    // The front face ends at x 46, where the darker side face (46 to 53) begins.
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
    // The lower grip closes whenever a specimen is present; its bolts also need lowerTight to be
    // drawn tight.
    const bool closedLower = m.specimen;

    // specimen behind the grips
    if (m.specimen) drawSpecimen(p, {kAxis, -125});

    drawGrip(p, -97, closedLower, m.lowerTight && m.specimen);

    // lever, pull rod and upper grip
    const QPointF shortEnd = onLever(m.tiltDeg, kShortArm - 10);
    // The rod stays at kAxis and takes only the height of the lever's short end, running down to
    // the grip's top. Example: at tilt 0 the short end is at -206 and a closed grip at -151, so
    // the rod is 45 long.
    const double gripY = upperGripCentreY(m);
    fillOutlined(p, QRectF(kAxis - 2.5, shortEnd.y(), 5, gripY - 10 - shortEnd.y()),
                 litAcross(kAxis - 2.5, kAxis + 2.5, ink::steel, ink::steelDark));
    fillOutlined(p, QRectF(kAxis - 5, gripY - 15, 10, 5), ink::steelDark);
    // The upper grip closes only with upperClosed and a specimen; tight bolts need all three
    // conditions.
    drawGrip(p, gripY, m.upperClosed && m.specimen, m.upperTight && m.specimen && m.upperClosed);

    // hanger and weights
    const QPointF hangerTop = onLever(m.tiltDeg, -kLongArm);
    const double plateY = hangerTop.y() + kHangerLength;
    fillOutlined(p, QRectF(hangerTop.x() - 1.6, hangerTop.y(), 3.2, kHangerLength - 2),
                 litAcross(hangerTop.x() - 1.6, hangerTop.x() + 1.6, ink::steel, ink::steelDark), 1.0);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(hangerTop.x() - 16, plateY - 2, 32, 5), 2, 2);
    fillOutlined(p, plate, litAcross(hangerTop.x() - 16, hangerTop.x() + 16, ink::steel, ink::steelDark), 1.0);
    // Discs stack upwards from the plate 9 units apart, each drawn under the outer transform.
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
    // The beam runs from -103 to +46 along its own axis, covering both hook points and the knife
    // edge at the pivot.
    beam.addRoundedRect(QRectF(-kLongArm - 8, -4.5, kLongArm + kShortArm + 14, 9), 3, 3);
    fillOutlined(p, beam, [] {
        QLinearGradient g(0, -4.5, 0, 4.5);
        g.setColorAt(0, ink::paintLight);
        g.setColorAt(1, ink::paintDark);
        return g;
    }());
    // hooks at both ends and the knife edge
    for (double x : {-kLongArm, kShortArm - 10}) {
        // Pins sit at the same distances onLever uses for the hanger and pull rod, so they line up
        // with those rods at any tilt.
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
        // Drawn only when there is a specimen to measure.
        const QPointF g = localPoint(m, Anchor::Gauge);
        // Two collars, at -136 on the upper shank and -113 on the lower, each with an arm reaching
        // out to the gauge's x.
        for (double cy : {-136.0, -113.0}) {
            fillOutlined(p, QRectF(kAxis - 6.5, cy - 2, 13, 4), ink::steelDark, 0.8);
            fillOutlined(p, QRectF(g.x() - 2, cy - 1.2, kAxis - 6.5 - g.x() + 2, 2.4), ink::steelDark, 0.8);
        }
        // The plunger runs from 8 below the gauge centre to the top of the lower collar's arm. At
        // the Gauge anchor (-131) it is 8.8 long.
        fillOutlined(p, QRectF(g.x() - 1.3, g.y() + 8, 2.6, -113 - 1.2 - g.y() - 8), ink::steel, 0.8);
        p.save();
        p.setTransform(outer);
        // The radius is 9 * scale, so the dial gets 20 divisions only once scale exceeds 8/9.
        drawDialGauge(p, base + g * scale, 9 * scale, m.needleDeg, 0, false);
        p.restore();
    }
}

}  // namespace assetgen::creep
