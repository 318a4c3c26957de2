// The measurement screen: its background, the column headings, the prompt and
// the wrong-answer message, the captions over the picture sequences, the ten
// row buttons, the check button and the correct mark. (The sequence frames
// themselves are drawn elsewhere.)
#include <cmath>
#include <vector>

#include "common.h"
#include "fitted_text.h"
#include "registry.h"
#include "rich_text.h"

namespace assetgen {
namespace {

const QSize kScreen{912, 684};

// Where the pictures stand on the screen, in pixels (layout twips / 15).
const QPoint kPrompt{376, 136};
const QPoint kWrong{264, 96};

// The table's grid, drawn by the screen itself: header cells between x 128 and
// 368 from y 136 to 184, the body from x 8 to 368 down to y 512.
const QRect kHeaderBand{128, 136, 240, 48};
const QRect kTableBody{8, 184, 360, 328};

// The header cells are pale; the headings use the same ground so they merge with them.
const QColor kHeaderPaper{0xee, 0xf0, 0xfa};

void fillScreenUnder(QPainter& p, QSize size, QPoint at) {
    fillGradientPatch(p, size, at, kScreen, colour::slateBlue, colour::lavender);
}

void drawBackground(QPainter& p, QSize size) {
    fillSlateGradient(p, QRect(QPoint(0, 0), size));
    // The length box stands just below the title: no room for the credits here.
    drawTitleBlock(p, kTitleBlockAt, false);
    // A light wash under the table body and a pale header band make the grid
    // read as one table; everything else (the picture area on the right) stays plain.
    p.fillRect(kTableBody, QColor(255, 255, 255, 46));
    p.fillRect(kHeaderBand, kHeaderPaper);
    // The screen's rule under the headings stops at x 360, short of the last
    // column's right edge (368): the picture carries it on to that edge.
    p.fillRect(QRect(360, 184, 9, 1), Qt::black);
}

// The three column headings, dark on the pale header band, in one font: the
// largest narrow face at which each fits its picture with a margin.
struct Heading {
    const char* file;
    QSize size;
    QStringList lines;
};

const Heading kHeadings[] = {
    {"Form7_Image1", {58, 27}, {QStringLiteral("време в"), QStringLiteral("часове")}},
    {"Form7_Image25", {79, 35}, {QStringLiteral("текуща дължина"), QStringLiteral("на образеца"), QStringLiteral("{l} [mm]")}},
    {"Form7_Image2", {65, 26}, {QStringLiteral("удължение"), QStringLiteral("{Δl} [mm]")}},
};

QRect headingText(QSize size) { return QRect(QPoint(0, 0), size).adjusted(3, 1, -3, -1); }

QFont headingFont() {
    std::vector<fitted::Block> blocks;
    for (const Heading& h : kHeadings) blocks.push_back({h.lines, headingText(h.size).size()});
    return fitted::fitAll(blocks, fitted::tableHeadingFaces());
}

void drawHeading(QPainter& p, QSize size, const QStringList& lines) {
    p.fillRect(QRect(QPoint(0, 0), size), kHeaderPaper);
    fitted::drawLines(p, headingText(size), lines, headingFont(), colour::ink);
}

// The captions over the picture sequences: pale plates with a rounded slate
// rim, standing on the gradient. The zeroing caption is tall enough to carry
// a small dial gauge above its words.
struct Caption {
    QSize size;
    QPoint at;
    QStringList lines;
    bool dial;
};

const Caption kReading{{93, 29}, {675, 100}, {QStringLiteral("ОТЧИТАНЕ")}, false};
const Caption kMounting{{145, 56}, {664, 80}, {QStringLiteral("монтиране"), QStringLiteral("на образеца")}, false};
const Caption kLoading{{144, 53}, {664, 80}, {QStringLiteral("прилагане"), QStringLiteral("на натоварването")}, false};
const Caption kZeroing{{136, 76}, {664, 72}, {QStringLiteral("нулиране"), QStringLiteral("на индикатора")}, true};
const int kDialHeight = 30;

QRect captionText(const Caption& c) {
    QRect r = QRect(QPoint(0, 0), c.size).adjusted(6, 3, -6, -3);
    if (c.dial) r.setTop(r.top() + kDialHeight);
    return r;
}

// One font for all captions, so the sequences are announced alike.
QFont captionFont() {
    std::vector<fitted::Block> blocks;
    for (const Caption* c : {&kReading, &kMounting, &kLoading, &kZeroing})
        blocks.push_back({c->lines, captionText(*c).size()});
    return fitted::fitAll(blocks, fitted::sizes(17, 10, true));
}

void drawDial(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.setPen(QPen(QColor(0x3a, 0x40, 0x4c), 2));
    p.setBrush(QColor(0xc8, 0xcc, 0xd4));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(0x60, 0x66, 0x70), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius - 3, radius - 3);
    p.setPen(QPen(colour::ink, 1));
    for (int i = 0; i < 20; ++i) {
        const double a = i * 2 * M_PI / 20;
        const double inner = (i % 5 == 0) ? radius - 8 : radius - 6;
        const QPointF d(std::sin(a), -std::cos(a));
        p.drawLine(centre + d * inner, centre + d * (radius - 4));
    }
    // The needle stands on zero.
    p.setPen(QPen(colour::wrongRed, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(0, 3), centre + QPointF(0, -(radius - 5)));
    p.setPen(Qt::NoPen);
    p.setBrush(colour::ink);
    p.drawEllipse(centre, 1.6, 1.6);
    p.restore();
}

void drawCaptionPlate(QPainter& p, QSize size, const Caption& c) {
    fillScreenUnder(p, size, c.at);
    const QRectF plate = QRectF(QPoint(0, 0), size).adjusted(1, 1, -1, -1);
    p.save();
    p.setPen(QPen(colour::slateBlue.darker(125), 2));
    p.setBrush(colour::labelPaper);
    p.drawRoundedRect(plate, 6, 6);
    p.restore();
    if (c.dial) drawDial(p, QPointF(size.width() / 2.0, 4 + kDialHeight / 2.0), kDialHeight / 2.0 - 1);
    fitted::drawLines(p, captionText(c), c.lines, captionFont(), colour::ink);
}

void drawPrompt(QPainter& p, QSize size) {
    const QStringList lines{QStringLiteral("пресметнете и въведете"), QStringLiteral("удължението {Δl} [mm]")};
    fillScreenUnder(p, size, kPrompt);
    const QRectF plate = QRectF(QPoint(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
    p.save();
    p.setPen(QPen(QColor(0xa8, 0xae, 0xbe), 1));
    p.setBrush(colour::labelPaper);
    p.drawRoundedRect(plate, 4, 4);
    p.restore();
    const QRect inner = QRect(QPoint(0, 0), size).adjusted(4, 2, -4, -2);
    fitted::drawLines(p, inner, lines, fitted::fit(lines, inner.size(), true, fitted::Face::Regular, 14), colour::ink);
}

// The screen blinks a frame around this picture, so it carries no rim of its own.
void drawWrongMessage(QPainter& p, QSize size) {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(0xfd, 0xec, 0xea));
    const QString word = QStringLiteral("грешно: ");
    const QString formula = QStringLiteral("{Δl = l − l_0}");
    const QFont bold = fitted::font(12, true);
    const QFont plain = fitted::font(12, false);
    const double total = rich::width(word, bold) + rich::width(formula, plain);
    const double x = qRound((size.width() - total) / 2);
    const double baseline = qRound((size.height() + rich::ascent(formula, plain) - rich::descent(formula, plain)) / 2);
    rich::draw(p, QPointF(x, baseline), word, bold, colour::wrongRed);
    rich::draw(p, QPointF(x + rich::width(word, bold), baseline), formula, plain, colour::ink);
}

struct RowButton {
    const char* file;
    QSize size;
    const char* week;
};

const RowButton kRowButtons[] = {
    {"Form7_Image4", {96, 26}, "за първата седмица"},   {"Form7_Image5", {94, 24}, "за втората седмица"},
    {"Form7_Image6", {88, 23}, "за третата седмица"},   {"Form7_Image7", {109, 24}, "за четвъртата седмица"},
    {"Form7_Image8", {87, 23}, "за петата седмица"},    {"Form7_Image9", {92, 23}, "за шестата седмица"},
    {"Form7_Image10", {92, 22}, "за седмата седмица"},  {"Form7_Image11", {87, 23}, "за осмата седмица"},
    {"Form7_Image12", {96, 22}, "за деветата седмица"}, {"Form7_Image13", {95, 23}, "за десетата седмица"},
};

const QString kClickHere = QStringLiteral("натиснете тук");
// Paler than the check buttons' face, so the small dark words stand out.
const QColor kRowButtonFace{0xf0, 0xef, 0xea};

QRect rowButtonText(QSize size) { return QRect(QPoint(0, 0), size).adjusted(2, 1, -2, -1); }

// One font for every row button, the largest narrow face at which all ten fit,
// so the column of buttons reads evenly although their pictures differ in size.
QFont rowButtonFont() {
    std::vector<fitted::Block> blocks;
    for (const RowButton& b : kRowButtons)
        blocks.push_back({{kClickHere, QString::fromUtf8(b.week)}, rowButtonText(b.size).size()});
    return fitted::fitAll(blocks, fitted::sizes(13, 11, false, {fitted::Face::Narrow}));
}

void drawRowButton(QPainter& p, QSize size, const QString& week, const QFont& font) {
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, kRowButtonFace);
    drawButtonFace(p, r.adjusted(0, 0, -1, -1), kRowButtonFace);
    fitted::drawLines(p, rowButtonText(size), {kClickHere, week}, font, colour::ink);
}

void registerForm7() {
    registerPicture("Form7", kScreen, drawBackground);

    for (const Heading& h : kHeadings) {
        const QStringList lines = h.lines;
        registerPicture(QString::fromLatin1(h.file), h.size, [lines](QPainter& p, QSize s) { drawHeading(p, s, lines); });
    }
    registerPicture("Form7_Image26", {162, 38}, drawPrompt);
    registerPicture("Form7_Image28", {139, 21}, drawWrongMessage);

    registerPicture("Form7_Image3", kReading.size, [](QPainter& p, QSize s) { drawCaptionPlate(p, s, kReading); });
    registerPicture("Form7_Image42", kMounting.size, [](QPainter& p, QSize s) { drawCaptionPlate(p, s, kMounting); });
    registerPicture("Form7_Image55", kLoading.size, [](QPainter& p, QSize s) { drawCaptionPlate(p, s, kLoading); });
    registerPicture("Form7_Image63", kZeroing.size, [](QPainter& p, QSize s) { drawCaptionPlate(p, s, kZeroing); });

    for (const RowButton& b : kRowButtons) {
        const QString week = QString::fromUtf8(b.week);
        registerPicture(QString::fromLatin1(b.file), b.size,
                        [week](QPainter& p, QSize s) { drawRowButton(p, s, week, rowButtonFont()); });
    }

    registerPicture("Form7_Image27", {80, 27}, drawCheckButton);
    registerPicture("Form7_Image30", {45, 17}, drawCorrectMark);
}

ASSETGEN_FORM(registerForm7);

}  // namespace
}  // namespace assetgen
