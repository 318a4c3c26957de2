#include "render.h"

#include <QPainter>

namespace assetgen {

QImage render(const Picture& picture, int scale) {
    QImage image(picture.size * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    picture.draw(painter, picture.size);
    return image;
}

}  // namespace assetgen
