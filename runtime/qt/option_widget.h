#pragma once
// An option button as a real radio button. A click, the space bar or an arrow
// key selects it through the model (which raises Click); focus alone, on show
// or with Tab, selects nothing. The checked state always comes from the model.
#include <QRadioButton>

#include "runtime/core/controls.h"
#include "runtime/qt/input_sink.h"

namespace kestrav::qt {

class OptionWidget : public QRadioButton {
public:
    OptionWidget(OptionButton& option, InputSink& sink, QWidget* parent);

    OptionButton* option() const { return option_; }
    void sync();  // geometry, Visible, Enabled; the checked state is synced per form
    void detach() { option_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    OptionButton* option_;
    InputSink& sink_;
};

}  // namespace kestrav::qt
