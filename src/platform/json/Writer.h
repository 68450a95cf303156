#pragma once

// Where the writer of json/Codec.h puts what it writes: the writer calls one of these for every
// value, member name and container. DocumentOut builds a Document; TextOut appends compact JSON
// text straight to a string, byte for byte what Document::dump() gives for the same document (the
// same number texts, from nlohmann's own double formatting, and the same escapes).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json/Document.h"
#include "json/JsonPath.h"

namespace Platform::Json::Detail {

class DocumentOut {
public:
    explicit DocumentOut(Document& root) : _slot(&root) {}

    void Null() { *_slot = nullptr; }
    void Boolean(bool value) { *_slot = value; }
    void Integer(std::int64_t value) { *_slot = value; }
    void Unsigned(std::uint64_t value) { *_slot = value; }
    void Float(double value) { *_slot = value; }
    void String(std::string_view value, const JsonPath&) { *_slot = std::string(value); }
    // What a value type's own to_json gave.
    void Own(Document&& json, const JsonPath&) { *_slot = std::move(json); }

    void BeginObject(std::size_t members);
    // Names within one object are unique, so the ordered map's search for an earlier one is skipped.
    void Key(std::string_view name, const JsonPath& object);
    void EndObject() { _open.pop_back(); }
    void BeginArray(std::size_t elements);
    void Element();
    void EndArray() { _open.pop_back(); }

private:
    Document* _slot;
    std::vector<Document*> _open;
};

class TextOut {
public:
    explicit TextOut(std::string& text) : _text(text) {}

    void Null() { _text.append("null"); }
    void Boolean(bool value) { _text.append(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // A finite number (the writer checks before).
    void Float(double value);
    // Invalid UTF-8 is a FormatError at `path`, as Document::dump() refuses it.
    void String(std::string_view value, const JsonPath& path);
    void Own(Document&& json, const JsonPath& path) { Emit(json, path); }

    // A member or element follows a comma unless it is the first of its container.
    void BeginObject(std::size_t) { _text += '{'; }
    void Key(std::string_view name, const JsonPath& object) {
        if (_text.back() != '{') _text += ',';
        String(name, object);
        _text += ':';
    }
    void EndObject() { _text += '}'; }
    void BeginArray(std::size_t) { _text += '['; }
    void Element() {
        if (_text.back() != '[') _text += ',';
    }
    void EndArray() { _text += ']'; }

private:
    void Emit(const Document& json, const JsonPath& path);

    std::string& _text;
};

}  // namespace Platform::Json::Detail
