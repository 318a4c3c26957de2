// The four picture sequences of the measurement screen: mounting the specimen,
// loading the levers, zeroing the dial gauge and taking the reading. Each frame
// is a state of the same laboratory scene; the sequences play at two frames a
// second, so every frame moves the story on visibly.
#include <QPainterPath>
#include <array>
#include <cmath>

#include "creep_scene.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace creep;

constexpr QSize kPortrait{240, 320};
constexpr QSize kLandscape{320, 240};

// ------------------------------------------------------------------ mounting

// One machine seen from the side, close up; the bench with the gauge behind.
const QPointF kMountBase(124, 294);
constexpr double kMountScale = 0.92;

struct MountFrame {
    double x;           // operator's feet
    double stride;
    bool facingRight;
    Machine machine;
    int action;         // what the hands do, see drawMountFrame
    double wrenchDeg;
};

enum MountAction { Carry, HoldSpecimen, PushUpperGrip, WrenchLower, WrenchUpper, TakeGauge, FitGauge, SetGauge, StandBack };

Machine mountMachine(bool specimen, bool upperClosed, bool lowerTight, bool upperTight, bool gauge) {
    Machine m;
    m.tiltDeg = tiltForWeights(0);
    m.weights = 0;
    m.specimen = specimen;
    m.upperClosed = upperClosed;
    m.lowerTight = lowerTight;
    m.upperTight = upperTight;
    m.gauge = gauge;
    m.needleDeg = 25;
    return m;
}

const std::array<MountFrame, 11> kMount{{
    {236, 0.8, false, mountMachine(false, false, false, false, false), Carry, 0},
    {214, -0.7, false, mountMachine(false, false, false, false, false), Carry, 0},
    {196, 0.25, false, mountMachine(true, false, false, false, false), HoldSpecimen, 0},
    {196, 0.25, false, mountMachine(true, true, false, false, false), PushUpperGrip, 0},
    {206, 0.3, false, mountMachine(true, true, false, false, false), WrenchLower, 8},
    {206, 0.3, false, mountMachine(true, true, true, false, false), WrenchLower, 62},
    {206, 0.3, false, mountMachine(true, true, true, true, false), WrenchUpper, 62},
    {196, 0.35, true, mountMachine(true, true, true, true, false), TakeGauge, 0},
    {198, 0.25, false, mountMachine(true, true, true, true, false), FitGauge, 0},
    {198, 0.25, false, mountMachine(true, true, true, true, true), SetGauge, 0},
    {212, 0.45, false, mountMachine(true, true, true, true, true), StandBack, 0},
}};

