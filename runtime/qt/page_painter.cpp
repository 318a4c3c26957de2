/*
 * Paints a page description, measured in millimetres, with QPainter and sends it to a PDF file or
 * a printer. paintPage turns millimetres into device pixels using the device's width. It then
 * draws rectangles, lines, polylines, circles and text runs in that fixed order, so each later
 * kind lies over the earlier ones. writePdf and printPage both size the page to the drawing with
 * no margin before calling paintPage. writePdf writes through QSaveFile, so the target file
 * changes only at commit.
 */
#include "runtime/qt/page_painter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "runtime/qt/fonts.h"

namespace kestrav::qt {

namespace {

// Rgb holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; for example, 0x336699 gives
// (51, 102, 153).
QColor colourOf(page::Rgb rgb) { return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)); }

QPen penOf(double widthMm, page::Rgb rgb, double scale) {
    QPen pen(colourOf(rgb));
    // Widths are in millimetres and scaled like coordinates; flat caps stop a line exactly at its
    // end points instead of half a width beyond them.
    pen.setWidthF(widthMm * scale);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

}  // namespace

void paintPage(QPainter& painter, const page::Drawing& drawing) {
    QPaintDevice* device = painter.device();
    // Pixels per millimetre; the page fills the device's width.
    const double scale = device->width() / drawing.width;
    auto at = [scale](page::Point p) { return QPointF(p.x * scale, p.y * scale); };
    // Paired with restore at the end, so the caller's pen, brush, font and hints come back
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    for (const page::Rectangle& r : drawing.rectangles) {
        painter.setPen(r.lineWidth > 0 ? penOf(r.lineWidth, r.colour, scale) : QPen(Qt::NoPen));
        painter.setBrush(r.fill ? QBrush(colourOf(*r.fill)) : QBrush(Qt::NoBrush));
        painter.drawRect(QRectF(at(r.topLeft), QSizeF(r.width * scale, r.height * scale)));
    }
    // drawPath fills with the current brush, so this keeps the last rectangle's fill out of the
    // polylines.
    painter.setBrush(Qt::NoBrush);
    for (const page::Line& l : drawing.lines) {
        painter.setPen(penOf(l.width, l.colour, scale));
        painter.drawLine(at(l.from), at(l.to));
    }
    for (const page::Polyline& p : drawing.polylines) {
        // Fewer than two points make no segment, so such a polyline draws nothing.
        if (p.points.size() < 2) continue;
        QPainterPath path(at(p.points.front()));
        for (std::size_t i = 1; i < p.points.size(); ++i) path.lineTo(at(p.points[i]));
        painter.setPen(penOf(p.width, p.colour, scale));
        painter.drawPath(path);
    }
    for (const page::Circle& c : drawing.circles) {
        painter.setPen(penOf(c.lineWidth, c.colour, scale));
        painter.setBrush(c.fill ? QBrush(colourOf(*c.fill)) : QBrush(Qt::NoBrush));
        painter.drawEllipse(at(c.centre), c.radius * scale, c.radius * scale);
    }
    painter.setBrush(Qt::NoBrush);
    for (const page::TextRun& t : drawing.texts) {
        QFont font = pageFont();
        // Points are 1/72 inch: in pixels of this device.
        font.setPixelSize(std::max(1, int(std::lround(t.size * 25.4 / 72 * scale))));
        font.setBold(t.bold);
        painter.setFont(font);
        painter.setPen(colourOf(t.colour));
        const QString text = QString::fromUtf8(t.text.data(), qsizetype(t.text.size()));
        // The width is measured on this device, so the shift for centred or right-aligned text
        // matches what is drawn.
        const double width = QFontMetricsF(font, device).horizontalAdvance(text);
        QPointF baseline = at(t.baseline);
        if (t.align == page::Align::Centre) baseline.rx() -= width / 2;
        if (t.align == page::Align::Right) baseline.rx() -= width;
        painter.drawText(baseline, text);
    }
    painter.restore();
}

QString writePdf(const page::Drawing& drawing, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setPageSize(QPageSize(QSizeF(drawing.width, drawing.height), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(QStringLiteral("Kestrav"));
        writer.setCreator(QStringLiteral("Kestrav"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            // Discards the partial file, so an existing file at the path stays as it was.
            file.cancelWriting();
            return QStringLiteral("the PDF could not be started");
        }
        paintPage(painter, drawing);
        painter.end();
    }
    if (!file.commit()) return file.errorString();
    return {};
}

bool printPage(const page::Drawing& drawing, QPrinter& printer) {
    printer.setPageSize(QPageSize(QSizeF(drawing.width, drawing.height), QPageSize::Millimeter));
    // The painter's origin becomes the paper's corner rather than the printable area, so page
    // coordinates land on the paper.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    paintPage(painter, drawing);
    return painter.end();
}

}  // namespace kestrav::qt
