#pragma once

// Reading and writing values through their field lists (json/Fields.h).
//
//   Reward reward = Platform::Json::Read<Reward>(document);
//   Platform::Json::Document out = Platform::Json::Write(reward, {.OmitNulls = true});
//
// Reading a record:
// - each field takes the member of exactly its name, failing that the first member whose name
//   equals it without regard to ASCII case; members no field names are ignored;
// - a field whose member is absent keeps the value the record's constructor gave it; so does a
//   string, container or record given null; a bool, number or enum given null is an error;
// - a present container member replaces the field's contents, a present record member fills the
//   field in place (its own absent members keep their defaults); a document that is null as a
//   whole is refused;
// - std::optional and std::shared_ptr read null as empty;
// - std::vector, std::set, std::unordered_set are arrays; std::map and std::unordered_map are objects
//   whose member names are the keys' texts (std::string as it is, integers in decimal, other key
//   types through ToJsonKey / FromJsonKey found by argument-dependent lookup, enums without those
//   by their names). Two members that give the same key are an error. A type derived from one of these
//   containers is read and written as that container (a record that "is" a collection);
// - numbers must fit the field's type: an integer out of its range, or a number too large for a
//   float, is an error (never a wrapped value or an infinity);
// - enums are read from an integer or, with a name table, from a member name (exact, then ignoring
//   case). The integer must be one of the table's values; for a set of flags (EnumFlags) every bit it
//   sets must be a flag; an enum with neither takes any value of its underlying type;
// - every other type goes through its own nlohmann to_json / from_json, which also sees nulls.
// Any mismatch throws FormatError naming the member path, "Generators[3].Cost.Amount: expected a
// string"; errors a value type's own converter throws are rethrown as FormatError with the path.
//
// Writing keeps field order; an empty optional or pointer is left out when OmitNulls is set and is
// written as null otherwise (inside arrays and maps nulls are always written). JSON has no number for
// NaN or the infinities: a non-finite float or double, also one a value type's own to_json hands
// over, is a FormatError naming the member path (a type that must hold them writes its own text).

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "errors/Error.h"
#include "json/Document.h"
#include "json/Fields.h"
#include "json/JsonPath.h"
#include "json/WeekdayNames.h"

