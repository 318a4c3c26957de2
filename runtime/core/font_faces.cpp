#include "runtime/core/font_faces.h"

namespace kestrav {

StandInFace standInFace(const FontSpec& font) {
    if (font.name == "Times New Roman") return {"Liberation Serif", 100};
    if (font.name == "MS Sans Serif") return {"Liberation Sans", 90};
    return {"Liberation Sans", 100};
}

}  // namespace kestrav
