#pragma once

// Reading and writing values through their field lists (json/Fields.h).
//
//   Reward reward = Platform::Json::ReadText<Reward>(text);            // straight from the text
//   std::string saved = Platform::Json::WriteText(reward, {.OmitNulls = true});
//   Reward again = Platform::Json::Read<Reward>(document);              // from a parsed Document
//   Platform::Json::Document out = Platform::Json::Write(reward);
//
// ReadText streams the text through our SAX parser (json/TextParser.h) into the values
// (json/Reader.h: no document is built, and the reader's limits and checks apply); WriteText
// appends to the output string as it goes. Read and Write do the same from and to a Document, by the same rules, and
// WriteText gives exactly the bytes of Write(...).dump().
//
// Reading a record:
// - each field takes the member of exactly its name, failing that the first member whose name
//   equals it without regard to ASCII case; members no field names are ignored. A member matching
//   only without regard to case is kept aside as a document until the record closes, and read only
//   when the exact member never came;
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
// - every other type goes through its own nlohmann to_json / from_json, which also sees nulls: the
//   reader builds a small Document of just that value (a string or number; an object or array when
//   one is given) and hands it over.
// Any mismatch throws FormatError naming the member path, "Generators[3].Cost.Amount: expected a
// string"; errors a value type's own converter throws are rethrown as FormatError with the path.
// Values are read in the order of the text, so of two faults the one written first is reported.
//
// Writing keeps field order; an empty optional or pointer is left out when OmitNulls is set and is
// written as null otherwise (inside arrays and maps nulls are always written). JSON has no number for
// NaN or the infinities: a non-finite float or double, also one a value type's own to_json hands
// over, is a FormatError naming the member path (a type that must hold them writes its own text).
// So is an enum value the reader would refuse (see above), also as a map key.

#include <algorithm>
#include <array>
#include <bitset>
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
#include "json/Reader.h"
#include "json/WeekdayNames.h"
#include "json/Writer.h"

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

