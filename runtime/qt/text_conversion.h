#pragma once
// The model's text (16-bit code units) and QString hold the same units: the
// conversion copies them unchanged, so no character is ever lost or merged.
#include <QString>

#include "runtime/core/value_types.h"

namespace kestrav::qt {

inline QString toQString(const Text& text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

inline Text toText(const QString& text) {
    return Text(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
}

}  // namespace kestrav::qt
