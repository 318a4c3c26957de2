#pragma once
// Draws a form's painted layer: its background colour, its background picture,
// then its pictures, shapes and lines from the back (the last of
// Form::controls()) to the front, leaving out what an opaque picture hides. Text boxes and option buttons are real
// widgets above this layer. Kept apart from any widget, so tests draw a form
// into a QImage with exactly the code the windows use.
#include <QPainter>
#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/core/form.h"
#include "runtime/qt/picture_cache.h"

namespace kestrav::qt {

// Where each of a form's controls may draw (pixels), in the order of
// Form::controls(), kept by a window between its paints: a paint then reads
// only the controls that reach into its area, not every control of the form.
class PaintLayout {
public:
    // Measures again when the form's controls moved, changed size or are others.
    void sync(const Form& form);
    // QRect's own tests are calls into Qt; these run for every control at every paint.
    bool reaches(std::size_t i, const QRect& area) const {
        const QRect& r = reaches_[i];
        return !r.isEmpty() && !area.isEmpty() && r.left() <= area.right() && area.left() <= r.right() &&
               r.top() <= area.bottom() && area.top() <= r.bottom();
    }
    bool covers(std::size_t i, const QRect& area) const {
        const QRect& r = reaches_[i];
        return !r.isEmpty() && !area.isEmpty() && r.left() <= area.left() && area.right() <= r.right() &&
               r.top() <= area.top() && area.bottom() <= r.bottom();
    }

private:
    std::vector<QRect> reaches_;
    const Form* form_ = nullptr;
    std::uint64_t moves_ = 0;
};

// `area` (pixels) is the part being repainted, the whole client area when none:
// what lies hidden there under an opaque picture is not drawn. `layout` is
// the form's, synced.
void paint(QPainter& painter, const Form& form, const PictureCache& pictures, std::optional<QRect> area,
           const PaintLayout& layout);
// The same, measuring the form on the spot.
void paint(QPainter& painter, const Form& form, const PictureCache& pictures, std::optional<QRect> area = {});

}  // namespace kestrav::qt