void drawMountFrame(QPainter& p, QSize size, const MountFrame& f) {
    Room room;
    room.floorY = 196;
    room.benchLeft = 172;
    room.benchRight = 246;
    room.gaugeOnBench = f.action < TakeGauge;
    room.clockMinutes = 5;
    room.posterX = 112;
    drawRoom(p, size, room);

    const Machine& m = f.machine;

    Operator op;
    op.feet = {f.x, 306};
    op.scale = 0.88;
    op.stride = f.stride;
    op.facingRight = f.facingRight;
    const QPointF lowerGrip = machinePoint(kMountBase, kMountScale, m, Anchor::LowerGrip);
    const QPointF upperGrip = machinePoint(kMountBase, kMountScale, m, Anchor::UpperGrip);
    const QPointF middle = machinePoint(kMountBase, kMountScale, m, Anchor::SpecimenMiddle);
    const QPointF gauge = machinePoint(kMountBase, kMountScale, m, Anchor::Gauge);
    const double s = kMountScale;
    std::pair<QPointF, double> turning{{}, 0};  // a wrench being turned: its bolt and angle

    switch (f.action) {
    case Carry:
        op.nearUpper = 15;
        op.nearFore = 95;
        op.farUpper = -12 * f.stride;
        op.farFore = 0;
        op.nearProp = [s](QPainter& q, QPointF hand) { drawSpecimenBar(q, hand + QPointF(0, -6 * s), s, 0); };
        break;
    case HoldSpecimen:
        reach(op, true, middle + QPointF(4, 6));
        op.farUpper = -5;
        op.farFore = 10;
        op.lean = 8;
        reach(op, true, middle + QPointF(4, 6));
        break;
    case PushUpperGrip:
        op.lean = 6;
        reach(op, true, upperGrip + QPointF(11, -4));
        reach(op, false, middle + QPointF(4, 10));
        break;
    case WrenchLower:
    case WrenchUpper: {
        const QPointF grip = f.action == WrenchLower ? lowerGrip : upperGrip;
        const QPointF bolt = grip + QPointF(13.5 * s, -5 * s);
        const double a = f.wrenchDeg * 3.14159265 / 180;
        op.lean = f.action == WrenchLower ? 18 : 4;
        if (f.action == WrenchLower) op.headTilt = 18;
        reach(op, true, bolt + QPointF(std::cos(a), std::sin(a)) * 32.0 * s);
        reach(op, false, grip + QPointF(12, 8));
        const double deg = f.wrenchDeg;
        op.nearProp = [bolt, s, deg](QPainter& q, QPointF) { drawWrench(q, bolt, s, deg); };
        if (deg > 30) turning = {bolt, deg};
        break;
    }
    case TakeGauge: {
        // a step back to the bench for the gauge
        const QPointF onBench(room.benchLeft + 48, room.floorY - 54);
        op.feet = {onBench.x() - 30, 262};
        op.scale = 0.8;
        op.lean = 12;
        op.headTilt = 18;
        reach(op, true, onBench + QPointF(2, 2));
        op.farUpper = -10;
        op.farFore = 0;
        op.nearProp = [](QPainter& q, QPointF hand) {
            q.save();
            drawDialGauge(q, hand + QPointF(0, -5), 7, 30, 0, false);
            q.restore();
        };
        break;
    }
    case FitGauge: {
        const QPointF at = gauge + QPointF(6, -10);
        reach(op, true, at + QPointF(7, 3));
        reach(op, false, upperGrip + QPointF(13, 6));
        op.headTilt = -6;
        op.nearProp = [at, s](QPainter& q, QPointF) {
            q.fillRect(QRectF(at.x() - 1.3 * s, at.y() + 8 * s, 2.6 * s, 13 * s), ink::steel);
            drawDialGauge(q, at, 9 * s, 25, 0, false);
        };
        break;
    }
    case SetGauge:
        reach(op, true, gauge + QPointF(8, 3));
        op.farUpper = -4;
        op.farFore = 6;
        op.headTilt = 4;
        break;
    case StandBack:
        op.nearUpper = 4;
        op.nearFore = 12;
        op.farUpper = -6;
        op.farFore = 2;
        op.headTilt = -8;
        break;
    }
    // at the bench the operator stands behind the machine
    if (f.action == TakeGauge) drawOperator(p, op);
    drawMachine(p, kMountBase, kMountScale, m);
    if (f.action != TakeGauge) drawOperator(p, op);
    if (turning.second > 0) drawMotionArc(p, turning.first, 46 * s, turning.second - 46, 40, 1.0);
}

// ------------------------------------------------------------------ the row of machines

// Three machines in a row, receding towards the upper left.
struct RowCamera {
    std::array<QPointF, 3> base;
    std::array<double, 3> scale;
};
const RowCamera kLoadCamera{{QPointF(176, 304), QPointF(114, 228), QPointF(74, 180)}, {0.86, 0.64, 0.48}};
const RowCamera kReadCamera{{QPointF(130, 304), QPointF(86, 232), QPointF(56, 185)}, {0.82, 0.62, 0.47}};

// Who stands where: an operator placed between machine `depth` and the next nearer one.
struct RowScene {
    std::array<Machine, 3> machines;
    std::array<int, 3> floorWeights{0, 0, 0};   // weights still waiting beside each machine
    int operatorDepth = 0;                      // the operator is drawn just in front of this machine
    Operator op;
    bool showOperator = true;
};

QPointF floorStack(const RowCamera& cam, int k, const Machine& m) {
    // on the floor beside the hanger
    const QPointF hanger = machinePoint(cam.base[k], cam.scale[k], m, Anchor::HangerTop);
    return {hanger.x() - 24 * cam.scale[k], cam.base[k].y() + 8 * cam.scale[k]};
}

void drawRow(QPainter& p, QSize size, const RowCamera& cam, RowScene& scene, double clockMinutes) {
    Room room;
    room.floorY = 128;
    room.windowX = 142;
    room.posterX = 70;
    room.clockMinutes = clockMinutes;
    drawRoom(p, size, room);
    for (int k = 2; k >= 0; --k) {
        const Machine& m = scene.machines[size_t(k)];
        drawMachine(p, cam.base[size_t(k)], cam.scale[size_t(k)], m);
        const QPointF stack = floorStack(cam, k, m);
        for (int i = 0; i < scene.floorWeights[size_t(k)]; ++i)
            drawWeight(p, stack + QPointF(0, -4 * cam.scale[size_t(k)] - 9.0 * i * cam.scale[size_t(k)]),
                       cam.scale[size_t(k)]);
        if (scene.showOperator && scene.operatorDepth == k) drawOperator(p, scene.op);
    }
}

