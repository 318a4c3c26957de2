/*
 * Lines, arrows and text placement for the data screen's technical drawings. dimensionLine draws
 * its line and then caps both ends through arrowHead; wrongMark fits each of its lines with
 * fittedSans and places it with textCentredAt, which shifts the text and hands it to textRightAt.
 * The line helpers and labelPlate restore the painter's state, while wrongMark leaves its pen set.
 */
#include "form5_draw.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QLinearGradient>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common.h"
#include "fitted_text.h"
#include "rich_text.h"

namespace assetgen::form5 {

// u is the unit vector from the tip back towards `from` and n its perpendicular; the base sits
// `length` behind the tip and the triangle spans halfWidth on each side. A zero-length axis has no
// direction, so nothing is drawn.
void arrowHead(QPainter& p, QPointF from, QPointF tip, double length, double halfWidth, const QColor& c) {
    const QLineF axis(tip, from);
    if (axis.length() <= 0) return;
    const QPointF u = (from - tip) / axis.length();
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip + u * length;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{tip, base + n * halfWidth, base - n * halfWidth});
    p.restore();
}

void dimensionLine(QPainter& p, QPointF a, QPointF b, const QColor& c) {
    p.save();
    p.setPen(QPen(c, 1.0));
    p.drawLine(a, b);
    p.restore();
    // Each call passes the opposite end as `from`, so both heads point outwards.
    arrowHead(p, b, a, 7, 2.6, c);
    arrowHead(p, a, b, 7, 2.6, c);
}

void extensionLine(QPainter& p, QPointF a, QPointF b, const QColor& c) {
    p.save();
    p.setPen(QPen(c, 0.8));
    p.drawLine(a, b);
    p.restore();
}

// If no size fits, the last candidate is returned: 7 px, condensed when allowed.
QFont fittedSans(const QString& text, int width, int maxPixel, bool bold, bool allowCondensed) {
    std::vector<fitted::Face> faces{fitted::Face::Regular};
    if (allowCondensed) faces.push_back(fitted::Face::Condensed);
    return fitted::fitWidth({text}, width, fitted::sizes(maxPixel, 7, bold, faces));
}

void textRightAt(QPainter& p, double x, double cy, const QString& text, const QFont& font, const QColor& c) {
    // The cap-height centre sits on cy, so the letters look level with a box centred there.
    const double baseline = cy + QFontMetricsF(font).capHeight() / 2.0;
    rich::draw(p, QPointF(x - rich::width(text, font), baseline), text, font, c);
}

void textCentredAt(QPainter& p, double cx, double cy, const QString& text, const QFont& font, const QColor& c) {
    textRightAt(p, cx + rich::width(text, font) / 2.0, cy, text, font, c);
}

void labelPlate(QPainter& p, const QRect& r) {
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, colour::labelPaper.lighter(103));
    g.setColorAt(1.0, colour::labelPaper.darker(104));
    p.fillRect(r, g);
    p.setPen(QPen(QColor(0xa8, 0xae, 0xbe), 1));
    p.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the 1 px rim inside r rather than past its right and bottom
    // edges.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

void wrongMark(QPainter& p, QSize whole, const QStringList& reminder, QSize shown) {
    // The whole picture is tinted, even the part beyond `shown`.
    p.fillRect(QRect(QPoint(0, 0), whole), QColor(0xfd, 0xec, 0xea));
    // Rim and text inside the part the screen shows.
    const QSize size = shown.isValid() ? shown : whole;
    const QRect r(QPoint(0, 0), size);
    p.setPen(QPen(colour::wrongRed, 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QStringList lines{QStringLiteral("грешно")};
    lines += reminder;
    const int n = int(lines.size());
    // Example: shown height 40 with one reminder line gives n 2, lineHeight 19 and maxPixel
    // min(14, 18) = 14; with three reminder lines lineHeight is 9.5 and maxPixel 8.
    const double lineHeight = (size.height() - 2.0) / n;
    const int maxPixel = std::min(14, int(std::floor(lineHeight)) - 1);
    for (int i = 0; i < n; ++i) {
        // Only the first line, «грешно», is bold and red.
        const QFont f = fittedSans(lines[i], size.width() - 5, maxPixel, i == 0, true);
        const double cy = 1.0 + lineHeight * (i + 0.5);
        textCentredAt(p, size.width() / 2.0, cy, lines[i], f, i == 0 ? colour::wrongRed : colour::ink);
    }
}

}  // namespace assetgen::form5
