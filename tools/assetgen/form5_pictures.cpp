// The pictures of the data screen: the specimen sheet, the lever machine, the label
// column beside the machine, the captions, the prompts and the answer marks.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include "common.h"
#include "form5_draw.h"
#include "form5_pictures.h"
#include "registry.h"

namespace assetgen::form5 {
namespace {

// Positions in twips of the pictures and boxes that the labels line up with.
constexpr int image13Left = 11520, image13Top = 1680;
constexpr int image15Top = 9120;
constexpr int text5Left = 12750, text5Top = 1830, text6Left = 12765, text6Top = 2265;
constexpr int text7Left = 12780, text7Top = 2775, text8Left = 12765, text8Top = 4125;
constexpr int text9Top = 9240, boxHeight = 300;

// The label column beside the machine: m, r and R level with their data boxes,
// then the force question with P level with the answer box.
void drawMachineLabels(QPainter& p, QSize s) {
    labelPlate(p, QRect(QPoint(0, 0), s));
    const QFont letters = serifFont(17, true, true);
    struct Row {
        QString label;
        int boxLeftTwips;
        int boxTopTwips;
    };
    const Row rows[] = {{QStringLiteral("m ="), text5Left, text5Top},
                        {QStringLiteral("r ="), text6Left, text6Top},
                        {QStringLiteral("R ="), text7Left, text7Top},
                        {QStringLiteral("P ="), text8Left, text8Top}};
    for (const Row& row : rows) {
        const BoxRow box = boxRow(row.boxTopTwips, boxHeight, image13Top);
        textRightAt(p, boxLeft(row.boxLeftTwips, image13Left) - 5, box.centre(), row.label, letters, colour::ink);
    }
    // The question sits between the R row and the P row.
    const int top = boxRow(text7Top, boxHeight, image13Top).top + 30;
    const int bottom = boxRow(text8Top, boxHeight, image13Top).top - 6;
    p.setPen(QPen(QColor(0xa8, 0xae, 0xbe), 1));
    p.drawLine(QPointF(8, top - 10.5), QPointF(s.width() - 8, top - 10.5));
    const QStringList question{QStringLiteral("Въведете"), QStringLiteral("големината на"),
                               QStringLiteral("силата в N")};
    drawTextLines(p, QRect(8, top, s.width() - 14, bottom - top), question, sansFont(13, true), colour::ink,
                  Qt::AlignLeft | Qt::AlignVCenter);
}

// The stress prompt: two lines of text, then «σ =» right before the stress box.
void drawStressPrompt(QPainter& p, QSize s) {
    labelPlate(p, QRect(QPoint(0, 0), s));
    const BoxRow box = boxRow(text9Top, boxHeight, image15Top);
    const QString sigma = QStringLiteral("σ =");
    const QFont sigmaFont = serifFont(19, true, true);
    const double sigmaRight = s.width() - 5;
    textRightAt(p, sigmaRight, box.centre(), sigma, sigmaFont, colour::ink);
    const double textRight = sigmaRight - QFontMetricsF(sigmaFont).horizontalAdvance(sigma) - 14;
    drawTextLines(p, QRect(6, 1, int(textRight) - 6, s.height() - 2),
                  {QStringLiteral("Пресметнете и въведете"), QStringLiteral("напрежението в MPa:")}, sansFont(13, true),
                  colour::ink, Qt::AlignLeft | Qt::AlignVCenter, 0.95);
}

// The button that goes on to the test: a bevelled blue plate with a light triangle.
void drawGoOnButton(QPainter& p, QSize s) {
    const QRect r(QPoint(0, 0), s);
    const QColor blue(0x2f, 0x5a, 0xa8);
    p.fillRect(r, blue.darker(150));
    const QRect plate = r.adjusted(1, 1, -2, -2);
    QLinearGradient g(plate.topLeft(), plate.bottomLeft());
    g.setColorAt(0.0, blue.lighter(135));
    g.setColorAt(0.5, blue);
    g.setColorAt(1.0, blue.darker(125));
    p.fillRect(plate, g);
    // Bevel: light top and left, dark bottom and right.
    const int bevel = 5;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawPolygon(QPolygonF{QPointF(plate.left(), plate.top()), QPointF(plate.right() + 1, plate.top()),
                            QPointF(plate.right() + 1 - bevel, plate.top() + bevel),
                            QPointF(plate.left() + bevel, plate.top() + bevel),
                            QPointF(plate.left() + bevel, plate.bottom() + 1 - bevel),
                            QPointF(plate.left(), plate.bottom() + 1)});
    p.setBrush(QColor(0, 0, 30, 90));
    p.drawPolygon(QPolygonF{QPointF(plate.right() + 1, plate.bottom() + 1), QPointF(plate.left(), plate.bottom() + 1),
                            QPointF(plate.left() + bevel, plate.bottom() + 1 - bevel),
                            QPointF(plate.right() + 1 - bevel, plate.bottom() + 1 - bevel),
                            QPointF(plate.right() + 1 - bevel, plate.top() + bevel),
                            QPointF(plate.right() + 1, plate.top())});
    const double cx = s.width() / 2.0 + 4, cy = s.height() / 2.0;
    const double half = s.height() * 0.28;
    const QPolygonF triangle{QPointF(cx - half * 1.1, cy - half), QPointF(cx + half * 1.1, cy),
                             QPointF(cx - half * 1.1, cy + half)};
    p.setBrush(QColor(0, 0, 20, 110));
    p.drawPolygon(triangle.translated(2, 2));
    QLinearGradient tg(QPointF(0, cy - half), QPointF(0, cy + half));
    tg.setColorAt(0.0, QColor(0xff, 0xf6, 0xd0));
    tg.setColorAt(1.0, QColor(0xf0, 0xc8, 0x50));
    p.setBrush(tg);
    p.setPen(QPen(QColor(0x8a, 0x62, 0x10), 1));
    p.drawPolygon(triangle);
}

// A caption on a pale plate; only the blinking start caption may be condensed to stay large.
void drawLabelPlateText(QPainter& p, QSize s, const QString& text, int pixelSize, const QColor& c = colour::ink,
                        bool allowCondensed = false) {
    labelPlate(p, QRect(QPoint(0, 0), s));
    const QFont f = fittedSans(text, s.width() - 12, pixelSize, true, allowCondensed);
    textCentredAt(p, s.width() / 2.0, s.height() / 2.0, text, f, c);
}

void registerForm5() {
    // The same background as the closing screen.
    registerPicture("Form5_Image1", {912, 684}, drawDataScreenBackground);
    registerPicture("Form5_Image2", {360, 479}, drawLeverMachine);
    registerPicture("Form5_Image3", {109, 28},
                    [](QPainter& p, QSize s) { drawLabelPlateText(p, s, QStringLiteral("Образец"), 16); });
    registerPicture("Form5_Image4", {404, 281}, drawSpecimenSheet);
    registerPicture("Form5_Image5", {177, 27},
                    [](QPainter& p, QSize s) { drawLabelPlateText(p, s, QStringLiteral("Изпитвателна машина"), 15); });
    for (const char* name : {"Form5_Image6", "Form5_Image10", "Form5_Image17"})
        registerPicture(name, {45, 17}, drawCorrectMark);
    registerPicture("Form5_Image7", {77, 41},
                    [](QPainter& p, QSize s) { wrongMark(p, s, {QStringLiteral("{A = b·h} [mm²]")}); });
    for (const char* name : {"Form5_Image8", "Form5_Image9", "Form5_Image16"})
        registerPicture(name, {80, 27}, drawCheckButton);
    registerPicture("Form5_Image11", {107, 80}, [](QPainter& p, QSize s) {
        // The screen ends 102 px into this picture.
        wrongMark(p, s, {QStringLiteral("{P = G·(R/r)}"), QStringLiteral("{G = m·g}"), QStringLiteral("{g ≈ 10} m/s²")},
                  QSize(102, s.height()));
    });
    registerPicture("Form5_Image12", {135, 66}, drawGoOnButton);
    registerPicture("Form5_Image13", {137, 201}, drawMachineLabels);
    registerPicture("Form5_Image14", {193, 37}, [](QPainter& p, QSize s) {
        drawLabelPlateText(p, s, QStringLiteral("НАЧАЛО НА ИЗПИТВАНЕТО"), 15, QColor(0x9a, 0x16, 0x16), true);
    });
    registerPicture("Form5_Image15", {288, 37}, drawStressPrompt);
    registerPicture("Form5_Image18", {53, 34},
                    // The stress box covers this picture's last two rows.
                    [](QPainter& p, QSize s) { wrongMark(p, s, {QStringLiteral("{σ = P/A}")}, QSize(s.width(), 32)); });
    registerPicture("Form5_Image19", {334, 42}, [](QPainter& p, QSize s) {
        drawLabelPlateText(p, s, QStringLiteral("Въвеждане на характеристиките на опита"), 17);
    });
}

ASSETGEN_FORM(registerForm5);

}  // namespace
}  // namespace assetgen::form5
