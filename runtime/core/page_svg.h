#pragma once
// A page description written as an SVG document (millimetres, A4), for a
// binding that shows, downloads or prints the page as SVG (the browser).
#include <string>

#include "runtime/core/page_drawing.h"

namespace kestrav::page {

std::string PageSvg(const Drawing& drawing);

}  // namespace kestrav::page
