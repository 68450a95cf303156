#pragma once

// StringId<Derived>: the common shape of the game's string ids (ItemId, WorldId, StoreItemId, ...).
//
// An id wraps one string that may be null. Null and empty differ: a null id equals only another null
// id, an empty id equals only another empty id. Equality and ordering are ordinal (byte-wise, no
// case folding, no locale); ItemId folds case when it is built, the other ids keep their text as
// given. Hashing a null id, or asking for its text, throws NullReferenceError: a null id must not key
// a map or be printed.
//
// JSON: an id is its bare string, a null id JSON null. Reading accepts a string or null; any other
// kind is a FormatError. As an object key (ToJsonKey / FromJsonKey) an id is its text; a null id
// cannot be a key.
//
// Each id is a final class deriving from StringId<Itself> with a `TypeName` used in messages, and a
// std::hash specialisation deriving from StringIdHash<Itself>.

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "TypedEntities/JsonSupport.h"
#include "errors/Error.h"

namespace TypedEntities {

template <typename Derived>
class StringId {
public:
    // The default id has a null value.
    StringId() = default;
    explicit StringId(std::nullopt_t) {}
    explicit StringId(std::string_view value) : _value(std::string(value)) {}

    // The text, or std::nullopt for a null id.
    const std::optional<std::string>& Value() const { return _value; }

    // The text itself; throws NullReferenceError for a null id.
    const std::string& ToString() const {
        if (!_value) throw Platform::NullReferenceError(std::string(Derived::TypeName) + " has a null value");
        return *_value;
    }

    bool operator==(const StringId&) const = default;
    std::strong_ordering operator<=>(const StringId&) const = default;

protected:
    ~StringId() = default;

private:
    std::optional<std::string> _value;
};

template <typename T>
concept StringIdType = std::derived_from<T, StringId<T>>;

template <StringIdType Id>
struct StringIdHash {
    std::size_t operator()(const Id& id) const { return std::hash<std::string>{}(id.ToString()); }
};

template <typename BasicJsonType, StringIdType Id>
void to_json(BasicJsonType& json, const Id& id) {
    if (id.Value()) {
        json = *id.Value();
    } else {
        json = nullptr;
    }
}

template <typename BasicJsonType, StringIdType Id>
void from_json(const BasicJsonType& json, Id& id) {
    if (json.is_null()) {
        id = Id();
    } else if (json.is_string()) {
        id = Id(json.template get_ref<const typename BasicJsonType::string_t&>());
    } else {
        JsonSupport::ThrowWrongKind(json, "a string or null", Id::TypeName);
    }
}

template <StringIdType Id>
std::string ToJsonKey(const Id& id) {
    return id.ToString();
}

template <StringIdType Id>
void FromJsonKey(std::string_view text, Id& out) {
    out = Id(text);
}

}  // namespace TypedEntities
