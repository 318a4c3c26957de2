// The four picture sequences of the measurement screen: mounting the specimen,
// loading the levers, zeroing the dial gauge and taking the reading. Each frame
// is a state of the same laboratory seen from the same place: a row of three
// lever machines, the specimen on the left of each column and the weights on the
// right, as in the data screen's drawing. The sequences play at two frames a
// second, so every frame moves the story on visibly.
#include <QPainterPath>
#include <array>
#include <cmath>

#include "creep_scene.h"
#include "legibility.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace creep;

constexpr QSize kPortrait{240, 320};
constexpr QSize kLandscape{320, 240};
constexpr double kPi = 3.14159265358979323846;

// ------------------------------------------------------------------ the lab

// The scene is laid out with the machines' weights on the left and drawn
// mirrored, which puts the specimen left of the column as on the data screen.
// Dials and the clock turn themselves back, so they read the right way round.
QPointF onPicture(QSize size, QPointF scene) { return {size.width() - scene.x(), scene.y()}; }

void mirrored(QPainter& p, QSize size, const std::function<void()>& drawScene) {
    p.save();
    p.translate(size.width(), 0);
    p.scale(-1, 1);
    drawScene();
    p.restore();
}

// Three machines in a row, receding towards the back; the nearest is where the
// specimen is mounted and the reading taken.
struct RowCamera {
    std::array<QPointF, 3> base;
    std::array<double, 3> scale;
};
const RowCamera kCamera{{QPointF(140, 304), QPointF(104, 232), QPointF(80, 185)}, {0.82, 0.62, 0.47}};
constexpr double kOperatorScale = 0.95;  // the operator beside a machine of scale 1

Room labRoom(double clockMinutes) {
    Room room;
    room.floorY = 128;
    room.windowX = 142;
    room.posterX = 70;
    room.clockMinutes = clockMinutes;
    return room;
}

// Who stands where: an operator placed between machine `depth` and the next nearer one.
struct RowScene {
    std::array<Machine, 3> machines;
    std::array<int, 3> floorWeights{0, 0, 0};   // weights still waiting beside each machine
    int operatorDepth = 0;                      // the operator is drawn just in front of this machine
    Operator op;
};

QPointF floorStack(int k, const Machine& m) {
    // on the floor beside the hanger
    const QPointF hanger = machinePoint(kCamera.base[size_t(k)], kCamera.scale[size_t(k)], m, Anchor::HangerTop);
    return {hanger.x() - 24 * kCamera.scale[size_t(k)], kCamera.base[size_t(k)].y() + 8 * kCamera.scale[size_t(k)]};
}

void drawRow(QPainter& p, QSize size, RowScene& scene, double clockMinutes) {
    mirrored(p, size, [&] {
        drawRoom(p, size, labRoom(clockMinutes));
        for (int k = 2; k >= 0; --k) {
            const size_t i = size_t(k);
            const Machine& m = scene.machines[i];
            drawMachine(p, kCamera.base[i], kCamera.scale[i], m);
            const QPointF stack = floorStack(k, m);
            for (int w = 0; w < scene.floorWeights[i]; ++w)
                drawWeight(p, stack + QPointF(0, -4 * kCamera.scale[i] - 9.0 * w * kCamera.scale[i]), kCamera.scale[i]);
            if (scene.operatorDepth == k) drawOperator(p, scene.op);
        }
    });
}

Machine unloaded() {
    Machine m;
    m.tiltDeg = tiltForWeights(0);
    m.needleDeg = 25;
    return m;
}

Machine loadedWith(int weights) {
    Machine m;
    m.weights = weights;
    m.tiltDeg = tiltForWeights(weights);
    m.needleDeg = 25 + 31.0 * weights;
    return m;
}

// ------------------------------------------------------------------ mounting

// The nearest machine, close enough to see the grips; the two behind it were
// made ready before, their weights waiting on the floor.
struct MountFrame {
    double x;           // operator's feet
    double stride;
    Machine machine;
    int action;         // what the hands do, see drawMountFrame
    double wrenchDeg;
};

enum MountAction { Carry, HoldSpecimen, PushUpperGrip, WrenchLower, WrenchUpper, TakeGauge, FitGauge, SetGauge, StandBack };

Machine mountMachine(bool specimen, bool upperClosed, bool lowerTight, bool upperTight, bool gauge) {
    Machine m = unloaded();
    m.specimen = specimen;
    m.upperClosed = upperClosed;
    m.lowerTight = lowerTight;
    m.upperTight = upperTight;
    m.gauge = gauge;
    return m;
}

