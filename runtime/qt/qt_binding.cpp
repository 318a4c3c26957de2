#include "runtime/qt/qt_binding.h"

#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <utility>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include "runtime/qt/accessibility.h"
#include "runtime/qt/error_box.h"
#include "runtime/qt/fonts.h"
#include "runtime/qt/regional_locale.h"

namespace kestrav::qt {

QtBinding::QtBinding(Application& app)
    : app_(app),
      keyboard_([this](bool inUse) { for (auto& [form, window] : windows_) window->showFocusRing(inUse); },
                [this] { caretRest_.wake(); }) {
    installAccessibility();
    if (auto* gui = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setFont(platformFontInShippedFace(QApplication::font()));
        gui->installEventFilter(&keyboard_);
        focusChanged_ = QObject::connect(gui, &QApplication::focusChanged, [this](QWidget* old, QWidget* now) {
            for (auto& [form, window] : windows_) window->focusChanged(old, now);
        });
    }
    app_.regional = regionalSettingsOf(QLocale::system());
    app_.setObserver(this);
    clock_.start();
}

QtBinding::~QtBinding() {
    QObject::disconnect(focusChanged_);
    if (QCoreApplication* core = QCoreApplication::instance()) core->removeEventFilter(&keyboard_);
    app_.setObserver(nullptr);
    for (auto& [form, window] : windows_) delete window;
}

void QtBinding::runDue() {
    app_.runDue(clock_.elapsed());
    refresh(FormWindow::Sync::IfChanged);
}

void QtBinding::deliver(const std::function<void()>& event) {
    // The clock catches up first, so a timer enabled by this event counts from now.
    app_.runDue(clock_.elapsed());
    event();
    refresh(FormWindow::Sync::Always);
}

void QtBinding::refresh(FormWindow::Sync sync) {
    // Most ticks change nothing a window shows (a poll finds the same answer):
    // then no window is looked at.
    if (sync == FormWindow::Sync::Always || app_.changeCount() != synced_) {
        synced_ = app_.changeCount();
        for (auto& [form, window] : windows_) window->refresh(sync);
    }
    applyFocusAndSpeech();
    arm();
}

void QtBinding::focusRequested(Control& control) { pendingFocus_ = &control; }

void QtBinding::announced(Control& control) {
    const FormWindow* window = windowOf(control.form());
    announcements_.push_back({&control, window && window->shows(&control)});
}

void QtBinding::applyFocusAndSpeech() {
    if (!pendingFocus_ && announcements_.empty()) return;  // most ticks
    if (const Control* target = std::exchange(pendingFocus_, nullptr))
        if (FormWindow* window = windowOf(target->form())) window->focusControl(*target);
    for (const Announcement& a : std::exchange(announcements_, {})) {
        FormWindow* window = windowOf(a.control->form());
        if (window && a.showedBefore) announceShown(window->widgetFor(a.control));
    }
}

void QtBinding::arm() {
    const auto deadline = app_.nextDeadline();
    if (!deadline) {
        wake_.stop();
        return;
    }
    const auto wait = std::max<qint64>(0, *deadline - clock_.elapsed());
    wake_.start(std::chrono::milliseconds(wait));
}

FormWindow* QtBinding::windowOf(const Form& form) const {
    const auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

// Each new window stands a little below and to the right of the one before.
QPoint QtBinding::cascadePosition() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
    const int step = 28 * int(windows_.size());
    return origin + QPoint(16 + step, 16 + step);
}

void QtBinding::addFormCommand(const std::string& formName, FormCommand command) {
    commands_[formName].push_back(std::move(command));
    for (const auto& [form, window] : windows_)
        if (form->name() == formName) window->addCommands({commands_[formName].back()});
}

void QtBinding::formLoaded(Form& form) {
    pictures_.load(form);
    auto* window = new FormWindow(form, pictures_, *this);
    window->move(cascadePosition());
    if (const auto commands = commands_.find(form.name()); commands != commands_.end())
        window->addCommands(commands->second);
    windows_[&form] = window;
}

void QtBinding::formShown(Form& form) {
    if (FormWindow* window = windowOf(form)) window->bringToFront();
    // Its timers have just started counting (also at the very start, before any event).
    arm();
}

void QtBinding::formUnloaded(Form& form) {
    // Its controls are freed after this event: nothing may point to them.
    if (pendingFocus_ && &pendingFocus_->form() == &form) pendingFocus_ = nullptr;
    std::erase_if(announcements_, [&form](const Announcement& a) { return &a.control->form() == &form; });
    const auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    it->second->detach();  // deletes itself later
    windows_.erase(it);
}

// The windows stay on screen behind the box; the application ends when it closes.
void QtBinding::errorRaised(const RuntimeError& error) {
    wake_.stop();
    showErrorBox(error);
}

void QtBinding::applicationEnded() {
    for (auto& [form, window] : windows_) window->detach();
    windows_.clear();
    wake_.stop();
    QCoreApplication::exit(exitCode());
}

}  // namespace kestrav::qt
