/*
 * Computes WCAG contrast from sRGB colours and reports drawn text to one listener kept in a
 * function-local static. noteText derives boxes from font metrics at a baseline, while drawText
 * uses the rectangle Qt reports. Both map boxes through the painter's transform into picture
 * pixels and skip this work when no listener is set.
 */
#include "legibility.h"

#include <QFontMetricsF>
#include <cmath>
#include <utility>

namespace assetgen::legibility {

namespace {
// sRGB to linear light, e.g. 0.5 gives (0.555/1.055)^2.4 ≈ 0.214.
double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
TextListener& listener() {
    static TextListener current;
    return current;
}
}  // namespace

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // Order-independent; black against white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void setTextListener(TextListener l) { listener() = std::move(l); }

void noteText(const QPainter& p, QPointF origin, const QFont& font, const QColor& ink, const QString& text) {
    if (!listener()) return;
    const QFontMetricsF fm(font);
    // Line box: from ascent above the baseline to descent below, as wide as the text's advance.
    const QRectF box(origin.x(), origin.y() - fm.ascent(), fm.horizontalAdvance(text), fm.ascent() + fm.descent());
    const QRectF glyphs = fm.tightBoundingRect(text).translated(origin);
    listener()({p.transform().mapRect(box), p.transform().mapRect(glyphs), font, ink, text});
}

void drawText(QPainter& p, const QRectF& r, int flags, const QString& text) {
    QRectF covered;
    p.drawText(r, flags, text, &covered);
    if (listener()) {
        const QRectF box = p.transform().mapRect(covered);
        // Qt gives only the covered rectangle here, so it stands for both the line box and the
        // glyph box.
        listener()({box, box, p.font(), p.pen().color(), text});
    }
}

}  // namespace assetgen::legibility
