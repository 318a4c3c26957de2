#pragma once
// The six control kinds with exactly the properties the screens use.
// Coordinates are twips (15 to the pixel) from the form's client area.
#include <cstdint>
#include <functional>
#include <string>

#include "runtime/core/accessibility.h"
#include "runtime/core/property.h"
#include "runtime/core/value_types.h"

namespace kestrav {

class Form;

enum class ControlKind { Image, TextBox, Timer, OptionButton, Shape, Line };

// &H00BBGGRR, or &H800000nn for system colour nn.
using Colour = std::uint32_t;
constexpr Colour systemColour(unsigned n) { return 0x80000000u | n; }
inline constexpr Colour ScrollBarColour = systemColour(0x00);
inline constexpr Colour WindowColour = systemColour(0x05);
inline constexpr Colour WindowFrameColour = systemColour(0x06);
inline constexpr Colour HighlightColour = systemColour(0x0D);
inline constexpr Colour WindowTextColour = systemColour(0x08);
inline constexpr Colour ButtonTextColour = systemColour(0x12);

struct Rect {
    Single left = 0, top = 0, width = 0, height = 0;
    bool contains(Single x, Single y) const { return x >= left && y >= top && x < left + width && y < top + height; }
    bool contains(const Rect& o) const {
        return o.left >= left && o.top >= top && o.left + o.width <= left + width && o.top + o.height <= top + height;
    }
    Rect united(const Rect& o) const;
    bool empty() const { return width <= 0 || height <= 0; }
};

struct ControlFont {
    std::string name = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    int charset = 204;
    bool operator==(const ControlFont&) const = default;
};

class Control : public PropertyOwner {
public:
    Control(Form& form, ControlKind kind, std::string name, int index, Rect bounds);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 unless an element of a control array
    std::string displayName() const;      // "Image27(3)" or "Timer1"

    // The area the control covers, in twips.
    virtual Rect bounds() const;
    // Text boxes, option buttons and pictures with a Click handler can take the
    // keyboard focus (Form::canHoldFocus says whether one can now).
    bool canTakeFocus() const;

    Property<Single> Left;
    Property<Single> Top;
    Property<Single> Width;
    Property<Single> Height;
    Property<bool> Visible{*this, true};
    Property<bool> Enabled{*this, true};
    int TabIndex = 0;  // the place in the form's tab order; equal ones keep the layout order

    Accessibility access;  // set by the screens; the defaults follow the kind

    void beforePropertyChange() override;
    void afterPropertyChange(const void* property) override;
    void propertyAssigned(const void* property) override;

protected:
    virtual void propertyChanged() {}

private:
    Form& form_;
    ControlKind kind_;
    std::string name_;
    int index_;
};

class Image : public Control {
public:
    Image(Form& form, std::string name, int index, Rect bounds, std::string picture);
    const std::string& picture() const { return picture_; }  // asset name, e.g. "Form5_Image8"

    Property<Integer> BorderStyle{*this, 0};
    std::function<void()> Click;

private:
    std::string picture_;
};

// The longest text a box holds: every length the exercise reads is an Integer,
// so nothing reads past 32767 characters, and a paste of any size stays small.
inline constexpr std::size_t TextBoxMaxLength = 32767;

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, int index, Rect bounds);

    Property<kestrav::Text> Text{*this, {}};
    Property<Integer> BorderStyle{*this, 1};
    Colour BackColor = WindowColour;
    Colour ForeColor = WindowTextColour;
    ControlFont Font;
    int Alignment = 0;   // 0 left, 2 centred
    int Appearance = 1;  // 1 three-dimensional, 0 flat
    bool Locked = false; // shows and selects its text, but typing changes nothing

    // Button (1 left, 2 right, 4 middle), Shift, X, Y (twips within the box).
    std::function<void(Integer, Integer, Single, Single)> MouseDown;
    std::function<void(Integer, Integer, Single, Single)> MouseUp;
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, std::string name, int index, Rect bounds);

    Property<bool> Value{*this, false};
    std::string Caption;
    Colour BackColor = systemColour(0x0F);
    std::function<void()> Click;
};

class Shape : public Control {
public:
    Shape(Form& form, std::string name, int index, Rect bounds, int shape);

    int ShapeKind;  // 3 circle, 4 rounded rectangle
    Colour BorderColor = WindowTextColour;
    int BorderWidth = 1;
    Colour BackColor = WindowColour;
    int BackStyle = 0;  // 0 transparent, 1 opaque
    Colour FillColor = 0x000000;
    Property<Integer> FillStyle{*this, 1};  // 1 transparent, 0 solid
};

class Line : public Control {
public:
    Line(Form& form, std::string name, int index, Single x1, Single y1, Single x2, Single y2, int borderWidth = 1);
    Single X1, Y1, X2, Y2;
    int BorderWidth;
    Colour BorderColor = WindowTextColour;
    Rect bounds() const override;
};

class Timer : public Control {
public:
    Timer(Form& form, std::string name, int interval, bool enabled);
    Property<Long> Interval;
    std::function<void()> Tick;  // the Timer event

protected:
    void propertyChanged() override;  // (re)arms or disarms the timer
};

}  // namespace kestrav
