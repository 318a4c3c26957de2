// The laboratory's room: wall, window, clock, a chart, dado and tiled floor.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "creep_paint.h"
#include "creep_scene.h"

namespace assetgen::creep {

// Paints back to front: wall and window glow, window, clock, optional chart, dado, then the floor.
// The wall fills everything above floorY.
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
    // The minute hand moves 6 degrees per minute. The hour hand starts at 300 degrees and adds
    // half a degree per minute. Example: clockMinutes 30 puts the minute hand at 180 and the hour
    // hand at 315.
    const double minute = rad(room.clockMinutes * 6), hour = rad(300 + room.clockMinutes * 0.5);
    p.setPen(QPen(ink::outline, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(6 * std::sin(hour), -6 * std::cos(hour)));
    p.setPen(QPen(ink::outline, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(9.5 * std::sin(minute), -9.5 * std::cos(minute)));
    p.restore();

    // a chart of a creep curve pinned to the wall
    if (room.posterX >= 0) {
        // Drawn only when posterX is not negative. The chart is turned back in mirrored scenes
        // like the clock.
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
        // The curve rises quickly, flattens through the middle, and then climbs steeply to the top
        // corner.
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
    // Clipping keeps the tile lines off the wall.
    p.setClipRect(QRectF(0, fy, w, h - fy));
    p.setPen(QPen(QColor(0x5e, 0x5a, 0x52, 110), 1));
    const QPointF vp(w * 0.45, fy - 90);
    // Bottom ends run from far beyond both edges, so the fanned lines still reach the floor's
    // corners. Each line starts at fraction t of the way from the vanishing point, where it meets
    // the floor line. Example: fy 200 and h 300 give t = 90/190.
    for (double x = -4 * w; x <= 5 * w; x += 36) {
        const QPointF bottom(x, h);
        const double t = (fy - vp.y()) / (h - vp.y());
        p.drawLine(vp + (bottom - vp) * t, bottom);
    }
    for (int k = 1; k < 12; ++k) {
        // Spacing by the 1.7 power crowds the lines towards the far edge. k = 1 falls about 1.7%
        // of the way down and k = 10 about 85%.
        const double y = fy + (h - fy) * std::pow(k / 11.0, 1.7);
        p.drawLine(QPointF(0, y), QPointF(w, y));
    }
    p.restore();

    // Ends the save at the top of drawRoom.
    p.restore();
}

}  // namespace assetgen::creep
