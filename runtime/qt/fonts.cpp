#include "runtime/qt/fonts.h"

#include <QStringList>

#include "runtime/core/font_faces.h"
#include "runtime/core/screen_units.h"

namespace kestrav::qt {

QFont toQFont(const FontSpec& font) {
    const StandInFace face = standInFace(font);
    const bool serif = QString::fromLatin1(face.family).contains("Serif");
    QFont f;
    f.setFamilies({QString::fromLatin1(face.family), serif ? "DejaVu Serif" : "DejaVu Sans",
                   QString::fromStdString(font.name)});
    f.setPixelSize(fontPixelSize(font.points));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    if (face.widthPercent != 100) f.setStretch(face.widthPercent);
    return f;
}

}  // namespace kestrav::qt
