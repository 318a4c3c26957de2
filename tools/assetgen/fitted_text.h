#pragma once
// Text fitted to the small pictures: the font is the largest that fills the
// picture without clipping, and the lines are laid out at a fixed pitch so two
// or three lines fit into a short label. Every picture that shrinks its text to
// fit chooses its font here.
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QStringList>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <vector>

#include "common.h"
#include "legibility.h"
#include "rich_text.h"

namespace assetgen::fitted {

enum class Face {
    Regular,    // DejaVu Sans, like the rest of the exercise
    Condensed,  // DejaVu Sans condensed, larger than a small regular face in the same width
    Narrow,     // Liberation Sans Narrow (shipped as Kestrav Narrow), for headings and buttons that are too narrow otherwise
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
    if (face == Face::Condensed) f.setStretch(QFont::Condensed);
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

// The fonts a fitter tries, best first.
using Candidates = std::vector<QFont>;

// Every pixel size from maxPx down to minPx (minPx alone if maxPx is smaller),
// each size in the given faces in turn.
inline Candidates sizes(int maxPx, int minPx, bool bold, const std::vector<Face>& faces = {Face::Regular}) {
    Candidates c;
    for (int px = std::max(maxPx, minPx); px >= minPx; --px)
        for (Face face : faces) c.push_back(font(px, bold, face));
    return c;
}

// The first candidate at which `fits` holds; the last, the smallest, if none does.
inline QFont firstFitting(const Candidates& candidates, const std::function<bool(const QFont&)>& fits) {
    for (const QFont& f : candidates)
        if (fits(f)) return f;
    return candidates.back();
}

// Lines and the box they must fit.
struct Block {
    QStringList lines;
    QSize box;
};

// The first candidate at which every block fits its box: one font for a set of
// pictures, so they read alike.
inline QFont fitAll(const std::vector<Block>& blocks, const Candidates& candidates) {
    return firstFitting(candidates, [&](const QFont& f) {
        return std::all_of(blocks.begin(), blocks.end(), [&](const Block& b) { return fits(b.lines, b.box, f); });
    });
}

// The largest size from maxPx down to minPx at which the lines fit `box`
// (minPx if none does).
inline QFont fit(const QStringList& lines, QSize box, bool bold, Face face, int maxPx, int minPx = 8) {
    return fitAll({{lines, box}}, sizes(maxPx, minPx, bold, {face}));
}

// The first candidate at which no line is wider than `width`, for text whose
// height the picture leaves free.
inline QFont fitWidth(const QStringList& lines, int width, const Candidates& candidates) {
    return firstFitting(candidates, [&](const QFont& f) { return widestLine(lines, f) <= width; });
}

// The table headings of the measurement and diagram screens: narrow, from 13
// down to 11 px, bold if any of those sizes fits.
inline Candidates tableHeadingFaces() {
    Candidates c = sizes(13, 11, true, {Face::Narrow});
    const Candidates regular = sizes(13, 11, false, {Face::Narrow});
    c.insert(c.end(), regular.begin(), regular.end());
    return c;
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

}  // namespace assetgen::fitted
