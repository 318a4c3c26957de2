/*
 * Gives each error kind its name and builds both texts a RuntimeError carries from the kind's code
 * and name: the exception's lowercase what() message and the capitalised report.
 */
#include "runtime/core/runtime_error.h"

namespace kestrav {

const char* errorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Overflow: return "Overflow";
        case ErrorKind::IndexOutOfRange: return "IndexOutOfRange";
        case ErrorKind::DivisionByZero: return "DivisionByZero";
        case ErrorKind::TypeMismatch: return "TypeMismatch";
        case ErrorKind::InternalError: return "InternalError";
    }
    // Reached only for a value outside the named kinds, such as one cast from an int.
    return "RuntimeError";
}

// The code is the enumerator's own value: TypeMismatch gives 13.
int errorCode(ErrorKind kind) { return static_cast<int>(kind); }

RuntimeError::RuntimeError(ErrorKind kind)
    : std::runtime_error("run-time error " + std::to_string(errorCode(kind)) + ": " + errorKindName(kind)),
      kind_(kind) {}

std::string RuntimeError::report() const {
    return "Run-time error " + std::to_string(code()) + ": " + errorKindName(kind_);
}

}  // namespace kestrav