// ------------------------------------------------------------------ loading

struct LoadFrame {
    int machine;       // where the operator works
    int placing;       // -1: not placing; otherwise the weight on its way to the hanger
    int walking;       // 0 standing; 1 walking on to the next machine; 2 standing back
};

const std::array<LoadFrame, 13> kLoad{{
    {0, -1, 0}, {0, 0, 0}, {0, 1, 0}, {0, 2, 0},
    {1, -1, 1}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0},
    {2, -1, 1}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0},
    {2, -1, 2},
}};

void drawLoadFrame(QPainter& p, QSize size, int index) {
    const LoadFrame& f = kLoad[size_t(index)];
    const RowCamera& cam = kLoadCamera;
    RowScene scene;
    for (int k = 0; k < 3; ++k) {
        int onHanger = 0;
        if (k < f.machine) onHanger = kMaxWeights;
        else if (k == f.machine) onHanger = f.placing >= 0 ? f.placing : (f.walking == 2 ? kMaxWeights : 0);
        const int inHand = (k == f.machine && f.placing >= 0) ? 1 : 0;
        Machine m;
        m.weights = onHanger;
        m.tiltDeg = tiltForWeights(onHanger);
        m.needleDeg = 40.0 * onHanger;
        scene.machines[size_t(k)] = m;
        scene.floorWeights[size_t(k)] = kMaxWeights - onHanger - inHand;
    }
    const size_t k = size_t(f.machine);
    const double s = cam.scale[k];
    const Machine& m = scene.machines[k];
    const QPointF hangerTop = machinePoint(cam.base[k], s, m, Anchor::HangerTop);
    const QPointF stackTop = machinePoint(cam.base[k], s, m, Anchor::Hanger);
    Operator& op = scene.op;
    op.scale = s * 0.95;
    scene.operatorDepth = f.machine;
    op.feet = {hangerTop.x() + 30 * s, cam.base[k].y() + 10 * s};
    op.stride = 0.3;
    if (f.placing >= 0) {
        // the weight slides onto the hanger just above the ones already there
        const QPointF w = stackTop + QPointF(0, -5 * s - 10 * s);
        reach(op, true, w + QPointF(14 * s, 3 * s));
        reach(op, false, w + QPointF(11 * s, -3 * s));
        op.headTilt = 10;
        op.nearProp = [w, s](QPainter& q, QPointF) { drawWeight(q, w, s); };
    } else if (f.walking == 0) {
        // bending to the weights waiting on the floor
        const QPointF stack = floorStack(cam, int(k), m);
        op.feet = {stack.x() + 34 * s, stack.y() + 6 * s};
        op.lean = 30;
        op.headTilt = 20;
        op.stride = 0.45;
        const QPointF w = stack + QPointF(0, -4 * s - 18 * s);
        reach(op, true, w + QPointF(14 * s, 2 * s));
        reach(op, false, w + QPointF(11 * s, -2 * s));
    } else if (f.walking == 1) {
        // on the way from the machine just loaded to the next one
        // past the front of the machine just loaded, towards the next one
        const size_t from = k - 1;
        const double ss = cam.scale[from];
        const QPointF hanger = machinePoint(cam.base[from], ss, scene.machines[from], Anchor::HangerTop);
        op.scale = ss * 0.95;
        op.feet = {hanger.x() - 36 * ss, cam.base[from].y() + 12 * ss};
        op.stride = -0.75;
        op.nearUpper = -18;
        op.nearFore = -8;
        op.farUpper = 18;
        op.farFore = 30;
        scene.operatorDepth = int(from);
    } else {
        // all three loaded: stands back in front and looks along the row
        op.scale = cam.scale[0] * 0.95;
        op.feet = {40, cam.base[0].y() + 8};
        scene.operatorDepth = 0;
        op.stride = 0.3;
        op.nearUpper = 6;
        op.nearFore = 14;
        op.farUpper = -4;
        op.farFore = 6;
        op.headTilt = -8;
        op.facingRight = true;
    }
    drawRow(p, size, cam, scene, 12 + index);
}

// ------------------------------------------------------------------ zeroing

