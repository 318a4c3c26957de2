#include "runtime/qt/form_window.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "runtime/core/application.h"
#include "runtime/qt/fonts.h"
#include "runtime/qt/form_painter.h"
#include "runtime/qt/text_conversion.h"
#include "runtime/qt/units.h"

namespace kestrav::qt {

FormWindow::FormWindow(Form& form, const PictureCache& pictures, InputSink& sink)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form), pictures_(pictures), sink_(sink), formSynced_(form.changeCount()) {
    setWindowTitle(QString::fromStdString(form.caption()));
    setFixedSize(toPixels(form.clientWidth()), toPixels(form.clientHeight()));
    // Everything is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The painted boxes show the text cursor under the pointer, as line edits do.
    setMouseTracking(true);
    // The caption stays as designed; a screen reader hears what the screen is.
    setAccessibleName(toQString(form.access().name));
    createWidgets();
}

void FormWindow::createWidgets() {
    // Boxes of one font share one QFont, which then finds its font files once.
    std::vector<std::pair<ControlFont, QFont>> fonts;
    auto fontOf = [&](const ControlFont& wanted) -> const QFont& {
        for (const auto& [known, font] : fonts)
            if (known == wanted) return font;
        return fonts.emplace_back(wanted, toQFont(wanted).resolve(font())).second;
    };
    // Created from the back to the front: a later child lies above an earlier one.
    const auto& controls = form_.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        Control* c = *it;
        if (c->kind() == ControlKind::TextBox) {
            auto* box = static_cast<TextBox*>(c);
            textBoxes_.push_back(std::make_unique<TextBoxFace>(*box, sink_, fontOf(box->Font), *this));
            shown_[c] = textBoxes_.size() - 1;
        } else if (c->kind() == ControlKind::OptionButton) {
            options_.push_back(new OptionWidget(*static_cast<OptionButton*>(c), sink_, this));
            shown_[c] = options_.size() - 1;
        }
        else if (c->kind() == ControlKind::Image && c->access.role != AccessRole::Decorative) {
            pictureWidgets_.push_back(new PictureWidget(*static_cast<Image*>(c), sink_, this));
            shown_[c] = pictureWidgets_.size() - 1;
            if (c->canTakeFocus()) clickablePictures_.push_back(pictureWidgets_.back());
        }
    }
    syncOptionValues();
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
    if (event->reason() == QContextMenuEvent::Mouse &&
        (childAt(event->pos()) != nullptr || paintedBoxAt(event->pos(), true) != nullptr))
        return;
    QMenu::exec(actions(), event->globalPos(), nullptr, this);
}

QWidget* FormWindow::widgetFor(const Control* control) const {
    for (const auto& w : textBoxes_)
        if (w->box() == control) return w->shown();
    for (auto* w : options_)
        if (w->option() == control) return w;
    for (auto* w : pictureWidgets_)
        if (w->image() == control) return w;
    return nullptr;
}

void FormWindow::makeStandIns() {
    for (const auto& w : textBoxes_)
        if (w->box()) w->standIn();
}

Control* FormWindow::controlFor(const QWidget* widget) const {
    for (const auto& w : textBoxes_)
        if (w->standsFor(widget)) return w->box();
    for (auto* w : options_)
        if (w == widget) return w->option();
    for (auto* w : pictureWidgets_)
        if (w == widget) return w->image();
    return nullptr;
}

// A text box takes the focus in its line edit, made now if it is still a painted face.
QWidget* FormWindow::focusTargetFor(const Control* control) const {
    for (const auto& w : textBoxes_)
        if (w->box() == control) return w->editor();
    return widgetFor(control);
}

