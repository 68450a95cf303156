#pragma once

// Parse: JSON text to a Document. Syntax errors and documents nested deeper than MaxDepth arrays
// and objects are FormatError, so that no later recursive reader or writer can run out of stack.

#include <string_view>

#include "json/Document.h"

namespace Platform::Json {

inline constexpr int MaxDepth = 256;

Document Parse(std::string_view text);

}  // namespace Platform::Json