const std::array<MountFrame, 11> kMount{{
    {246, 0.8, mountMachine(false, false, false, false, false), Carry, 0},
    {226, -0.7, mountMachine(false, false, false, false, false), Carry, 0},
    {204, 0.25, mountMachine(true, false, false, false, false), HoldSpecimen, 0},
    {204, 0.25, mountMachine(true, true, false, false, false), PushUpperGrip, 0},
    {213, 0.3, mountMachine(true, true, false, false, false), WrenchLower, 8},
    {213, 0.3, mountMachine(true, true, true, false, false), WrenchLower, 62},
    {213, 0.3, mountMachine(true, true, true, true, false), WrenchUpper, 62},
    {212, 0.35, mountMachine(true, true, true, true, false), TakeGauge, 0},
    {206, 0.25, mountMachine(true, true, true, true, false), FitGauge, 0},
    {206, 0.25, mountMachine(true, true, true, true, true), SetGauge, 0},
    {222, 0.45, mountMachine(true, true, true, true, true), StandBack, 0},
}};

void drawMountFrame(QPainter& p, QSize size, const MountFrame& f) {
    RowScene scene;
    scene.machines = {f.machine, mountMachine(true, true, true, true, true), mountMachine(true, true, true, true, true)};
    scene.floorWeights = {kMaxWeights, kMaxWeights, kMaxWeights};
    const Machine& m = f.machine;
    const QPointF base = kCamera.base[0];
    const double s = kCamera.scale[0];

    Operator& op = scene.op;
    op.feet = {f.x, base.y() + 13};
    op.scale = s * kOperatorScale;
    op.stride = f.stride;
    const QPointF lowerGrip = machinePoint(base, s, m, Anchor::LowerGrip);
    const QPointF upperGrip = machinePoint(base, s, m, Anchor::UpperGrip);
    const QPointF middle = machinePoint(base, s, m, Anchor::SpecimenMiddle);
    const QPointF gauge = machinePoint(base, s, m, Anchor::Gauge);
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
        op.farUpper = -5;
        op.farFore = 10;
        op.lean = 8;
        reach(op, true, middle + QPointF(5, 6));
        break;
    case PushUpperGrip:
        op.lean = 6;
        reach(op, true, upperGrip + QPointF(11, -4));
        reach(op, false, middle + QPointF(5, 10));
        break;
    case WrenchLower:
    case WrenchUpper: {
        const QPointF grip = f.action == WrenchLower ? lowerGrip : upperGrip;
        const QPointF bolt = grip + QPointF(13.5 * s, -5 * s);
        const double a = f.wrenchDeg * kPi / 180;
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
        // takes the dial gauge out of the coat pocket and looks it over
        const QPointF held = op.feet + QPointF(-16, -96) * op.scale;
        op.headTilt = 24;
        reach(op, true, held + QPointF(3, 4));
        reach(op, false, held + QPointF(-2, 6));
        op.nearProp = [held](QPainter& q, QPointF) { drawDialGauge(q, held, 8, 25, 0, false); };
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
    drawRow(p, size, scene, 5 + 0.5 * f.x / 100);
    if (turning.second > 0)
        mirrored(p, size, [&] { drawMotionArc(p, turning.first, 46 * s, turning.second - 46, 40, 1.0); });
}

// ------------------------------------------------------------------ loading

// The operator loads the row from the back to the front: for each machine a
// weight is lifted from the floor, hung on, the last one hung on (the lever comes
// level), and on to the next; at the end a step back to look along the row.
enum LoadStep { WalkIn, Lift, HangFirst, HangLast, WalkOn, StandBackAndLook };

struct LoadFrame {
    int machine;   // where the operator works (2 is the furthest)
    LoadStep step;
};

const std::array<LoadFrame, 13> kLoad{{
    {2, WalkIn}, {2, Lift}, {2, HangFirst}, {2, HangLast},
    {1, WalkOn}, {1, Lift}, {1, HangFirst}, {1, HangLast},
    {0, WalkOn}, {0, Lift}, {0, HangFirst}, {0, HangLast},
    {0, StandBackAndLook},
}};

QPointF workingSpot(int k, const Machine& m) {
    const size_t i = size_t(k);
    const double s = kCamera.scale[i];
    const QPointF hangerTop = machinePoint(kCamera.base[i], s, m, Anchor::HangerTop);
    return {hangerTop.x() + 30 * s, kCamera.base[i].y() + 10 * s};
}

void drawLoadFrame(QPainter& p, QSize size, int index) {
    const LoadFrame& f = kLoad[size_t(index)];
    RowScene scene;
    for (int k = 0; k < 3; ++k) {
        int onHanger = 0, inHand = 0;
        if (k > f.machine || f.step == StandBackAndLook) onHanger = kMaxWeights;
        else if (k == f.machine && f.step == Lift) inHand = 1;
        else if (k == f.machine && f.step == HangFirst) inHand = 1;
        else if (k == f.machine && f.step == HangLast) onHanger = kMaxWeights - 1, inHand = 1;
        scene.machines[size_t(k)] = loadedWith(onHanger);
        scene.floorWeights[size_t(k)] = kMaxWeights - onHanger - inHand;
    }
    const size_t k = size_t(f.machine);
    const double s = kCamera.scale[k];
    const Machine& m = scene.machines[k];
    Operator& op = scene.op;
    op.scale = s * kOperatorScale;
    op.feet = workingSpot(f.machine, m);
    op.stride = 0.3;
    scene.operatorDepth = f.machine;
    switch (f.step) {
    case WalkIn:
    case WalkOn: {
        // on the way from the front (or the machine just loaded) to this one
        const QPointF to = workingSpot(f.machine, m);
        // (coming in, from the front on the weights' side)
        const QPointF from = f.step == WalkIn ? QPointF(-20, 300) : workingSpot(f.machine + 1, scene.machines[k + 1]);
        const double t = 0.5;
        op.feet = from + (to - from) * t;
        op.scale = (f.step == WalkIn ? kCamera.scale[0] : kCamera.scale[k + 1]) * (1 - t) * kOperatorScale +
                   s * t * kOperatorScale;
        op.stride = index % 2 ? -0.8 : 0.8;
        op.facingRight = from.x() < to.x();
        op.nearUpper = -20 * op.stride;
        op.nearFore = -8;
        op.farUpper = 20 * op.stride;
        op.farFore = 25;
        break;
    }
    case Lift: {
        // crouched at the weights on the floor, one coming up in both hands
        const QPointF stack = floorStack(f.machine, m);
        op.feet = {stack.x() + 30 * s, stack.y() + 6 * s};
        op.lean = 34;
        op.headTilt = 24;
        op.stride = 0.6;
        const QPointF w = stack + QPointF(0, -4 * s - 9.0 * (kMaxWeights - 1) * s - 16 * s);
        reach(op, true, w + QPointF(13 * s, 2 * s));
        reach(op, false, w + QPointF(10 * s, -2 * s));
        op.nearProp = [w, s](QPainter& q, QPointF) { drawWeight(q, w, s); };
        break;
    }
    case HangFirst:
    case HangLast: {
        // the weight slides down the hanger onto those already there
        const QPointF top = machinePoint(kCamera.base[k], s, m, Anchor::Hanger);
        const QPointF w = top + QPointF(0, -15 * s);
        reach(op, true, w + QPointF(14 * s, 3 * s));
        reach(op, false, w + QPointF(11 * s, -3 * s));
        op.headTilt = 10;
        op.nearProp = [w, s](QPainter& q, QPointF) { drawWeight(q, w, s); };
        break;
    }
    case StandBackAndLook:
        // steps back to the front and looks along the loaded row
        op.scale = kCamera.scale[0] * kOperatorScale;
        op.feet = {214, kCamera.base[0].y() + 12};
        scene.operatorDepth = 0;
        op.stride = 0.35;
        op.nearUpper = 6;
        op.nearFore = 14;
        op.farUpper = -4;
        op.farFore = 6;
        op.headTilt = -12;
        break;
    }
    drawRow(p, size, scene, 12 + index);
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

    // the gauge: the needle stands still off the top, and turning the bezel
    // brings the scale's zero under it
    const double needle = 58;
    const double bezel = turned ? needle : 0;
    drawDialGauge(p, gc, r, needle, bezel, true);

    // the hand on the bezel's right rim
    drawHand(p, gc, r, turned);
    if (turned) drawMotionArc(p, gc, r + 10, -70, -34, 1.6);
    // a reading strip that says where the needle stands
    QFont f(legibility::kSans);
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

// The operator walks up to the loaded row, reads the dial of the nearest machine
// (once close up, so its scale can be read), writes the reading down, checks
// the dial again, writes the time and leaves. A ring above shows what the
// operator is looking at, and it changes with every step.
enum ReadStep { Walk, Look, CloseUp, OpenBook, Write, LookAgain, CloseBook, Leave };

struct ReadFrame {
    double x;
    double stride;
    ReadStep step;
    int lines;        // entries written in the notebook
};

const std::array<ReadFrame, 11> kRead{{
    {250, 0.8, Walk, 0}, {234, -0.7, Walk, 0}, {216, 0.25, Look, 0}, {212, 0.25, CloseUp, 0},
    {216, 0.25, OpenBook, 0}, {216, 0.25, Write, 1}, {214, 0.25, LookAgain, 1}, {216, 0.25, Write, 2},
    {218, 0.3, CloseBook, 2}, {230, 0.6, Leave, 2}, {246, -0.7, Leave, 2},
}};

constexpr double kReadingNeedle = 118;  // where the needle stands under full load

void drawDialInset(QPainter& p, QPointF at, double radius) {
    drawInset(p, at, radius, [&](QPainter& q) {
        q.fillRect(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius), ink::wallLow);
        q.fillRect(QRectF(at.x() - radius, at.y() - 4, 2 * radius, 8), ink::steelDark);
        drawDialGauge(q, at, radius * 0.86, kReadingNeedle, 0, true);
    });
}

void drawNotebookInset(QPainter& p, QPointF at, double radius, int lines, bool writing) {
    drawInset(p, at, radius, [&](QPainter& q) {
        q.fillRect(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius), ink::coat);
        const QPointF book = at + QPointF(-6, 6);
        drawNotebook(q, book, 2.5, true, lines);
        if (writing) drawPen(q, notebookPenTip(book, 2.5, lines), 2.5);
    });
}

