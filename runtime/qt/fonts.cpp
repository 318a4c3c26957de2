#include "runtime/qt/fonts.h"

#include <QStringList>

#include "runtime/core/screen_units.h"

namespace kestrav::qt {

namespace {
QStringList familiesFor(const std::string& name) {
    if (name == "Times New Roman") return {"Liberation Serif", "DejaVu Serif", "Times New Roman"};
    // MS Sans Serif, Arial and anything else: a sans face.
    return {"Liberation Sans", "DejaVu Sans", QString::fromStdString(name)};
}
}  // namespace

QFont toQFont(const FontSpec& font) {
    QFont f;
    f.setFamilies(familiesFor(font.name));
    f.setPixelSize(fontPixelSize(font.points));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    // MS Sans Serif sets narrower than its stand-in: "210 mm" must fit the
    // exercise's 40-pixel boxes as it did in the original face.
    if (font.name == "MS Sans Serif") f.setStretch(90);
    return f;
}

}  // namespace kestrav::qt
