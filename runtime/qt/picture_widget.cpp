#include "runtime/qt/picture_widget.h"

#include <QKeyEvent>

#include "runtime/core/application.h"
#include "runtime/core/form.h"
#include "runtime/qt/text_conversion.h"
#include "runtime/qt/units.h"

namespace kestrav::qt {

PictureWidget::PictureWidget(Image& image, InputSink& sink, QWidget* parent)
    : QWidget(parent), image_(&image), sink_(sink) {
    setObjectName(QString::fromStdString(image.displayName()));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The window paints the picture and the focus ring: the stand-in has
    // nothing to paint, and Qt would otherwise send it a paint event each time
    // an area under it is repainted (every frame of an animation).
    setUpdatesEnabled(false);
    setAccessibleName(toQString(spokenName(image)));
    sync();
}

void PictureWidget::sync() {
    if (!image_) return;
    const QRect geometry = toPixels(image_->bounds());
    if (this->geometry() != geometry) setGeometry(geometry);
    if (isHidden() == bool(image_->Visible)) setVisible(image_->Visible);
    syncFocusStop();
}

void PictureWidget::syncFocusStop() {
    if (!image_) return;
    // Only Tab reaches it: a mouse click goes to the window and the model.
    const auto policy = image_->form().canHoldFocus(*image_) ? Qt::TabFocus : Qt::NoFocus;
    if (focusPolicy() != policy) setFocusPolicy(policy);
}

void PictureWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (!image_ || !activates || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->isAutoRepeat()) return;  // a held key is one click
    sink_.deliver([this] {
        if (image_) sink_.application().keyClick(*image_);
    });
}

}  // namespace kestrav::qt