namespace Platform::Json {

struct WriteOptions {
    // Leave empty optionals and pointers out of records instead of writing null.
    bool OmitNulls = false;
};

namespace Detail {

template <typename T>
inline constexpr bool AlwaysFalse = false;

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The standard container a type is or derives from; only ever used unevaluated.
template <typename T, typename A>
std::vector<T, A>* VectorBase(std::vector<T, A>*);
std::nullptr_t VectorBase(...);
template <typename K, typename C, typename A>
std::set<K, C, A>* SetBase(std::set<K, C, A>*);
template <typename K, typename H, typename E, typename A>
std::unordered_set<K, H, E, A>* SetBase(std::unordered_set<K, H, E, A>*);
std::nullptr_t SetBase(...);
template <typename K, typename V, typename C, typename A>
std::map<K, V, C, A>* MapBase(std::map<K, V, C, A>*);
template <typename K, typename V, typename H, typename E, typename A>
std::unordered_map<K, V, H, E, A>* MapBase(std::unordered_map<K, V, H, E, A>*);
std::nullptr_t MapBase(...);

template <typename T>
using VectorBaseOf = std::remove_pointer_t<decltype(VectorBase(static_cast<T*>(nullptr)))>;
template <typename T>
using SetBaseOf = std::remove_pointer_t<decltype(SetBase(static_cast<T*>(nullptr)))>;
template <typename T>
using MapBaseOf = std::remove_pointer_t<decltype(MapBase(static_cast<T*>(nullptr)))>;

template <typename T>
concept VectorLike = !std::is_same_v<VectorBaseOf<T>, std::nullptr_t>;
template <typename T>
concept SetLike = !std::is_same_v<SetBaseOf<T>, std::nullptr_t>;
template <typename T>
concept MapLike = !std::is_same_v<MapBaseOf<T>, std::nullptr_t>;

template <typename T>
concept HasOwnFromJson = requires(const Document& json, T& value) { nlohmann::adl_serializer<T>::from_json(json, value); };
template <typename T>
concept HasOwnToJson = requires(Document& json, const T& value) { nlohmann::adl_serializer<T>::to_json(json, value); };

// The key convention shared with the value types: ToJsonKey / FromJsonKey in the key's namespace.
template <typename K>
concept HasJsonKey = requires(const K& key, std::string_view text, K& out) {
    { ToJsonKey(key) } -> std::convertible_to<std::string>;
    FromJsonKey(text, out);
};

template <typename T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

template <typename I>
constexpr bool InRange(std::int64_t value) {
    if constexpr (std::is_signed_v<I>) {
        return value >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
               value <= static_cast<std::int64_t>(std::numeric_limits<I>::max());
    } else {
        return value >= 0 && static_cast<std::uint64_t>(value) <= static_cast<std::uint64_t>(std::numeric_limits<I>::max());
    }
}

template <typename I>
constexpr bool InRange(std::uint64_t value) {
    return value <= static_cast<std::uint64_t>(std::numeric_limits<I>::max());
}

template <Integer I>
void ReadInteger(const Document& json, I& out, const JsonPath& path) {
    if (const auto* u = json.get_ptr<const Document::number_unsigned_t*>()) {
        if (!InRange<I>(static_cast<std::uint64_t>(*u))) path.Fail("number out of range");
        out = static_cast<I>(*u);
    } else if (const auto* s = json.get_ptr<const Document::number_integer_t*>()) {
        if (!InRange<I>(static_cast<std::int64_t>(*s))) path.Fail("number out of range");
        out = static_cast<I>(*s);
    } else if (const auto* d = json.get_ptr<const Document::number_float_t*>()) {
        // A whole number written with a fraction part (3.0) is still an integer.
        if (!std::isfinite(*d) || std::trunc(*d) != *d) path.Fail("expected an integer");
        constexpr double limit = static_cast<double>(std::numeric_limits<I>::max() / 2 + 1) * 2.0;  // 2^digits
        constexpr double lowest = std::is_signed_v<I> ? -limit : 0.0;
        if (*d < lowest || *d >= limit) path.Fail("number out of range");
        out = static_cast<I>(*d);
    } else {
        path.Fail("expected an integer");
    }
}

constexpr double PowerOfTwo(int exponent) {
    double value = 1;
    for (int i = 0; i < exponent; ++i) value *= 2;
    return value;
}

// The smallest magnitude that rounds to infinity as a float: halfway between the largest float and
// 2^128. Anything below rounds to a finite float (the shortest text of FLT_MAX reads back as FLT_MAX).
inline constexpr double FloatOverflow =
    PowerOfTwo(std::numeric_limits<float>::max_exponent) -
    PowerOfTwo(std::numeric_limits<float>::max_exponent - std::numeric_limits<float>::digits - 1);

template <std::floating_point F>
void ReadFloat(const Document& json, F& out, const JsonPath& path) {
    if (const auto* d = json.get_ptr<const Document::number_float_t*>()) {
        if constexpr (std::is_same_v<F, float>) {
            if (std::isfinite(*d) && std::fabs(*d) >= FloatOverflow) path.Fail("number out of range");
        }
        out = static_cast<F>(*d);
    } else if (const auto* u = json.get_ptr<const Document::number_unsigned_t*>()) {
        // Before the signed form: nlohmann hands an unsigned number out as a signed one too.
        out = static_cast<F>(*u);
    } else if (const auto* s = json.get_ptr<const Document::number_integer_t*>()) {
        out = static_cast<F>(*s);
    } else {
        path.Fail("expected a number");
    }
}

template <Integer I>
std::string IntegerText(I value) {
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <Integer I>
bool IntegerFromText(std::string_view text, I& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto result = std::from_chars(first, last, out);
    return result.ec == std::errc() && result.ptr == last;
}

template <NamedEnum E>
bool EnumFromName(std::string_view name, E& out) {
    for (const auto& entry : EnumNames<E>::List) {
        if (entry.Name == name) {
            out = entry.Value;
            return true;
        }
    }
    for (const auto& entry : EnumNames<E>::List) {
        if (EqualsIgnoreCase(entry.Name, name)) {
            out = entry.Value;
            return true;
        }
    }
    return false;
}

template <NamedEnum E>
const std::string_view* EnumToName(E value) {
    for (const auto& entry : EnumNames<E>::List) {
        if (entry.Value == value) return &entry.Name;
    }
    return nullptr;
}

// An enum read from a number: a flag set keeps it when every bit is a flag, an enum with a name
// table when it is one of the table's values; an enum with neither takes any value.
template <typename E>
E EnumFromNumber(std::underlying_type_t<E> raw, const JsonPath& path) {
    using U = std::underlying_type_t<E>;
    const E value = static_cast<E>(raw);
    if constexpr (FlagsEnum<E>) {
        const U known = static_cast<U>(static_cast<E>(EnumFlags<E>::Known));
        const U unknown = static_cast<U>(raw & static_cast<U>(~known));
        if (unknown != 0) path.Fail("unknown flag bits " + IntegerText(unknown) + " in " + IntegerText(raw));
    } else if constexpr (NamedEnum<E>) {
        if (EnumToName(value) == nullptr) path.Fail("unknown value " + IntegerText(raw));
    }
    return value;
}

template <typename E>
void ReadEnum(const Document& json, E& out, const JsonPath& path) {
    if (json.is_number()) {
        std::underlying_type_t<E> raw{};
        ReadInteger(json, raw, path);
        out = EnumFromNumber<E>(raw, path);
        return;
    }
    if constexpr (NamedEnum<E>) {
        if (const auto* name = json.get_ptr<const Document::string_t*>()) {
            if (!EnumFromName(*name, out)) path.Fail("unknown name " + Quoted(*name));
            return;
        }
        path.Fail("expected an integer or a name");
    } else {
        path.Fail("expected an integer");
    }
}

// Runs a value type's own conversion, giving anything it throws the member path.
template <typename Action>
void WithPath(const JsonPath& path, Action&& action) {
    try {
        action();
    } catch (const nlohmann::json::exception& error) {
        path.Fail(error.what());
    } catch (const Platform::Error& error) {
        path.Fail(error.what());
    }
}

template <typename K>
std::string KeyToText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (Integer<K>) {
        return IntegerText(key);
    } else if constexpr (HasJsonKey<K>) {
        return ToJsonKey(key);
    } else if constexpr (NamedEnum<K>) {
        if (const auto* name = EnumToName(key)) return std::string(*name);
        return IntegerText(static_cast<std::underlying_type_t<K>>(key));
    } else if constexpr (std::is_enum_v<K>) {
        return IntegerText(static_cast<std::underlying_type_t<K>>(key));
    } else {
        static_assert(AlwaysFalse<K>, "a JSON map key needs ToJsonKey / FromJsonKey in its namespace");
    }
}

template <typename K>
void KeyFromText(std::string_view text, K& out, const JsonPath& path) {
    if constexpr (std::is_same_v<K, std::string>) {
        out.assign(text);
    } else if constexpr (Integer<K>) {
        if (!IntegerFromText(text, out)) path.Fail("expected an integer key");
    } else if constexpr (HasJsonKey<K>) {
        WithPath(path, [&] { FromJsonKey(text, out); });
    } else if constexpr (NamedEnum<K>) {
        std::underlying_type_t<K> raw{};
        if (EnumFromName(text, out)) return;
        if (!IntegerFromText(text, raw)) path.Fail("unknown name " + Quoted(text));
        out = EnumFromNumber<K>(raw, path);
    } else if constexpr (std::is_enum_v<K>) {
        std::underlying_type_t<K> raw{};
        if (!IntegerFromText(text, raw)) path.Fail("expected an integer key");
        out = EnumFromNumber<K>(raw, path);
    } else {
        static_assert(AlwaysFalse<K>, "a JSON map key needs ToJsonKey / FromJsonKey in its namespace");
    }
}

template <EnumStyle S, typename T>
void ReadValue(const Document& json, T& out, const JsonPath& path);
template <EnumStyle S, typename T>
void WriteValue(const T& value, Document& out, const WriteOptions& options, const JsonPath& path);

// A string, container or record member given null keeps its default; a whole document of null
// is refused.
inline bool KeepsDefault(const Document& json, const JsonPath& path) { return json.is_null() && !path.IsRoot(); }

template <typename T, std::size_t... I>
constexpr auto FieldNames(std::index_sequence<I...>) {
    return std::array<std::string_view, sizeof...(I)>{std::get<I>(Fields<T>::List).Name...};
}

template <typename T>
constexpr std::size_t FieldCount = std::tuple_size_v<std::remove_cvref_t<decltype(Fields<T>::List)>>;

template <typename T>
constexpr bool FieldNamesDistinct() {
    constexpr auto names = FieldNames<T>(std::make_index_sequence<FieldCount<T>>{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (names[i] == names[j]) return false;
        }
    }
    return true;
}

template <typename T>
void ReadRecord(const Document& json, T& out, const JsonPath& path) {
    static_assert(FieldNamesDistinct<T>(), "two fields of a record have the same JSON name");
    constexpr std::size_t count = FieldCount<T>;
    static constexpr auto names = FieldNames<T>(std::make_index_sequence<count>{});

    const auto* members = json.get_ptr<const Document::object_t*>();
    if (members == nullptr) {
        if (KeepsDefault(json, path)) return;
        path.Fail("expected an object");
    }
    // One pass over the members: each field notes its exact match and its first loose match.
    std::array<const Document*, count> exact{};
    std::array<const Document*, count> loose{};
    for (const auto& [key, value] : *members) {
        for (std::size_t i = 0; i < count; ++i) {
            if (names[i].size() != key.size()) continue;
            if (names[i] == key) {
                exact[i] = &value;
            } else if (loose[i] == nullptr && EqualsIgnoreCase(names[i], key)) {
                loose[i] = &value;
            }
        }
    }
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                const Document* member = exact[I] != nullptr ? exact[I] : loose[I];
                if (member == nullptr) return;
                constexpr const auto& field = std::get<I>(Fields<T>::List);
                using Field = std::remove_cvref_t<decltype(field)>;
                JsonPath memberPath(path, field.Name);
                ReadValue<Field::Enums>(*member, out.*field.Pointer, memberPath);
            }(),
            ...);
    }(std::make_index_sequence<count>{});
}

