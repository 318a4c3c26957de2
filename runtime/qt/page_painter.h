#pragma once
// Paints a page description (runtime/core/page_drawing.h) with QPainter: into
// a PDF file or onto a printer's page.
#include <QString>

#include "runtime/core/page_drawing.h"

class QPainter;
class QPrinter;

namespace kestrav::qt {

// Paints the page scaled to the painter's device, millimetres to its pixels.
void paintPage(QPainter& painter, const page::Drawing& drawing);

// Writes the page as a one-page PDF. The file is replaced only when the whole
// page has been written; an existing file is left as it was on failure.
// Returns an empty string on success, otherwise why the file could not be written.
QString writePdf(const page::Drawing& drawing, const QString& path);

// Prints the page on the printer's current page; false if the printer could not start.
bool printPage(const page::Drawing& drawing, QPrinter& printer);

}  // namespace kestrav::qt
