#pragma once
// The kind of run-time error a call raises, or nothing when it returns.
#include <optional>

#include "runtime/core/runtime_error.h"

namespace kestrav::testing {

template <typename Call>
std::optional<ErrorKind> ErrorOf(Call call) {
    try {
        call();
    } catch (const RuntimeError& error) {
        return error.kind();
    }
    return std::nullopt;
}

}  // namespace kestrav::testing
