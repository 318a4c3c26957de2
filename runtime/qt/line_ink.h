#pragma once
// What a line edit measures of its text, read from a line that is already
// laid out: QLineEdit takes its line's height from QFontMetrics::boundingRect
// of the text, which shapes the whole text a second time. Where both see the
// same glyphs (one script, left to right, no combining marks, invisible
// characters or second font), the same numbers come from the laid-out
// glyphs; elsewhere nothing is known and the caller measures as the line edit does.
#include <QRect>
#include <QString>
#include <optional>

class QTextLine;

namespace kestrav::qt {

struct LineInk {
    int height;  // exactly QFontMetrics::boundingRect(text).height()
    QRect area;  // where the glyphs draw, from the line's start on its baseline, rounded outwards
};

std::optional<LineInk> inkOf(const QTextLine& line, const QString& text);

}  // namespace kestrav::qt
