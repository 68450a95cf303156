/*
 * Turns a stream of begin, name, element and value calls into either a document tree or JSON text.
 * The tree side keeps a slot, where the next value lands, and a stack of open containers; a name
 * or element call must come before each nested value to move the slot. The text side appends
 * straight to one string, and can also walk a finished document through those same calls.
 */
#include "json/Writer.h"

#include <algorithm>
#include <charconv>

namespace Platform::Json::Detail {

void DocumentOut::BeginObject(std::size_t members) {
    *_slot = Document::object();
    _slot->get_ptr<Document::object_t*>()->reserve(members);
    // The pointer stays valid while this object is open, because its parent gains no member until
    // it closes.
    _open.push_back(_slot);
}

void DocumentOut::Key(std::string_view name, const JsonPath&) {
    auto& members = *_open.back()->get_ptr<Document::object_t*>();
    // Appends without looking the name up, so names must already be distinct.
    _slot = &members.emplace_back(std::string(name), Document()).second;
}

void DocumentOut::BeginArray(std::size_t elements) {
    *_slot = Document::array();
    _slot->get_ptr<Document::array_t*>()->reserve(elements);
    _open.push_back(_slot);
}

void DocumentOut::Element() { _slot = &_open.back()->get_ptr<Document::array_t*>()->emplace_back(); }

void TextOut::Integer(std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion can't run
    // out of room.
    char buffer[24];
    _text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void TextOut::Unsigned(std::uint64_t value) {
    char buffer[24];
    _text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void TextOut::Float(double value) {
    // The function Document::dump() formats doubles with: the shortest text that reads back as the
    // same double, "1.0" for whole numbers, an exponent outside 1e-5 .. 1e15.
    char buffer[64];
    _text.append(buffer, nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, value));
}

// A plain string, the empty one included, is copied between quotes; one such as a"b takes the
// slower way through a temporary document.
void TextOut::String(std::string_view value, const JsonPath& path) {
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    });
    if (plain) {
        _text += '"';
        _text.append(value);
        _text += '"';
        return;
    }
    // Escapes and UTF-8 checks exactly as the document's own serialiser does them.
    try {
        // dump() throws on ill-formed UTF-8 before anything is appended, so the text gains no
        // half-written string.
        _text.append(Document(std::string(value)).dump());
    } catch (const nlohmann::json::exception& error) {
        path.Fail(error.what());
    }
}

// Recurses once per nesting level. Nested values all share the caller's path, so a bad string deep
// inside is reported at that path.
void TextOut::Emit(const Document& json, const JsonPath& path) {
    switch (json.type()) {
        case nlohmann::detail::value_t::object: {
            BeginObject(json.size());
            for (const auto& [name, member] : *json.get_ptr<const Document::object_t*>()) {
                Key(name, path);
                Emit(member, path);
            }
            EndObject();
            break;
        }
        case nlohmann::detail::value_t::array:
            BeginArray(json.size());
            for (const Document& element : *json.get_ptr<const Document::array_t*>()) {
                Element();
                Emit(element, path);
            }
            EndArray();
            break;
        case nlohmann::detail::value_t::string: String(*json.get_ptr<const Document::string_t*>(), path); break;
        case nlohmann::detail::value_t::boolean: Boolean(*json.get_ptr<const Document::boolean_t*>()); break;
        case nlohmann::detail::value_t::number_integer: Integer(*json.get_ptr<const Document::number_integer_t*>()); break;
        // Kept apart from Integer because values above 9223372036854775807 don't fit a signed
        // 64-bit number.
        case nlohmann::detail::value_t::number_unsigned: Unsigned(*json.get_ptr<const Document::number_unsigned_t*>()); break;
        case nlohmann::detail::value_t::number_float: Float(*json.get_ptr<const Document::number_float_t*>()); break;
        case nlohmann::detail::value_t::null: Null(); break;
        case nlohmann::detail::value_t::binary:
        case nlohmann::detail::value_t::discarded: _text.append(json.dump()); break;
    }
}

}  // namespace Platform::Json::Detail
