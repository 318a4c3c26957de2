#pragma once
// Draws one registered picture into an image, at its own size or `scale` times
// larger for high-density screens (the drawing code always works in 1x pixels).
#include <QImage>

#include "registry.h"

namespace assetgen {

QImage render(const Picture& picture, int scale = 1);

}  // namespace assetgen