template <EnumStyle S, typename V>
void ReadArray(const Document& json, V& out, const JsonPath& path) {
    const auto* elements = json.get_ptr<const Document::array_t*>();
    if (elements == nullptr) {
        if (KeepsDefault(json, path)) return;
        path.Fail("expected an array");
    }
    using E = typename V::value_type;
    out.clear();
    out.reserve(elements->size());
    for (std::size_t i = 0; i < elements->size(); ++i) {
        JsonPath elementPath(path, i);
        if constexpr (std::is_same_v<E, bool>) {
            bool value = false;
            ReadValue<S>((*elements)[i], value, elementPath);
            out.push_back(value);
        } else {
            ReadValue<S>((*elements)[i], out.emplace_back(), elementPath);
        }
    }
}

template <EnumStyle S, typename C>
void ReadSet(const Document& json, C& out, const JsonPath& path) {
    const auto* elements = json.get_ptr<const Document::array_t*>();
    if (elements == nullptr) {
        if (KeepsDefault(json, path)) return;
        path.Fail("expected an array");
    }
    out.clear();
    for (std::size_t i = 0; i < elements->size(); ++i) {
        JsonPath elementPath(path, i);
        typename C::value_type value{};
        ReadValue<S>((*elements)[i], value, elementPath);
        out.insert(std::move(value));
    }
}

