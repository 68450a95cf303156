/*
 * Builds the replaced text in a second string in one pass, so the cost does not grow with
 * shifting.
 */
#include "UI/Text/ReplaceAll.h"

#include <utility>

namespace UI::Text {

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    std::size_t at = text.find(placeholder);
    if (at == std::string::npos) return;
    std::string result;
    result.reserve(text.size() + value.size());
    std::size_t from = 0;
    while (at != std::string::npos) {
        result.append(text, from, at - from);
        result.append(value);
        // Searching resumes after the placeholder, which must not be empty or the position would
        // never advance.
        from = at + placeholder.size();
        at = text.find(placeholder, from);
    }
    result.append(text, from, std::string::npos);
    text = std::move(result);
}

}  // namespace UI::Text
