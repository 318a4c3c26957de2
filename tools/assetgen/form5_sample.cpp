// The specimen sheet of the data screen: an upright bar seen from above and to the
// left, cut near its top so that the hatched cross-section shows, with the
// dimensions l, b and h and the area question. Every label sits level with the text
// box that the screen places beside it.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include "common.h"
#include "form5_draw.h"
#include "form5_pictures.h"

namespace assetgen::form5 {
namespace {

// The sheet and the boxes over it, in twips.
constexpr int sheetLeft = 45, sheetTop = 3450;
constexpr int text1Left = 615, text1Top = 5565, text1Height = 315;
constexpr int text2Left = 4875, text2Top = 5925, text2Height = 305;
constexpr int text3Left = 5550, text3Top = 7080, text3Height = 305;
constexpr int text4Left = 4530, text4Top = 4665, text4Height = 300;

// The bar in an isometric view: its near vertical edge, the receding wide side
// (h, to the left) and the narrow front (b, to the right).
constexpr double nearX = 220;
const QPointF hEdge(-52, -27);
const QPointF bEdge(24, -12);
// Near-edge heights of the lifted top piece and of the lower part.
constexpr double topPieceTop = 46, topPieceBottom = 78, lowerTop = 112, lowerBottom = 222;

const QColor bFace(0xd3, 0xdc, 0xe7);
const QColor hFace(0x9c, 0xad, 0xc2);
const QColor topFace(0xec, 0xf0, 0xf5);
const QColor sectionFace(0xf6, 0xe7, 0xc4);

QPolygonF quad(QPointF a, QPointF b, QPointF c, QPointF d) { return QPolygonF{a, b, c, d}; }

void fillFace(QPainter& p, const QPolygonF& face, const QColor& c, bool shadeDown) {
    const QRectF r = face.boundingRect();
    QLinearGradient g(r.topLeft(), shadeDown ? r.bottomLeft() : r.topRight());
    g.setColorAt(0.0, c.lighter(108));
    g.setColorAt(1.0, c.darker(106));
    p.setBrush(g);
    p.setPen(QPen(ink::line, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(face);
}

// A prism piece of the bar between two near-edge heights; its top face drawn plain.
void drawPiece(QPainter& p, double top, double bottom, bool drawTop) {
    const QPointF nt(nearX, top), nb(nearX, bottom);
    fillFace(p, quad(nt, nb, nb + hEdge, nt + hEdge), hFace, false);
    fillFace(p, quad(nt, nb, nb + bEdge, nt + bEdge), bFace, false);
    if (drawTop) fillFace(p, quad(nt, nt + bEdge, nt + bEdge + hEdge, nt + hEdge), topFace, true);
    // A light streak along the near edge reads as a machined surface.
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
    p.drawLine(QPointF(nearX + 2, top + 2), QPointF(nearX + 2, bottom - 2));
}

// The cut face of the lower part, hatched at 45°.
void drawSection(QPainter& p) {
    const QPointF nt(nearX, lowerTop);
    const QPolygonF face = quad(nt, nt + bEdge, nt + bEdge + hEdge, nt + hEdge);
    p.setBrush(sectionFace);
    p.setPen(Qt::NoPen);
    p.drawPolygon(face);
    p.save();
    QPainterPath clip;
    clip.addPolygon(face);
    p.setClipPath(clip);
    p.setPen(QPen(ink::line, 0.9));
    const QRectF r = face.boundingRect();
    for (double x = r.left() - r.height(); x < r.right(); x += 4.5)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink::line, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(face);
}

QFont labelFont() { return serifFont(18, true, true); }

// A label («l =») right before a box, and the width it takes.
double labelBeforeBox(QPainter& p, const QString& text, int boxLeftPx, double cy) {
    const QFont f = labelFont();
    textRightAt(p, boxLeftPx - 4, cy, text, f, colour::ink);
    return QFontMetricsF(f).horizontalAdvance(text);
}

void leaderDot(QPainter& p, QPointF at) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink::dimension);
    p.drawEllipse(at, 2.0, 2.0);
}

}  // namespace

void drawSpecimenSheet(QPainter& p, QSize s) {
    labelPlate(p, QRect(QPoint(0, 0), s));

    // Shadow on the sheet, then the bar: the lower part with its cut face, then the lifted top.
    const QPointF foot(nearX, lowerBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x48, 0x60, 45));
    p.drawPolygon(QPolygonF{foot + hEdge, foot, foot + bEdge, foot + bEdge + QPointF(14, 2),
                            foot + QPointF(10, 7), foot + hEdge + QPointF(8, 6)});
    drawPiece(p, lowerTop, lowerBottom, false);
    drawSection(p);
    drawPiece(p, topPieceTop, topPieceBottom, true);

