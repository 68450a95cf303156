#pragma once

// JsonPath: where in a document a reader or writer is, kept as a chain of nodes on the reader's stack so that
// nothing is built unless an error has to name the place ("Generators[3].Cost.Amount").

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Json {

// `text` as a JSON string literal: in quotes, with '"', '\\' and control characters escaped.
std::string Quoted(std::string_view text);

class JsonPath final {
public:
    // The document itself.
    JsonPath() = default;
    // A member of an object record.
    JsonPath(const JsonPath& parent, std::string_view member) : _parent(&parent), _text(member), _kind(Kind::Member) {}
    // An element of an array.
    JsonPath(const JsonPath& parent, std::size_t index) : _parent(&parent), _index(index), _kind(Kind::Index) {}
    // A value of a map, by its key text.
    static JsonPath Key(const JsonPath& parent, std::string_view key) { return JsonPath(parent, key, Kind::Key); }

    JsonPath(const JsonPath&) = delete;
    JsonPath& operator=(const JsonPath&) = delete;

    // Re-aim a node at another member, element or key of the same parent: a streaming reader keeps
    // one node per open container for the value it is reading. The texts must outlive the node's use.
    void SetMember(std::string_view member) { Set(Kind::Member, member); }
    void SetIndex(std::size_t index) {
        _kind = Kind::Index;
        _index = index;
    }
    void SetKey(std::string_view key) { Set(Kind::Key, key); }

    bool IsRoot() const { return _parent == nullptr; }
    // Generators[3].Cost.Amount, Resources["gold"]; empty for the document itself. Keys are quoted
    // as JSON strings, so the key a"b shows as Resources["a\"b"].
    std::string ToString() const;

    // Throws FormatError "<path>: <message>" (only the message at the document itself).
    [[noreturn]] void Fail(std::string_view message) const;

private:
    enum class Kind { Root, Member, Index, Key };
    JsonPath(const JsonPath& parent, std::string_view key, Kind kind) : _parent(&parent), _text(key), _kind(kind) {}
    void Set(Kind kind, std::string_view text) {
        _kind = kind;
        _text = text;
    }

    const JsonPath* _parent = nullptr;
    std::string_view _text;
    std::size_t _index = 0;
    Kind _kind = Kind::Root;
};

}  // namespace Platform::Json
