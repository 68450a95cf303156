#pragma once

// The one exception family of the game. Every error carries the exact message the game
// shows or logs; tests check both the type and the message.

#include <stdexcept>
#include <string>

namespace Platform {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

#define PLATFORM_DECLARE_ERROR(Name, Base)                                   \
    class Name : public Base {                                               \
    public:                                                                  \
        explicit Name(const std::string& message) : Base(message) {}         \
    }

PLATFORM_DECLARE_ERROR(FormatError, Error);
PLATFORM_DECLARE_ERROR(ArgumentError, Error);
PLATFORM_DECLARE_ERROR(ArgumentNullError, ArgumentError);
PLATFORM_DECLARE_ERROR(ArgumentOutOfRangeError, ArgumentError);
PLATFORM_DECLARE_ERROR(InvalidCastError, Error);
PLATFORM_DECLARE_ERROR(InvalidOperationError, Error);
PLATFORM_DECLARE_ERROR(KeyNotFoundError, Error);
PLATFORM_DECLARE_ERROR(IndexOutOfRangeError, Error);
PLATFORM_DECLARE_ERROR(NullReferenceError, Error);
PLATFORM_DECLARE_ERROR(NotImplementedError, Error);
PLATFORM_DECLARE_ERROR(NotSupportedError, Error);
PLATFORM_DECLARE_ERROR(ArithmeticError, Error);
PLATFORM_DECLARE_ERROR(OverflowError, ArithmeticError);

#undef PLATFORM_DECLARE_ERROR

}  // namespace Platform
