#include "json/Parse.h"

#include <string>

#include "errors/Error.h"

namespace Platform::Json {
namespace {

// One pass over the text counting open arrays and objects outside strings. A malformed text may
// be counted wrongly, but then the parser refuses it anyway.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > MaxDepth) {
                    throw FormatError("JSON document nested deeper than " + std::to_string(MaxDepth) + " levels");
                }
                break;
            case ']':
            case '}':
                --depth;
                break;
            default:
                break;
        }
    }
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the tag tells a player nothing.
std::string WithoutTag(const char* message) {
    std::string_view text(message);
    if (!text.empty() && text.front() == '[') {
        auto end = text.find("] ");
        if (end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}

}  // namespace

Document Parse(std::string_view text) {
    CheckDepth(text);
    try {
        return Document::parse(text.data(), text.data() + text.size());
    } catch (const nlohmann::json::exception& error) {
        throw FormatError("Invalid JSON: " + WithoutTag(error.what()));
    }
}

}  // namespace Platform::Json
