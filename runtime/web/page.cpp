#include "runtime/web/page.h"

#include <emscripten/emscripten.h>

// The functions live in the page: EM_JS declares them with C linkage, outside any namespace.
// clang-format off
EM_JS(void, js_formLoaded, (const char* description), { Module.page.formLoaded(JSON.parse(UTF8ToString(description))); });
EM_JS(void, js_formShown, (int form, int focusControl), { Module.page.formShown(form, focusControl); });
EM_JS(void, js_formUnloaded, (int form), { Module.page.formUnloaded(form); });
EM_JS(void, js_focus, (int form, int control), { Module.page.focus(form, control); });
EM_JS(void, js_announce, (const char* words), { Module.page.announce(UTF8ToString(words)); });
EM_JS(void, js_update, (const char* changes), { Module.page.update(JSON.parse(UTF8ToString(changes))); });
EM_JS(void, js_setText, (int form, int control, const char16_t* text, int length), {
    Module.page.setText(form, control, UTF16ToString(text, 2 * length));
});
EM_JS(void, js_errorRaised, (const char* message), { Module.page.errorRaised(UTF8ToString(message)); });
EM_JS(void, js_ended, (), { Module.page.ended(); });
EM_JS(void, js_document, (const char* action, const char* fileName, const char* mimeType, const char* content), {
    Module.page.document(UTF8ToString(action), UTF8ToString(fileName), UTF8ToString(mimeType), UTF8ToString(content));
});
// clang-format on

namespace kestrav::web::page {

void formLoaded(const std::string& description) { js_formLoaded(description.c_str()); }
void formShown(int form, int focusControl) { js_formShown(form, focusControl); }
void formUnloaded(int form) { js_formUnloaded(form); }
void focus(int form, int control) { js_focus(form, control); }
void announce(const std::string& words) { js_announce(words.c_str()); }
void update(const std::string& changes) { js_update(changes.c_str()); }
void setText(int form, int control, const Text& text) {
    // UTF16ToString stops at a NUL; the copy ends in one wherever the text has none.
    const Text terminated = text + u'\0';
    js_setText(form, control, terminated.c_str(), int(text.size()));
}
void errorRaised(const std::string& message) { js_errorRaised(message.c_str()); }
void ended() { js_ended(); }
void document(const char* action, const Document& d) {
    js_document(action, d.fileName.c_str(), d.mimeType.c_str(), d.content.c_str());
}

}  // namespace kestrav::web::page
