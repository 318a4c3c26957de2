#pragma once
// A picture's stand-in for the keyboard and for screen readers. The window
// paints every picture; this invisible child lies over one that a screen
// reader should know (a button, a mark, words, a drawing) and carries its name
// and role. A picture with a Click handler takes the focus with Tab while it is
// a focus stop, and Enter or Space on it is a click through the model. Mouse
// input passes through to the window, as before.
#include <QWidget>

#include "runtime/core/controls.h"
#include "runtime/qt/input_sink.h"

namespace kestrav::qt {

class PictureWidget : public QWidget {
public:
    PictureWidget(Image& image, InputSink& sink, QWidget* parent);

    Image* image() const { return image_; }
    InputSink& sink() const { return sink_; }
    // Geometry, Visible, and whether it is now a focus stop.
    void sync();
    // Whether it is now a focus stop: a clickable picture is one while nothing covers it.
    void syncFocusStop();
    void detach() { image_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Image* image_;
    InputSink& sink_;
};

}  // namespace kestrav::qt
