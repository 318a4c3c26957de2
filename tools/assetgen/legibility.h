#pragma once
// What every picture's text must meet to be read at the picture's real size,
// and the fonts pictures use. The drawing helpers report each text they draw
// (its box, font and ink), so a check can hold every picture to these rules.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>

#include "assets/fonts/shipped_fonts.h"

namespace assetgen::legibility {

// Lowercase height of the smallest text, in pixels at 1x.
inline constexpr int kMinXHeight = 6;
// Luminance contrast between text and what lies behind it (WCAG's ratio).
inline constexpr double kMinContrast = 4.5;

// Fonts with Cyrillic, shipped with the project (assets/fonts).
inline const QString kSans = kestrav::fonts::DejaVuSans;  // words
inline const QString kNarrow = kestrav::fonts::Narrow;    // words in narrow buttons and headings
inline const QString kSerif = kestrav::fonts::Serif;      // quantities, as textbooks write them

// WCAG 2 contrast ratio of two opaque colours, from 1 to 21.
double contrast(const QColor& a, const QColor& b);

// A text as drawn: its line box and the box its glyphs actually cover, both in
// picture pixels, its font and its colour.
struct DrawnText {
    QRectF box;
    QRectF glyphs;
    QFont font;
    QColor ink;
    QString text;
};
using TextListener = std::function<void(const DrawnText&)>;
// Installs (or with an empty function removes) the one listener.
void setTextListener(TextListener listener);
// Called by the drawing helpers; `origin` is the text's baseline start in the
// painter's current coordinates.
void noteText(const QPainter& p, QPointF origin, const QFont& font, const QColor& ink, const QString& text);
// QPainter::drawText into a rectangle (aligned, perhaps wrapped) in the painter's
// font and pen, reported with the box its lines cover.
void drawText(QPainter& p, const QRectF& r, int flags, const QString& text);

}  // namespace assetgen::legibility
