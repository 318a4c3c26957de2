// The title screen: its background, the prompt beside the entry box and the
// nineteen frames of the loading machine's animation.
#include "common.h"
#include "fitted_text.h"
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
    drawLabel(p, s, lines, fitted::fitWidth(lines, s.width() - 14, fitted::sizes(14, 9, true)).pixelSize());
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
