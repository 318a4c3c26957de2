#pragma once
// Draws a form's painted layer: its background colour, its background picture,
// then its pictures, shapes and lines from the back (the last of
// Form::controls()) to the front. Text boxes and option buttons are real
// widgets above this layer. Kept apart from any widget, so tests draw a form
// into a QImage with exactly the code the windows use.
#include <QPainter>

#include "runtime/core/form.h"
#include "runtime/qt/picture_cache.h"

namespace kestrav::qt {

void paint(QPainter& painter, const Form& form, const PictureCache& pictures);

}  // namespace kestrav::qt
