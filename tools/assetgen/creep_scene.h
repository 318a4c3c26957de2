#pragma once
// The creep laboratory of the measurement screen's picture sequences: the
// lever creep machine, its weights and dial gauge, and the operator in a lab
// coat. Every frame is drawn from a state (where the operator stands, how the
// arms are held, how many weights hang, where the needle points), so the same
// machine and the same person appear in every frame. Each part is drawn in a
// file of its own: creep_room.cpp, creep_machine.cpp, creep_operator.cpp and
// creep_props.cpp; creep_scene.cpp holds the pen and fills they share.
#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QSize>
#include <functional>

namespace assetgen::creep {

// The limited palette of the laboratory; light falls from the upper left.
namespace ink {
inline const QColor outline{0x26, 0x2b, 0x36};
inline const QColor wallTop{0xe4, 0xe1, 0xd6};
inline const QColor wallLow{0xcf, 0xcb, 0xbd};
inline const QColor dado{0x8f, 0xa3, 0xa6};
inline const QColor floorNear{0x8a, 0x86, 0x7e};
inline const QColor floorFar{0xb0, 0xab, 0xa0};
inline const QColor wood{0xa8, 0x74, 0x48};
inline const QColor woodDark{0x74, 0x4e, 0x2f};
inline const QColor paint{0x4e, 0x6d, 0x7e};       // machine body
inline const QColor paintLight{0x7d, 0x9c, 0xab};
inline const QColor paintDark{0x34, 0x4a, 0x57};
inline const QColor steel{0xc4, 0xca, 0xd2};
inline const QColor steelDark{0x7c, 0x86, 0x93};
inline const QColor iron{0x3b, 0x3f, 0x47};         // weights
inline const QColor ironLight{0x6e, 0x74, 0x80};
inline const QColor coat{0xf6, 0xf6, 0xf2};
inline const QColor coatShade{0xc6, 0xcc, 0xd6};
inline const QColor trousers{0x3c, 0x44, 0x58};
inline const QColor shoe{0x24, 0x26, 0x2c};
inline const QColor skin{0xe9, 0xb9, 0x95};
inline const QColor skinShade{0xc8, 0x8f, 0x6c};
inline const QColor hair{0x58, 0x3a, 0x24};
inline const QColor needle{0xc0, 0x1c, 0x1c};
inline const QColor notebook{0x3b, 0x5d, 0x98};
inline const QColor paper{0xfb, 0xfa, 0xf4};
inline const QColor specimenLight{0x6f, 0x9c, 0xe6};  // the specimen, blue as on the other screens
inline const QColor specimenDark{0x1f, 0x4a, 0x9a};
}  // namespace ink

// A pen whose width is given in device pixels whatever the painter's scale.
QPen outlinePen(const QPainter& p, double pixels = 1.2, const QColor& colour = ink::outline);

// The room: wall, window, clock, dado, tiled floor in perspective.
struct Room {
    double floorY = 200;          // where the wall meets the floor
    double clockMinutes = 10;     // the wall clock's minute hand
    double windowX = 14;          // left edge of the window
    double posterX = -1;          // left edge of a chart on the wall, if any
};
void drawRoom(QPainter& p, QSize size, const Room& room);

// One lever creep machine. Coordinates are the machine's own: origin on the
// floor under the middle of its base, +x towards the specimen, units ~ pixels
// at scale 1 (the machine is about 230 units tall).
struct Machine {
    double tiltDeg = 12;       // long arm raised while unloaded, level under full load
    int weights = 0;           // slotted weights on the hanger (0 to 3)
    bool specimen = true;
    bool lowerTight = true;    // grip bolts driven home
    bool upperTight = true;
    bool upperClosed = true;   // upper grip brought down onto the specimen
    bool gauge = true;
    double needleDeg = 0;      // needle angle on the dial, 0 = straight up
};
inline constexpr int kMaxWeights = 3;
double tiltForWeights(int weights);  // the lever settles as load goes on

void drawMachine(QPainter& p, QPointF base, double scale, const Machine& m);

// Points of a machine in picture coordinates, for placing hands and props.
enum class Anchor { Hanger, HangerTop, LowerGrip, UpperGrip, SpecimenMiddle, Gauge, GaugeFace };
QPointF machinePoint(QPointF base, double scale, const Machine& m, Anchor a);

// A slotted weight, centred on `centre`, `scale` as the machine's.
void drawWeight(QPainter& p, QPointF centre, double scale);
// A dial gauge face: 100 divisions, bezel turned by bezelDeg, needle at needleDeg
// (both clockwise from straight up). `detailed` adds numbers and the small dial.
void drawDialGauge(QPainter& p, QPointF centre, double radius, double needleDeg, double bezelDeg, bool detailed);
// A soft shadow on the floor.
void drawShadow(QPainter& p, QPointF centre, double rx, double ry, int alpha = 70);

// The operator, in profile. Arm angles are measured from hanging straight down,
// positive forwards (towards where the operator faces).
struct Operator {
    QPointF feet;              // on the floor, between the feet
    double scale = 1.0;        // 1.0 is about 180 px tall
    bool facingRight = false;
    double stride = 0.2;       // -1..1, legs apart while walking
    double lean = 0;           // degrees forwards
    double headTilt = 0;       // degrees, positive looks down
    double nearUpper = 10, nearFore = 20;   // the arm towards the viewer
    double farUpper = -5, farFore = 5;
    // Props held in the hands, drawn in picture coordinates over the body and
    // under the near arm, so the fingers close over them.
    std::function<void(QPainter&, QPointF hand)> nearProp;
    std::function<void(QPainter&, QPointF hand)> farProp;
};
// Bends an arm so its hand reaches `target` (picture coordinates).
void reach(Operator& op, bool nearArm, QPointF target);
QPointF handPoint(const Operator& op, bool nearArm);
void drawOperator(QPainter& p, const Operator& op);

// Props.
void drawSpecimenBar(QPainter& p, QPointF centre, double scale, double angleDeg);
void drawWrench(QPainter& p, QPointF jaw, double scale, double angleDeg);
void drawNotebook(QPainter& p, QPointF centre, double scale, bool open, int linesWritten);
// Where the pen stands on the open notebook after `linesWritten` lines.
QPointF notebookPenTip(QPointF centre, double scale, int linesWritten);
void drawPen(QPainter& p, QPointF tip, double scale);
// A ring with a drawn close-up inside, for what the operator looks at.
void drawInset(QPainter& p, QPointF centre, double radius, const std::function<void(QPainter&)>& content);
// Short motion arcs around a point (turning a wrench, a bezel).
void drawMotionArc(QPainter& p, QPointF centre, double radius, double fromDeg, double spanDeg, double scale);

}  // namespace assetgen::creep
