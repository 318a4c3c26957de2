#pragma once
// The desktop's side of screen-reader access: Qt's accessibility (AT-SPI on
// Linux) told each picture stand-in's role and name from the model, with a
// press action for the buttons, and a mark's appearance.
#include <QAccessible>

#include "runtime/core/accessibility.h"

class QWidget;

namespace kestrav::qt {

// Once per process, before the first window: the interfaces of the windows and the picture stand-ins.
void installAccessibility();

// The Qt role for a model role; a live text is a notification, which screen
// readers speak when it shows.
QAccessible::Role accessibleRole(const Accessibility& access);

// Tells assistive technology that a live control's widget shows again.
void announceShown(QWidget* widget);

}  // namespace kestrav::qt
