#include "runtime/qt/form_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "runtime/core/application.h"
#include "runtime/qt/form_painter.h"
#include "runtime/qt/units.h"

namespace kestrav::qt {

FormWindow::FormWindow(Form& form, const PictureCache& pictures, InputSink& sink)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form), pictures_(pictures), sink_(sink) {
    setWindowTitle(QString::fromStdString(form.caption()));
    setFixedSize(toPixels(form.clientWidth()), toPixels(form.clientHeight()));
    // Everything is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    createWidgets();
}

void FormWindow::createWidgets() {
    // Created from the back to the front: a later child lies above an earlier one.
    const auto& controls = form_.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control* c = *it;
        if (c->kind() == ControlKind::TextBox)
            textBoxes_.push_back(new TextBoxWidget(*static_cast<TextBox*>(c), sink_, this));
        else if (c->kind() == ControlKind::OptionButton)
            options_.push_back(new OptionWidget(*static_cast<OptionButton*>(c), sink_, this));
    }
    syncOptionValues();
    QWidget* previous = nullptr;
    for (Control* c : form_.tabOrder()) {
        QWidget* w = widgetFor(c);
        if (previous && w) setTabOrder(previous, w);
        if (w) previous = w;
    }
}

void FormWindow::addCommands(const std::vector<FormCommand>& commands) {
    for (const FormCommand& command : commands) {
        auto* action = new QAction(command.label, this);
        action->setShortcut(command.shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        const auto run = command.run;
        connect(action, &QAction::triggered, this, [this, run] {
            if (attached_) run(*this);
        });
        addAction(action);
    }
}

// The commands' menu opens on the painted layer only: a right button pressed
// on a text box belongs to the box (its MouseDown and MouseUp), and a menu
// would take its release.
void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (!attached_ || actions().isEmpty()) return;
    if (event->reason() == QContextMenuEvent::Mouse && childAt(event->pos()) != nullptr) return;
    QMenu::exec(actions(), event->globalPos(), nullptr, this);
}

QWidget* FormWindow::widgetFor(const Control* control) const {
    for (auto* w : textBoxes_)
        if (w->box() == control) return w;
    for (auto* w : options_)
        if (w->option() == control) return w;
    return nullptr;
}

void FormWindow::refresh() {
    if (!attached_) return;
    for (auto* w : textBoxes_) w->sync();
    for (auto* w : options_) w->sync();
    syncOptionValues();
    if (const auto dirty = form_.takeDirty()) update(toPixels(*dirty).adjusted(-2, -2, 2, 2));
}

// Radio buttons of one window exclude each other, and Qt will not uncheck the
// checked one directly; the model's values are copied with the exclusion off.
void FormWindow::syncOptionValues() {
    const bool differs = std::any_of(options_.begin(), options_.end(),
                                     [](OptionWidget* w) { return w->isChecked() != bool(w->option()->Value); });
    if (!differs) return;
    for (auto* w : options_) w->setAutoExclusive(false);
    for (auto* w : options_) w->setChecked(w->option()->Value);
    for (auto* w : options_) w->setAutoExclusive(true);
}

void FormWindow::bringToFront() {
    if (!attached_) return;
    show();
    raise();
    activateWindow();
    if (QWidget* w = widgetFor(form_.firstInTabOrder())) w->setFocus(Qt::OtherFocusReason);
}

void FormWindow::detach() {
    attached_ = false;
    for (auto* w : textBoxes_) w->detach();
    for (auto* w : options_) w->detach();
    textBoxes_.clear();
    options_.clear();
    hide();
    deleteLater();
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (!attached_) return;
    QPainter painter(this);
    paint(painter, form_, pictures_);
}

void FormWindow::mousePressEvent(QMouseEvent* event) { sendMouse(true, event); }
void FormWindow::mouseReleaseEvent(QMouseEvent* event) { sendMouse(false, event); }

void FormWindow::sendMouse(bool press, QMouseEvent* event) {
    const int button = mouseButtonCode(int(event->button()));
    if (!attached_ || button == 0) return;
    const Single x = toTwips(event->position().x()), y = toTwips(event->position().y());
    const int shift = shiftCode(int(event->modifiers()));
    sink_.deliver([this, press, button, shift, x, y] {
        if (!attached_) return;
        Application& app = sink_.application();
        if (press)
            app.mousePress(form_, x, y, Integer(button), Integer(shift));
        else
            app.mouseRelease(form_, x, y, Integer(button), Integer(shift));
    });
}

// The close box unloads the form through the model; the window closes when the
// model says the form is gone.
void FormWindow::closeEvent(QCloseEvent* event) {
    if (!attached_) {
        event->accept();
        return;
    }
    event->ignore();
    sink_.deliver([this] {
        if (attached_) sink_.application().closeBox(form_);
    });
}

}  // namespace kestrav::qt