    // l: along the back left edge of the bar, to the right of the length box.
    const int text1Left_px = boxLeft(text1Left, sheetLeft);
    const double lx = text1Left_px + px(705) + 22;
    const QPointF lTop = QPointF(nearX, topPieceTop) + hEdge, lBottom = QPointF(nearX, lowerBottom) + hEdge;
    extensionLine(p, lTop - QPointF(3, 0), QPointF(lx - 5, lTop.y()));
    extensionLine(p, lBottom - QPointF(3, 0), QPointF(lx - 5, lBottom.y()));
    dimensionLine(p, QPointF(lx, lTop.y()), QPointF(lx, lBottom.y()));
    const BoxRow text1 = boxRow(text1Top, text1Height, sheetTop);
    labelBeforeBox(p, QStringLiteral("l ="), text1Left_px, text1.centre());
    // The length box sits beside the dimension line; a short leader ties them.
    leaderDot(p, QPointF(lx, text1.centre()));
    p.setPen(QPen(ink::dimension, 0.9));
    p.drawLine(QPointF(lx, text1.centre()), QPointF(text1Left_px + px(705) + 3, text1.centre()));

    // b: across the narrow front face, ending level with the width box, led out to it.
    const BoxRow text2 = boxRow(text2Top, text2Height, sheetTop);
    const double by = text2.centre();
    const double bLabel = labelBeforeBox(p, QStringLiteral("b ="), boxLeft(text2Left, sheetLeft), by);
    const QPointF bEnd(nearX + bEdge.x(), by);
    dimensionLine(p, bEnd - bEdge, bEnd);
    extensionLine(p, bEnd, QPointF(boxLeft(text2Left, sheetLeft) - 4 - bLabel - 5, by));

    // h: along the bottom edge of the wide side, with a bent leader to the height box.
    const QPointF hFront(nearX, lowerBottom), hBack = hFront + hEdge;
    const double drop = 14;
    extensionLine(p, hFront + QPointF(0, 3), hFront + QPointF(0, drop + 4));
    extensionLine(p, hBack + QPointF(0, 3), hBack + QPointF(0, drop + 4));
    const QPointF hA = hBack + QPointF(0, drop), hB = hFront + QPointF(0, drop);
    dimensionLine(p, hA, hB);
    const BoxRow text3 = boxRow(text3Top, text3Height, sheetTop);
    const double hy = text3.centre();
    const double hLabel = labelBeforeBox(p, QStringLiteral("h ="), boxLeft(text3Left, sheetLeft), hy);
    const QPointF hMid = (hA + hB) / 2;
    const QPointF bend(hMid.x() + (hy - hMid.y()) * 0.6, hy);
    leaderDot(p, hMid);
    p.setPen(QPen(ink::dimension, 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{hMid, bend, QPointF(boxLeft(text3Left, sheetLeft) - 4 - hLabel - 5, hy)});

    // A: the cut face, led out through the gap under the lifted piece to the area box.
    const BoxRow text4 = boxRow(text4Top, text4Height, sheetTop);
    const double ay = text4.centre();
    const double aLabel = labelBeforeBox(p, QStringLiteral("A ="), boxLeft(text4Left, sheetLeft), ay);
    const QPointF aStart(nearX - 14, ay);
    leaderDot(p, aStart);
    p.setPen(QPen(ink::dimension, 0.9));
    p.drawLine(aStart, QPointF(boxLeft(text4Left, sheetLeft) - 4 - aLabel - 5, ay));

    // The area question above the A row, to the right of the bar.
    const int qLeft = int(nearX + bEdge.x()) + 12;
    drawTextLines(p, QRect(qLeft, 4, s.width() - qLeft - 4, text4.top - 10),
                  {QStringLiteral("Въведете площта"), QStringLiteral("на напречното"), QStringLiteral("сечение в mm²")},
                  sansFont(13, true), colour::ink, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace assetgen::form5
