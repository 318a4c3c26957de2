#pragma once
// Drawing helpers of the data screen's pictures: dimension lines, arrows, labels
// fitted to a width, and the pale plates that carry labels over the background.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>

namespace assetgen::form5 {

// The layout is given in twips; pictures are drawn in pixels (15 twips each).
constexpr int px(int twips) { return twips / 15; }

// Row of a text box inside a picture: its top and its vertical centre in pixels.
struct BoxRow {
    int top;
    int height;
    constexpr double centre() const { return top + height / 2.0; }
};
constexpr BoxRow boxRow(int boxTopTwips, int boxHeightTwips, int pictureTopTwips) {
    return {px(boxTopTwips - pictureTopTwips), px(boxHeightTwips)};
}
// Column of a text box's left edge inside a picture, in pixels.
constexpr int boxLeft(int boxLeftTwips, int pictureLeftTwips) { return px(boxLeftTwips - pictureLeftTwips); }

// Ink and line colours of the technical drawings.
namespace ink {
inline const QColor line{0x1c, 0x24, 0x36};
inline const QColor dimension{0x1d, 0x3f, 0x8a};  // dimension lines and their letters
inline const QColor force{0xb3, 0x1b, 0x1b};      // force arrows
}  // namespace ink

// A filled arrow head with its tip at `tip`, pointing along from -> tip.
void arrowHead(QPainter& p, QPointF from, QPointF tip, double length, double halfWidth, const QColor& c);
// A dimension line between a and b with arrow heads at both ends.
void dimensionLine(QPainter& p, QPointF a, QPointF b, const QColor& c = ink::dimension);
// A thin extension line.
void extensionLine(QPainter& p, QPointF a, QPointF b, const QColor& c = ink::dimension);

// The largest font from `maxPixel` down to 7 px whose text fits `width`; at each
// size the condensed face is tried after the regular one if `allowCondensed`,
// as it reads better than a smaller regular one.
QFont fittedSans(const QString& text, int width, int maxPixel, bool bold, bool allowCondensed);
// Text with its right end at x and its vertical centre at cy.
void textRightAt(QPainter& p, double x, double cy, const QString& text, const QFont& font, const QColor& c);
// Text centred on (cx, cy).
void textCentredAt(QPainter& p, double cx, double cy, const QString& text, const QFont& font, const QColor& c);

// A pale label plate with a thin rim and a soft inner light, filling `r`.
void labelPlate(QPainter& p, const QRect& r);

// «грешно» and the reminder lines, each line shrunk until it fits the mark's width;
// all of it inside `shown`, the part of the picture the screen leaves visible
// (the whole picture if not given).
void wrongMark(QPainter& p, QSize whole, const QStringList& reminder, QSize shown = {});

}  // namespace assetgen::form5