template <EnumStyle S, typename M>
void ReadMap(const Document& json, M& out, const JsonPath& path) {
    const auto* members = json.get_ptr<const Document::object_t*>();
    if (members == nullptr) {
        if (KeepsDefault(json, path)) return;
        path.Fail("expected an object");
    }
    out.clear();
    for (const auto& [text, value] : *members) {
        JsonPath valuePath = JsonPath::Key(path, text);
        typename M::key_type key{};
        KeyFromText(text, key, valuePath);
        auto [entry, inserted] = out.try_emplace(std::move(key));
        if (!inserted) valuePath.Fail("duplicate key");
        ReadValue<S>(value, entry->second, valuePath);
    }
}

template <EnumStyle S, typename T>
void ReadValue(const Document& json, T& out, const JsonPath& path) {
    if constexpr (Record<T>) {
        ReadRecord(json, out, path);
    } else if constexpr (std::is_same_v<T, bool>) {
        const auto* value = json.get_ptr<const Document::boolean_t*>();
        if (value == nullptr) path.Fail("expected a boolean");
        out = *value;
    } else if constexpr (Integer<T>) {
        ReadInteger(json, out, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        ReadFloat(json, out, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const auto* value = json.get_ptr<const Document::string_t*>()) {
            out = *value;
        } else if (!KeepsDefault(json, path)) {
            path.Fail("expected a string");
        }
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(S == EnumStyle::Number || NamedEnum<T>, "a field written AsName needs an EnumNames table");
        ReadEnum(json, out, path);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            ReadValue<S>(json, out.emplace(), path);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            auto value = std::make_shared<typename T::element_type>();
            ReadValue<S>(json, *value, path);
            out = std::move(value);
        }
    } else if constexpr (VectorLike<T>) {
        ReadArray<S>(json, static_cast<VectorBaseOf<T>&>(out), path);
    } else if constexpr (SetLike<T>) {
        ReadSet<S>(json, static_cast<SetBaseOf<T>&>(out), path);
    } else if constexpr (MapLike<T>) {
        ReadMap<S>(json, static_cast<MapBaseOf<T>&>(out), path);
    } else if constexpr (HasOwnFromJson<T>) {
        WithPath(path, [&] { nlohmann::adl_serializer<T>::from_json(json, out); });
    } else {
        static_assert(AlwaysFalse<T>, "no JSON form: give the type Fields, an enum, or its own from_json");
    }
}

