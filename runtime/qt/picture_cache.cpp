/*
 * Decodes the pictures a form names into a map keyed by name, once per name, and hands out
 * pointers to them for drawing.
 */
#include "runtime/qt/picture_cache.h"

#include "runtime/core/form.h"

namespace kestrav::qt {

void PictureCache::load(const Form& form) {
    if (!form.backgroundPicture().empty()) decode(form.backgroundPicture());
    for (const Control* c : form.controls())
        if (c->kind() == ControlKind::Image) decode(static_cast<const Image*>(c)->picture());
}

void PictureCache::decode(const std::string& name) {
    // A name already present, even one that failed to decode, is not read again.
    if (name.empty() || images_.count(name)) return;
    QImage image(QString(":/assets/%1.jpg").arg(QString::fromStdString(name)));
    // The screen's own format, so drawing copies pixels without converting them.
    if (!image.isNull()) image = image.convertToFormat(QImage::Format_RGB32);
    // A null image is stored too, so a missing or broken asset is tried only once.
    images_.emplace(name, std::move(image));
}

// Unlike decode, this replaces an entry that is already there.
void PictureCache::insert(const std::string& name, QImage image) { images_[name] = std::move(image); }

const QImage* PictureCache::find(const std::string& name) const {
    const auto it = images_.find(name);
    // A null image is reported as nullptr, so a caller makes only one check before drawing.
    return it == images_.end() || it->second.isNull() ? nullptr : &it->second;
}

}  // namespace kestrav::qt