// Tab and Shift+Tab go round the form's current focus stops in the model's
// order, pictures included; the model hears of the move.
bool FormWindow::focusNextPrevChild(bool next) {
    if (!attached_) return false;
    const auto stops = form_.focusStops();
    if (stops.empty()) return true;
    const auto at = std::find(stops.begin(), stops.end(), controlFor(focusWidget()));
    const std::size_t n = stops.size();
    const std::size_t i = at == stops.end() ? (next ? 0 : n - 1)
                                            : (std::size_t(at - stops.begin()) + (next ? 1 : n - 1)) % n;
    if (QWidget* w = focusTargetFor(stops[i])) w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool FormWindow::shows(const Control* control) const {
    for (const auto& w : textBoxes_)
        if (w->box() == control) return w->showing() || (w->editorIfMade() && w->editorIfMade()->isVisible());
    const QWidget* w = widgetFor(control);
    return w && w->isVisible();
}

void FormWindow::focusControl(const Control& control) {
    if (!attached_) return;
    if (shows(&control)) focusTargetFor(&control)->setFocus(Qt::OtherFocusReason);
}

void FormWindow::focusChanged(QWidget* old, QWidget* now) {
    if (!attached_) return;
    if (old && old->parentWidget() == this) update(ringArea(old));
    if (!now || now->parentWidget() != this) return;
    update(ringArea(now));
    sink_.application().focusMoved(controlFor(now));
}

void FormWindow::showFocusRing(bool shown) {
    if (ringShown_ == shown) return;
    ringShown_ = shown;
    if (QWidget* w = focusWidget(); w && w->parentWidget() == this) update(ringArea(w));
}

QRect FormWindow::ringArea(const QWidget* widget) const { return widget->geometry().adjusted(-4, -4, 4, 4); }

// Black between two white lines, just outside the control: one of them shows
// on any background, and the control itself stays as designed.
void FormWindow::paintFocusRing(QPainter& painter) {
    const QWidget* w = focusWidget();
    if (!ringShown_ || !w || w->parentWidget() != this || !w->isVisible() || !controlFor(w)) return;
    const QRect r = w->geometry();
    auto frame = [&](int outset, const QColor& colour) {
        const QRect f = r.adjusted(-outset, -outset, outset, outset);
        painter.fillRect(f.left(), f.top(), f.width(), 1, colour);
        painter.fillRect(f.left(), f.bottom(), f.width(), 1, colour);
        painter.fillRect(f.left(), f.top(), 1, f.height(), colour);
        painter.fillRect(f.right(), f.top(), 1, f.height(), colour);
    };
    frame(4, Qt::white);
    frame(3, Qt::black);
    frame(2, Qt::black);
    frame(1, Qt::white);
}

void FormWindow::syncWidgetOf(const Control& control) {
    const auto it = shown_.find(&control);
    if (it == shown_.end()) return;
    switch (control.kind()) {
    case ControlKind::TextBox: textBoxes_[it->second]->sync(); break;
    case ControlKind::OptionButton: options_[it->second]->sync(); break;
    default: pictureWidgets_[it->second]->sync(); break;
    }
}

void FormWindow::syncAll() {
    for (const auto& w : textBoxes_) w->sync();
    for (auto* w : options_) w->sync();
    for (auto* w : pictureWidgets_) w->sync();
}

void FormWindow::refresh(Sync sync) {
    if (!attached_) return;
    const bool always = sync == Sync::Always;
    // A tick that changed nothing of this form (most ticks of most windows)
    // leaves every widget and pixel of it as it is.
    if (!always && formSynced_ == form_.changeCount() && !form_.hasDirty()) return;
    // A tick syncs the widgets of the controls that changed, not every widget
    // of the form; a student's input syncs them all.
    const Form::Changed changedControls = form_.takeChanged();
    if (always || changedControls.all)
        syncAll();
    else
        for (const Control* c : changedControls.controls) syncWidgetOf(*c);
    // Whether a clickable picture is a focus stop also depends on what covers
    // it, so those look again at any change.
    if (!always && formSynced_ != form_.changeCount())
        for (auto* w : clickablePictures_) w->syncFocusStop();
    formSynced_ = form_.changeCount();
    syncOptionValues();
    // Each changed area as the painter draws it, to the pixel: the union of
    // areas apart would repaint what lies between them.
    QRegion changed;
    for (const Rect& area : form_.takeDirty()) changed += toPixels(area);
    if (!changed.isEmpty()) update(changed);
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
    if (QWidget* w = focusTargetFor(form_.startFocus())) w->setFocus(Qt::OtherFocusReason);
}

void FormWindow::detach() {
    attached_ = false;
    pressedBox_ = nullptr;
    for (const auto& w : textBoxes_) w->detach();
    for (auto* w : options_) w->detach();
    for (auto* w : pictureWidgets_) w->detach();
    options_.clear();
    shown_.clear();
    pictureWidgets_.clear();
    clickablePictures_.clear();
    hide();
    deleteLater();
}

// The boxes lie above the ring, as the widgets do: a neighbour covers the
// part of the ring that runs under it.
void FormWindow::paintEvent(QPaintEvent* event) {
    if (!attached_) return;
    QPainter painter(this);
    layout_.sync(form_);
    // Qt takes an opaque child (the line edit of a box) out of the area to
    // paint, and copies pictures through such a clip with a hole at several
    // times the cost of a rectangle: a first frame with the start box's line
    // edit cost a fifth more. A region of rectangles is painted one at a time.
    const QRegion& region = event->region();
    if (region.rectCount() > 1) {
        for (const QRect& r : region) {
            painter.setClipRect(r);
            paint(painter, form_, pictures_, r, layout_);
        }
        painter.setClipping(false);
    } else {
        paint(painter, form_, pictures_, event->rect(), layout_);
    }
    paintFocusRing(painter);
    for (const auto& box : textBoxes_)  // from the back to the front
        if (box->painted() && event->region().intersects(box->geometry())) box->paint(painter);
}

// From the front: the boxes were made from the back to the front. A disabled
// box takes no input: its press goes to the window, as past a disabled line edit.
TextBoxFace* FormWindow::paintedBoxAt(const QPoint& point, bool takingInput) const {
    for (auto it = textBoxes_.rbegin(); it != textBoxes_.rend(); ++it)
        if ((*it)->painted() && (*it)->geometry().contains(point))
            return takingInput && !(*it)->enabled() ? nullptr : it->get();
    return nullptr;
}

void FormWindow::sendToBox(TextBoxFace* box, QMouseEvent* event) {
    QMouseEvent there(event->type(), event->position() - box->geometry().topLeft(), event->scenePosition(),
                      event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                      event->pointingDevice());
    there.setTimestamp(event->timestamp());
    box->input(&there);
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    if (TextBoxFace* box = attached_ ? paintedBoxAt(event->position().toPoint(), true) : nullptr) {
        pressedBox_ = box;
        sendToBox(box, event);
        return;
    }
    sendMouse(true, event);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (TextBoxFace* box = pressedBox_) {
        if (event->buttons() == Qt::NoButton) pressedBox_ = nullptr;
        if (attached_) sendToBox(box, event);
        return;
    }
    sendMouse(false, event);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    if (pressedBox_) {
        if (attached_) sendToBox(pressedBox_, event);
        return;
    }
    const bool over = attached_ && event->buttons() == Qt::NoButton &&
                      paintedBoxAt(event->position().toPoint(), false) != nullptr;
    if (over == overBox_) return;
    overBox_ = over;
    if (over)
        setCursor(Qt::IBeamCursor);
    else
        unsetCursor();
}

void FormWindow::leaveEvent(QEvent*) {
    if (!overBox_) return;
    overBox_ = false;
    unsetCursor();
}

// Assistive technology hears of the painted boxes as of the widgets shown with the window.
void FormWindow::showEvent(QShowEvent*) {
    if (!attached_ || !QAccessible::isActive()) return;
    for (const auto& box : textBoxes_)
        if (box->showing() && box->standInIfMade()) {
            QAccessibleEvent shown(box->standInIfMade(), QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
}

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
