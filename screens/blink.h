#pragma once
// Blinking, as every screen does it: a picture's Visible flips on each tick; a
// frame's BorderStyle goes from 1 to 0, and from anything else to 1.
#include "runtime/core/property.h"
#include "runtime/core/value_types.h"

namespace kestrav {

inline void BlinkVisible(Property<bool>& visible) { visible = !visible.get(); }
inline void BlinkBorder(Property<Integer>& borderStyle) { borderStyle = borderStyle.get() == 1 ? 0 : 1; }

}  // namespace kestrav
