// The diagram screen: the background with the title, the headings and the
// creep diagram's axes, the stress and length labels, the four column
// headings of the result table and the finishing button.
#include <QImage>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <vector>

#include "common.h"
#include "fitted_text.h"
#include "legibility.h"
#include "registry.h"

namespace assetgen {
namespace {

const QSize kScreen{976, 712};
// The screen shows only its client area of this picture; text on the right keeps a
// margin from that edge.
const int kVisibleRight = 949;
const int kTextRight = kVisibleRight - 16;

// The diagram's frame in pixels. The screen places its points with
// x = (1380 + t * 10680 / 3600) / 15 and y = (9480 - v * yScale) / 15 twips,
// so the origin is at (92, 632) and 200 h span 39.56 px.
const QPointF kOrigin{92.0, 632.0};
double timeToX(double hours) { return (1380.0 + hours * 10680.0 / 3600.0) / 15.0; }
const int kLastHour = 3600;
const int kHourStep = 200;
const double kTimeArrowTip = 852.0;
const double kStrainArrowTip = 116.0;
// The strain-axis marks and their numbers are controls of the screen; the
// background only runs faint grid lines level with them.
const int kStrainGridRows[] = {552, 472, 392, 312, 232, 152};

// The grid covers the diagram up to 2000 h, where the points lie; further
// right the stress and length labels, the result table and the finishing
// button stand over the diagram, and a grid would only show between them.
const int kGridLastHour = 2000;

// Text box of the student number, px.
const QRect kNumberBox{752, 103, 57, 28};

const QColor kAxisInk = colour::ink;
const QColor kGridInk{0x2a, 0x38, 0x58, 40};
const QColor kHeadingNavy{0x1e, 0x2a, 0x4c};

// Text written vertically (reading upwards): drawn upright with hinting and
// turned by a right angle, which moves whole pixels and keeps it sharp.
QImage verticalText(const QString& text, const QFont& font, const QColor& colour, qreal pixelRatio) {
    const QFontMetrics fm(font);
    QImage upright(QSize(fm.horizontalAdvance(text) + 2, fm.height()) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    upright.setDevicePixelRatio(pixelRatio);
    upright.fill(Qt::transparent);
    {
        QPainter p(&upright);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(QPoint(1, fm.ascent()), text);
    }
    QImage turned = upright.transformed(QTransform().rotate(-90));
    turned.setDevicePixelRatio(pixelRatio);
    return turned;
}

void drawTitles(QPainter& p) {
    drawTitleBlock(p);

    const QFont heading = sansFont(34, true);
    const QRect headingBox(480, 14, kTextRight - 480, 52);
    p.setFont(heading);
    p.setPen(QColor(255, 255, 255, 110));
    p.drawText(headingBox.translated(1, 1), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("КРИВА НА ПЪЛЗЕНЕ"));
    p.setPen(kHeadingNavy);
    legibility::drawText(p, headingBox, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("КРИВА НА ПЪЛЗЕНЕ"));

    // «faculty number» stands just left of the number box, level with it.
    const QFont label = sansFont(15, true);
    p.setFont(label);
    p.setPen(colour::ink);
    legibility::drawText(p, QRect(520, kNumberBox.top(), kNumberBox.left() - 8 - 520, kNumberBox.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("факултетен номер"));

    legibility::drawText(p, QRect(660, 164, kTextRight - 660, 30), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("експериментални резултати"));
}

void drawGrid(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kGridInk, 1));
    const int right = int(std::floor(timeToX(kGridLastHour)));
    const int top = int(kStrainArrowTip) + 14;
    for (int y : kStrainGridRows) p.drawLine(QPoint(93, y), QPoint(right, y));
    for (int t = kHourStep; t <= kGridLastHour; t += kHourStep) {
        const int column = int(std::floor(timeToX(t)));
        p.drawLine(QPoint(column, top), QPoint(column, int(kOrigin.y()) - 2));
    }
    p.restore();
}

void drawArrowHead(QPainter& p, QPointF tip, QPointF direction) {
    const QPointF back = tip - direction * 13.0;
    const QPointF side(-direction.y() * 5.0, direction.x() * 5.0);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + side);
    head.lineTo(back - side);
    head.closeSubpath();
    p.fillPath(head, kAxisInk);
}

void drawAxes(QPainter& p) {
    p.save();
    // Two pixels wide, centred on the origin's pixel boundaries.
    p.fillRect(QRectF(kOrigin.x() - 1, kStrainArrowTip + 10, 2, kOrigin.y() + 1 - kStrainArrowTip - 10), kAxisInk);
    p.fillRect(QRectF(kOrigin.x() - 1, kOrigin.y() - 1, kTimeArrowTip - 10 - kOrigin.x() + 1, 2), kAxisInk);
    drawArrowHead(p, QPointF(kOrigin.x(), kStrainArrowTip), QPointF(0, -1));
    drawArrowHead(p, QPointF(kTimeArrowTip, kOrigin.y()), QPointF(1, 0));

    // Time marks every 200 h, each on the pixel boundary nearest its exact place.
    const QFont numbers = sansFont(11);
    for (int t = kHourStep; t <= kLastHour; t += kHourStep) {
        const double x = timeToX(t);
        const int boundary = int(std::lround(x));
        p.fillRect(QRect(boundary - 1, int(kOrigin.y()) - 5, 2, 11), kAxisInk);
        const QImage number = verticalText(QString::number(t), numbers, colour::ink, p.device()->devicePixelRatio());
        const int width = qRound(number.width() / number.devicePixelRatio());
        p.drawImage(QPoint(boundary - width / 2, int(kOrigin.y()) + 9), number);
    }

    const QFont caption = sansFont(14, true);
    const QFont symbol = serifFont(18, true, true);
    p.setFont(caption);
    p.setPen(colour::ink);
    // Strain axis: the quantity to the right of the arrow's tip, its symbol to the left.
    legibility::drawText(p, QRect(104, int(kStrainArrowTip) - 4, 260, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("относителна деформация"));
    p.setFont(symbol);
    legibility::drawText(p, QRect(30, int(kStrainArrowTip) - 6, 52, 24), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("ε [%]"));
    // Time axis: the symbol beyond the arrow's tip, the quantity below it.
    legibility::drawText(p, QRect(int(kTimeArrowTip) + 6, int(kOrigin.y()) - 12, 80, 24), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("t [h]"));
    p.setFont(caption);
    // below the vertical hour numbers, ending at the right margin
    legibility::drawText(p, QRect(700, int(kOrigin.y()) + 42, kTextRight - 700, 20), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("време в часове"));
    p.restore();
}

void drawBackground(QPainter& p, QSize size) {
    fillBlueGreyGradient(p, QRect(QPoint(0, 0), size));
    drawTitles(p);
    drawGrid(p);
    drawAxes(p);
}

// The stress and length labels: pale, with the text ending close to the box
// that follows each of them.
const QFont& labelFont() {
    static const QFont f = [] {
        const QStringList all{QStringLiteral("напрежение {σ} ="), QStringLiteral("начална дължина"),
                              QStringLiteral("на образеца {l_0} =")};
        // each line on its own row, one under the other at most 15 px apart
        return fitted::fit(all, QSize(117 - 8, 3 * 15), true, fitted::Face::Narrow, 14, 11);
    }();
    return f;
}

void drawLabelGround(QPainter& p, QSize size) {
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, colour::labelPaper);
    p.setPen(QPen(QColor(0xa8, 0xae, 0xbe), 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void drawStressLabel(QPainter& p, QSize size) {
    drawLabelGround(p, size);
    fitted::drawLines(p, QRect(0, 0, size.width() - 4, size.height()), {QStringLiteral("напрежение {σ} =")}, labelFont(),
                      colour::ink, Qt::AlignRight);
}

// The second line is level with the length box beside it: that box spans
// rows 17 to 33 of this picture; the line sits a pixel high so l0's index stays inside.
void drawLengthLabel(QPainter& p, QSize size) {
    drawLabelGround(p, size);
    const int w = size.width() - 4;
    fitted::drawLines(p, QRect(0, 2, w, 15), {QStringLiteral("начална дължина")}, labelFont(), colour::ink, Qt::AlignRight);
    fitted::drawLines(p, QRect(0, 16, w, 17), {QStringLiteral("на образеца {l_0} =")}, labelFont(), colour::ink,
                      Qt::AlignRight);
}

// Column headings of the result table: dark on pale, one size for all four.
// The screen frames each of them with a line of its own.
struct Heading {
    const char* file;
    QSize size;
    QStringList lines;
};

const Heading kHeadings[] = {
    {"Form8_Image3", {89, 43}, {QStringLiteral("седмица")}},
    {"Form8_Image1", {54, 44}, {QStringLiteral("време"), QStringLiteral("в часове")}},
    {"Form8_Image2", {62, 43}, {QStringLiteral("удължение"), QStringLiteral("{Δl} [mm]")}},
    {"Form8_Image25",
     {99, 45},
     {QStringLiteral("относителна"), QStringLiteral("деформация"), QStringLiteral("{ε = Δl/l_0·100} [%]")}},
};

QRect headingText(QSize size) { return QRect(QPoint(0, 0), size).adjusted(1, 1, -1, -1); }

QFont headingFont() {
    std::vector<fitted::Block> blocks;
    for (const Heading& h : kHeadings) blocks.push_back({h.lines, headingText(h.size).size()});
    return fitted::fitAll(blocks, fitted::tableHeadingFaces());
}

void drawHeading(QPainter& p, QSize size, const QStringList& lines) {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(0xee, 0xf0, 0xfa));
    fitted::drawLines(p, headingText(size), lines, headingFont(),
                      colour::ink);
}

void drawEndButton(QPainter& p, QSize size) {
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, colour::buttonFace);
    drawButtonFace(p, r.adjusted(0, 0, -1, -1), colour::buttonFace);
    const QStringList lines{QStringLiteral("натиснете тук за КРАЯ")};
    fitted::drawLines(p, r.adjusted(3, 1, -3, -1), lines, fitted::fit(lines, r.adjusted(3, 1, -3, -1).size(), true,
                                                                      fitted::Face::Regular, 12),
                      colour::ink);
}

void registerForm8() {
    registerPicture("Form8", kScreen, drawBackground);
    registerPicture("Form8_Image4", {117, 22}, drawStressLabel);
    registerPicture("Form8_Image5", {117, 34}, drawLengthLabel);
    for (const Heading& h : kHeadings) {
        const QStringList lines = h.lines;
        registerPicture(QString::fromLatin1(h.file), h.size, [lines](QPainter& p, QSize s) { drawHeading(p, s, lines); });
    }
    registerPicture("Form8_Image6", {164, 25}, drawEndButton);
}

ASSETGEN_FORM(registerForm8);

}  // namespace
}  // namespace assetgen
