#include "app_icon.h"

#include <QDir>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common.h"

namespace assetgen {

namespace {

// The lever machine's own colours (lever_machine.cpp), so the sign matches it.
const QColor plate{0x5f, 0x65, 0x6e};
const QColor column{0x7e, 0x86, 0x90};
const QColor wheel{0x6a, 0x76, 0x84};
const QColor specimen{0x2a, 0x68, 0xcc};
const QColor grip{0x8e, 0x95, 0x9e};
const QColor weight{0xcc, 0x26, 0x26};
const QColor cord{0x26, 0x29, 0x2e};

constexpr double design = 256;  // every coordinate below is in a 256 x 256 square
constexpr double wheelX = 128, wheelY = 80, wheelRadius = 46;
// The cords leave the wheel at its left and right edges.
constexpr double specimenX = wheelX - wheelRadius, loadX = wheelX + wheelRadius;

// Small sizes get fewer details: below this many pixels a hole or a gauge
// mark is a grey smudge, not a detail.
constexpr int detailFrom = 32;

struct Pens {
    double scale;  // pixels per design unit
    // A line `width` design units wide, but never thinner than one pixel.
    QPen line(const QColor& c, double width) const {
        return QPen(c, std::max(width, 1.0 / scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    }
};

void drawTile(QPainter& p, const Pens& pens) {
    QPainterPath tile;
    tile.addRoundedRect(QRectF(10, 10, 236, 236), 46, 46);
    QLinearGradient g(10, 10, 246, 246);
    g.setColorAt(0.0, colour::slateBlue);
    g.setColorAt(1.0, colour::lavender);
    p.setPen(pens.line(colour::slateBlue.darker(150), 3));
    p.setBrush(g);
    p.drawPath(tile);
}

void drawFrame(QPainter& p, const Pens& pens) {
    p.setPen(pens.line(plate.darker(170), 2.5));
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(38, 206, 180, 22), 4, 4);
    QLinearGradient g(118, 0, 138, 0);
    g.setColorAt(0.0, column.lighter(125));
    g.setColorAt(1.0, column.darker(120));
    p.setPen(pens.line(column.darker(180), 2.5));
    p.setBrush(g);
    p.drawRect(QRectF(wheelX - 10, wheelY, 20, 206 - wheelY));
}

void drawWheel(QPainter& p, const Pens& pens, bool detailed) {
    const QPointF hub(wheelX, wheelY);
    QRadialGradient g(hub + QPointF(-18, -20), 72);
    g.setColorAt(0.0, wheel.lighter(165));
    g.setColorAt(0.6, wheel.lighter(115));
    g.setColorAt(1.0, wheel.darker(115));
    p.setPen(pens.line(wheel.darker(230), 3));
    p.setBrush(g);
    p.drawEllipse(hub, wheelRadius, wheelRadius);
    if (detailed) {
        // The lightening holes, as on the title screen's wheel.
        p.setPen(pens.line(wheel.lighter(170), 1.5));
        p.setBrush(QColor(0x1e, 0x21, 0x26));
        for (double deg : {200.0, 320.0, 80.0}) {
            const double a = deg * 3.14159265358979 / 180.0;
            p.drawEllipse(hub + QPointF(27 * std::cos(a), 27 * std::sin(a)), 8.0, 8.0);
        }
    }
    p.setPen(pens.line(wheel.darker(230), 2));
    p.setBrush(QColor(0xe4, 0xe7, 0xeb));
    p.drawEllipse(hub, 11.0, 11.0);
    p.setBrush(column.darker(180));
    p.drawEllipse(hub, 4.0, 4.0);
}

// The specimen hangs from the wheel's left side, gripped at both ends.
void drawSpecimen(QPainter& p, const Pens& pens, bool detailed) {
    p.setPen(pens.line(cord, 4));
    p.drawLine(QPointF(specimenX, wheelY), QPointF(specimenX, 128));
    p.setPen(pens.line(grip.darker(180), 2));
    p.setBrush(grip);
    p.drawRect(QRectF(specimenX - 14, 128, 28, 16));
    p.drawRect(QRectF(specimenX - 14, 188, 28, 18));
    QLinearGradient g(specimenX - 8, 0, specimenX + 8, 0);
    g.setColorAt(0.0, specimen.lighter(130));
    g.setColorAt(1.0, specimen.darker(125));
    p.setPen(pens.line(specimen.darker(170), 2));
    p.setBrush(g);
    p.drawRect(QRectF(specimenX - 8, 144, 16, 44));
    if (detailed) {
        p.setPen(pens.line(QColor(0xe8, 0xf0, 0xff), 2.5));
        p.drawLine(QPointF(specimenX - 7, 154), QPointF(specimenX + 7, 154));
        p.drawLine(QPointF(specimenX - 7, 178), QPointF(specimenX + 7, 178));
    }
}

// The load hangs from the wheel's right side: a pan with the red weight on it.
void drawLoad(QPainter& p, const Pens& pens) {
    p.setPen(pens.line(cord, 4));
    p.drawLine(QPointF(loadX, wheelY), QPointF(loadX, 160));
    const QRectF body(loadX - 22, 134, 44, 26);
    QLinearGradient g(body.left(), 0, body.right(), 0);
    g.setColorAt(0.0, weight.darker(115));
    g.setColorAt(0.3, weight.lighter(135));
    g.setColorAt(1.0, weight.darker(165));
    p.setPen(pens.line(weight.darker(220), 2.5));
    p.setBrush(g);
    p.drawRoundedRect(body, 6, 6);
    p.setPen(pens.line(column.darker(180), 2.5));
    p.setBrush(column.lighter(150));
    p.drawRoundedRect(QRectF(loadX - 32, 160, 64, 10), 5, 5);
}

}  // namespace

const std::vector<int>& appIconSizes() {
    static const std::vector<int> sizes{16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

QImage drawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const Pens pens{size / design};
    p.scale(pens.scale, pens.scale);
    const bool detailed = size >= detailFrom;
    drawTile(p, pens);
    drawFrame(p, pens);
    drawWheel(p, pens, detailed);
    drawSpecimen(p, pens, detailed);
    drawLoad(p, pens);
    return image;
}

bool writeAppIcons(const QString& outDir) {
    QDir().mkpath(outDir);
    for (int size : appIconSizes()) {
        const QString file = QStringLiteral("%1/kestrav-%2.png").arg(outDir).arg(size);
        QImageWriter writer(file, "png");
        if (!writer.write(drawAppIcon(size).convertToFormat(QImage::Format_ARGB32))) {
            std::fprintf(stderr, "assetgen: cannot write %s: %s\n", qPrintable(file),
                         qPrintable(writer.errorString()));
            return false;
        }
    }
    std::printf("assetgen: %zu icons written to %s\n", appIconSizes().size(), qPrintable(outDir));
    return true;
}

}  // namespace assetgen
