#pragma once
// Commands a program adds to the window of one form: a standard shortcut and
// an entry of the window's context menu each, without changing the form's
// layout. The screens know nothing of them; the program wires them to a form
// by name.
#include <QKeySequence>
#include <QString>
#include <functional>

class QWidget;

namespace kestrav::qt {

struct FormCommand {
    QString label;             // the context menu's entry
    QKeySequence shortcut;     // active while the form's window has the focus
    std::function<void(QWidget& window)> run;
};

}  // namespace kestrav::qt
