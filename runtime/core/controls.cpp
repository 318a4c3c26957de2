/*
 * Implements the shared geometry helper and the control classes' constructors, bounds and
 * PropertyOwner hooks. beforePropertyChange marks the control's current area dirty on its form.
 * afterPropertyChange reports the change, reports a move when the property is one of the four
 * geometry members, marks the new area dirty and then calls the kind's propertyChanged hook.
 * Timers never mark any area dirty, and Timer's hook passes every change on to the application.
 */
#include "runtime/core/controls.h"

#include <algorithm>

#include "runtime/core/application.h"
#include "runtime/core/form.h"

namespace kestrav {

// An empty side yields the other unchanged, so an empty rectangle at 0,0 does not stretch the
// union to the origin; {0,0,10,10} united with {20,5,5,5} gives l=0, t=0, r=25, b=10, so
// {0,0,25,10}.
Rect Rect::united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    const Single l = std::min(left, o.left), t = std::min(top, o.top);
    const Single r = std::max(left + width, o.left + o.width), b = std::max(top + height, o.top + o.height);
    return {l, t, r - l, b - t};
}

Control::Control(Form& form, ControlKind kind, std::string name, int index, Rect bounds)
    : Left(*this, bounds.left),
      Top(*this, bounds.top),
      Width(*this, bounds.width),
      Height(*this, bounds.height),
      form_(form),
      kind_(kind),
      name_(std::move(name)),
      index_(index) {}

Control::~Control() = default;

std::string Control::displayName() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

Rect Control::bounds() const { return {Left, Top, Width, Height}; }

bool Control::canTakeFocus() const {
    switch (kind_) {
    case ControlKind::TextBox:
    case ControlKind::OptionButton: return true;
    // Only the Image constructor sets kind_ to Image, so the cast reaches a real Image; a picture
    // can take focus only while a Click handler is assigned.
    case ControlKind::Image: return bool(static_cast<const Image*>(this)->Click);
    default: return false;
    }
}

// Both the old and the new area need repainting (a moved point leaves a hole),
// but only where the control shows: a hidden box that blinks or a hidden
// picture that moves changes no pixel.
void Control::beforePropertyChange() {
    if (kind_ != ControlKind::Timer && Visible) form_.markDirty(bounds());
}

void Control::afterPropertyChange(const void* property) {
    form_.noteChange(*this);
    // The property is told apart by its address, so only Left, Top, Width and Height count as a
    // move.
    if (property == &Left || property == &Top || property == &Width || property == &Height) form_.noteMove();
    if (kind_ != ControlKind::Timer && Visible) form_.markDirty(bounds());
    propertyChanged();
}

void Control::propertyAssigned(const void* property) {
    // Announces only an assignment that leaves Visible true, and only when the control's
    // accessibility info is marked live.
    if (property == &Visible && Visible && access.live) form_.app().announce(*this);
}

Image::Image(Form& form, std::string name, int index, Rect bounds, std::string picture)
    : Control(form, ControlKind::Image, std::move(name), index, bounds), picture_(std::move(picture)) {}

TextBox::TextBox(Form& form, std::string name, int index, Rect bounds)
    : Control(form, ControlKind::TextBox, std::move(name), index, bounds) {
    access.role = AccessRole::TextBox;
}

OptionButton::OptionButton(Form& form, std::string name, int index, Rect bounds)
    : Control(form, ControlKind::OptionButton, std::move(name), index, bounds) {
    access.role = AccessRole::Option;
}

Shape::Shape(Form& form, std::string name, int index, Rect bounds, int shape)
    : Control(form, ControlKind::Shape, std::move(name), index, bounds), ShapeKind(shape) {}

// The base rectangle is the normalised box of the end points: (100,50) to (40,80) gives
// {40,50,60,30}.
Line::Line(Form& form, std::string name, int index, Single x1, Single y1, Single x2, Single y2, int borderWidth)
    : Control(form, ControlKind::Line, std::move(name), index,
              Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) - std::min(x1, x2),
                   std::max(y1, y2) - std::min(y1, y2)}),
      X1(x1),
      Y1(y1),
      X2(x2),
      Y2(y2),
      BorderWidth(borderWidth) {}

// A line's area includes its width, so a horizontal line is not empty.
Rect Line::bounds() const {
    // Each unit of BorderWidth pads by 15 twips, one pixel, on every side: a width-1 line from
    // (0,100) to (300,100) gives {-15,85,330,30}.
    const Single pad = Single(BorderWidth * 15);
    return {std::min(X1, X2) - pad, std::min(Y1, Y2) - pad, std::abs(X2 - X1) + 2 * pad, std::abs(Y2 - Y1) + 2 * pad};
}

// A timer has no array index and an empty area, and starts hidden.
Timer::Timer(Form& form, std::string name, int interval, bool enabled)
    : Control(form, ControlKind::Timer, std::move(name), -1, Rect{}), Interval(*this, interval) {
    Visible = false;
    Enabled = enabled;
}

// afterPropertyChange calls this hook after every property change on a timer, so a changed
// Interval or Enabled reaches the application.
void Timer::propertyChanged() { form().app().timerChanged(*this); }

}  // namespace kestrav
