#pragma once
// What assistive technology is told of a text box while it is only painted:
// the line edit's role, name, state and text, so that nothing changes for a
// screen reader when the line edit takes the face's place.
class QAccessibleInterface;
class QObject;

namespace kestrav::qt {

// The interface of a text box's face, or nullptr when `object` is not one.
QAccessibleInterface* textBoxAccessible(QObject* object);

}  // namespace kestrav::qt
