// The title screen: its background, the prompt beside the entry box and the
// nineteen frames of the loading machine's animation.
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
    const int below = drawTitleBlock(p, QPoint(28, 24), 380, 1.0, true);
    drawTaskBlock(p, QRect(28, below + 40, 360, 200), 1.0);
}

void registerForm1() {
    registerPicture("Form1_Image1", {768, 576}, drawTitleBackground);
    registerPicture("Form1_Image3", {207, 43}, [](QPainter& p, QSize s) {
        drawLabel(p, s, {QStringLiteral("Въведете четирите цифри"), QStringLiteral("на факултетния си номер:")}, 13);
    });
    for (int step = 0; step < leverFrameCount; ++step) {
        registerPicture(frameName(step), {320, 240},
                        [step](QPainter& p, QSize s) { drawLeverMachine(p, s, leverFrame(step)); });
    }
}

}  // namespace

ASSETGEN_FORM(registerForm1);

}  // namespace assetgen
