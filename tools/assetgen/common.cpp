#include "common.h"

#include <QFontMetrics>
#include <QLinearGradient>

#include "legibility.h"
#include "rich_text.h"

namespace assetgen {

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
    const int lineHeight = qRound(fm.height() * lineSpacing);
    const int total = lineHeight * int(lines.size());
    int y = r.top();
    if (align & Qt::AlignVCenter) y = r.top() + (r.height() - total) / 2;
    else if (align & Qt::AlignBottom) y = r.bottom() + 1 - total;
    const Qt::Alignment horizontal = align & Qt::AlignHorizontal_Mask;
    for (const QString& line : lines) {
        // Each line centred in its slot, as QPainter::drawText would; lines may carry formulas.
        const double w = rich::width(line, font);
        double x = r.left() + (r.width() - w) / 2;
        if (horizontal & Qt::AlignLeft) x = r.left();
        else if (horizontal & Qt::AlignRight) x = r.right() + 1 - w;
        const double baseline = y + (lineHeight - fm.height()) / 2.0 + fm.ascent();
        rich::draw(p, QPointF(qRound(x), qRound(baseline)), line, font, colour);
        y += lineHeight;
    }
    p.restore();
}

namespace {

// A line that is too wide is broken at the word that best balances the two halves.
QStringList balancedLines(const QString& line, const QFontMetrics& fm, int width) {
    if (fm.horizontalAdvance(line) <= width) return {line};
    const QStringList words = line.split(' ');
    QStringList best{line};
    int bestWidth = fm.horizontalAdvance(line);
    for (int i = 1; i < words.size(); ++i) {
        const QString a = words.mid(0, i).join(' '), b = words.mid(i).join(' ');
        const int w = qMax(fm.horizontalAdvance(a), fm.horizontalAdvance(b));
        if (w < bestWidth) {
            bestWidth = w;
            best = {a, b};
        }
    }
    return best;
}

struct TitleSizes {
    int title, subtitle, credits, afterTitle, afterSubtitle;
};

// Title in two lines, subtitle, then the credit lines, each wrapped to `width`.
int drawTitleLines(QPainter& p, QPoint topLeft, int width, const TitleSizes& s, bool withCredits) {
    p.save();
    const QFont title = sansFont(s.title, true);
    const QFontMetrics fm(title);
    const QStringList titleLines{QStringLiteral("ИЗПИТВАНЕ НА ПЪЛЗЕНЕ"), QStringLiteral("ПРИ ЕДНООСНО ОПЪВАНЕ")};
    int y = topLeft.y();
    p.setFont(title);
    // A soft shadow keeps the white title readable on the lighter end of the gradient.
    for (const QString& line : titleLines) {
        const QRect lr(topLeft.x(), y, width, fm.height());
        p.setPen(QColor(0, 0, 0, 90));
        p.drawText(lr.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, line);
        p.setPen(colour::titleInk);
        p.drawText(lr, Qt::AlignLeft | Qt::AlignVCenter, line);
        y += fm.height();
    }
    y += s.afterTitle;
    const QFont subtitle = sansFont(s.subtitle, false, true);
    const int subtitleHeight = QFontMetrics(subtitle).height();
    drawTextLines(p, QRect(topLeft.x(), y, width, subtitleHeight), {QStringLiteral("виртуално изпитване")}, subtitle,
                  QColor(0xf0, 0xf0, 0xff), Qt::AlignLeft | Qt::AlignTop);
    y += subtitleHeight + s.afterSubtitle;
    if (withCredits) {
        const QFont credits = sansFont(s.credits);
        const QFontMetrics cm(credits);
        p.setFont(credits);
        p.setPen(QColor(0xe8, 0xea, 0xf6));
        for (const QString& line : {QStringLiteral("Катедра „Съпротивление на материалите“"),
                                    QStringLiteral("Лабораторно упражнение по съпротивление на материалите")}) {
            for (const QString& part : balancedLines(line, cm, width)) {
                p.drawText(QRect(topLeft.x(), y, width, cm.height()), Qt::AlignLeft | Qt::AlignVCenter, part);
                y += cm.height();
            }
        }
    }
    p.restore();
    return y;
}

}  // namespace