inline Document& AppendMember(Document::object_t& members, std::string_view name) {
    // Names in one record or map are unique, so the ordered map's duplicate search is skipped.
    return members.emplace_back(std::string(name), Document()).second;
}

template <typename T>
void WriteRecord(const T& value, Document& out, const WriteOptions& options, const JsonPath& path) {
    static_assert(FieldNamesDistinct<T>(), "two fields of a record have the same JSON name");
    constexpr std::size_t count = FieldCount<T>;
    out = Document::object();
    auto& members = *out.get_ptr<Document::object_t*>();
    members.reserve(count);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                constexpr const auto& field = std::get<I>(Fields<T>::List);
                using Field = std::remove_cvref_t<decltype(field)>;
                using M = typename Field::MemberType;
                const M& member = value.*field.Pointer;
                if constexpr (IsOptional<M>::value || IsSharedPtr<M>::value) {
                    if (!member) {
                        if (!options.OmitNulls) AppendMember(members, field.Name);
                        return;
                    }
                }
                JsonPath memberPath(path, field.Name);
                WriteValue<Field::Enums>(member, AppendMember(members, field.Name), options, memberPath);
            }(),
            ...);
    }(std::make_index_sequence<count>{});
}

template <EnumStyle S, typename V>
void WriteArray(const V& value, Document& out, const WriteOptions& options, const JsonPath& path) {
    out = Document::array();
    auto& elements = *out.get_ptr<Document::array_t*>();
    elements.reserve(value.size());
    for (const auto& element : value) {
        if constexpr (std::is_same_v<typename V::value_type, bool>) {
            elements.emplace_back(static_cast<bool>(element));
        } else {
            JsonPath elementPath(path, elements.size());
            WriteValue<S>(element, elements.emplace_back(), options, elementPath);
        }
    }
}

