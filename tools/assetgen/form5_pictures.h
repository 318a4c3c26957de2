#pragma once
// The two drawings of the data screen, each in its own file.
#include <QPainter>
#include <QSize>

namespace assetgen::form5 {

// The specimen sheet: the bar with its dimensions, the cut cross-section and the area question.
void drawSpecimenSheet(QPainter& p, QSize s);
// The lever loading machine from the side, with r, R, P and m marked.
void drawLeverMachine(QPainter& p, QSize s);

}  // namespace assetgen::form5
