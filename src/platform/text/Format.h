#pragma once

// "{0}"-style message formatting through fmt: "{0} of {1}" with arguments by position, "{{" and "}}"
// for literal braces, and fmt's own format specifications after a colon ("{0:>5}"). fmt never consults
// the process locale unless a format field asks for it with 'L', which the game never does. A type
// with an fmt formatter of its own (the big numbers do) formats through it.
// A malformed pattern, or one that names a missing argument, is a FormatError.

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "errors/Error.h"

namespace Platform::Text {

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    try {
        return fmt::vformat(fmt::string_view(pattern.data(), pattern.size()), fmt::make_format_args(args...));
    } catch (const fmt::format_error& error) {
        throw FormatError("Invalid format pattern \"" + std::string(pattern) + "\": " + error.what());
    }
}

}  // namespace Platform::Text
