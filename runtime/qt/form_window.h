#pragma once
// The window of one loaded form: a fixed-size top-level widget whose client
// area is exactly the form's, painting the form's pictures, shapes and lines,
// with a line edit per text box and a radio button per option button on top.
// Mouse input on the painted layer and the close box go to the model; the
// window itself never closes on its own, it is closed when its form unloads.
#include <QWidget>
#include <vector>

#include "runtime/qt/form_commands.h"

#include "runtime/core/form.h"
#include "runtime/qt/input_sink.h"
#include "runtime/qt/option_widget.h"
#include "runtime/qt/picture_cache.h"
#include "runtime/qt/text_box_widget.h"

namespace kestrav::qt {

class FormWindow : public QWidget {
public:
    FormWindow(Form& form, const PictureCache& pictures, InputSink& sink);

    Form& form() const { return form_; }
    bool attached() const { return attached_; }
    // Brings the model's state to the widgets and repaints what the model marked.
    void refresh();
    // Raises the window and gives the focus to the first control in tab order.
    void bringToFront();
    // The form was unloaded: its controls are gone, the window goes too.
    void detach();
    // Adds the commands' shortcuts and context-menu entries to this window.
    void addCommands(const std::vector<FormCommand>& commands);
    // The widget that stands for a control, if any.
    QWidget* widgetFor(const Control* control) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createWidgets();
    void syncOptionValues();
    void sendMouse(bool press, QMouseEvent* event);

    Form& form_;
    const PictureCache& pictures_;
    InputSink& sink_;
    bool attached_ = true;
    std::vector<TextBoxWidget*> textBoxes_;
    std::vector<OptionWidget*> options_;
};

}  // namespace kestrav::qt
