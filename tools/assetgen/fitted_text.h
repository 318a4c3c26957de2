#pragma once
// Text for the small pictures of the measurement and diagram screens: the font
// is chosen to fill the picture without clipping, and the lines are laid out at
// a fixed pitch so two or three lines fit into a short label.
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <QtMath>

#include "common.h"
#include "legibility.h"
#include "rich_text.h"

namespace assetgen::fitted {

enum class Face {
    Regular,    // DejaVu Sans, like the rest of the exercise
    Condensed,  // DejaVu Sans semi-condensed
    Narrow,     // Liberation Sans Narrow, for headings and buttons that are too narrow otherwise
};

// Full hinting keeps 9-11 px text sharp.
inline QFont font(int pixelSize, bool bold, Face face = Face::Regular) {
    if (face == Face::Narrow) {
        QFont f(legibility::kNarrow);
        f.setPixelSize(pixelSize);
        f.setBold(bold);
        f.setHintingPreference(QFont::PreferFullHinting);
        f.setStyleStrategy(QFont::PreferAntialias);
        return f;
    }
    QFont f = sansFont(pixelSize, bold);
    if (face == Face::Condensed) f.setStretch(QFont::SemiCondensed);
    return f;
}

// Lines may carry formulas in rich-text markup ({Δl}, {l_0}).
inline int widestLine(const QStringList& lines, const QFont& f) {
    double w = 0;
    for (const QString& line : lines) w = qMax(w, rich::width(line, f));
    return qCeil(w);
}

// Whether every line fits `box` in font `f`, the lines stacked at the font's
// line height or closer (but never so close that the glyphs collide).
inline bool fits(const QStringList& lines, QSize box, const QFont& f) {
    const QFontMetrics fm(f);
    const int n = int(lines.size());
    const int lineHeight = qMin(fm.height(), box.height() / n);
    return widestLine(lines, f) <= box.width() && lineHeight * n <= box.height() &&
           fm.ascent() + fm.descent() <= lineHeight + 2;
}

// The largest size from maxPx down to minPx at which the lines fit `box`
// (minPx if none does).
inline QFont fit(const QStringList& lines, QSize box, bool bold, Face face, int maxPx, int minPx = 8) {
    for (int px = maxPx; px > minPx; --px) {
        const QFont f = font(px, bold, face);
        if (fits(lines, box, f)) return f;
    }
    return font(minPx, bold, face);
}

// Lines centred as a block in `r`, one every `pitch` pixels (0: the font's own
// line height, shrunk if the block would not fit).
inline void drawLines(QPainter& p, const QRect& r, const QStringList& lines, const QFont& f, const QColor& colour,
                      Qt::Alignment horizontal = Qt::AlignHCenter, int pitch = 0) {
    const QFontMetrics fm(f);
    const int n = int(lines.size());
    if (pitch <= 0) pitch = qMin(fm.height(), r.height() / n);
    const int top = r.top() + (r.height() - pitch * n) / 2;
    for (int i = 0; i < n; ++i) {
        // Baseline placed so the glyphs' ascent and descent sit centred in the line's slot.
        const int slotTop = top + i * pitch;
        const int baseline = slotTop + (pitch + fm.ascent() - fm.descent()) / 2;
        const int w = qCeil(rich::width(lines[i], f));
        int x = r.left() + (r.width() - w) / 2;
        if (horizontal & Qt::AlignLeft) x = r.left();
        else if (horizontal & Qt::AlignRight) x = r.right() + 1 - w;
        rich::draw(p, QPoint(x, baseline), lines[i], f, colour);
    }
}

// The part of a screen-sized diagonal gradient that lies under a picture
// placed at `offset`, so the picture's free corners blend with the screen.
inline void fillGradientUnder(QPainter& p, QSize picture, QSize screen, QPoint offset, const QColor& topLeft,
                              const QColor& bottomRight) {
    QLinearGradient g(QPointF(-offset.x(), -offset.y()),
                      QPointF(screen.width() - 1 - offset.x(), screen.height() - 1 - offset.y()));
    g.setColorAt(0.0, topLeft);
    g.setColorAt(1.0, bottomRight);
    p.fillRect(QRect(QPoint(0, 0), picture), g);
}

}  // namespace assetgen::fitted
