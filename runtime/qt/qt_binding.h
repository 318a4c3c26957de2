#pragma once
// The binding of the application to Qt.
//
// One event, traced: a key typed into a text box reaches its line edit;
// textEdited calls deliver(), which first delivers the timer ticks now due,
// then Application::type(); the model's Text changes and marks the form. Then
// refresh() copies the model's state to every widget where it differs, turns
// each form's changed area into a repaint of its window, and re-arms the one
// real timer (WakeTimer) to the application's next deadline.
//
// The observer side keeps one window per loaded form, reports a run-time error
// in a modal box, and ends the event loop when the application ends: exit code
// 0, or 1 after a run-time error.
#include <QElapsedTimer>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/application.h"
#include "runtime/qt/caret_rest.h"
#include "runtime/qt/form_window.h"
#include "runtime/qt/input_sink.h"
#include "runtime/qt/keyboard_watch.h"
#include "runtime/qt/picture_cache.h"
#include "runtime/qt/wake_timer.h"

namespace kestrav::qt {

class QtBinding : public ApplicationObserver, public InputSink {
public:
    // Observes `app` and fills its regional settings from the system locale.
    explicit QtBinding(Application& app);
    ~QtBinding() override;
    QtBinding(const QtBinding&) = delete;
    QtBinding& operator=(const QtBinding&) = delete;

    Application& application() override { return app_; }
    void deliver(const std::function<void()>& event) override;

    // Delivers the ticks due now and shows the result (the real timer does this too).
    void runDue();
    FormWindow* windowOf(const Form& form) const;
    // Gives every window of the named form this command (shortcut and menu entry).
    void addFormCommand(const std::string& formName, FormCommand command);
    const PictureCache& pictures() const { return pictures_; }
    int exitCode() const { return app_.error() ? 1 : 0; }

    void formLoaded(Form& form) override;
    void formShown(Form& form) override;
    void formUnloaded(Form& form) override;
    void errorRaised(const RuntimeError& error) override;
    void applicationEnded() override;
    void focusRequested(Control& control) override;
    void announced(Control& control) override;

private:
    void refresh(FormWindow::Sync sync);
    void applyFocusAndSpeech();
    void arm();
    QPoint cascadePosition() const;

    Application& app_;
    PictureCache pictures_;
    std::map<const Form*, FormWindow*> windows_;
    std::uint64_t synced_ = 0;  // the application's change count at the last refresh
    std::map<std::string, std::vector<FormCommand>, std::less<>> commands_;
    QElapsedTimer clock_;
    WakeTimer wake_{[this] { runDue(); }};
    KeyboardWatch keyboard_;
    CaretRest caretRest_;
    QMetaObject::Connection focusChanged_;
    // Told after an event, applied once the widgets show the event's result.
    const Control* pendingFocus_ = nullptr;
    struct Announcement {
        const Control* control;
        bool showedBefore;  // else showing it is already the news
    };
    std::vector<Announcement> announcements_;
};

}  // namespace kestrav::qt
