#pragma once

// ReplaceAll: every occurrence of a placeholder in a text replaced by a value, left to right; a
// value is never searched again, so a value holding the placeholder stays as given.

#include <string>
#include <string_view>

namespace UI::Text {

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value);

}  // namespace UI::Text