// A close-up: the specimen in its grips, the dial gauge on its bracket, and a
// hand that reaches for the bezel (open) and then pinches its rim and turns it.
void drawHand(QPainter& p, QPointF gaugeCentre, double rimRadius, bool gripping) {
    auto limb = [&](std::vector<QPointF> pts, double w, const QColor& c) {
        QPainterPath path(pts.front());
        if (pts.size() == 3) path.quadTo(pts[1], pts[2]);
        else for (size_t i = 1; i < pts.size(); ++i) path.lineTo(pts[i]);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink::outline, w + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    };
    auto rim = [&](double deg, double extra) {
        const double a = deg * 3.14159265 / 180;
        return gaugeCentre + QPointF(std::sin(a), -std::cos(a)) * (rimRadius + extra);
    };
    // while reaching, the hand hangs back and its fingers are still straight
    const QPointF shift = gripping ? QPointF(0, 0) : QPointF(24, 20);
    const QPointF palm = gaugeCentre + QPointF(rimRadius + 36, 10) + shift;
    // sleeve and cuff of the lab coat
    limb({palm + QPointF(26, 30), palm + QPointF(90, 66)}, 48, ink::coat);
    limb({palm + QPointF(22, 26), palm + QPointF(28, 30)}, 42, ink::coatShade);
    // fingers from the back one to the front one
    struct Finger { double rimDeg; QPointF knuckle; QPointF reaching; double width; QColor colour; };
    const Finger fingers[] = {
        {104, {-18, 12}, {-28, 10}, 10, ink::skinShade},
        {86, {-22, 0}, {-32, -1}, 11, ink::skinShade.lighter(106)},
        {67, {-20, -12}, {-30, -13}, 11, ink::skin},
    };
    for (const Finger& f : fingers) {
        const QPointF k = palm + f.knuckle;
        const QPointF tip = gripping ? rim(f.rimDeg, 0) : k + f.reaching;
        const QPointF bend = (k + tip) / 2 + QPointF(gripping ? 4 : 1, gripping ? -7 : -3);
        limb({k, bend, tip}, f.width, f.colour);
        // the nail at the tip
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf6, 0xd6, 0xc0));
        p.drawEllipse(tip + (k - tip) * (4.5 / std::hypot((k - tip).x(), (k - tip).y())), 2.4, 2.4);
    }
    // back of the hand
    QPainterPath back;
    back.addRoundedRect(QRectF(palm.x() - 26, palm.y() - 24, 52, 52), 22, 22);
    QLinearGradient g(palm.x() - 26, palm.y() - 24, palm.x() + 26, palm.y() + 28);
    g.setColorAt(0, ink::skin);
    g.setColorAt(1, ink::skinShade);
    p.setPen(QPen(ink::outline, 1.6));
    p.setBrush(g);
    p.drawPath(back);
    p.setPen(QPen(ink::skinShade.darker(112), 1.2));
    for (double y : {-9.0, 2.0, 13.0}) p.drawLine(palm + QPointF(-20, y), palm + QPointF(-12, y + 1));
    // thumb, in front of the bezel's lower rim
    const QPointF thumbTip = gripping ? rim(128, -4) : palm + QPointF(-34, 30);
    limb({palm + QPointF(-6, 22), (palm + QPointF(-6, 22) + thumbTip) / 2 + QPointF(4, 8), thumbTip}, 13, ink::skin);
}

