// The lever loading machine of the data screen, seen from the side. The specimen
// hangs in its grips under the short arm r of the upper lever and is pulled up by
// the force P; the weights m hang from the long arm R. A lower lever on its own
// post, pinned where the screen puts its dot, lets the weights down gently.
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

#include "common.h"
#include "form5_draw.h"
#include "form5_pictures.h"

namespace assetgen::form5 {
namespace {

// The dot that the screen lays over the machine (twips), and the machine picture's corner.
constexpr int pictureLeft = 6720, pictureTop = 720;
constexpr int dotLeft = 10035, dotTop = 4260, dotSize = 135;
// Centre of the dot in the picture: the pin of the lower lever.
const QPointF lowerPivot((dotLeft - pictureLeft + dotSize / 2.0) / 15.0, (dotTop - pictureTop + dotSize / 2.0) / 15.0);

// Upper lever: pivot on the column, load point of the specimen (r), hanger (R).
constexpr double leverY = 92, leverHalf = 8;
constexpr double pivotX = 132, specimenX = 62, hangerX = 290;
constexpr double baseTop = 436, baseBottom = 458;

const QColor outline(0x1c, 0x24, 0x36);
const QColor steel(0xa9, 0xb4, 0xc2);
const QColor paint(0x2f, 0x5d, 0x8c);     // the machine's blue paint
const QColor darkSteel(0x4c, 0x5a, 0x6e);
const QColor weightRed(0xa8, 0x3a, 0x2e);
const QColor specimenBlue(0x3f, 0x78, 0xc8);

QPen outlinePen(double w = 1.2) { return QPen(outline, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A round bar or column: shaded across its width like a cylinder.
void cylinder(QPainter& p, const QRectF& r, const QColor& c) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0.0, c.darker(135));
    g.setColorAt(0.35, c.lighter(135));
    g.setColorAt(1.0, c.darker(150));
    p.setBrush(g);
    p.setPen(outlinePen());
    p.drawRect(r);
}

// A flat block lit from above.
void block(QPainter& p, const QRectF& r, const QColor& c, double radius = 2) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, c.lighter(125));
    g.setColorAt(1.0, c.darker(125));
    p.setBrush(g);
    p.setPen(outlinePen());
    p.drawRoundedRect(r, radius, radius);
}

void pin(QPainter& p, QPointF c, double r) {
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0.0, QColor(0xee, 0xf0, 0xf4));
    g.setColorAt(1.0, QColor(0x55, 0x5e, 0x6c));
    p.setBrush(g);
    p.setPen(outlinePen(1.0));
    p.drawEllipse(c, r, r);
}

void bolt(QPainter& p, QPointF c) {
    p.setBrush(QColor(0x30, 0x38, 0x46));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 1.8, 1.8);
}

void backdrop(QPainter& p, QSize s) {
    QLinearGradient wall(QPointF(0, 0), QPointF(0, baseTop));
    wall.setColorAt(0.0, QColor(0xf3, 0xf5, 0xf8));
    wall.setColorAt(1.0, QColor(0xdc, 0xe1, 0xe8));
    p.fillRect(QRectF(0, 0, s.width(), baseTop - 8), wall);
    QLinearGradient floor(QPointF(0, baseTop - 8), QPointF(0, s.height()));
    floor.setColorAt(0.0, QColor(0xc8, 0xce, 0xd7));
    floor.setColorAt(1.0, QColor(0xb4, 0xbb, 0xc6));
    p.fillRect(QRectF(0, baseTop - 8, s.width(), s.height() - baseTop + 8), floor);
    // Soft shadow of the machine on the floor.
    QRadialGradient shadow(QPointF(s.width() / 2.0, baseBottom + 8), s.width() / 2.0);
    shadow.setColorAt(0.0, QColor(0x20, 0x28, 0x38, 90));
    shadow.setColorAt(1.0, QColor(0x20, 0x28, 0x38, 0));
    p.save();
    p.setTransform(QTransform().translate(0, baseBottom + 8).scale(1, 0.12).translate(0, -(baseBottom + 8)), true);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(s.width() / 2.0, baseBottom + 8), s.width() / 2.0, s.width() / 2.0);
    p.restore();
}

void base(QPainter& p) {
    block(p, QRectF(16, baseTop, 328, baseBottom - baseTop), darkSteel, 3);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    p.drawLine(QPointF(19, baseTop + 2), QPointF(341, baseTop + 2));
    for (double x : {24.0, 320.0}) block(p, QRectF(x, baseBottom, 16, 7), darkSteel.darker(130), 1);
}

// The column under the upper lever, with its knife-edge bearing on top.
void column(QPainter& p) {
    cylinder(p, QRectF(pivotX - 13, leverY + leverHalf + 16, 26, baseTop - 8 - (leverY + leverHalf + 16)), paint);
    block(p, QRectF(pivotX - 24, baseTop - 9, 48, 9), paint.darker(115));
    block(p, QRectF(pivotX - 18, leverY + leverHalf + 6, 36, 12), darkSteel);
    // The knife edge the lever rests on.
    p.setBrush(steel);
    p.setPen(outlinePen());
    p.drawPolygon(QPolygonF{QPointF(pivotX - 7, leverY + leverHalf + 6), QPointF(pivotX + 7, leverY + leverHalf + 6),
                            QPointF(pivotX, leverY + leverHalf - 1)});
}

