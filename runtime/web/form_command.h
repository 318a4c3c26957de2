#pragma once
// A command the program adds to one form's window in the browser: an entry of
// the window's context menu and a standard shortcut, without changing the
// form's layout. It makes a document that the page downloads or prints; the
// screens know nothing of it.
#include <functional>
#include <optional>
#include <string>

namespace kestrav::web {

struct Document {
    std::string fileName;
    std::string mimeType;
    std::string content;  // UTF-8
};

struct FormCommand {
    enum class Action { Download, Print };
    std::string label;  // the context menu's entry
    char key;           // with Ctrl (or Cmd): 's', 'p'
    Action action;
    // Given today's date as the page writes it; nothing while there is nothing to give.
    std::function<std::optional<Document>(const std::string& date)> make;
};

}  // namespace kestrav::web
