#include "runtime/qt/line_ink.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLine>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kestrav::qt {

namespace {

// Text whose glyphs QFontMetrics and the layout both shape as one run of one
// font, each glyph with its advance: the font's box arithmetic is then the same.
bool measuredAlike(const QString& text) {
    QChar::Script script = QChar::Script_Common;
    for (const QChar c : text) {
        if (c.unicode() >= 0x0590) return false;  // right-to-left scripts and all beyond
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned: return false;
        default: break;
        }
        const QChar::Script s = c.script();
        if (s == QChar::Script_Common || s == QChar::Script_Inherited) continue;
        if (script != QChar::Script_Common && s != script) return false;
        script = s;
    }
    return true;
}

// 1/64 pixel, the font engine's unit: every value here is a whole number of them.
qint64 sixtyFourths(qreal pixels) { return std::llround(pixels * 64); }

}  // namespace

// As the font engine bounds a run of glyphs: from the line's ascent and
// descent, widened to every glyph's box; the height rounded as QFontMetrics does.
std::optional<LineInk> inkOf(const QTextLine& line, const QString& text) {
    if (text.isEmpty() || !measuredAlike(text)) return std::nullopt;
    const QList<QGlyphRun> runs = line.glyphRuns();
    if (runs.size() != 1) return std::nullopt;
    const QGlyphRun& run = runs.front();
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    if (glyphs.size() != at.size()) return std::nullopt;
    const qreal baseline = line.y() + line.ascent();
    const qint64 ascent = sixtyFourths(font.ascent()), descent = sixtyFourths(font.descent());
    qint64 top = -ascent, bottom = 0;
    qreal left = std::numeric_limits<qreal>::max(), right = std::numeric_limits<qreal>::lowest();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QRectF box = font.boundingRect(glyphs[i]);
        const qint64 y = sixtyFourths(at[i].y() - baseline) + sixtyFourths(box.y());
        top = std::min(top, y);
        bottom = std::max(bottom, y + sixtyFourths(box.height()));
        left = std::min(left, at[i].x() + box.x());
        right = std::max(right, at[i].x() + box.right());
    }
    const qint64 height = std::max(ascent + descent, bottom - top);
    if (left > right) left = right = 0;
    const int x0 = int(std::floor(left)), x1 = int(std::ceil(right));
    const int y0 = int(std::floor(double(top) / 64)), y1 = int(std::ceil(double(top + height) / 64));
    return LineInk{int((height + 32) >> 6), QRect(x0, y0, x1 - x0, y1 - y0)};
}

}  // namespace kestrav::qt
