#pragma once
// A form: one screen of the exercise. It owns its controls in the layout's
// front-to-back order (drawing and hit-testing both use that one list), its
// public members (which outlive unloading) and the area a handler changed.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
    // The control that takes the focus when the form is shown: lowest TabIndex that can.
    Control* firstInTabOrder() const;
    std::vector<Control*> tabOrder() const;

    // Public members, by name, for other forms' readers such as the scenario runner.
    using MemberValue = std::variant<Integer, kestrav::Text>;
    std::optional<MemberValue> member(std::string_view name) const;
    std::vector<std::string> memberNames() const;

    // The union of the areas changed since the last call (twips), if any.
    std::optional<Rect> takeDirty();
    void markDirty(const Rect& area);
    void markAllDirty();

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
    std::optional<Rect> dirty_;
};

}  // namespace kestrav
