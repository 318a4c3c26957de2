#pragma once
// A control's font as a Qt font: the classic Windows faces map to their
// metric-compatible free stand-ins, shipped with the program, and points become
// pixels at 96 dpi so a text fits its box the same way on every screen.
#include <QFont>

#include "runtime/core/controls.h"

namespace kestrav::qt {

QFont toQFont(const ControlFont& font);

// The results page's face: Cyrillic, Greek (σ, ε, Δ) and the subscript of l₀.
QFont pageFont();

// The binding's own windows (the error box, the context menu) in the shipped
// sans face, at the size the platform gives them.
QFont platformFontInShippedFace(QFont platform);

}  // namespace kestrav::qt
