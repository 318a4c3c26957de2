/*
 * Builds the JSON a page receives when a form loads. It is one object holding the form's id, name,
 * caption, client size in pixels, background and access names. Then come a controls array in the
 * form's front-to-back order, a tabOrder array of positions in that array, and a commands array.
 * Each control object gets its display name, the describeAccess fields, and the fields
 * describeControl writes for its kind. The helpers share one JsonWriter and, except for the nested
 * font object, write into the object the caller has opened.
 */
#include "runtime/web/form_description.h"

#include <algorithm>
#include <cstdio>

#include "runtime/core/accessibility.h"
#include "runtime/core/colours.h"
#include "runtime/core/font_faces.h"
#include "runtime/core/screen_units.h"
#include "runtime/core/utf8.h"
#include "runtime/web/json_writer.h"

namespace kestrav::web {

namespace {

// Formats a CSS hex colour: components 255, 128 and 0 give "#ff8000", seven characters plus the
// terminator, which exactly fills the buffer.
std::string css(Colour colour) {
    const Rgb rgb = rgbOf(colour);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

void describeFont(JsonWriter& json, const ControlFont& font) {
    const StandInFace face = standInFace(font);
    json.key("font").beginObject();
    json.field("family", face.family).field("width", face.widthPercent).field("px", fontPixelSize(font.points));
    json.field("bold", font.bold).field("italic", font.italic);
    json.endObject();
}

const char* roleName(AccessRole role) {
    switch (role) {
    case AccessRole::Decorative: return "decorative";
    case AccessRole::Text: return "text";
    case AccessRole::Picture: return "picture";
    case AccessRole::Button: return "button";
    case AccessRole::TextBox: return "textbox";
    case AccessRole::Option: return "option";
    case AccessRole::ColumnHeader: return "columnheader";
    }
    // Any value outside the listed cases falls back to "decorative".
    return "decorative";
}

// What a screen reader is told: the role, the spoken name, whether it is
// spoken when it appears, and the place in the form's table.
void describeAccess(JsonWriter& json, const Control& c) {
    json.field("role", roleName(c.access.role)).field("spoken", toUtf8(spokenName(c)));
    json.field("live", c.access.live).field("row", c.access.row).field("column", c.access.column);
}

// Writes the access fields first, then "kind" and that kind's design values. A timer gets no kind
// and only the access fields.
void describeControl(JsonWriter& json, const Control& c) {
    describeAccess(json, c);
    switch (c.kind()) {
    case ControlKind::Image:
        json.field("kind", "image").field("picture", static_cast<const Image&>(c).picture());
        break;
    case ControlKind::TextBox: {
        const auto& box = static_cast<const TextBox&>(c);
        json.field("kind", "text").field("fore", css(box.ForeColor)).field("back", css(box.BackColor));
        json.field("align", box.Alignment).field("appearance", box.Appearance).field("locked", box.Locked);
        json.field("maxLength", int(TextBoxMaxLength));
        describeFont(json, box.Font);
        break;
    }
    case ControlKind::OptionButton: {
        const auto& option = static_cast<const OptionButton&>(c);
        // Its caption lies beyond its narrow bounds and never shows; its name is its spoken one.
        json.field("kind", "option").field("back", css(option.BackColor));
        break;
    }
    case ControlKind::Shape: {
        const auto& shape = static_cast<const Shape&>(c);
        json.field("kind", "shape").field("shape", shape.ShapeKind).field("borderColor", css(shape.BorderColor));
        // A border width of 0 or less is sent as 1, so the shape's border is at least one pixel
        // wide.
        json.field("borderWidth", std::max(shape.BorderWidth, 1)).field("backColor", css(shape.BackColor));
        json.field("backStyle", shape.BackStyle).field("fillColor", css(shape.FillColor));
        break;
    }
    case ControlKind::Line: {
        const auto& line = static_cast<const Line&>(c);
        // Line endpoints go through pixelsOf, like the form's size.
        json.field("kind", "line").field("x1", pixelsOf(line.X1)).field("y1", pixelsOf(line.Y1));
        json.field("x2", pixelsOf(line.X2)).field("y2", pixelsOf(line.Y2));
        json.field("width", std::max(line.BorderWidth, 1)).field("color", css(line.BorderColor));
        break;
    }
    case ControlKind::Timer: break;
    }
}

}  // namespace

std::string describeForm(const Form& form, int id, const std::vector<FormCommand>& commands) {
    JsonWriter json;
    json.beginObject();
    json.field("id", id).field("name", form.name()).field("caption", form.caption());
    json.field("width", pixelsOf(form.clientWidth())).field("height", pixelsOf(form.clientHeight()));
    json.field("background", form.backgroundPicture());
    json.field("accessName", toUtf8(form.access().name)).field("tableName", toUtf8(form.access().tableName));
    json.key("controls").beginArray();
    for (const Control* c : form.controls()) {
        json.beginObject().field("name", c->displayName());
        describeControl(json, *c);
        json.endObject();
    }
    json.endArray();
    // Positions in the front-to-back list of the controls that take the focus, in tab order.
    json.key("tabOrder").beginArray();
    const auto& controls = form.controls();
    for (const Control* c : form.tabOrder())
        json.value(int(std::find(controls.begin(), controls.end(), c) - controls.begin()));
    json.endArray();
    json.key("commands").beginArray();
    for (const FormCommand& command : commands)
        json.beginObject().field("label", command.label).field("key", std::string(1, command.key)).endObject();
    json.endArray();
    json.endObject();
    return json.str();
}

}  // namespace kestrav::web
