#include "render.h"

#include <QPainter>

#include "assets/fonts/shipped_fonts.h"

namespace assetgen {

QImage render(const Picture& picture, int scale) {
    // Drawn with the shipped faces only, so every machine draws the same picture.
    kestrav::fonts::registerShippedFonts();
    QImage image(picture.size * scale, QImage::Format_RGB32);
    // The drawing code keeps working in 1x pixels (pen widths, text sizes); the
    // device pixel ratio draws every stroke and glyph at the larger size.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    picture.draw(painter, picture.size);
    return image;
}

}  // namespace assetgen