template <EnumStyle S, typename M>
void WriteMap(const M& value, Document& out, const WriteOptions& options, const JsonPath& path) {
    using K = typename M::key_type;
    out = Document::object();
    auto& members = *out.get_ptr<Document::object_t*>();
    members.reserve(value.size());
    for (const auto& [key, element] : value) {
        auto& member = members.emplace_back(KeyToText(key), Document());
        JsonPath valuePath = JsonPath::Key(path, member.first);
        WriteValue<S>(element, member.second, options, valuePath);
    }
    // Distinct string and integer keys give distinct texts; converted keys are checked, since two
    // members of one name would lose an entry when read back.
    if constexpr (!std::is_same_v<K, std::string> && !Integer<K>) {
        if (members.size() < 2) return;
        std::vector<std::string_view> names;
        names.reserve(members.size());
        for (const auto& member : members) names.push_back(member.first);
        std::sort(names.begin(), names.end());
        auto duplicate = std::adjacent_find(names.begin(), names.end());
        if (duplicate != names.end()) path.Fail("duplicate key " + Quoted(*duplicate));
    }
}

inline void CheckFinite(double value, const JsonPath& path) {
    if (std::isfinite(value)) return;
    const char* name = std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    path.Fail(std::string("cannot write ") + name + " as a JSON number");
}

// What a value type's own to_json gave, checked for numbers JSON cannot hold.
inline void CheckFiniteNumbers(const Document& json, const JsonPath& path) {
    if (const auto* number = json.get_ptr<const Document::number_float_t*>()) {
        CheckFinite(*number, path);
    } else if (const auto* elements = json.get_ptr<const Document::array_t*>()) {
        for (std::size_t i = 0; i < elements->size(); ++i) CheckFiniteNumbers((*elements)[i], JsonPath(path, i));
    } else if (const auto* members = json.get_ptr<const Document::object_t*>()) {
        for (const auto& [name, member] : *members) CheckFiniteNumbers(member, JsonPath::Key(path, name));
    }
}

inline double ShortestDouble(float value) {
    // Writes 0.1f as 0.1 rather than as its widened double 0.10000000149011612.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double widened = value;
    std::from_chars(buffer, end, widened);
    return widened;
}

template <EnumStyle S, typename T>
void WriteValue(const T& value, Document& out, const WriteOptions& options, const JsonPath& path) {
    if constexpr (Record<T>) {
        WriteRecord(value, out, options, path);
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (Integer<T>) {
        if constexpr (std::is_signed_v<T>) {
            out = static_cast<std::int64_t>(value);
        } else {
            out = static_cast<std::uint64_t>(value);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        CheckFinite(value, path);
        out = ShortestDouble(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        const double number = static_cast<double>(value);
        CheckFinite(number, path);
        out = number;
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(S == EnumStyle::Number || NamedEnum<T>, "a field written AsName needs an EnumNames table");
        if constexpr (S == EnumStyle::Name) {
            if (const auto* name = EnumToName(value)) {
                out = std::string(*name);
                return;
            }
        }
        WriteValue<S>(static_cast<std::underlying_type_t<T>>(value), out, options, path);
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        if (value) {
            WriteValue<S>(*value, out, options, path);
        } else {
            out = nullptr;
        }
    } else if constexpr (VectorLike<T>) {
        WriteArray<S>(static_cast<const VectorBaseOf<T>&>(value), out, options, path);
    } else if constexpr (SetLike<T>) {
        WriteArray<S>(static_cast<const SetBaseOf<T>&>(value), out, options, path);
    } else if constexpr (MapLike<T>) {
        WriteMap<S>(static_cast<const MapBaseOf<T>&>(value), out, options, path);
    } else if constexpr (HasOwnToJson<T>) {
        nlohmann::adl_serializer<T>::to_json(out, value);
        CheckFiniteNumbers(out, path);
    } else {
        static_assert(AlwaysFalse<T>, "no JSON form: give the type Fields, an enum, or its own to_json");
    }
}

}  // namespace Detail

// Reads `out` from `json`; members the document lacks keep the values `out` already holds.
template <typename T>
void Read(const Document& json, T& out) {
    JsonPath root;
    Detail::ReadValue<EnumStyle::Number>(json, out, root);
}

// Reads a default-constructed T from `json`.
template <typename T>
T Read(const Document& json) {
    T value{};
    Read(json, value);
    return value;
}

template <typename T>
Document Write(const T& value, const WriteOptions& options = {}) {
    Document out;
    JsonPath root;
    Detail::WriteValue<EnumStyle::Number>(value, out, options, root);
    return out;
}

}  // namespace Platform::Json
