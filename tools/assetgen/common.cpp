#include "common.h"

#include <QFontMetrics>
#include <QLinearGradient>

namespace assetgen {

QFont sansFont(int pixelSize, bool bold, bool italic) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont serifFont(int pixelSize, bool bold, bool italic) {
    QFont f(QStringLiteral("Liberation Serif"));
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
        p.drawText(QRect(r.left(), y, r.width(), lineHeight), int(horizontal | Qt::AlignVCenter), line);
        y += lineHeight;
    }
    p.restore();
}

int drawTitleBlock(QPainter& p, QPoint topLeft, int width, double scale, bool withCredits) {
    const int titleSize = qRound(22 * scale);
    QRect r(topLeft.x(), topLeft.y(), width, 0);
    const QFont title = sansFont(titleSize, true);
    const QFontMetrics fm(title);
    QStringList titleLines{QStringLiteral("ИЗПИТВАНЕ НА ПЪЛЗЕНЕ"), QStringLiteral("ПРИ ЕДНООСНО ОПЪВАНЕ")};
    int y = topLeft.y();
    // A soft shadow keeps the white title readable on the lighter end of the gradient.
    for (const QString& line : titleLines) {
        QRect lr(r.left(), y, width, fm.height());
        p.setFont(title);
        p.setPen(QColor(0, 0, 0, 90));
        p.drawText(lr.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, line);
        p.setPen(colour::titleInk);
        p.drawText(lr, Qt::AlignLeft | Qt::AlignVCenter, line);
        y += fm.height();
    }
    y += qRound(4 * scale);
    const QFont subtitle = sansFont(qRound(16 * scale), false, true);
    drawTextLines(p, QRect(r.left(), y, width, QFontMetrics(subtitle).height()), {QStringLiteral("виртуално изпитване")},
                  subtitle, QColor(0xf0, 0xf0, 0xff), Qt::AlignLeft | Qt::AlignTop);
    y += QFontMetrics(subtitle).height() + qRound(10 * scale);
    if (withCredits) {
        const QFont credits = sansFont(qRound(12 * scale));
        const QStringList lines{QStringLiteral("Катедра „Съпротивление на материалите“"),
                                QStringLiteral("Лабораторно упражнение по съпротивление на материалите")};
        const int h = QFontMetrics(credits).height() * int(lines.size());
        drawTextLines(p, QRect(r.left(), y, width, h), lines, credits, QColor(0xe8, 0xea, 0xf6),
                      Qt::AlignLeft | Qt::AlignTop);
        y += h;
    }
    return y;
}

void drawDataScreenBackground(QPainter& p, QSize size) {
    fillBlueGreyGradient(p, QRect(QPoint(0, 0), size));
    drawTitleBlock(p, QPoint(24, 18), size.width() / 2, 1.0, true);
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

void drawWrongMark(QPainter& p, QSize size, const QStringList& reminder) {
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, QColor(0xfd, 0xec, 0xea));
    p.setPen(QPen(colour::wrongRed, 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QStringList lines{QStringLiteral("грешно")};
    lines += reminder;
    const int n = int(lines.size());
    const int px = qMax(9, qMin(14, (size.height() - 4) / n - 2));
    const QRect inner = r.adjusted(2, 1, -2, -1);
    const int lineHeight = inner.height() / n;
    for (int i = 0; i < n; ++i) {
        const QRect lr(inner.left(), inner.top() + i * lineHeight, inner.width(), lineHeight);
        drawTextLines(p, lr, {lines[i]}, sansFont(px, i == 0), i == 0 ? colour::wrongRed : colour::ink);
    }
}

}  // namespace assetgen
