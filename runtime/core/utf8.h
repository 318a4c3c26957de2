#pragma once
// Text (UTF-16 code units) as UTF-8, for what leaves the runtime as bytes: a
// page description, a binding's messages. An unpaired surrogate becomes U+FFFD.
#include <string>

#include "runtime/core/value_types.h"

namespace kestrav {

void appendUtf8(std::string& out, char32_t c);
// Calls `each` with every character of `text`, surrogate pairs joined.
template <class Each>
void forEachCharacter(const Text& text, Each each) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (!each(c)) return;
    }
}
std::string toUtf8(const Text& text);

}  // namespace kestrav
