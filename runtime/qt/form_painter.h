#pragma once
// Draws a form's painted layer: its background colour, its background picture,
// then its pictures, shapes and lines from the back (the last of
// Form::controls()) to the front, leaving out what an opaque picture hides. Text boxes and option buttons are real
// widgets above this layer. Kept apart from any widget, so tests draw a form
// into a QImage with exactly the code the windows use.
#include <QPainter>
#include <QRect>
#include <optional>

#include "runtime/core/form.h"
#include "runtime/qt/picture_cache.h"

namespace kestrav::qt {

// `area` (pixels) is the part being repainted, the whole client area when none:
// what lies hidden there under an opaque picture is not drawn.
void paint(QPainter& painter, const Form& form, const PictureCache& pictures, std::optional<QRect> area = {});

}  // namespace kestrav::qt
