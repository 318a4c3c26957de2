#pragma once
// The window of one loaded form: a fixed-size top-level widget whose client
// area is exactly the form's, painting the form's pictures, shapes and lines
// and, above them, the text boxes nobody has reached yet (a line edit is made
// for a box when the student reaches it), with a radio button per option
// button on top. A press on a painted box goes to its box; other mouse input
// on the painted layer and the close box go to the model; the
// window itself never closes on its own, it is closed when its form unloads.
// Pictures that a screen reader should know get an invisible stand-in; Tab
// and Shift+Tab follow the model's focus stops, and while the keyboard is in
// use a ring marks the focused control.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/qt/form_commands.h"

#include "runtime/core/form.h"
#include "runtime/qt/form_painter.h"
#include "runtime/qt/input_sink.h"
#include "runtime/qt/option_widget.h"
#include "runtime/qt/picture_widget.h"
#include "runtime/qt/picture_cache.h"
#include "runtime/qt/text_box_face.h"
#include "runtime/qt/text_box_widget.h"

namespace kestrav::qt {

class FormWindow : public QWidget {
public:
    FormWindow(Form& form, const PictureCache& pictures, InputSink& sink);

    Form& form() const { return form_; }
    bool attached() const { return attached_; }
    // Brings the model's state to the widgets and repaints what the model
    // marked. After a timer's tick, only the widgets whose control has changed
    // since are synced, and the pictures' stand-ins only when something of
    // the form has (whether a picture can take the focus depends on what lies
    // in front of it): nothing else moves them. A student's input always
    // syncs them all.
    enum class Sync { Always, IfChanged };
    void refresh(Sync sync);
    // Raises the window and gives the focus to the form's start control.
    void bringToFront();
    // Gives the focus to a control's widget (a screen's request, after the event).
    void focusControl(const Control& control);
    // The model's control behind a widget of this window, if any.
    Control* controlFor(const QWidget* widget) const;
    // Shows or hides the focus ring: shown while the student uses the keyboard.
    void showFocusRing(bool shown);
    void focusChanged(QWidget* old, QWidget* now);
    // The form was unloaded: its controls are gone, the window goes too.
    void detach();
    // Adds the commands' shortcuts and context-menu entries to this window.
    void addCommands(const std::vector<FormCommand>& commands);
    // The widget that stands for a control, if any (a painted box's stand-in is made now).
    QWidget* widgetFor(const Control* control) const;
    // Makes the stand-ins of the painted boxes, for assistive technology to find among the window's widgets.
    void makeStandIns();
    // Whether a control shows in this window through a widget or as a painted box.
    bool shows(const Control* control) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createWidgets();
    // The widget that takes the focus for a control, if any.
    QWidget* focusTargetFor(const Control* control) const;
    void syncOptionValues();
    void sendMouse(bool press, QMouseEvent* event);
    QRect ringArea(const QWidget* widget) const;
    // The front-most painted box at a point; one that takes input only, if asked.
    TextBoxFace* paintedBoxAt(const QPoint& point, bool takingInput) const;
    // Passes a mouse event at a window point on to a painted box, as to a widget there.
    void sendToBox(TextBoxFace* box, QMouseEvent* event);
    void paintFocusRing(QPainter& painter);
    void syncWidgetOf(const Control& control);
    void syncAll();

    Form& form_;
    const PictureCache& pictures_;
    PaintLayout layout_;  // where each control draws, measured again after a move
    InputSink& sink_;
    bool attached_ = true;
    std::vector<std::unique_ptr<TextBoxFace>> textBoxes_;  // kept until the window goes: its stand-ins point to them
    std::vector<OptionWidget*> options_;
    std::vector<PictureWidget*> pictureWidgets_;
    // Those whose picture has a Click (set when the form is built): the focus stops.
    std::vector<PictureWidget*> clickablePictures_;
    bool ringShown_ = false;
    TextBoxFace* pressedBox_ = nullptr;  // took the press under way: its moves and release follow
    bool overBox_ = false;                 // the pointer shows the text cursor
    // Each control shown by a widget: its place in the list of its kind.
    std::unordered_map<const Control*, std::size_t> shown_;
    std::uint64_t formSynced_;  // Form::changeCount at the last sync
};

}  // namespace kestrav::qt
