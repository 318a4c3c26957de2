/*
 * Picks the face and width percentage used to draw a design font, matched by exact family name.
 */
#include "runtime/core/font_faces.h"

namespace kestrav {

StandInFace standInFace(const ControlFont& font) {
    if (font.name == "Times New Roman") return {"Kestrav Serif", 100};
    if (font.name == "MS Sans Serif") return {"Kestrav Sans", 90};
    return {"Kestrav Sans", 100};
}

}  // namespace kestrav
