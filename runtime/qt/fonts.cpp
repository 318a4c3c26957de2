#include "runtime/qt/fonts.h"

#include <QStringList>

#include "assets/fonts/shipped_fonts.h"
#include "runtime/core/font_faces.h"
#include "runtime/core/screen_units.h"

namespace kestrav::qt {

QFont toQFont(const ControlFont& font) {
    // Every font of the binding comes from here: the shipped faces are
    // registered before the first is asked for.
    fonts::registerShippedFonts();
    const StandInFace face = standInFace(font);
    QFont f(QString::fromLatin1(face.family));
    f.setPixelSize(fontPixelSize(font.points));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    if (face.widthPercent != 100) f.setStretch(face.widthPercent);
    return f;
}

QFont pageFont() {
    fonts::registerShippedFonts();
    return QFont(fonts::DejaVuSans);
}

QFont platformFontInShippedFace(QFont platform) {
    fonts::registerShippedFonts();
    platform.setFamilies(QStringList{fonts::Sans});
    return platform;
}

}  // namespace kestrav::qt
