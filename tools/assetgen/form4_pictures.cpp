// The confirmation screen: background with the title and the task, the words
// beside the number box and the yes/no buttons, and the machine at rest.
#include <QFontMetrics>

#include "common.h"
#include "fitted_text.h"
#include "lever_machine.h"
#include "registry.h"

namespace assetgen {
namespace {

constexpr QSize screenSize{922, 691};

// Words written straight onto the screen's gradient; `centreY` is the row, inside
// the picture, of the centre of the control they stand beside.
void drawOnGround(QPainter& p, QSize s, QPoint at, const QString& text, int pixelSize, double centreY,
                  Qt::Alignment align) {
    fillGradientPatch(p, s, at, screenSize, colour::blueGreyDark, colour::blueGreyLight);
    const QFont f = fitted::fitWidth({text}, s.width() - 6, fitted::sizes(pixelSize, 9, true));
    const int h = QFontMetrics(f).height();
    const QRect line(3, qRound(centreY - h / 2.0), s.width() - 6, h);
    drawTextLines(p, line, {text}, f, colour::ink, align | Qt::AlignVCenter);
}

void drawConfirmationBackground(QPainter& p, QSize s) {
    fillBlueGreyGradient(p, QRect(QPoint(0, 0), s));
    const int below = drawTitleBlock(p);
    drawTaskPanel(p, QRect(kTitleBlockAt.x(), below + 32, 440, 190), 1.15);
    dropShadow(p, QRect(536, 88, 320, 240));
}

void registerForm4() {
    registerPicture("Form4_Image1", screenSize, drawConfirmationBackground);
    // The number box is 25 px high from the label's top row; the option buttons likewise.
    // On a plate, as the title screen's prompt for the same number.
    registerPicture("Form4_Image2", {218, 28}, [](QPainter& p, QSize s) {
        const QString text = QStringLiteral("Вашият факултетен номер е");
        drawLabel(p, s, {text}, fitted::fitWidth({text}, s.width() - 12, fitted::sizes(14, 11, true)).pixelSize());
    });
    registerPicture("Form4_Image8", {30, 23}, [](QPainter& p, QSize s) {
        drawOnGround(p, s, {768, 520}, QStringLiteral("да"), 15, 12.5, Qt::AlignLeft);
    });
    registerPicture("Form4_Image7", {31, 27}, [](QPainter& p, QSize s) {
        drawOnGround(p, s, {768, 552}, QStringLiteral("не"), 15, 12.5, Qt::AlignLeft);
    });
    registerPicture("Form4_Image120", {320, 240},
                    [](QPainter& p, QSize s) { drawLeverMachine(p, s, leverFrame(0)); });
}

}  // namespace

ASSETGEN_FORM(registerForm4);

}  // namespace assetgen
