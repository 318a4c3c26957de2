/*
 * Keeps one screen's controls and answers what the application and a binding ask about them. Each
 * add method goes through keep, which stores the control in owned_ (which owns it) and in drawn_
 * or timers_ in creation order, so the front-to-back order is the order build() adds them. Hit
 * tests, the tab order and the cache of what covers a picture all walk drawn_. Handlers report
 * changes through noteChange and markDirty, which a binding drains with takeChanged and takeDirty.
 * load runs build and then marks the whole client area dirty; unload empties every list and hands
 * the controls back.
 */
#include "runtime/core/form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/core/application.h"
#include "runtime/core/screen_units.h"

namespace kestrav {

Form::Form(Application& app, Design design) : app_(app), design_(std::move(design)) {}

Form::~Form() = default;

// Both the name and the index must match. A control added without an index has -1, which is also
// the default here, so find("x") never returns an element of an array x.
Control* Form::find(std::string_view name, int index) const {
    for (const auto& c : owned_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

Image* Form::pictureAt(Single x, Single y) const {
    // drawn_ runs front to back, so the first hit is the frontmost one; a hidden picture lets the
    // point through to the pictures behind it.
    for (Control* c : drawn_)
        if (c->kind() == ControlKind::Image && c->Visible && c->bounds().contains(x, y)) return static_cast<Image*>(c);
    return nullptr;
}

TextBox* Form::textBoxAt(Single x, Single y) const {
    for (Control* c : drawn_)
        if (c->kind() == ControlKind::TextBox && c->Visible && c->bounds().contains(x, y))
            return static_cast<TextBox*>(c);
    return nullptr;
}

std::vector<Control*> Form::tabOrder() const {
    std::vector<Control*> order;
    for (Control* c : drawn_)
        if (c->canTakeFocus()) order.push_back(c);
    // stable_sort keeps layout order among equal TabIndex values: A, B and C with TabIndex 2, 1
    // and 1 come out as B, C, A.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex < b->TabIndex; });
    return order;
}

bool Form::canHoldFocus(const Control& control) const {
    // A control of another form never holds the focus, and neither does any control before load. A
    // control that is not a picture needs only to be visible and enabled. A picture also needs
    // every coverer of its centre to be hidden.
    if (!loaded_ || &control.form() != this || !control.canTakeFocus() || !control.Visible || !control.Enabled)
        return false;
    if (control.kind() != ControlKind::Image) return true;
    const auto& coverers = coverersOf(control);
    return std::none_of(coverers.begin(), coverers.end(), [](const Control* c) { return bool(c->Visible); });
}

// A key press clicks at the centre, where the mouse reaches text boxes and
// option buttons first, wherever the layout puts them, then the frontmost
// picture; shapes and lines never take a click.
const std::vector<const Control*>& Form::coverersOf(const Control& picture) const {
    // A linear search of the cache. noteMove clears the cache whenever a control is added or
    // moved, so an entry is found again only while the layout is unchanged.
    for (const auto& [p, coverers] : coverers_)
        if (p == &picture) return coverers;
    const Rect r = picture.bounds();
    // The centre of the picture: with left 100 and width 400, x is 300.
    const Single x = r.left + r.width / 2, y = r.top + r.height / 2;
    std::vector<const Control*> coverers;
    // Controls before the picture in drawn_ lie in front of it. Pictures behind it never take its
    // click, but text boxes and option buttons count on either side.
    bool inFront = true;
    for (const Control* c : drawn_) {
        if (c == &picture) {
            inFront = false;
            continue;
        }
        const ControlKind kind = c->kind();
        const bool takesClicks = kind == ControlKind::TextBox || kind == ControlKind::OptionButton ||
                                 (kind == ControlKind::Image && inFront);
        // Visibility is not tested here, so the cached list stays correct as controls are shown
        // and hidden; canHoldFocus checks Visible on each coverer.
        if (takesClicks && c->bounds().contains(x, y)) coverers.push_back(c);
    }
    return coverers_.emplace_back(&picture, std::move(coverers)).second;
}

std::vector<Control*> Form::focusStops() const {
    std::vector<Control*> stops;
    for (Control* c : tabOrder())
        if (canHoldFocus(*c)) stops.push_back(c);
    return stops;
}

Control* Form::firstInTabOrder() const {
    for (Control* c : tabOrder())
        if (canHoldFocus(*c)) return c;
    return nullptr;
}

Control* Form::startFocus() const {
    if (startFocus_ && canHoldFocus(*startFocus_)) return startFocus_;
    return firstInTabOrder();
}

// Each entry matches controls by name. EveryElement matches every array element (index 0 or more),
// and any other index matches only that exact index. RowOfElement becomes index + 1, so element 0
// gets row 1. An entry that matches nothing throws logic_error, and by then the form's own
// description has already been replaced.
void Form::describe(FormAccessibility form, std::span<const AccessEntry> controls) {
    access_ = std::move(form);
    for (const AccessEntry& entry : controls) {
        bool found = false;
        for (const auto& c : owned_) {
            if (c->name() != entry.control) continue;
            const bool element = entry.index == AccessEntry::EveryElement && c->index() >= 0;
            if (!element && c->index() != entry.index) continue;
            c->access = entry.access;
            if (entry.access.row == AccessEntry::RowOfElement) c->access.row = c->index() + 1;
            found = true;
        }
        if (!found) throw std::logic_error(name() + " has no control " + entry.control + " to describe");
    }
}

std::optional<Form::MemberValue> Form::member(std::string_view name) const {
    const auto it = members_.find(name);
    if (it == members_.end()) return std::nullopt;
    // Reads through the stored pointer, so the result is the member's current value, not its value
    // when it was published.
    if (auto* i = std::get_if<Integer*>(&it->second)) return MemberValue{**i};
    return MemberValue{*std::get<kestrav::Text*>(it->second)};
}

std::vector<std::string> Form::memberNames() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : members_) names.push_back(name);
    return names;
}

std::vector<Rect> Form::takeDirty() { return std::exchange(dirty_, {}); }

void Form::noteChange() {
    // Every counted change also tells the application.
    ++changes_;
    app_.noteChange();
}

void Form::noteChange(Control& control) {
    noteChange();
    // A repeat of the last control noted is skipped, but a control noted earlier may appear twice.
    // Once the list holds as many entries as the form owns controls, it collapses to all: with 3
    // controls and 3 entries, a fourth note for a different control sets all.
    if (changed_.all || (!changed_.controls.empty() && changed_.controls.back() == &control)) return;
    if (changed_.controls.size() >= owned_.size()) {
        changed_ = {{}, true};
        return;
    }
    changed_.controls.push_back(&control);
}

void Form::markDirty(const Rect& area) {
    // Ignored before load, which includes changes made during build, and for an empty area.
    if (!loaded_ || area.empty()) return;
    app_.noteChange();
    // The application is told even when the area is already covered. Kept areas inside the new one
    // are dropped, so no kept area contains another.
    if (std::any_of(dirty_.begin(), dirty_.end(), [&](const Rect& d) { return d.contains(area); })) return;
    std::erase_if(dirty_, [&](const Rect& d) { return area.contains(d); });
    dirty_.push_back(area);
    // A form changes a few areas per event; past that, one area is cheaper to
    // keep. Its edges are rounded to pixels apart from its parts', so it
    // reaches one pixel further on each side.
    constexpr std::size_t MostAreas = 8;
    // A ninth distinct area merges all nine into their union, widened by TwipsPerPixel on every
    // side.
    if (dirty_.size() > MostAreas) {
        Rect all = dirty_.front();
        for (const Rect& d : dirty_) all = all.united(d);
        const Single pixel = Single(TwipsPerPixel);
        dirty_ = {{all.left - pixel, all.top - pixel, all.width + 2 * pixel, all.height + 2 * pixel}};
    }
}

void Form::markAllDirty() { markDirty({0, 0, design_.clientWidth, design_.clientHeight}); }

template <class T>
T& Form::keep(std::unique_ptr<T> control) {
    T& ref = *control;
    // Timers go only to timers_, never to drawn_, so they are neither hit-tested, drawn, nor in
    // the tab order.
    if constexpr (std::is_same_v<T, Timer>)
        timers_.push_back(&ref);
    else
        drawn_.push_back(&ref);
    noteMove();  // a control more: every place is measured again
    owned_.push_back(std::move(control));
    return ref;
}

Image& Form::addImage(std::string name, Rect bounds, std::string picture, int index) {
    return keep(std::make_unique<Image>(*this, std::move(name), index, bounds, std::move(picture)));
}

TextBox& Form::addTextBox(std::string name, Rect bounds, int index) {
    return keep(std::make_unique<TextBox>(*this, std::move(name), index, bounds));
}

OptionButton& Form::addOptionButton(std::string name, Rect bounds, int index) {
    return keep(std::make_unique<OptionButton>(*this, std::move(name), index, bounds));
}

Shape& Form::addShape(std::string name, Rect bounds, int shape, int index) {
    return keep(std::make_unique<Shape>(*this, std::move(name), index, bounds, shape));
}

Line& Form::addLine(std::string name, Single x1, Single y1, Single x2, Single y2, int borderWidth) {
    // Lines always get index -1, so find reaches a line only when called without an index.
    return keep(std::make_unique<Line>(*this, std::move(name), -1, x1, y1, x2, y2, borderWidth));
}

Timer& Form::addTimer(std::string name, Long interval, bool enabled) {
    return keep(std::make_unique<Timer>(*this, std::move(name), interval, enabled));
}

// Only the member's address is kept, and publishing the same name again replaces the earlier
// pointer.
void Form::publish(std::string name, Integer& member) { members_[std::move(name)] = &member; }
void Form::publish(std::string name, kestrav::Text& member) { members_[std::move(name)] = &member; }

void Form::load() {
    // build runs while loaded_ is still false, so markDirty calls made during build are dropped;
    // markAllDirty then covers them all.
    build();
    loaded_ = true;
    markAllDirty();
}

std::vector<std::unique_ptr<Control>> Form::unload() {
    // Every list that points into the controls is cleared before the controls are handed over.
    // members_, access_ and the change and move counters are kept.
    loaded_ = false;
    startFocus_ = nullptr;
    dirty_.clear();
    drawn_.clear();
    coverers_.clear();
    changed_ = {};
    timers_.clear();
    auto old = std::move(owned_);
    owned_.clear();
    return old;
}

}  // namespace kestrav
