/*
 * Implements the shared drawing helpers: fonts at fixed pixel sizes, diagonal gradients,
 * multi-line text placed through the rich-text renderer, the title block on its dark plate, the
 * task panel, labels, captions and button faces. Higher helpers compose lower ones:
 * drawDataScreenBackground fills the blue-grey gradient and then draws the title block,
 * drawTaskPanel measures the wrapped task text, draws a translucent panel and hands its inside to
 * drawTaskBlock, and labels, captions and buttons all end in drawTextLines. The title block's
 * width and height are computed apart from the drawing and must agree with it.
 */
#include "common.h"

#include <QFontMetrics>
#include <QLinearGradient>

#include "legibility.h"
#include "rich_text.h"

namespace assetgen {

// Unlike serifFont, this asks for full hinting, so small sans text snaps to the pixel grid.
QFont sansFont(int pixelSize, bool bold, bool italic) {
    QFont f(legibility::kSans);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont serifFont(int pixelSize, bool bold, bool italic) {
    QFont f(legibility::kSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The gradient runs along the rectangle's diagonal, so the two colours sit exactly at its top-left
// and bottom-right corners.
void fillDiagonalGradient(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, topLeft);
    g.setColorAt(1.0, bottomRight);
    p.fillRect(r, g);
}

void fillSlateGradient(QPainter& p, const QRect& r) {
    fillDiagonalGradient(p, r, colour::slateBlue, colour::lavender);
}

void fillBlueGreyGradient(QPainter& p, const QRect& r) {
    fillDiagonalGradient(p, r, colour::blueGreyDark, colour::blueGreyLight);
}

void drawTextLines(QPainter& p, const QRect& r, const QStringList& lines, const QFont& font,
                   const QColor& colour, Qt::Alignment align, double lineSpacing) {
    p.save();
    p.setFont(font);
    p.setPen(colour);
    const QFontMetrics fm(font);
    // For example a font 15 px high with spacing 1.2 gives 18 px per line, and three lines need 54
    // px.
    const int lineHeight = qRound(fm.height() * lineSpacing);
    const int total = lineHeight * int(lines.size());
    int y = r.top();
    // With a 60 px high rectangle and 54 px of lines, VCenter starts at top + 3; AlignBottom uses
    // bottom() + 1 because QRect::bottom() is top + height − 1.
    if (align & Qt::AlignVCenter) y = r.top() + (r.height() - total) / 2;
    else if (align & Qt::AlignBottom) y = r.bottom() + 1 - total;
    const Qt::Alignment horizontal = align & Qt::AlignHorizontal_Mask;
    for (const QString& line : lines) {
        // Each line centred in its slot, as QPainter::drawText would; lines may carry formulas.
        const double w = rich::width(line, font);
        // Centring is the default, so AlignHCenter and no horizontal flag both land here;
        // AlignRight uses right() + 1 for the same reason as AlignBottom.
        double x = r.left() + (r.width() - w) / 2;
        if (horizontal & Qt::AlignLeft) x = r.left();
        else if (horizontal & Qt::AlignRight) x = r.right() + 1 - w;
        // The font's height is centred in the line slot and the ascent added: slot 18, height 15,
        // ascent 12 gives y + 13.5.
        const double baseline = y + (lineHeight - fm.height()) / 2.0 + fm.ascent();
        // Rounding puts the glyphs on whole pixels; y + 13.5 becomes y + 14.
        rich::draw(p, QPointF(qRound(x), qRound(baseline)), line, font, colour);
        y += lineHeight;
    }
    p.restore();
}

namespace {

// The title block: the same sizes and the same place on every screen, on a
// dark plate so the white title and the credits read on any part of a gradient.
constexpr int kTitlePx = 17, kTitlePitch = 19, kSubtitlePx = 12, kCreditsPx = 11, kCreditsPitch = 13;
constexpr int kPlatePad = 4, kTextInset = 8;
const QColor kPlate{0x1c, 0x26, 0x44, 200};
const QColor kSubtitleInk{0xe4, 0xe8, 0xfa};
const QColor kCreditsInk{0xe8, 0xea, 0xf6};

// Padding above and below, two title pitches, a 2 px gap and the subtitle's height, plus another 2
// px gap and two credit pitches when credits are shown; with a 14 px subtitle that is 8 + 38 + 2 +
// 14 + 2 + 26 = 90.
int titleBlockHeight(bool withCredits) {
    const int subtitle = QFontMetrics(sansFont(kSubtitlePx, false, true)).height();
    return 2 * kPlatePad + 2 * kTitlePitch + 2 + subtitle + (withCredits ? 2 + 2 * kCreditsPitch : 0);
}

// As wide as the longest credit line, which is wider than the title.
int titleBlockWidth() {
    // The plate is sized from this string alone, so it must stay the same as the second credit
    // line drawn in drawTitleBlock.
    return 2 * kTextInset +
           QFontMetrics(sansFont(kCreditsPx))
               .horizontalAdvance(QStringLiteral("Лабораторно упражнение по съпротивление на материалите"));
}

}  // namespace

int drawTitleBlock(QPainter& p, QPoint topLeft, bool withCredits) {
    p.save();
    const QRect plate(topLeft, QSize(titleBlockWidth(), titleBlockHeight(withCredits)));
    p.setPen(Qt::NoPen);
    p.setBrush(kPlate);
    p.drawRoundedRect(QRectF(plate), 6, 6);
    p.restore();

    const int x = topLeft.x() + kTextInset;
    int y = topLeft.y() + kPlatePad;
    auto line = [&](const QString& text, const QFont& font, const QColor& ink, int pitch) {
        const QFontMetrics fm(font);
        // Integer division centres the font in its pitch; a pitch smaller than the font's height
        // moves the baseline up.
        rich::draw(p, QPointF(x, y + (pitch - fm.height()) / 2 + fm.ascent()), text, font, ink);
        y += pitch;
    };
    const QFont title = sansFont(kTitlePx, true);
    line(QStringLiteral("ИЗПИТВАНЕ НА ПЪЛЗЕНЕ"), title, colour::titleInk, kTitlePitch);
    line(QStringLiteral("ПРИ ЕДНООСНО ОПЪВАНЕ"), title, colour::titleInk, kTitlePitch);
    // These 2 px gaps are the + 2 terms in titleBlockHeight; changing one without the other makes
    // the text and the plate disagree.
    y += 2;
    const QFont subtitle = sansFont(kSubtitlePx, false, true);
    line(QStringLiteral("виртуално изпитване"), subtitle, kSubtitleInk, QFontMetrics(subtitle).height());
    if (withCredits) {
        y += 2;
        const QFont credits = sansFont(kCreditsPx);
        line(QStringLiteral("Катедра „Съпротивление на материалите“"), credits, kCreditsInk, kCreditsPitch);
        line(QStringLiteral("Лабораторно упражнение по съпротивление на материалите"), credits, kCreditsInk,
             kCreditsPitch);
    }
    // Equals topLeft.y() plus the plate's height, the first free row below it.
    return plate.bottom() + 1;
}

void fillGradientPatch(QPainter& p, QSize patch, QPoint at, QSize whole, const QColor& topLeft,
                       const QColor& bottomRight) {
    p.save();
    // The clip is set before the translation, so it stays the patch's own rectangle; painting the
    // whole gradient shifted by −at then leaves only the screen's pixels from at to at + patch,
    // e.g. 200..249 and 100..129 for a 50 × 30 patch at (200, 100).
    p.setClipRect(QRect(QPoint(0, 0), patch));
    p.translate(-at);
    fillDiagonalGradient(p, QRect(QPoint(0, 0), whole), topLeft, bottomRight);
    p.restore();
}

void drawDataScreenBackground(QPainter& p, QSize size) {
    fillBlueGreyGradient(p, QRect(QPoint(0, 0), size));
    // The data screen shows this picture 21 px higher than the closing screen, so
    // the title block stands where it stands on the other screens there.
    drawTitleBlock(p, kTitleBlockAt + QPoint(0, 21), true);
}

void drawTaskBlock(QPainter& p, const QRect& r, double scale) {
    p.save();
    // Sizes follow the scale: at 1.5 the heading is 26 px and the body qRound(22.5) = 23 px.
    const QFont heading = sansFont(qRound(17 * scale), true);
    p.setFont(heading);
    p.setPen(colour::ink);
    // The heading gets a row of its own font height; the body starts 6 × scale below it.
    const int headingHeight = QFontMetrics(heading).height();
    legibility::drawText(p, QRect(r.left(), r.top(), r.width(), headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("ЗАДАЧА:"));
    const QFont body = sansFont(qRound(15 * scale));
    p.setFont(body);
    legibility::drawText(p,
                         QRect(r.left(), r.top() + headingHeight + qRound(6 * scale), r.width(), r.height() - headingHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QStringLiteral("Да се изпитат призматични образци на едноосно опъване при продължително "
                                        "натоварване и постоянно напрежение и да се построи деформационната диаграма."));
    p.restore();
}

void dropShadow(QPainter& p, const QRect& picture, int offset) {
    p.save();
    p.setPen(Qt::NoPen);
    // Layered translucent rectangles fade the shadow out over a few pixels.
    for (int i = 4; i >= 1; --i) {
        // Alpha grows from 14 for the widest ring (i = 4) to 32 for the innermost, and the rings
        // overlap, so the shadow darkens toward the picture.
        p.setBrush(QColor(0x10, 0x18, 0x30, 14 + 6 * (4 - i)));
        p.drawRoundedRect(QRectF(picture.translated(offset, offset)).adjusted(-i, -i, i, i), i + 1, i + 1);
    }
    p.restore();
}

void drawTaskPanel(QPainter& p, const QRect& area, double scale) {
    // The panel is as high as its text needs, at most `area`.
    const int pad = qRound(14 * scale);
    const QFont heading = sansFont(qRound(17 * scale), true);
    const QFont body = sansFont(qRound(15 * scale));
    // The string must match drawTaskBlock's, or the measured height will not fit the text drawn;
    // the 1000 px box only leaves room to wrap.
    const QRect text = QFontMetrics(body).boundingRect(
        QRect(0, 0, area.width() - 2 * pad, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        QStringLiteral("Да се изпитат призматични образци на едноосно опъване при продължително "
                       "натоварване и постоянно напрежение и да се построи деформационната диаграма."));
    // Two pads, the heading, the 6 × scale gap and the wrapped text; the panel is then cut to the
    // area's height if that is smaller.
    const int needed = 2 * pad + QFontMetrics(heading).height() + qRound(6 * scale) + text.height();
    const QRect r(area.left(), area.top(), area.width(), qMin(area.height(), needed));
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(QColor(255, 255, 255, 70));
    // Shrinking by half a pixel puts the 1 px rim on pixel centres inside r.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 8 * scale, 8 * scale);
    p.restore();
    // Inset by the pad, with the text block moved up 2 px and allowed 2 px lower than the pad.
    drawTaskBlock(p, r.adjusted(pad, pad - 2, -pad, -pad + 2), scale);
}

void drawLabel(QPainter& p, QSize size, const QStringList& lines, int pixelSize, bool bold) {
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, colour::labelPaper);
    p.setPen(QPen(QColor(0xa8, 0xae, 0xbe), 1));
    // The outline of a QRect covers one more pixel right and below, so the −1 keeps the rim inside
    // the picture.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    drawTextLines(p, r, lines, sansFont(pixelSize, bold), colour::ink, Qt::AlignCenter);
}

void drawCaption(QPainter& p, QSize size, const QStringList& lines, int pixelSize, const QColor& ground,
                 const QColor& ink, bool bold) {
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, ground);
    drawTextLines(p, r, lines, sansFont(pixelSize, bold), ink, Qt::AlignCenter);
}

// Lighter at the top and darker at the bottom, with white top and left edges and dark bottom and
// right edges, so the face looks raised.
void drawButtonFace(QPainter& p, const QRect& r, const QColor& face) {
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, face.lighter(118));
    g.setColorAt(1.0, face.darker(112));
    p.fillRect(r, g);
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QPen(face.darker(170), 1));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.restore();
}

void drawCheckButton(QPainter& p, QSize size) {
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, colour::buttonFace);
    // The −1 keeps the bevel's right and bottom lines inside the picture, as for the label's rim.
    drawButtonFace(p, r.adjusted(0, 0, -1, -1), colour::buttonFace);
    // The font is half the button's height, at least 10 px: 24 px high gives 12, 16 px high gives
    // 10.
    drawTextLines(p, r, {QStringLiteral("проверка")}, sansFont(qMax(10, size.height() / 2), true), colour::ink);
}

void drawCorrectMark(QPainter& p, QSize size) {
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, QColor(0xe8, 0xf6, 0xe8));
    // The font is the height less 4 px, at least 10 px: 20 px high gives 16.
    drawTextLines(p, r, {QStringLiteral("вярно")}, sansFont(qMax(10, size.height() - 4), true),
                  colour::correctGreen);
}

}  // namespace assetgen
