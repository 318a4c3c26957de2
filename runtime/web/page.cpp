#include "runtime/web/page.h"

#include <emscripten/emscripten.h>

// The functions live in the page: EM_JS declares them with C linkage, outside any namespace.
// clang-format off
// The two separators as one int: the decimal one in the low 16 bits.
EM_JS(int, js_separators, (), {
    const [decimal, group] = Module.page.separators();
    return decimal | group << 16;
});
EM_JS(void, js_formLoaded, (const char* description), { Module.page.formLoaded(JSON.parse(UTF8ToString(description))); });
EM_JS(void, js_formShown, (int form, int focusControl), { Module.page.formShown(form, focusControl); });
EM_JS(void, js_formUnloaded, (int form), { Module.page.formUnloaded(form); });
EM_JS(void, js_focus, (int form, int control), { Module.page.focus(form, control); });
EM_JS(void, js_announce, (const char* words), { Module.page.announce(UTF8ToString(words)); });
// Each change is kChangeFields ints (see page.h): the page gets an object with
// only the properties whose bit is set.
EM_JS(void, js_update, (const int* changes, int count), {
    const list = [];
    for (let at = changes >> 2, end = at + 13 * count; at < end; at += 13) {
        const has = HEAP32[at + 2];
        const c = { form: HEAP32[at], control: HEAP32[at + 1] };
        if (has & 1) c.visible = HEAP32[at + 3] !== 0;
        if (has & 2) c.enabled = HEAP32[at + 4] !== 0;
        if (has & 4) c.checked = HEAP32[at + 5] !== 0;
        if (has & 8) c.border = HEAP32[at + 6];
        if (has & 16) c.fill = HEAP32[at + 7];
        if (has & 32) c.stop = HEAP32[at + 8] !== 0;
        if (has & 64) {
            c.left = HEAP32[at + 9];
            c.top = HEAP32[at + 10];
            c.width = HEAP32[at + 11];
            c.height = HEAP32[at + 12];
        }
        list.push(c);
    }
    Module.page.update(list);
});
// The one browser timer: a plain timeout that calls the module back when the
// application's clock (whole ms since `origin` on the page's clock) reaches `deadline`.
EM_JS(void, js_arm, (double deadline, double origin), {
    if (Module.kestravTimer) clearTimeout(Module.kestravTimer);
    const wait = Math.max(0, deadline - Math.trunc(performance.now() - origin));
    Module.kestravTimer = setTimeout(() => {
        Module.kestravTimer = 0;
        Module._kestrav_tick(performance.now());
    }, wait);
});
EM_JS(void, js_disarm, (), {
    if (Module.kestravTimer) clearTimeout(Module.kestravTimer);
    Module.kestravTimer = 0;
});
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

RegionalSettings regionalSettings() {
    const int both = js_separators();
    return {char16_t(both & 0xffff), char16_t((both >> 16) & 0xffff)};
}
void formLoaded(const std::string& description) { js_formLoaded(description.c_str()); }
void formShown(int form, int focusControl) { js_formShown(form, focusControl); }
void formUnloaded(int form) { js_formUnloaded(form); }
void focus(int form, int control) { js_focus(form, control); }
void announce(const std::string& words) { js_announce(words.c_str()); }
void update(const std::vector<int>& changes) {
    static_assert(kChangeFields == 13, "js_update reads 13 ints a change");
    js_update(changes.data(), int(changes.size() / kChangeFields));
}
void arm(std::int64_t deadline, double origin) { js_arm(double(deadline), origin); }
void disarm() { js_disarm(); }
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
