#pragma once
// A form: one screen of the exercise. It owns its controls in the layout's
// front-to-back order (drawing and hit-testing both use that one list), its
// public members (which outlive unloading) and the area a handler changed.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/core/controls.h"

namespace kestrav {

class Application;

class Form {
public:
    struct Design {
        std::string name;
        std::string caption;
        Single clientWidth;   // twips
        Single clientHeight;  // twips
        std::string backgroundPicture;  // asset name, empty for none
    };

    Form(Application& app, Design design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return app_; }
    const std::string& name() const { return design_.name; }
    const std::string& caption() const { return design_.caption; }
    Single clientWidth() const { return design_.clientWidth; }
    Single clientHeight() const { return design_.clientHeight; }
    const std::string& backgroundPicture() const { return design_.backgroundPicture; }
    bool loaded() const { return loaded_; }

    // Drawn controls (pictures, shapes, lines, text boxes, option buttons), front to back.
    const std::vector<Control*>& controls() const { return drawn_; }
    const std::vector<Timer*>& timers() const { return timers_; }
    Control* find(std::string_view name, int index = -1) const;

    // The frontmost visible picture under a point; shapes and lines never take the mouse.
    Image* pictureAt(Single x, Single y) const;
    // The frontmost visible text box under a point (text boxes lie above all pictures).
    TextBox* textBoxAt(Single x, Single y) const;
    // Focus. The tab order holds every control that can take the focus (text
    // boxes, option buttons, pictures with a Click handler) by TabIndex, equal
    // ones in layout order. A control is a focus stop while it is visible and
    // enabled; a picture also only while a press at its centre, where a key
    // press clicks it, would reach it: no visible text box or option button
    // covers that point, nor a picture in front of it.
    std::vector<Control*> tabOrder() const;
    bool canHoldFocus(const Control& control) const;
    std::vector<Control*> focusStops() const;  // the tab order's current stops
    Control* firstInTabOrder() const;          // the first current stop
    // Where the focus goes when the form is shown: the screen's start control
    // when it can hold the focus, else the first stop; none when no control can.
    Control* startFocus() const;

    // What assistive technology is told about the form as a whole.
    const FormAccessibility& access() const { return access_; }

    // Public members, by name, for readers outside the screens: the scenario
    // runner, the answer key and the tests.
    using MemberValue = std::variant<Integer, kestrav::Text>;
    std::optional<MemberValue> member(std::string_view name) const;
    std::vector<std::string> memberNames() const;

    // The areas changed since the last call (twips); empty when none. Areas
    // apart stay apart, so that a window repaints only what changed.
    std::vector<Rect> takeDirty();
    bool hasDirty() const { return !dirty_.empty(); }
    void markDirty(const Rect& area);
    void markAllDirty();
    // Counts the real changes of its controls' properties, so that a binding
    // can tell, by comparing two counts, that nothing of the form has changed.
    std::uint64_t changeCount() const { return changes_; }
    void noteChange();
    // Which controls changed since the last call, so that a binding syncs
    // those alone: each at least once (it may show twice), or `all` when more
    // changed than the form has controls (the list never grows past that).
    struct Changed {
        std::vector<Control*> controls;
        bool all = false;
    };
    void noteChange(Control& control);
    Changed takeChanged() { return std::exchange(changed_, {}); }
    // Counts the moves and resizes of its controls: what covers a picture is
    // found again after one, and a binding measures its controls again.
    std::uint64_t moveCount() const { return moves_; }
    void noteMove() {
        ++moves_;
        coverers_.clear();
    }

protected:
    // Creates the controls with their design values, front to back, and
    // connects their handlers. Called at every load.
    virtual void build() = 0;
    // The student closed the window with its close box; the form unloads
    // right after this returns.
    virtual void closeBoxClicked() {}

    Image& addImage(std::string name, Rect bounds, std::string picture, int index = -1);
    TextBox& addTextBox(std::string name, Rect bounds, int index = -1);
    OptionButton& addOptionButton(std::string name, Rect bounds, int index = -1);
    Shape& addShape(std::string name, Rect bounds, int shape, int index = -1);
    Line& addLine(std::string name, Single x1, Single y1, Single x2, Single y2, int borderWidth = 1);
    Timer& addTimer(std::string name, Long interval, bool enabled);

    // Sets the screen's names and roles from its table (after the controls
    // exist); a row naming no control is a fault in the table.
    void describe(FormAccessibility form, std::span<const AccessEntry> controls);
    void setStartFocus(Control& control) { startFocus_ = &control; }

    void publish(std::string name, Integer& member);
    void publish(std::string name, kestrav::Text& member);

private:
    friend class Application;
    void load();
    std::vector<std::unique_ptr<Control>> unload();  // hands the old controls to the caller

    template <class T>
    T& keep(std::unique_ptr<T> control);

    Application& app_;
    Design design_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> drawn_;
    std::vector<Timer*> timers_;
    std::map<std::string, std::variant<Integer*, kestrav::Text*>, std::less<>> members_;
    std::vector<Rect> dirty_;
    std::uint64_t changes_ = 0;
    std::uint64_t moves_ = 0;
    Changed changed_;
    FormAccessibility access_;
    Control* startFocus_ = nullptr;
    // For each clickable picture asked about since the controls last moved,
    // those that would take a click at its centre were they shown: a binding
    // asks at every change, and the controls rarely move.
    const std::vector<const Control*>& coverersOf(const Control& picture) const;
    mutable std::vector<std::pair<const Control*, std::vector<const Control*>>> coverers_;
};

}  // namespace kestrav
