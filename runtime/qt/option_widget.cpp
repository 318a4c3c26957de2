#include "runtime/qt/option_widget.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "runtime/core/application.h"
#include "runtime/core/form.h"
#include "runtime/qt/colours.h"
#include "runtime/qt/fonts.h"
#include "runtime/qt/text_conversion.h"
#include "runtime/qt/units.h"

namespace kestrav::qt {

OptionWidget::OptionWidget(OptionButton& option, InputSink& sink, QWidget* parent)
    : QRadioButton(QString::fromStdString(option.Caption), parent), option_(&option), sink_(sink) {
    setFont(toQFont(ControlFont{}));
    setAccessibleName(toQString(spokenName(option)));
    QPalette palette = this->palette();
    // A button fills its background in the Button role.
    for (auto role : {QPalette::Window, QPalette::Button}) palette.setColor(role, toQColor(option.BackColor));
    for (auto role : {QPalette::WindowText, QPalette::ButtonText}) palette.setColor(role, toQColor(ButtonTextColour));
    setPalette(palette);
    setAutoExclusive(true);
    setChecked(option.Value);
    connect(this, &QAbstractButton::clicked, this, [this] {
        sink_.deliver([this] {
            if (option_) sink_.application().selectOption(*option_);
        });
    });
    sync();
}

void OptionWidget::sync() {
    if (!option_) return;
    const QRect geometry = toPixels(option_->bounds());
    if (this->geometry() != geometry) setGeometry(geometry);
    if (isEnabled() != bool(option_->Enabled)) setEnabled(option_->Enabled);
    if (isHidden() == bool(option_->Visible)) setVisible(option_->Visible);
}

// The button fills its own background: a child that asks Qt to fill it is
// cut out of the window's paint region, and painting the window's pictures
// through a region with holes costs several times a plain rectangle.
//
// Then the button as QRadioButton paints it, but for a caption that lies wholly
// outside the button (the confirmation's are narrower than their circle and
// the space after it): nothing of it would show, and laying out and drawing
// it would be the only text of that screen's first frame. A focused button
// keeps its caption, which places the focus frame.
void OptionWidget::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    p.fillRect(rect(), palette().color(backgroundRole()));
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!(option.state & QStyle::State_HasFocus) &&
        !rect().intersects(style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this)))
        option.text.clear();
    p.drawControl(QStyle::CE_RadioButton, option);
}

// The arrow keys move the selection to the next (or previous) option button of
// the form in tab order, selecting it and raising its Click. Qt's own handling
// would only move the focus while the focused button is unselected.
void OptionWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    const bool backward = key == Qt::Key_Up || key == Qt::Key_Left;
    if (!option_ || (!forward && !backward)) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    std::vector<OptionWidget*> group;
    for (Control* c : option_->form().tabOrder()) {
        if (c->kind() != ControlKind::OptionButton || !c->Visible || !c->Enabled) continue;
        for (auto* w : parentWidget()->findChildren<OptionWidget*>(Qt::FindDirectChildrenOnly))
            if (w->option() == c) group.push_back(w);
    }
    const auto self = std::find(group.begin(), group.end(), this);
    if (group.size() < 2 || self == group.end()) return;
    const auto at = std::size_t(self - group.begin());
    OptionWidget* next = group[(at + (forward ? 1 : group.size() - 1)) % group.size()];
    next->setFocus(Qt::TabFocusReason);
    sink_.deliver([next] {
        if (next->option_) next->sink_.application().selectOption(*next->option_);
    });
}

}  // namespace kestrav::qt
