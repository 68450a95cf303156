#pragma once

#include "errors/Error.h"

namespace Logic::Utilities {

// Thrown where a value that must be present is missing; it has no message of its own.
class UnexpectedNullException final : public ::Platform::Error {
public:
    UnexpectedNullException() : ::Platform::Error("Exception of type 'Logic.Utilities.UnexpectedNullException' was thrown.") {}
};

}  // namespace Logic::Utilities
