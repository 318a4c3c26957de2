#pragma once
// Lines that mix words with quantities written as textbooks write them: the
// letters of a quantity in a serif italic (l, Δl, ε, σ), digits, signs and Δ
// upright, an index as a subscript. In the markup, {…} holds a formula and
// _c inside it makes c an index: "на образеца {l} [mm]", "{Δl = l − l_0}".
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <vector>

namespace assetgen::rich {

struct Run {
    QString text;
    QFont font;
    double drop = 0;  // how far below the line's baseline this run sits (subscripts)
};

// The runs of a markup line; words keep `base`, formulas get the serif.
std::vector<Run> runs(const QString& markup, const QFont& base);
// The line's width, ascent above and descent below its baseline.
double width(const QString& markup, const QFont& base);
double ascent(const QString& markup, const QFont& base);
double descent(const QString& markup, const QFont& base);
// The text without markup, as the student reads it.
QString plain(const QString& markup);
// Draws the line with its baseline starting at `origin`.
void draw(QPainter& p, QPointF origin, const QString& markup, const QFont& base, const QColor& ink);

}  // namespace assetgen::rich
