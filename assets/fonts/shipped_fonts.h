#pragma once
// The faces shipped with the project (assets/fonts), registered with Qt's font
// database from the resources under ":/fonts". Their families are the project's
// own, so a font is drawn from the shipped file and never from whichever face
// of a similar name the machine has installed.
#include <QString>

namespace kestrav::fonts {

// Liberation Sans 2 and Liberation Serif 2 (the forms' text), DejaVu Sans (the
// results page, and the words of the pictures), Liberation Sans Narrow 1.07
// (the pictures' narrow buttons and headings).
inline const QString Sans = QStringLiteral("Kestrav Sans");
inline const QString Serif = QStringLiteral("Kestrav Serif");
inline const QString DejaVuSans = QStringLiteral("Kestrav DejaVu Sans");
inline const QString Narrow = QStringLiteral("Kestrav Narrow");

// Registers every face under ":/fonts" once; later calls do nothing. Needs a
// QGuiApplication. Returns false if a face could not be registered, or none is
// embedded.
bool registerShippedFonts();

}  // namespace kestrav::fonts
