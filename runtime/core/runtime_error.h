#pragma once
// A run-time error stops the handler in which it is raised; the application
// reports it once and ends (see Application::dispatch).
#include <stdexcept>
#include <string>

namespace kestrav {

// InternalError stands for any other exception that escapes a handler (a fault
// of this program, not of the exercise): it is reported and ends the run alike.
enum class ErrorKind { Overflow = 6, IndexOutOfRange = 9, DivisionByZero = 11, TypeMismatch = 13, InternalError = 51 };

const char* errorKindName(ErrorKind kind);  // "Overflow", "IndexOutOfRange", ...
int errorCode(ErrorKind kind);              // 6, 9, 11, 13

class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(ErrorKind kind);
    ErrorKind kind() const { return kind_; }
    int code() const { return errorCode(kind_); }
    // What the error box says, on every binding: "Run-time error 6: Overflow".
    std::string report() const;

private:
    ErrorKind kind_;
};

}  // namespace kestrav
