// The title screen: its background, the prompt beside the entry box and the
// nineteen frames of the loading machine's animation.
#include <QFontMetrics>

#include "common.h"
#include "lever_machine.h"
#include "registry.h"

namespace assetgen {
namespace {

// Frame controls in the order the animation shows them (the numbering skips 110).
QString frameName(int step) {
    const int number = step < 10 ? 120 - step : 119 - step;
    return QStringLiteral("Form1_Image%1").arg(number);
}

void drawTitleBackground(QPainter& p, QSize s) {
    fillSlateGradient(p, QRect(QPoint(0, 0), s));
    const int below = drawTitleBlock(p);
    drawTaskPanel(p, QRect(kTitleBlockAt.x(), below + 28, 372, 170), 1.05);
    dropShadow(p, QRect(424, 72, 320, 240));
}

void drawPrompt(QPainter& p, QSize s) {
    const QStringList lines{QStringLiteral("Въведете четирите цифри"), QStringLiteral("на факултетния си номер:")};
    int px = 14;
    auto widest = [&](int size) {
        const QFontMetrics fm(sansFont(size, true));
        return qMax(fm.horizontalAdvance(lines[0]), fm.horizontalAdvance(lines[1]));
    };
    while (px > 9 && widest(px) > s.width() - 14) --px;
    drawLabel(p, s, lines, px);
}

void registerForm1() {
    registerPicture("Form1_Image1", {768, 576}, drawTitleBackground);
    registerPicture("Form1_Image3", {207, 43}, drawPrompt);
    for (int step = 0; step < leverFrameCount; ++step) {
        registerPicture(frameName(step), {320, 240},
                        [step](QPainter& p, QSize s) { drawLeverMachine(p, s, leverFrame(step)); });
    }
}

}  // namespace

ASSETGEN_FORM(registerForm1);

}  // namespace assetgen