void upperLever(QPainter& p) {
    const QRectF beam(26, leverY - leverHalf, hangerX + 14 - 26, 2 * leverHalf);
    QLinearGradient g(beam.topLeft(), beam.bottomLeft());
    g.setColorAt(0.0, paint.lighter(150));
    g.setColorAt(0.45, paint);
    g.setColorAt(1.0, paint.darker(145));
    p.setBrush(g);
    p.setPen(outlinePen(1.3));
    p.drawRoundedRect(beam, leverHalf, leverHalf);
    // The balance weight on the short end trims the lever's own weight.
    block(p, QRectF(28, leverY - leverHalf - 6, 20, 2 * leverHalf + 12), darkSteel, 3);
    pin(p, QPointF(pivotX, leverY), 4.5);
    pin(p, QPointF(specimenX, leverY), 3.5);
    pin(p, QPointF(hangerX, leverY), 3.5);
}

// A clevis hanging from a lever pin down to a rod.
void clevis(QPainter& p, double x, double top, double bottom) {
    block(p, QRectF(x - 7, top, 14, bottom - top), steel, 3);
    pin(p, QPointF(x, top + 5), 3.5);
}

// The specimen in its grips, the pull rods and the dial gauge across the grips.
void specimenTrain(QPainter& p) {
    clevis(p, specimenX, leverY - 5, leverY + 22);
    cylinder(p, QRectF(specimenX - 3, leverY + 22, 6, 190 - leverY - 22), steel);
    // Upper grip.
    block(p, QRectF(specimenX - 15, 190, 30, 28), darkSteel, 3);
    for (double y : {198.0, 210.0}) bolt(p, QPointF(specimenX - 9, y)), bolt(p, QPointF(specimenX + 9, y));
    // The specimen itself, with its gauge marks.
    const QRectF bar(specimenX - 6, 218, 12, 100);
    QLinearGradient g(bar.topLeft(), bar.topRight());
    g.setColorAt(0.0, specimenBlue.darker(130));
    g.setColorAt(0.4, specimenBlue.lighter(140));
    g.setColorAt(1.0, specimenBlue.darker(140));
    p.setBrush(g);
    p.setPen(outlinePen());
    p.drawRect(bar);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    for (double y : {232.0, 304.0}) p.drawLine(QPointF(bar.left() + 1, y), QPointF(bar.right() - 1, y));
    // Lower grip, rod and anchor on the base.
    block(p, QRectF(specimenX - 15, 318, 30, 28), darkSteel, 3);
    for (double y : {326.0, 338.0}) bolt(p, QPointF(specimenX - 9, y)), bolt(p, QPointF(specimenX + 9, y));
    cylinder(p, QRectF(specimenX - 3, 346, 6, 76), steel);
    block(p, QRectF(specimenX - 9, 404, 18, 8), steel, 1);
    block(p, QRectF(specimenX - 16, 422, 32, baseTop - 422), darkSteel.lighter(110), 2);

    // Dial gauge: its body clamped to the upper grip, its plunger on an arm of the lower grip.
    const QPointF dial(specimenX + 34, 262);
    p.setPen(QPen(outline, 1.2));
    p.setBrush(steel);
    p.drawRect(QRectF(specimenX + 15, 200, 22, 5));
    p.drawRect(QRectF(dial.x() - 2.5, 203, 5, dial.y() - 12 - 203));
    p.drawRect(QRectF(dial.x() - 1.5, dial.y() + 12, 3, 322 - dial.y() - 12));
    p.drawRect(QRectF(specimenX + 15, 322, 22, 5));
    QRadialGradient face(dial - QPointF(3, 3), 16);
    face.setColorAt(0.0, Qt::white);
    face.setColorAt(1.0, QColor(0xdd, 0xe2, 0xea));
    p.setBrush(QColor(0x3a, 0x44, 0x54));
    p.drawEllipse(dial, 13, 13);
    p.setBrush(face);
    p.setPen(Qt::NoPen);
    p.drawEllipse(dial, 10.5, 10.5);
    p.setPen(QPen(outline, 0.8));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(dial + QPointF(std::cos(a), std::sin(a)) * 8.0, dial + QPointF(std::cos(a), std::sin(a)) * 10.0);
    }
    p.setPen(QPen(QColor(0xc0, 0x1c, 0x1c), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(dial, dial + QPointF(5.5, -5.5));
}

// The hanger of the weights from the long arm, and the stack of slotted weights.
constexpr double stackTop = 338, discHeight = 16, discCount = 5, discHalf = 31;
constexpr double collarY = 228;

void weights(QPainter& p) {
    clevis(p, hangerX, leverY - 5, leverY + 22);
    cylinder(p, QRectF(hangerX - 3, leverY + 22, 6, stackTop + discHeight * discCount + 4 - leverY - 22), steel);
    block(p, QRectF(hangerX - 9, collarY, 18, 7), steel, 2);
    for (int i = 0; i < discCount; ++i) {
        const QRectF disc(hangerX - discHalf, stackTop + i * discHeight, 2 * discHalf, discHeight - 1);
        QLinearGradient g(disc.topLeft(), disc.topRight());
        g.setColorAt(0.0, weightRed.darker(150));
        g.setColorAt(0.3, weightRed.lighter(135));
        g.setColorAt(1.0, weightRed.darker(165));
        p.setBrush(g);
        p.setPen(outlinePen());
        p.drawRoundedRect(disc, 3, 3);
        p.setPen(QPen(QColor(0x3a, 0x10, 0x0c), 1));
        p.drawLine(QPointF(hangerX, disc.top() + 2), QPointF(hangerX, disc.bottom() - 2));
    }
    // The carrier under the stack.
    block(p, QRectF(hangerX - discHalf + 6, stackTop + discHeight * discCount, 2 * discHalf - 12, 7), darkSteel, 2);
}

// The lower lever on its post: the fork under the hanger's collar, the handle to the left.
void lowerLever(QPainter& p) {
    cylinder(p, QRectF(lowerPivot.x() - 6, lowerPivot.y() + 8, 12, baseTop - 6 - lowerPivot.y() - 8), paint);
    block(p, QRectF(lowerPivot.x() - 14, baseTop - 7, 28, 7), paint.darker(115));
    // Fork of the post round the lever.
    block(p, QRectF(lowerPivot.x() - 9, lowerPivot.y() - 4, 18, 16), darkSteel, 3);
    p.save();
    p.translate(lowerPivot);
    p.rotate(4.5);
    const double left = 168 - lowerPivot.x(), right = hangerX + 12 - lowerPivot.x();
    QLinearGradient g(QPointF(0, -5), QPointF(0, 5));
    g.setColorAt(0.0, steel.lighter(125));
    g.setColorAt(1.0, steel.darker(135));
    p.setBrush(g);
    p.setPen(outlinePen());
    QPainterPath lever;
    lever.addRoundedRect(QRectF(left, -4.5, right - left, 9), 4, 4);
    p.drawPath(lever);
    // The handle knob.
    QRadialGradient knob(QPointF(left - 2, -3), 8);
    knob.setColorAt(0.0, QColor(0x60, 0x60, 0x68));
    knob.setColorAt(1.0, QColor(0x14, 0x16, 0x1c));
    p.setBrush(knob);
    p.drawEllipse(QPointF(left, 0), 6.5, 6.5);
    p.restore();
    pin(p, lowerPivot, 4.5);
}

void letter(QPainter& p, QPointF centre, const QString& text, const QColor& c, int size = 22) {
    textCentredAt(p, centre.x(), centre.y(), text, serifFont(size, true, true), c);
}

void marks(QPainter& p) {
    // r and R over the upper lever.
    const double y = leverY - leverHalf - 22;
    for (double x : {specimenX, pivotX, hangerX}) extensionLine(p, QPointF(x, leverY - leverHalf - 3), QPointF(x, y - 6));
    dimensionLine(p, QPointF(specimenX, y), QPointF(pivotX, y));
    dimensionLine(p, QPointF(pivotX, y), QPointF(hangerX, y));
    letter(p, QPointF((specimenX + pivotX) / 2, y - 12), QStringLiteral("r"), ink::dimension);
    letter(p, QPointF((pivotX + hangerX) / 2, y - 12), QStringLiteral("R"), ink::dimension);

    // P: the pull on the specimen, upwards, beside it on the left.
    const double ax = specimenX - 30;
    p.setPen(QPen(ink::force, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(ax, 314), QPointF(ax, 238));
    arrowHead(p, QPointF(ax, 300), QPointF(ax, 222), 16, 6, ink::force);
    letter(p, QPointF(ax - 13, 250), QStringLiteral("P"), ink::force);

    // m: a brace beside the stack of weights.
    const double bx = hangerX + discHalf + 6, top = stackTop + 1, bottom = stackTop + discHeight * discCount - 2;
    p.setPen(QPen(ink::dimension, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath brace;
    const double mid = (top + bottom) / 2;
    brace.moveTo(bx, top);
    brace.quadTo(bx + 5, top, bx + 5, top + 8);
    brace.lineTo(bx + 5, mid - 6);
    brace.quadTo(bx + 5, mid, bx + 10, mid);
    brace.quadTo(bx + 5, mid, bx + 5, mid + 6);
    brace.lineTo(bx + 5, bottom - 8);
    brace.quadTo(bx + 5, bottom, bx, bottom);
    p.drawPath(brace);
    letter(p, QPointF(bx + 20, mid - 1), QStringLiteral("m"), ink::dimension);
}

}  // namespace

void drawLeverMachine(QPainter& p, QSize s) {
    backdrop(p, s);
    base(p);
    column(p);
    lowerLever(p);
    weights(p);
    specimenTrain(p);
    upperLever(p);
    marks(p);
    p.setPen(QPen(QColor(0x8a, 0x94, 0xa6), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1));
}

}  // namespace assetgen::form5
