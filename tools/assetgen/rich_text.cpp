/*
 * Splits a markup line into runs, each with one font and one baseline drop. Text outside braces
 * keeps the base font. Inside braces it gets the serif at kSerifScale, italic for letters other
 * than Δ, and a character after '_' becomes a smaller, lowered index. width, ascent, descent and
 * draw all go through runs(), so what is measured is what is drawn.
 */
#include "rich_text.h"

#include <QFontMetricsF>
#include <algorithm>

#include "legibility.h"

namespace assetgen::rich {

namespace {

// The serif's lowercase is smaller than the sans's: enlarged so a quantity's
// letters stand as tall as the words around them.
constexpr double kSerifScale = 1.2;
// With a 20 px base font, formulas are int(24 + 0.5) = 24 px, an index is int(20 × 1.2 × 0.72 +
// 0.5) = 17 px, and it drops 24 × 0.24 = 5.76 px.
constexpr double kIndexScale = 0.72;
constexpr double kIndexDrop = 0.24;
const QChar kDelta(0x0394);

// The size is rounded to the nearest pixel and kept at least 1. Weight and hinting follow the base
// font, so a formula matches the words beside it.
QFont mathFont(const QFont& base, double scale, bool italic) {
    QFont f(legibility::kSerif);
    f.setPixelSize(std::max(1, int(base.pixelSize() * scale + 0.5)));
    f.setBold(base.bold());
    f.setItalic(italic);
    f.setHintingPreference(base.hintingPreference());
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Letters are italic, except Δ, which is an operator.
bool isItalic(QChar c) { return c.isLetter() && c != kDelta; }

void append(std::vector<Run>& out, QChar c, const QFont& f, double drop) {
    // Neighbouring characters with the same font and drop merge into one run, so "{l_0}" gives an
    // italic "l" run followed by an index "0" run.
    if (!out.empty() && out.back().font == f && out.back().drop == drop) out.back().text += c;
    else out.push_back({QString(c), f, drop});
}

}  // namespace

std::vector<Run> runs(const QString& markup, const QFont& base) {
    std::vector<Run> out;
    const QFont upright = mathFont(base, kSerifScale, false), italic = mathFont(base, kSerifScale, true);
    const QFont index = mathFont(base, kSerifScale * kIndexScale, false);
    const double drop = upright.pixelSize() * kIndexDrop;
    bool inFormula = false;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        if (c == '{' || c == '}') {
            // Braces only switch formula mode on or off and do not nest, so any '}' ends the
            // formula.
            inFormula = c == '{';
        } else if (!inFormula) {
            append(out, c, base, 0);
        } else if (c == '_' && i + 1 < markup.size()) {
            append(out, markup[++i], index, drop);
        } else {
            append(out, c, isItalic(c) ? italic : upright, 0);
        }
    }
    return out;
}

double width(const QString& markup, const QFont& base) {
    double w = 0;
    for (const Run& r : runs(markup, base)) w += QFontMetricsF(r.font).horizontalAdvance(r.text);
    return w;
}

double ascent(const QString& markup, const QFont& base) {
    double a = QFontMetricsF(base).ascent();
    // A lowered run reaches less far above the baseline, so its drop is subtracted here and added
    // to the descent below.
    for (const Run& r : runs(markup, base)) a = std::max(a, QFontMetricsF(r.font).ascent() - r.drop);
    return a;
}

double descent(const QString& markup, const QFont& base) {
    double d = QFontMetricsF(base).descent();
    for (const Run& r : runs(markup, base)) d = std::max(d, QFontMetricsF(r.font).descent() + r.drop);
    return d;
}

QString plain(const QString& markup) {
    QString out;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        // Every '_' is removed, whether or not it stands inside a formula.
        if (c == '{' || c == '}' || c == '_') continue;
        out += c;
    }
    return out;
}

void draw(QPainter& p, QPointF origin, const QString& markup, const QFont& base, const QColor& ink) {
    // Saving and restoring leaves the caller's pen and font as they were.
    p.save();
    p.setPen(ink);
    double x = origin.x();
    for (const Run& r : runs(markup, base)) {
        const QFontMetricsF fm(r.font);
        // Each run sits on the shared baseline lowered by its drop. x advances by the run's width,
        // so the runs abut.
        const double y = origin.y() + r.drop;
        p.setFont(r.font);
        p.drawText(QPointF(x, y), r.text);
        legibility::noteText(p, QPointF(x, y), r.font, ink, r.text);
        x += fm.horizontalAdvance(r.text);
    }
    p.restore();
}

}  // namespace assetgen::rich