void drawReadFrame(QPainter& p, QSize size, int index) {
    const ReadFrame& f = kRead[size_t(index)];
    RowScene scene;
    for (auto& m : scene.machines) {
        m = loadedWith(kMaxWeights);
        m.needleDeg = kReadingNeedle;
    }
    const Machine& m = scene.machines[0];
    const double s = kCamera.scale[0];
    const QPointF gauge = machinePoint(kCamera.base[0], s, m, Anchor::Gauge);
    Operator& op = scene.op;
    op.scale = s * kOperatorScale;
    op.feet = {f.x, kCamera.base[0].y() + 14};
    op.stride = f.stride;
    const double ps = op.scale;
    const bool notebookOpen = f.step == OpenBook || f.step == Write || f.step == LookAgain;
    switch (f.step) {
    case Walk:
    case Leave:
        op.facingRight = f.step == Leave;
        op.nearUpper = -20 * f.stride;
        op.nearFore = -10 * f.stride;
        op.farUpper = 10;
        op.farFore = 70;
        break;
    case Look:
    case LookAgain:
        op.lean = 8;
        op.headTilt = -6;
        op.farUpper = 12;
        op.farFore = f.step == LookAgain ? 88 : 70;
        op.nearUpper = 6;
        op.nearFore = f.step == LookAgain ? 60 : 10;
        break;
    case CloseUp:
        // leans in and points at the needle
        op.lean = 14;
        op.headTilt = -2;
        op.farUpper = 10;
        op.farFore = 70;
        reach(op, true, gauge + QPointF(10 * s, 3 * s));
        break;
    case OpenBook:
    case Write:
        op.headTilt = 26;
        op.farUpper = 12;
        op.farFore = 88;
        break;
    case CloseBook:
        op.headTilt = -4;
        op.nearUpper = 2;
        op.nearFore = 8;
        op.farUpper = 16;
        op.farFore = 60;
        break;
    }
    op.farProp = [notebookOpen, ps, lines = f.lines](QPainter& q, QPointF hand) {
        drawNotebook(q, hand + QPointF(-6 * ps, -6 * ps), ps, notebookOpen, lines);
    };
    if (f.step == Write || f.step == OpenBook) {
        const QPointF tip = notebookPenTip(handPoint(op, false) + QPointF(-6 * ps, -6 * ps), ps, f.lines);
        reach(op, true, tip + QPointF(5 * ps, -6 * ps));
        op.nearProp = [tip, ps](QPainter& q, QPointF) { drawPen(q, tip, ps); };
    }
    drawRow(p, size, scene, 40 + index);

    // what the operator looks at, enlarged, drawn the right way round
    const QPointF gaugeOnPicture = onPicture(size, gauge);
    const QPointF insetAt(176, 70);
    const double ir = 50;
    switch (f.step) {
    case Look:
    case LookAgain:
        p.setPen(QPen(ink::outline, 1.2, Qt::DashLine));
        p.drawLine(insetAt + QPointF(-ir * 0.7, ir * 0.7), gaugeOnPicture);
        drawDialInset(p, insetAt, ir);
        break;
    case CloseUp: {
        // the dial close up: its scale large enough to read
        const QPointF at(128, 112);
        p.setPen(QPen(ink::outline, 1.2, Qt::DashLine));
        p.drawLine(at + QPointF(-70, 70), gaugeOnPicture);
        drawDialInset(p, at, 104);
        break;
    }
    case OpenBook:
    case Write:
        drawNotebookInset(p, insetAt, ir, f.lines, true);
        break;
    default:
        break;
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
