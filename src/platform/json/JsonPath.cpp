/*
 * Turns a chain of path nodes into text such as Generators[3].Cost and throws errors that carry
 * it. Fail calls ToString, which passes map keys through Quoted. The chain is followed through
 * parent pointers, so every parent must still be alive at that point.
 */
#include "json/JsonPath.h"

#include <vector>

#include "errors/Error.h"
#include "text/NumberText.h"

namespace Platform::Json {

std::string Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test
        // below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += Text::HexDigit(byte >> 4);
                    out += Text::HexDigit(byte & 0xF);
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

std::string JsonPath::ToString() const {
    std::vector<const JsonPath*> nodes;
    // Nodes link only to their parents, so they are gathered leaf first and written in reverse.
    for (const JsonPath* node = this; node != nullptr && node->_kind != Kind::Root; node = node->_parent) {
        nodes.push_back(node);
    }
    std::string text;
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const JsonPath& node = **it;
        switch (node._kind) {
            case Kind::Member:
                // The first member gets no dot: Cost, then Amount, gives Cost.Amount.
                if (!text.empty()) text += '.';
                text += node._text;
                break;
            case Kind::Index:
                text += '[';
                text += std::to_string(node._index);
                text += ']';
                break;
            case Kind::Key:
                text += '[';
                text += Quoted(node._text);
                text += ']';
                break;
            case Kind::Root:
                break;
        }
    }
    return text;
}

void JsonPath::Fail(std::string_view message) const {
    std::string path = ToString();
    if (path.empty()) throw FormatError(std::string(message));
    path += ": ";
    path += message;
    throw FormatError(path);
}

}  // namespace Platform::Json