int drawTitleBlock(QPainter& p, QPoint topLeft, int width, double scale, bool withCredits) {
    const TitleSizes sizes{qRound(22 * scale), qRound(16 * scale), qRound(12 * scale), qRound(4 * scale),
                           qRound(10 * scale)};
    return drawTitleLines(p, topLeft, width, sizes, withCredits);
}

void fillGradientPatch(QPainter& p, QSize patch, QPoint at, QSize whole, const QColor& topLeft,
                       const QColor& bottomRight) {
    p.save();
    p.setClipRect(QRect(QPoint(0, 0), patch));
    p.translate(-at);
    fillDiagonalGradient(p, QRect(QPoint(0, 0), whole), topLeft, bottomRight);
    p.restore();
}

void drawDataScreenBackground(QPainter& p, QSize size) {
    fillBlueGreyGradient(p, QRect(QPoint(0, 0), size));
    // The data screen shows this picture 21 px higher than the closing screen and puts
    // its own heading 117 px down and the machine photograph 448 px across, so the
    // title block is compact and stays inside that corner on both screens.
    drawTitleLines(p, QPoint(22, 29), 410, TitleSizes{17, 12, 10, 2, 5}, true);
}

void drawTaskBlock(QPainter& p, const QRect& r, double scale) {
    p.save();
    const QFont heading = sansFont(qRound(17 * scale), true);
    p.setFont(heading);
    p.setPen(colour::ink);
    const int headingHeight = QFontMetrics(heading).height();
    p.drawText(QRect(r.left(), r.top(), r.width(), headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("ЗАДАЧА:"));
    const QFont body = sansFont(qRound(15 * scale));
    p.setFont(body);
    p.drawText(QRect(r.left(), r.top() + headingHeight + qRound(6 * scale), r.width(), r.height() - headingHeight),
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
    const QRect text = QFontMetrics(body).boundingRect(
        QRect(0, 0, area.width() - 2 * pad, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        QStringLiteral("Да се изпитат призматични образци на едноосно опъване при продължително "
                       "натоварване и постоянно напрежение и да се построи деформационната диаграма."));
    const int needed = 2 * pad + QFontMetrics(heading).height() + qRound(6 * scale) + text.height();
    const QRect r(area.left(), area.top(), area.width(), qMin(area.height(), needed));
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 8 * scale, 8 * scale);
    p.restore();
    drawTaskBlock(p, r.adjusted(pad, pad - 2, -pad, -pad + 2), scale);
}

void drawLabel(QPainter& p, QSize size, const QStringList& lines, int pixelSize, bool bold) {
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, colour::labelPaper);
    p.setPen(QPen(QColor(0xa8, 0xae, 0xbe), 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    drawTextLines(p, r, lines, sansFont(pixelSize, bold), colour::ink, Qt::AlignCenter);
}

void drawCaption(QPainter& p, QSize size, const QStringList& lines, int pixelSize, const QColor& ground,
                 const QColor& ink, bool bold) {
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, ground);
    drawTextLines(p, r, lines, sansFont(pixelSize, bold), ink, Qt::AlignCenter);
}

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
    drawButtonFace(p, r.adjusted(0, 0, -1, -1), colour::buttonFace);
    drawTextLines(p, r, {QStringLiteral("проверка")}, sansFont(qMax(10, size.height() / 2), true), colour::ink);
}

void drawCorrectMark(QPainter& p, QSize size) {
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, QColor(0xe8, 0xf6, 0xe8));
    drawTextLines(p, r, {QStringLiteral("вярно")}, sansFont(qMax(10, size.height() - 4), true),
                  colour::correctGreen);
}

}  // namespace assetgen