// A value type written as one JSON string of a text it builds in a buffer of its own type T::TextBuffer:
// ToJsonText(value, buffer), found by argument-dependent lookup, returns a view into the buffer. The
// writer takes it before the type's own to_json (which must give the same string), so no document and
// no string are made for the value.
template <typename T>
concept HasJsonText = requires(const T& value, typename T::TextBuffer& buffer) {
    { ToJsonText(value, buffer) } -> std::convertible_to<std::string_view>;
};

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
void ReadInteger(const Scalar& value, I& out, const JsonPath& path) {
    switch (value.Type) {
        case Scalar::Kind::Unsigned:
            if (!InRange<I>(value.Unsigned)) path.Fail("number out of range");
            out = static_cast<I>(value.Unsigned);
            return;
        case Scalar::Kind::Integer:
            if (!InRange<I>(value.Integer)) path.Fail("number out of range");
            out = static_cast<I>(value.Integer);
            return;
        case Scalar::Kind::Float: {
            const double d = value.Float;
            // A whole number written with a fraction part (3.0) is still an integer.
            if (!std::isfinite(d) || std::trunc(d) != d) path.Fail("expected an integer");
            constexpr double limit = static_cast<double>(std::numeric_limits<I>::max() / 2 + 1) * 2.0;  // 2^digits
            constexpr double lowest = std::is_signed_v<I> ? -limit : 0.0;
            if (d < lowest || d >= limit) path.Fail("number out of range");
            out = static_cast<I>(d);
            return;
        }
        default:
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
void ReadFloat(const Scalar& value, F& out, const JsonPath& path) {
    switch (value.Type) {
        case Scalar::Kind::Float:
            if constexpr (std::is_same_v<F, float>) {
                if (std::isfinite(value.Float) && std::fabs(value.Float) >= FloatOverflow) path.Fail("number out of range");
            }
            out = static_cast<F>(value.Float);
            return;
        case Scalar::Kind::Unsigned: out = static_cast<F>(value.Unsigned); return;
        case Scalar::Kind::Integer: out = static_cast<F>(value.Integer); return;
        default: path.Fail("expected a number");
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

// Fails at `path` unless `value` is one the reader takes: a flag set any combination of its flags,
// an enum with a name table one of the table's values, an enum with neither any value. The reader
// checks what it reads and the writer what it writes, so no document is written that cannot be read.
template <typename E>
void CheckEnumValue(E value, const JsonPath& path) {
    using U = std::underlying_type_t<E>;
    const U raw = static_cast<U>(value);
    if constexpr (FlagsEnum<E>) {
        const U known = static_cast<U>(static_cast<E>(EnumFlags<E>::Known));
        const U unknown = static_cast<U>(raw & static_cast<U>(~known));
        if (unknown != 0) path.Fail("unknown flag bits " + IntegerText(unknown) + " in " + IntegerText(raw));
    } else if constexpr (NamedEnum<E>) {
        if (EnumToName(value) == nullptr) path.Fail("unknown value " + IntegerText(raw));
    }
}

template <typename E>
E EnumFromNumber(std::underlying_type_t<E> raw, const JsonPath& path) {
    const E value = static_cast<E>(raw);
    CheckEnumValue(value, path);
    return value;
}

template <typename E>
[[noreturn]] void FailEnumKind(const JsonPath& path) {
    path.Fail(NamedEnum<E> ? "expected an integer or a name" : "expected an integer");
}

template <typename E>
void ReadEnum(const Scalar& value, E& out, const JsonPath& path) {
    if (value.IsNumber()) {
        std::underlying_type_t<E> raw{};
        ReadInteger(value, raw, path);
        out = EnumFromNumber<E>(raw, path);
        return;
    }
    if constexpr (NamedEnum<E>) {
        if (value.Type == Scalar::Kind::String) {
            if (!EnumFromName(*value.Text, out)) path.Fail("unknown name " + Quoted(*value.Text));
            return;
        }
    }
    FailEnumKind<E>(path);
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

// ---------------------------------------------------------------------------------------------
// Reading: the slot functions of every type, and the frames of records and containers.

template <EnumStyle S, typename T>
struct ValueOps {
    static void OnScalar(void* target, Scalar& value, const JsonPath& path, Reader& reader);
    static void OnOpen(void* target, bool object, const JsonPath& path, Reader& reader);
};

template <EnumStyle S, typename T>
inline constexpr SlotOps OpsFor{&ValueOps<S, T>::OnScalar, &ValueOps<S, T>::OnOpen};

template <EnumStyle S, typename T>
Slot SlotFor(T& target, const JsonPath& path) {
    return {&OpsFor<S, T>, &target, &path};
}

template <typename T>
class RecordFrame final : public Frame {
public:
    RecordFrame(T& out, const JsonPath& path) : Frame(path, true), _out(out) {}

    Slot Member(const std::string& name, Reader& reader) override {
        std::size_t exact = Count;
        for (std::size_t i = 0; i < Count; ++i) {
            if (Same(Names[i], name)) {
                exact = i;
                break;
            }
        }
        bool loose = false;
        if (exact < Count) {
            if (_exact[exact]) Path.Fail("duplicate member " + Quoted(name));
            _exact[exact] = true;
            // Only a field whose name differs from this one just in case can take it loosely too.
            if (!Twins[exact] || !(loose = AnyLoose(name, exact))) {
                Child.SetMember(Names[exact]);
                return Slots[exact](_out, Child);
            }
        } else {
            reader.CheckName(*this, name);
            loose = AnyLoose(name, Count);
        }
        _name.assign(name);
        Child.SetKey(_name);
        if (!loose) return {&SkipOps, nullptr, &Child};
        // Kept as a document: a field matching it ignoring case takes it when the record closes,
        // unless its exact member has come by then; a field of exactly its name takes it at once.
        // Read from a document, the member's own node is kept; from text, a copy is built.
        _kept.emplace_back();
        for (std::size_t i = 0; i < Count; ++i) {
            if (TakesLoosely(i, _name, exact)) _loose[i] = static_cast<std::uint32_t>(_kept.size());
        }
        _readNow = exact;
        if (const Document* node = reader.WalkedMember()) {
            _kept.back().Node = node;
            return {&SkipOps, nullptr, &Child};
        }
        return {&DocumentOps, &_kept.back().Built, &Child};
    }

    void ValueDone(Reader& reader) override {
        if (_readNow == Count) return;
        const std::size_t field = _readNow;
        _readNow = Count;
        ReadKept(reader, field, _kept.back());
    }

    void End(Reader& reader) override {
        if (_kept.empty()) return;
        for (std::size_t i = 0; i < Count; ++i) {
            if (!_exact[i] && _loose[i] != 0) ReadKept(reader, i, _kept[_loose[i] - 1]);
        }
    }

private:
    static_assert(FieldNamesDistinct<T>(), "two fields of a record have the same JSON name");
    static constexpr std::size_t Count = FieldCount<T>;
    static constexpr auto Names = FieldNames<T>(std::make_index_sequence<Count>{});

    template <std::size_t I>
    static Slot FieldSlot(T& out, const JsonPath& path) {
        constexpr const auto& field = std::get<I>(Fields<T>::List);
        using Field = std::remove_cvref_t<decltype(field)>;
        return SlotFor<Field::Enums>(out.*field.Pointer, path);
    }

    // Fields whose names equal another field's ignoring case.
    static constexpr auto Twins = [] {
        std::array<bool, Count> twins{};
        for (std::size_t i = 0; i < Count; ++i) {
            for (std::size_t j = 0; j < Count; ++j) {
                if (i != j && EqualsIgnoreCase(Names[i], Names[j])) twins[i] = true;
            }
        }
        return twins;
    }();

    // Field names are short: compared in line rather than through memcmp.
    static bool Same(std::string_view field, std::string_view name) {
        if (field.size() != name.size()) return false;
        for (std::size_t i = 0; i < field.size(); ++i) {
            if (field[i] != name[i]) return false;
        }
        return true;
    }

    // Whether field `i`, not `except` and with no member yet, matches `name` ignoring case.
    bool TakesLoosely(std::size_t i, std::string_view name, std::size_t except) const {
        return i != except && !_exact[i] && _loose[i] == 0 && EqualsIgnoreCase(Names[i], name);
    }
    bool AnyLoose(std::string_view name, std::size_t except) const {
        for (std::size_t i = 0; i < Count; ++i) {
            if (TakesLoosely(i, name, except)) return true;
        }
        return false;
    }

    using SlotMaker = Slot (*)(T&, const JsonPath&);
    static constexpr auto Slots = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<SlotMaker, Count>{&FieldSlot<I>...};
    }(std::make_index_sequence<Count>{});

    struct Kept {
        Document Built;
        const Document* Node = nullptr;
    };

    void ReadKept(Reader& reader, std::size_t field, const Kept& kept) {
        JsonPath path(Path, Names[field]);
        reader.Replay(kept.Node != nullptr ? *kept.Node : kept.Built, Slots[field](_out, path));
    }

    T& _out;
    std::bitset<Count> _exact;              // fields whose exact member has come
    std::array<std::uint32_t, Count> _loose{};  // 1 + the index in _kept of a field's first loose member
    std::vector<Kept> _kept;
    std::size_t _readNow = Count;  // the field that takes the kept member being read, when it closes
    std::string _name;
};

template <EnumStyle S, typename V>
class ArrayFrame final : public Frame {
public:
    ArrayFrame(V& out, const JsonPath& path) : Frame(path, false), _out(out) { _out.clear(); }

    Slot Element(Reader&) override {
        Child.SetIndex(Count - 1);
        return SlotFor<S>(_out.emplace_back(), Child);
    }

private:
    V& _out;
};

// Sets, and vectors of bool: each element is read aside and then added.
template <EnumStyle S, typename C>
class InsertFrame final : public Frame {
public:
    InsertFrame(C& out, const JsonPath& path) : Frame(path, false), _out(out) { _out.clear(); }

    Slot Element(Reader&) override {
        _pending = typename C::value_type{};
        Child.SetIndex(Count - 1);
        return SlotFor<S>(_pending, Child);
    }

    void ValueDone(Reader&) override {
        if constexpr (SetLike<C>) {
            _out.insert(std::move(_pending));
        } else {
            _out.push_back(_pending);
        }
    }

private:
    C& _out;
    typename C::value_type _pending{};
};

template <EnumStyle S, typename M>
class MapFrame final : public Frame {
public:
    MapFrame(M& out, const JsonPath& path) : Frame(path, true), _out(out) { _out.clear(); }

    Slot Member(const std::string& name, Reader&) override {
        _name.assign(name);
        Child.SetKey(_name);
        typename M::key_type key{};
        KeyFromText(_name, key, Child);
        // Written maps come in key order: the hint makes each insert one comparison.
        const std::size_t before = _out.size();
        auto entry = _out.try_emplace(_out.end(), std::move(key));
        if (_out.size() == before) Child.Fail("duplicate key");
        return SlotFor<S>(entry->second, Child);
    }

private:
    M& _out;
    std::string _name;
};

// An object or array for a value type's own from_json: built as a document, handed over at its end.
struct FrameDocument {
    Document Built;
};

template <typename T>
class OwnJsonFrame final : private FrameDocument, public DocumentFrame {
public:
    OwnJsonFrame(T& out, bool object, const JsonPath& path) : DocumentFrame(Built, object, path), _out(out) {}

    void End(Reader&) override {
        WithPath(Path, [&] { nlohmann::adl_serializer<T>::from_json(Built, _out); });
    }

private:
    T& _out;
};

template <EnumStyle S, typename T>
void ValueOps<S, T>::OnScalar(void* target, Scalar& value, const JsonPath& path, Reader& reader) {
    T& out = *static_cast<T*>(target);
    // A string, container or record member given null keeps its default; a whole document of null
    // is refused.
    const bool keepsDefault = value.Type == Scalar::Kind::Null && !path.IsRoot();
    if constexpr (Record<T>) {
        if (!keepsDefault) path.Fail("expected an object");
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.Type != Scalar::Kind::Boolean) path.Fail("expected a boolean");
        out = value.Boolean;
    } else if constexpr (Integer<T>) {
        ReadInteger(value, out, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        ReadFloat(value, out, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.Type == Scalar::Kind::String) {
            out = std::move(*value.Text);
        } else if (!keepsDefault) {
            path.Fail("expected a string");
        }
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(S == EnumStyle::Number || NamedEnum<T>, "a field written AsName needs an EnumNames table");
        ReadEnum(value, out, path);
    } else if constexpr (IsOptional<T>::value) {
        if (value.Type == Scalar::Kind::Null) {
            out.reset();
        } else {
            ValueOps<S, typename T::value_type>::OnScalar(&out.emplace(), value, path, reader);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        if (value.Type == Scalar::Kind::Null) {
            out.reset();
        } else {
            auto made = std::make_shared<typename T::element_type>();
            ValueOps<S, typename T::element_type>::OnScalar(made.get(), value, path, reader);
            out = std::move(made);
        }
    } else if constexpr (VectorLike<T> || SetLike<T>) {
        if (!keepsDefault) path.Fail("expected an array");
    } else if constexpr (MapLike<T>) {
        if (!keepsDefault) path.Fail("expected an object");
    } else if constexpr (HasOwnFromJson<T>) {
        WithPath(path, [&] { nlohmann::adl_serializer<T>::from_json(reader.ScalarDocument(value), out); });
    } else {
        static_assert(AlwaysFalse<T>, "no JSON form: give the type Fields, an enum, or its own from_json");
    }
}

template <EnumStyle S, typename T>
void ValueOps<S, T>::OnOpen(void* target, bool object, const JsonPath& path, Reader& reader) {
    T& out = *static_cast<T*>(target);
    if constexpr (Record<T>) {
        if (!object) path.Fail("expected an object");
        reader.Push<RecordFrame<T>>(out, path);
    } else if constexpr (std::is_same_v<T, bool>) {
        path.Fail("expected a boolean");
    } else if constexpr (Integer<T>) {
        path.Fail("expected an integer");
    } else if constexpr (std::is_floating_point_v<T>) {
        path.Fail("expected a number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        path.Fail("expected a string");
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(S == EnumStyle::Number || NamedEnum<T>, "a field written AsName needs an EnumNames table");
        FailEnumKind<T>(path);
    } else if constexpr (IsOptional<T>::value) {
        ValueOps<S, typename T::value_type>::OnOpen(&out.emplace(), object, path, reader);
    } else if constexpr (IsSharedPtr<T>::value) {
        auto made = std::make_shared<typename T::element_type>();
        auto* value = made.get();
        out = std::move(made);
        ValueOps<S, typename T::element_type>::OnOpen(value, object, path, reader);
    } else if constexpr (VectorLike<T>) {
        if (object) path.Fail("expected an array");
        using V = VectorBaseOf<T>;
        if constexpr (std::is_same_v<typename V::value_type, bool>) {
            reader.Push<InsertFrame<S, V>>(static_cast<V&>(out), path);
        } else {
            reader.Push<ArrayFrame<S, V>>(static_cast<V&>(out), path);
        }
    } else if constexpr (SetLike<T>) {
        if (object) path.Fail("expected an array");
        reader.Push<InsertFrame<S, SetBaseOf<T>>>(static_cast<SetBaseOf<T>&>(out), path);
    } else if constexpr (MapLike<T>) {
        if (!object) path.Fail("expected an object");
        reader.Push<MapFrame<S, MapBaseOf<T>>>(static_cast<MapBaseOf<T>&>(out), path);
    } else if constexpr (HasOwnFromJson<T>) {
        reader.Push<OwnJsonFrame<T>>(out, object, path);
    } else {
        static_assert(AlwaysFalse<T>, "no JSON form: give the type Fields, an enum, or its own from_json");
    }
}

// ---------------------------------------------------------------------------------------------
// Writing, to a Document (DocumentOut) or straight to text (TextOut): one writer for both.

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

template <EnumStyle S, typename T, typename Out>
void WriteValue(const T& value, Out& out, const WriteOptions& options, const JsonPath& path);

template <typename T, typename Out>
void WriteRecord(const T& value, Out& out, const WriteOptions& options, const JsonPath& path) {
    static_assert(FieldNamesDistinct<T>(), "two fields of a record have the same JSON name");
    constexpr std::size_t count = FieldCount<T>;
    out.BeginObject(count);
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                constexpr const auto& field = std::get<I>(Fields<T>::List);
                using Field = std::remove_cvref_t<decltype(field)>;
                using M = typename Field::MemberType;
                const M& member = value.*field.Pointer;
                if constexpr (IsOptional<M>::value || IsSharedPtr<M>::value) {
                    if (!member) {
                        if (!options.OmitNulls) {
                            out.Key(field.Name, path);
                            out.Null();
                        }
                        return;
                    }
                }
                JsonPath memberPath(path, field.Name);
                out.Key(field.Name, path);
                WriteValue<Field::Enums>(member, out, options, memberPath);
            }(),
            ...);
    }(std::make_index_sequence<count>{});
    out.EndObject();
}

template <EnumStyle S, typename V, typename Out>
void WriteArray(const V& value, Out& out, const WriteOptions& options, const JsonPath& path) {
    out.BeginArray(value.size());
    std::size_t index = 0;
    for (const auto& element : value) {
        out.Element();
        if constexpr (std::is_same_v<typename V::value_type, bool>) {
            out.Boolean(static_cast<bool>(element));
        } else {
            JsonPath elementPath(path, index);
            WriteValue<S>(element, out, options, elementPath);
        }
        ++index;
    }
    out.EndArray();
}

template <EnumStyle S, typename M, typename Out>
void WriteMap(const M& value, Out& out, const WriteOptions& options, const JsonPath& path) {
    using K = typename M::key_type;
    // Distinct string and integer keys give distinct texts; converted keys are checked, since two
    // members of one name would lose an entry when read back.
    constexpr bool checked = !std::is_same_v<K, std::string> && !Integer<K>;
    std::vector<std::string> names;
    if constexpr (checked) names.reserve(value.size());
    out.BeginObject(value.size());
    for (const auto& entry : value) {
        const auto write = [&](std::string_view name) {
            JsonPath valuePath = JsonPath::Key(path, name);
            out.Key(name, path);
            WriteValue<S>(entry.second, out, options, valuePath);
        };
        if constexpr (std::is_same_v<K, std::string>) {
            write(entry.first);
        } else {
            std::string name = KeyToText(entry.first);
            if constexpr (std::is_enum_v<K>) CheckEnumValue(entry.first, JsonPath::Key(path, name));
            write(name);
            if constexpr (checked) names.push_back(std::move(name));
        }
    }
    out.EndObject();
    if constexpr (checked) {
        if (names.size() < 2) return;
        // Keys ordered as their texts (string ids in a std::map) need no sort.
        if (!std::is_sorted(names.begin(), names.end())) std::sort(names.begin(), names.end());
        auto duplicate = std::adjacent_find(names.begin(), names.end());
        if (duplicate != names.end()) path.Fail("duplicate key " + Quoted(*duplicate));
    }
}

template <EnumStyle S, typename T, typename Out>
void WriteValue(const T& value, Out& out, const WriteOptions& options, const JsonPath& path) {
    if constexpr (Record<T>) {
        WriteRecord(value, out, options, path);
    } else if constexpr (std::is_same_v<T, bool>) {
        out.Boolean(value);
    } else if constexpr (Integer<T>) {
        if constexpr (std::is_signed_v<T>) {
            out.Integer(static_cast<std::int64_t>(value));
        } else {
            out.Unsigned(static_cast<std::uint64_t>(value));
        }
    } else if constexpr (std::is_same_v<T, float>) {
        CheckFinite(value, path);
        out.Float(ShortestDouble(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        const double number = static_cast<double>(value);
        CheckFinite(number, path);
        out.Float(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.String(value, path);
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(S == EnumStyle::Number || NamedEnum<T>, "a field written AsName needs an EnumNames table");
        CheckEnumValue(value, path);
        if constexpr (S == EnumStyle::Name) {
            if (const auto* name = EnumToName(value)) {
                out.String(*name, path);
                return;
            }
        }
        WriteValue<S>(static_cast<std::underlying_type_t<T>>(value), out, options, path);
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        if (value) {
            WriteValue<S>(*value, out, options, path);
        } else {
            out.Null();
        }
    } else if constexpr (VectorLike<T>) {
        WriteArray<S>(static_cast<const VectorBaseOf<T>&>(value), out, options, path);
    } else if constexpr (SetLike<T>) {
        WriteArray<S>(static_cast<const SetBaseOf<T>&>(value), out, options, path);
    } else if constexpr (MapLike<T>) {
        WriteMap<S>(static_cast<const MapBaseOf<T>&>(value), out, options, path);
    } else if constexpr (HasJsonText<T>) {
        typename T::TextBuffer buffer;
        out.String(ToJsonText(value, buffer), path);
    } else if constexpr (HasOwnToJson<T>) {
        Document json;
        nlohmann::adl_serializer<T>::to_json(json, value);
        CheckFiniteNumbers(json, path);
        out.Own(std::move(json), path);
    } else {
        static_assert(AlwaysFalse<T>, "no JSON form: give the type Fields, an enum, or its own to_json");
    }
}

}  // namespace Detail

// Reads `out` from `json`; members the document lacks keep the values `out` already holds.
template <typename T>
void Read(const Document& json, T& out) {
    const JsonPath root;
    const ReadOptions options;
    Detail::Reader reader(Detail::SlotFor<EnumStyle::Number>(out, root), options);
    reader.ReadDocument(json);
}

// Reads a default-constructed T from `json`.
template <typename T>
T Read(const Document& json) {
    T value{};
    Read(json, value);
    return value;
}

// Reads `out` straight from JSON text, with the limits of `options` (json/Reader.h); syntax errors
// are FormatError "Invalid JSON: ...", as from Parse.
template <typename T>
void ReadText(std::string_view text, T& out, const ReadOptions& options = {}) {
    const JsonPath root;
    Detail::Reader reader(Detail::SlotFor<EnumStyle::Number>(out, root), options);
    reader.ReadText(text);
}

template <typename T>
T ReadText(std::string_view text, const ReadOptions& options = {}) {
    T value{};
    ReadText(text, value, options);
    return value;
}

template <typename T>
Document Write(const T& value, const WriteOptions& options = {}) {
    Document out;
    Detail::DocumentOut sink(out);
    const JsonPath root;
    Detail::WriteValue<EnumStyle::Number>(value, sink, options, root);
    return out;
}

// Compact JSON text: the bytes of Write(value, options).dump(), without building the document.
template <typename T>
std::string WriteText(const T& value, const WriteOptions& options = {}) {
    std::string text;
    Detail::TextOut sink(text);
    const JsonPath root;
    Detail::WriteValue<EnumStyle::Number>(value, sink, options, root);
    return text;
}

}  // namespace Platform::Json