void drawZeroFrame(QPainter& p, QSize size, bool turned) {
    const double w = size.width(), h = size.height();
    // blurred laboratory behind the close-up
    QLinearGradient bg(0, 0, 0, h);
    bg.setColorAt(0, ink::wallTop);
    bg.setColorAt(0.7, ink::wallLow);
    bg.setColorAt(0.71, ink::dado);
    bg.setColorAt(1, ink::dado.darker(115));
    p.fillRect(QRectF(0, 0, w, h), bg);
    QRadialGradient glow(QPointF(40, 30), 260);
    glow.setColorAt(0, QColor(255, 255, 245, 90));
    glow.setColorAt(1, QColor(255, 255, 245, 0));
    p.fillRect(QRectF(0, 0, w, h), glow);

    // the specimen between its grips, large
    const double ax = 56;
    p.save();
    p.translate(ax, 120);
    p.scale(3.6, 3.6);
    // pull rod and anchor rod
    auto rod = [&](double y0, double y1, double half) {
        QLinearGradient g(-half, 0, half, 0);
        g.setColorAt(0, ink::steel);
        g.setColorAt(1, ink::steelDark);
        p.setPen(outlinePen(p, 1.4));
        p.setBrush(g);
        p.drawRect(QRectF(-half, y0, 2 * half, y1 - y0));
    };
    rod(-60, -36, 2.5);
    rod(36, 60, 3.5);
    drawSpecimenBar(p, {0, 0}, 1.0, 0);
    for (double cy : {-26.0, 28.0}) {
        QLinearGradient g(-10, 0, 10, 0);
        g.setColorAt(0, ink::steelDark.lighter(125));
        g.setColorAt(1, ink::steelDark.darker(140));
        p.setPen(outlinePen(p, 1.6));
        p.setBrush(g);
        p.drawRect(QRectF(-10, cy - 10, 20, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(ink::outline);
        p.drawRect(QRectF(-0.6, cy - 10, 1.2, 20));
        for (double by : {cy - 5, cy + 5}) {
            p.setPen(outlinePen(p, 1.2));
            p.setBrush(ink::steel);
            p.drawRect(QRectF(10, by - 2.6, 3.2, 5.2));
        }
    }
    p.restore();

    // bracket from the upper grip to the gauge, plunger down to the lower grip arm
    const QPointF gc(166, 116);
    const double r = 70;
    p.setPen(QPen(ink::outline, 1.6));
    QLinearGradient steel(0, 0, 0, 1);
    p.setBrush(ink::steelDark);
    p.drawRect(QRectF(ax + 47, 22, gc.x() - ax - 47, 12));
    p.setBrush(ink::steelDark.darker(110));
    p.drawRect(QRectF(ax + 47, 212, gc.x() - ax - 40, 10));
    p.setBrush(ink::steel);
    p.drawRect(QRectF(gc.x() - 6, gc.y() + r - 4, 12, 212 - gc.y() - r + 4));
    p.drawRect(QRectF(gc.x() - 10, gc.y() + r - 8, 20, 12));
    p.drawRect(QRectF(gc.x() - 8, 30, 16, gc.y() - r - 26));

    // the gauge: the needle stands still, the bezel carries the scale round
    const double needle = 0;
    const double bezel = turned ? 0 : -58;
    drawDialGauge(p, gc, r, needle, bezel, true);

    // the hand on the bezel's right rim
    drawHand(p, gc, r, turned);
    if (turned) drawMotionArc(p, gc, r + 10, -70, -34, 1.6);
    // a reading strip that says where the needle stands
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    const QRectF tag(8, 8, 52, 22);
    p.setPen(QPen(ink::outline, 1.2));
    p.setBrush(turned ? QColor(0xd8, 0xf0, 0xd8) : QColor(0xfb, 0xfa, 0xf4));
    p.drawRoundedRect(tag, 4, 4);
    p.setPen(turned ? QColor(0x1e, 0x7a, 0x32) : ink::outline);
    p.drawText(tag, Qt::AlignCenter, turned ? QStringLiteral("0") : QStringLiteral("16"));
}

// ------------------------------------------------------------------ reading

struct ReadFrame {
    double x;
    double stride;
    int action;       // 0 walk, 1 look, 2 point at the gauge, 3 write, 4 look again, 5 done
    int lines;        // lines written in the notebook
};

const std::array<ReadFrame, 11> kRead{{
    {246, 0.8, 0, 0}, {232, -0.7, 0, 0}, {218, 0.7, 0, 0}, {206, 0.25, 1, 0},
    {204, 0.25, 2, 0}, {206, 0.25, 3, 0}, {206, 0.25, 3, 1}, {206, 0.25, 3, 2},
    {206, 0.25, 4, 2}, {206, 0.25, 3, 3}, {216, 0.4, 5, 3},
}};

void drawReadFrame(QPainter& p, QSize size, int index) {
    const ReadFrame& f = kRead[size_t(index)];
    const RowCamera& cam = kReadCamera;
    RowScene scene;
    for (auto& m : scene.machines) {
        m.weights = kMaxWeights;
        m.tiltDeg = tiltForWeights(kMaxWeights);
        m.needleDeg = 118;
    }
    const Machine& m = scene.machines[0];
    const double s = cam.scale[0];
    const QPointF gauge = machinePoint(cam.base[0], s, m, Anchor::Gauge);
    Operator& op = scene.op;
    op.scale = s * 0.95;
    op.feet = {f.x, cam.base[0].y() + 14};
    op.stride = f.stride;
    scene.operatorDepth = 0;
    const double ps = op.scale;
    const bool notebookOpen = f.action == 3 || f.action == 4;
    switch (f.action) {
    case 0:
        op.nearUpper = -20 * f.stride;
        op.nearFore = -10 * f.stride;
        op.farUpper = 10;
        op.farFore = 70;
        break;
    case 1:
    case 2:
    case 4:
        op.lean = 10;
        op.headTilt = -4;
        op.farUpper = 10;
        op.farFore = f.action == 4 ? 80 : 70;
        if (f.action == 2) reach(op, true, gauge + QPointF(10 * s, 3 * s));
        else {
            op.nearUpper = 6;
            op.nearFore = f.action == 4 ? 60 : 10;
        }
        break;
    case 3:
        op.headTilt = 26;
        op.farUpper = 12;
        op.farFore = 88;
        break;
    case 5:
        op.nearUpper = 2;
        op.nearFore = 8;
        op.farUpper = 16;
        op.farFore = 60;
        op.headTilt = -6;
        break;
    }
    op.farProp = [notebookOpen, ps, lines = f.lines](QPainter& q, QPointF hand) {
        drawNotebook(q, hand + QPointF(-6 * ps, -6 * ps), ps, notebookOpen, lines);
    };
    if (f.action == 3) {
        const QPointF tip = notebookPenTip(handPoint(op, false) + QPointF(-6 * ps, -6 * ps), ps, f.lines);
        reach(op, true, tip + QPointF(5 * ps, -6 * ps));
        op.nearProp = [tip, ps](QPainter& q, QPointF) { drawPen(q, tip, ps); };
    }
    drawRow(p, size, cam, scene, 40 + index);

    // what the operator sees, enlarged
    const QPointF insetAt(62, 70);
    const double ir = 50;
    if (f.action == 1 || f.action == 2 || f.action == 4) {
        p.setPen(QPen(ink::outline, 1.2, Qt::DashLine));
        p.drawLine(insetAt + QPointF(ir * 0.7, ir * 0.7), gauge);
        drawInset(p, insetAt, ir, [&](QPainter& q) {
            q.fillRect(QRectF(insetAt.x() - ir, insetAt.y() - ir, 2 * ir, 2 * ir), ink::wallLow);
            q.fillRect(QRectF(insetAt.x() - ir, insetAt.y() - 4, 2 * ir, 8), ink::steelDark);
            drawDialGauge(q, insetAt, ir * 0.82, 118, 0, true);
        });
    } else if (f.action == 3) {
        drawInset(p, insetAt, ir, [&](QPainter& q) {
            q.fillRect(QRectF(insetAt.x() - ir, insetAt.y() - ir, 2 * ir, 2 * ir), ink::coat);
            const QPointF book = insetAt + QPointF(-6, 6);
            drawNotebook(q, book, 2.5, true, f.lines);
            drawPen(q, notebookPenTip(book, 2.5, f.lines), 2.5);
        });
    }
}

void registerForm7Sequences() {
    static const std::array<int, 11> mountIds{29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    for (size_t i = 0; i < mountIds.size(); ++i)
        registerPicture(QStringLiteral("Form7_Image%1").arg(mountIds[i]), kPortrait,
                        [i](QPainter& p, QSize s) { drawMountFrame(p, s, kMount[i]); });
    static const std::array<int, 13> loadIds{54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 41};
    for (size_t i = 0; i < loadIds.size(); ++i)
        registerPicture(QStringLiteral("Form7_Image%1").arg(loadIds[i]), kPortrait,
                        [i](QPainter& p, QSize s) { drawLoadFrame(p, s, int(i)); });
    // 56 and 65 show the hand reaching, 64 and 66 the bezel turned to zero
    static const std::array<std::pair<int, bool>, 4> zeroIds{{{56, false}, {64, true}, {65, false}, {66, true}}};
    for (const auto& [id, turned] : zeroIds)
        registerPicture(QStringLiteral("Form7_Image%1").arg(id), kLandscape,
                        [turned](QPainter& p, QSize s) { drawZeroFrame(p, s, turned); });
    for (int i = 0; i < 11; ++i)
        registerPicture(QStringLiteral("Form7_Image%1").arg(14 + i), kPortrait,
                        [i](QPainter& p, QSize s) { drawReadFrame(p, s, i); });
}

ASSETGEN_FORM(registerForm7Sequences);

}  // namespace
}  // namespace assetgen
