#pragma once

// Raised by the container when a type cannot be resolved: no binding, several bindings for a
// single resolve, a cycle, or a factory that made nothing.

#include <string>

#include "errors/Error.h"

namespace Platform::Di {

class ResolutionError final : public InvalidOperationError {
public:
    explicit ResolutionError(const std::string& message) : InvalidOperationError(message) {}
};

}  // namespace Platform::Di
