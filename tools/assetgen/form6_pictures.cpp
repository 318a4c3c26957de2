// The closing screen: the data screen's background and the flickering request
// to start again.
#include "common.h"
#include "fitted_text.h"
#include "registry.h"

namespace assetgen {
namespace {

constexpr QSize screenSize{912, 684};
constexpr QPoint messageAt{64, 176};  // where the message stands on the screen

void drawStartAgain(QPainter& p, QSize s) {
    fillGradientPatch(p, s, messageAt, screenSize, colour::blueGreyDark, colour::blueGreyLight);
    const QString text = QStringLiteral("З А П О Ч Н Е Т Е   О Т Н О В О");
    drawTextLines(p, QRect(QPoint(0, 0), s), {text}, fitted::fitWidth({text}, s.width() - 12, fitted::sizes(22, 10, true)),
                  colour::ink, Qt::AlignCenter);
}

void registerForm6() {
    registerPicture("Form6_Image1", screenSize, drawDataScreenBackground);
    registerPicture("Form6_Image2", {346, 32}, drawStartAgain);
}

}  // namespace

ASSETGEN_FORM(registerForm6);

}  // namespace assetgen
