// The operator in a lab coat, in profile: a skeleton from the pose, then legs,
// torso, head and arms, with whatever the hands hold.
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "creep_paint.h"
#include "creep_scene.h"

namespace assetgen::creep {
namespace {

// Angle 0 points straight down and positive angles swing forwards. Example: polar(10, 90) gives
// (-10, 0).
QPointF polar(double length, double angleFromDownDeg) {
    // forwards is -x in the operator's own frame
    return {-length * std::sin(rad(angleFromDownDeg)), length * std::cos(rad(angleFromDownDeg))};
}

constexpr double kThigh = 44, kShin = 43, kUpperArm = 30, kForearm = 29;

// Joint positions in the operator's own frame, as built by skeleton.
struct Skeleton {
    QPointF hip, shoulder, neck, head;
    QPointF nearKnee, nearAnkle, farKnee, farAnkle;
    QPointF nearElbow, nearHand, farElbow, farHand;
};

// The operator's own frame: feet at the origin, facing -x.
Skeleton skeleton(const Operator& op) {
    Skeleton s;
    // Legs swing opposite ways by 24 degrees per unit of stride.
    const double nearThigh = 24 * op.stride, farThigh = -24 * op.stride;
    // A leg swung back (negative angle) bends its knee more as stride grows; the leading leg keeps
    // 3 degrees. Example: stride 0.5 gives the trailing leg 6 + 13 = 19 degrees.
    auto flex = [&](double thigh) { return thigh < 0 ? 6 + 26 * std::abs(op.stride) : 3.0; };
    const QPointF nk = polar(kThigh, nearThigh), na = nk + polar(kShin, nearThigh - flex(nearThigh));
    const QPointF fk = polar(kThigh, farThigh), fa = fk + polar(kShin, farThigh - flex(farThigh));
    // The lower ankle sets the hip height so that ankle ends 5 above the feet line. Example: at
    // stride 0 both ankles sit 86.94 below the hip, so the hip is at y -91.94.
    const double drop = std::max(na.y(), fa.y());
    s.hip = {2, -drop - 5};
    s.nearKnee = s.hip + nk;
    s.nearAnkle = s.hip + na;
    s.farKnee = s.hip + fk;
    s.farAnkle = s.hip + fa;
    const double lean = rad(op.lean);
    // Positive lean tips the spine forwards (towards -x).
    auto up = [&](double len) { return QPointF(-len * std::sin(lean), -len * std::cos(lean)); };
    s.shoulder = s.hip + up(54) + QPointF(1, 0);
    s.neck = s.hip + up(60);
    s.head = s.hip + up(75) + QPointF(-2, 0);
    s.nearElbow = s.shoulder + polar(kUpperArm, op.nearUpper);
    s.nearHand = s.nearElbow + polar(kForearm, op.nearFore);
    // The far shoulder sits 3 units behind the near one; reach and drawOperator use the same
    // offset.
    s.farElbow = s.shoulder + QPointF(3, 0) + polar(kUpperArm, op.farUpper);
    s.farHand = s.farElbow + polar(kForearm, op.farFore);
    return s;
}

// The painter saved and put in the operator's own frame, as toWorld maps it.
void enterBody(QPainter& p, const Operator& op) {
    p.save();
    p.translate(op.feet);
    p.scale((op.facingRight ? -1 : 1) * op.scale, op.scale);
}

// Maps a body-frame point to the world. Example: feet (100, 200), scale 2 and facing left take
// local (-10, -50) to (80, 100); facing right gives (120, 100).
QPointF toWorld(const Operator& op, QPointF local) {
    return op.feet + QPointF((op.facingRight ? -1 : 1) * local.x(), local.y()) * op.scale;
}

// The inverse of toWorld.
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
    // The heel lifts when the knee trails the ankle by more than 4 units, as on a leg pushing off.
    drawShoe(p, ankle, knee.x() > ankle.x() + 4);
}

void drawArm(QPainter& p, QPointF shoulder, QPointF elbow, QPointF hand, const QColor& sleeve, const QColor& skin) {
    const QPointF toHand = hand - elbow;
    const double len = std::hypot(toHand.x(), toHand.y());
    // The sleeve ends 6 units short of the hand. Example: a forearm of 29 puts the cuff 23/29 of
    // the way from the elbow.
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
    // The coat's hem flares wider as the stride grows.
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
    // Because lightX changes sign with facingRight, the gradient's direction reverses with the
    // mirror, so in the world the light falls on the same side whichever way the operator faces.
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
    // The head follows the body's lean plus its own tilt.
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
    // The shapes are united into one path so they share a single outline.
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

// Two-link inverse kinematics in the body frame. fx is the forward distance and dy the distance
// down to the target. theta is the direction of the target from straight down, and the law of
// cosines gives alpha, the angle at the shoulder. The upper arm turns back from the target by
// alpha, and the forearm is then aimed from the elbow at the true target. Example: a target 40
// ahead at shoulder height gives theta 90, alpha about 46.3, and upper about 43.7.
void reach(Operator& op, bool nearArm, QPointF target) {
    const Skeleton s = skeleton(op);
    const QPointF shoulder = nearArm ? s.shoulder : s.shoulder + QPointF(3, 0);
    const QPointF t = toLocal(op, target);
    const double fx = -(t.x() - shoulder.x()), dy = t.y() - shoulder.y();
    double d = std::hypot(fx, dy);
    // Clamping to between 2 and 58.99 keeps the acos argument in range. A target out of reach
    // still gets an arm pointed at it, with the hand falling short.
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

// Rebuilds the skeleton from the current pose, so it reflects any earlier reach call.
QPointF handPoint(const Operator& op, bool nearArm) {
    const Skeleton s = skeleton(op);
    return toWorld(op, nearArm ? s.nearHand : s.farHand);
}

// The far arm, legs, torso and head are drawn in the body frame. The props are then drawn in world
// coordinates at the hands. The far hand is repainted over its prop so it appears to grip it. The
// near arm goes last so it covers the near prop.
void drawOperator(QPainter& p, const Operator& op) {
    const Skeleton s = skeleton(op);
    // The shadow is drawn in world coordinates before the body frame is entered.
    drawShadow(p, op.feet + QPointF(4 * op.scale, 1), 30 * op.scale, 5 * op.scale, 90);
    const double lightX = op.facingRight ? 1 : -1;  // the window is on the left of the picture
    enterBody(p, op);

    drawArm(p, s.shoulder + QPointF(3, 0), s.farElbow, s.farHand, ink::coatShade, ink::skinShade);
    drawLeg(p, s.hip, s.farKnee, s.farAnkle, ink::trousers.darker(125));
    drawLeg(p, s.hip, s.nearKnee, s.nearAnkle, ink::trousers);
    drawTorso(p, op, s, lightX);
    drawHead(p, op, s);
    p.restore();

    if (op.farProp) {
        op.farProp(p, toWorld(op, s.farHand));
        enterBody(p, op);
        QPainterPath h;
        h.addEllipse(s.farHand, 4.4, 4.0);
        fillOutlined(p, h, ink::skinShade, 1.0);
        p.restore();
    }
    if (op.nearProp) op.nearProp(p, toWorld(op, s.nearHand));

    enterBody(p, op);
    drawArm(p, s.shoulder, s.nearElbow, s.nearHand, ink::coat, ink::skin);
    p.restore();
}

}  // namespace assetgen::creep
