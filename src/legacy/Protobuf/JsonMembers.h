#pragma once

// The JSON side of the member rows that MemberTable.h makes: each builder there hands its row to
// the function here of the same kind, which adds the row's WriteJson and ReadJson. What is written:
// numbers, booleans, enums, dates and durations always (zero and false included); a nullable value
// and a string or byte array when present; an object and a list when not null (an empty list as
// []); a config reference when the model and its Name are there; a unit reference always (0 for
// none); a value record (a member of a value type with a JSON codec) always, read from the
// member's current value. Lists are read by appending to the member's current list, objects into
// the member's current object. A config-reference list keeps one slot per name: slots are stored when the array
// ends, a model that arrives later fills its slot then, and a name never answered (or a JSON null)
// leaves null, so the list keeps its length and order.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "Protobuf/IProtoContext.h"
#include "Protobuf/JsonMessageCodec.h"
#include "Protobuf/MessageType.h"
#include "errors/Error.h"
#include "json/Fields.h"
#include "json/WeekdayNames.h"
#include "text/Format.h"
#include "time/DateTime.h"
#include "time/TimeSpan.h"

namespace Protobuf::Members {

template <typename P>
struct RefPointer;
template <typename M>
const std::optional<std::string>& NameOf(const M& model);

// The member names of an enum for its JSON text: the enum's Platform::Json::EnumNames table (kept
// beside the enum, so every reader and writer sees the same one); an enum without a table is
// written as its number.
template <typename E>
struct EnumNames {
    static std::span<const EnumName> Get() {
        if constexpr (::Platform::Json::NamedEnum<E>) {
            static const std::vector<EnumName> names = [] {
                std::vector<EnumName> all;
                for (const auto& entry : ::Platform::Json::EnumNames<E>::List) all.push_back({entry.Name, static_cast<std::int32_t>(entry.Value)});
                return all;
            }();
            return names;
        } else {
            return {};
        }
    }
};

// How one plain value is written and read in the JSON form.
template <typename V, typename = void>
struct JsonValue;

template <>
struct JsonValue<std::int32_t> {
    static void Put(std::int32_t v, JsonProtoWriter& w) { JsonProtoWriter::WriteInt32(v, w); }
    static std::int32_t Get(const JsonProtoReader& r) { return r.ReadInt32(); }
};
template <>
struct JsonValue<std::int64_t> {
    static void Put(std::int64_t v, JsonProtoWriter& w) { JsonProtoWriter::WriteInt64(v, w); }
    static std::int64_t Get(const JsonProtoReader& r) { return r.ReadInt64(); }
};
template <>
struct JsonValue<std::uint64_t> {
    static void Put(std::uint64_t v, JsonProtoWriter& w) { JsonProtoWriter::WriteUInt64(v, w); }
    static std::uint64_t Get(const JsonProtoReader& r) { return r.ReadUInt64(); }
};
template <>
struct JsonValue<bool> {
    static void Put(bool v, JsonProtoWriter& w) { JsonProtoWriter::WriteBoolean(v, w); }
    static bool Get(const JsonProtoReader& r) { return r.ReadBoolean(); }
};
template <>
struct JsonValue<double> {
    static void Put(double v, JsonProtoWriter& w) { JsonProtoWriter::WriteDouble(v, w); }
    static double Get(const JsonProtoReader& r) { return r.ReadDouble(); }
};
template <typename E>
struct JsonValue<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Put(E v, JsonProtoWriter& w) { JsonProtoWriter::WriteEnum(static_cast<std::int32_t>(v), EnumNames<E>::Get(), w); }
    static E Get(const JsonProtoReader& r) { return static_cast<E>(r.ReadEnum(EnumNames<E>::Get())); }
};
template <>
struct JsonValue<std::string> {  // an element of a list of strings, which has no null
    static void Put(const std::string& v, JsonProtoWriter& w) { JsonProtoWriter::WriteString(std::string_view(v), w); }
    static std::string Get(const JsonProtoReader& r) {
        auto text = r.ReadString();
        if (!text) r.Fail("a list of strings cannot hold null");
        return std::move(*text);
    }
};
template <>
struct JsonValue<std::vector<std::uint8_t>> {
    static void Put(const std::vector<std::uint8_t>& v, JsonProtoWriter& w) { JsonProtoWriter::WriteBytes(v, w); }
    static std::vector<std::uint8_t> Get(const JsonProtoReader& r) { return r.ReadBytes(); }
};
template <>
struct JsonValue<::Platform::DateTime> {
    static void Put(const ::Platform::DateTime& v, JsonProtoWriter& w) { JsonProtoWriter::WriteString(JsonProtoWriter::DateText(v), w); }
    static ::Platform::DateTime Get(const JsonProtoReader& r) { return r.ReadDate(); }
};
template <>
struct JsonValue<::Platform::TimeSpan> {
    static void Put(const ::Platform::TimeSpan& v, JsonProtoWriter& w) { JsonProtoWriter::WriteString(v.ToString(), w); }
    static ::Platform::TimeSpan Get(const JsonProtoReader& r) { return r.ReadTimeSpan(); }
};

template <typename V>
struct IsJsonOptional : std::false_type {};
template <typename V>
struct IsJsonOptional<std::optional<V>> : std::true_type {};

inline IProtoContext& JsonContextOf(JsonReadCall& call) {
    if (!call.Reader.Context()) throw ::Platform::NullReferenceError("Reading a reference needs a context.");
    return *call.Reader.Context();
}

// The reader must stand on a JSON array.
inline void ExpectArray(JsonReadCall& call) {
    if (call.Reader.TokenType() != JsonToken::StartArray) {
        call.Reader.Fail("expected an array, found " + std::string(JsonTokenName(call.Reader.TokenType())));
    }
}

// Steps through the elements of the array the reader stands on; false at its end.
inline bool NextElement(JsonReadCall& call) { return call.Reader.Read() && call.Reader.TokenType() != JsonToken::EndArray; }

template <typename T, typename M>
void JsonField(Member& row, M T::*member) {
    constexpr bool optional = IsJsonOptional<M>::value;
    using Plain = typename std::conditional_t<optional, M, std::optional<M>>::value_type;
    using J = JsonValue<Plain>;
    row.WriteJson = [name = row.Name, member](const ProtoObject& object, JsonProtoWriter& writer) {
        const M& value = static_cast<const T&>(object).*member;
        if constexpr (optional) {
            if (!value) return;
            writer.WritePropertyName(name);
            J::Put(*value, writer);
        } else {
            writer.WritePropertyName(name);
            J::Put(value, writer);
        }
    };
    row.ReadJson = [member](JsonReadCall& call) {
        auto& owner = static_cast<T&>(call.Instance());
        if constexpr (std::is_same_v<Plain, std::string>) {
            owner.*member = call.Reader.ReadString();  // JSON null is no string
        } else {
            owner.*member = J::Get(call.Reader);
        }
    };
}

template <typename T, typename V>
void JsonRepeated(Member& row, std::optional<std::vector<V>> T::*member) {
    row.WriteJson = [name = row.Name, member](const ProtoObject& object, JsonProtoWriter& writer) {
        const auto& list = static_cast<const T&>(object).*member;
        if (!list) return;
        writer.WritePropertyName(name);
        writer.WriteStartArray();
        for (const V& element : *list) JsonValue<V>::Put(element, writer);
        writer.WriteEndArray();
    };
    row.ReadJson = [member](JsonReadCall& call) {
        auto& owner = static_cast<T&>(call.Instance());
        ExpectArray(call);
        std::vector<V> list = (owner.*member).value_or(std::vector<V>{});
        while (NextElement(call)) list.push_back(JsonValue<V>::Get(call.Reader));
        owner.*member = std::move(list);
    };
}

template <typename T, typename M>
void JsonMessage(Member& row, std::shared_ptr<M> T::*member, const MessageType& root) {
    row.WriteJson = [name = row.Name, member, &root](const ProtoObject& object, JsonProtoWriter& writer) {
        const auto& value = static_cast<const T&>(object).*member;
        if (!value) return;
        writer.WritePropertyName(name);
        JsonMessageCodec::Write(root, *value, writer);
    };
    row.ReadJson = [member, &root, declared = row.DeclaredType](JsonReadCall& call) {
        auto& owner = static_cast<T&>(call.Instance());
        const auto fits = [](const ProtoObject& object) { return dynamic_cast<const M*>(&object) != nullptr; };
        owner.*member = std::static_pointer_cast<M>(JsonMessageCodec::ReadNested(root, call.Reader, owner.*member, fits, declared));
    };
}

// A list of objects; a null element is refused before anything of the list is written.
template <typename T, typename M>
void JsonMessages(Member& row, std::optional<std::vector<std::shared_ptr<M>>> T::*member, const MessageType& root) {
    row.WriteJson = [name = row.Name, member, &root](const ProtoObject& object, JsonProtoWriter& writer) {
        const auto& list = static_cast<const T&>(object).*member;
        if (!list) return;
        for (const auto& element : *list) {
            if (!element) throw ::Platform::InvalidOperationError("The list " + std::string(name) + " holds a null element.");
        }
        writer.WritePropertyName(name);
        writer.WriteStartArray();
        for (const auto& element : *list) JsonMessageCodec::Write(root, *element, writer);
        writer.WriteEndArray();
    };
    row.ReadJson = [member, &root, declared = row.DeclaredType](JsonReadCall& call) {
        auto& owner = static_cast<T&>(call.Instance());
        ExpectArray(call);
        const auto fits = [](const ProtoObject& object) { return dynamic_cast<const M*>(&object) != nullptr; };
        auto list = (owner.*member).value_or(std::vector<std::shared_ptr<M>>{});
        while (NextElement(call)) list.push_back(std::static_pointer_cast<M>(JsonMessageCodec::ReadNested(root, call.Reader, nullptr, fits, declared)));
        static_cast<T&>(call.Instance()).*member = std::move(list);
    };
}

template <typename T, typename P>
void JsonReference(Member& row, P T::*member, const TypeRow* type) {
    row.WriteJson = [name = row.Name, member](const ProtoObject& object, JsonProtoWriter& writer) {
        const auto* held = RefPointer<P>::Get(static_cast<const T&>(object).*member);
        if (!held || !NameOf(*held)) return;
        writer.WritePropertyName(name);
        JsonProtoWriter::WriteString(std::string_view(*NameOf(*held)), writer);
    };
    row.ReadJson = [member, type](JsonReadCall& call) {
        call.Instance();
        const auto key = call.Reader.ReadString();
        if (!key) call.Reader.Fail("a config reference needs a name, not null");
        JsonContextOf(call).GetReference(type, *key, [cell = call.Cell, member](const ObjectPtr& value) {
            if (auto instance = cell->Current.lock()) static_cast<T&>(*instance).*member = RefPointer<P>::From(value);
        });
    };
}

template <typename T, typename P>
void JsonReferences(Member& row, std::optional<std::vector<P>> T::*member, const TypeRow* type) {
    row.WriteJson = [name = row.Name, member](const ProtoObject& object, JsonProtoWriter& writer) {
        const auto& list = static_cast<const T&>(object).*member;
        if (!list) return;
        writer.WritePropertyName(name);
        writer.WriteStartArray();
        for (const auto& model : *list) {
            const auto* held = RefPointer<P>::Get(model);
            if (held && NameOf(*held)) JsonProtoWriter::WriteString(std::string_view(*NameOf(*held)), writer);
            else JsonProtoWriter::WriteNull(writer);
        }
        writer.WriteEndArray();
    };
    row.ReadJson = [member, type](JsonReadCall& call) {
        call.Instance();
        ExpectArray(call);
        struct Run {
            std::vector<P> Slots;
            bool Stored = false;
            std::size_t Base = 0;  // where the slots begin in the member's list
            std::shared_ptr<InstanceCell> Cell;
        };
        auto run = std::make_shared<Run>();
        run->Cell = call.Cell;
        while (NextElement(call)) {
            const std::size_t position = run->Slots.size();
            const auto key = call.Reader.ReadString();
            run->Slots.emplace_back();
            if (!key) continue;  // a null element stays null
            JsonContextOf(call).GetReference(type, *key, [run, position, member](const ObjectPtr& value) {
                if (!run->Stored) {
                    run->Slots[position] = RefPointer<P>::From(value);
                    return;
                }
                const auto instance = run->Cell->Current.lock();
                if (!instance) return;
                auto& list = static_cast<T&>(*instance).*member;
                if (list && run->Base + position < list->size()) (*list)[run->Base + position] = RefPointer<P>::From(value);
            });
        }
        auto& owner = static_cast<T&>(call.Instance());
        auto list = (owner.*member).value_or(std::vector<P>{});
        run->Base = list.size();
        list.insert(list.end(), run->Slots.begin(), run->Slots.end());
        owner.*member = std::move(list);
        run->Stored = true;
    };
}

// Reads the object of a value record (a config model's text id, sprite, asset or caravan timing),
// which is no message: the reader stands on its StartObject (or before the first token) and is left
// on its EndObject. "__classType" must be `tag`; `property` reads the value of a name it knows and
// returns true, false for a name to skip. A token where a property should be (a bare string in the
// record's place, say) is "Unexpected token type: {0}"; the end of the input ends the record.
inline void ReadJsonRecord(JsonProtoReader& reader, std::string_view tag, const std::function<bool(std::string_view)>& property) {
    JsonTokenReader& tokens = reader.Reader();
    bool more = true;
    if (tokens.Token() == JsonToken::None) more = tokens.Read();
    if (more && tokens.Token() == JsonToken::StartObject) more = tokens.Read();
    while (more && tokens.Token() == JsonToken::PropertyName) {
        const std::string name = tokens.PropertyName();
        tokens.Read();
        if (name == "__classType") {
            const std::string text = reader.ReadString().value_or("");
            if (text != tag) throw ::Platform::FormatError(::Platform::Text::Format("Invalid class type: {0}", text));
        } else if (!property(name)) {
            more = tokens.SkipValue();
            continue;
        }
        more = tokens.Read();
    }
    if (more && tokens.Token() != JsonToken::EndObject) {
        throw ::Platform::FormatError(::Platform::Text::Format("Unexpected token type: {0}", JsonTokenName(tokens.Token())));
    }
}

// The JSON side of a value-type member: always written, read from the member's current value.
template <typename T, typename V>
void JsonValueMember(Member& row, V T::*member, void (*write)(const V&, JsonProtoWriter&), V (*read)(JsonProtoReader&, V)) {
    if (!write || !read) return;
    row.WriteJson = [name = row.Name, member, write](const ProtoObject& object, JsonProtoWriter& writer) {
        writer.WritePropertyName(name);
        write(static_cast<const T&>(object).*member, writer);
    };
    row.ReadJson = [member, read](JsonReadCall& call) {
        auto& owner = static_cast<T&>(call.Instance());
        owner.*member = read(call.Reader, owner.*member);
    };
}

// A list of values, written when not null, one object per element; read by appending, each element
// from the empty value.
template <typename T, typename V>
void JsonRepeatedValues(Member& row, std::optional<std::vector<V>> T::*member, void (*write)(const V&, JsonProtoWriter&),
                        V (*read)(JsonProtoReader&, V)) {
    if (!write || !read) return;
    row.WriteJson = [name = row.Name, member, write](const ProtoObject& object, JsonProtoWriter& writer) {
        const auto& list = static_cast<const T&>(object).*member;
        if (!list) return;
        writer.WritePropertyName(name);
        writer.WriteStartArray();
        for (const V& element : *list) write(element, writer);
        writer.WriteEndArray();
    };
    row.ReadJson = [member, read](JsonReadCall& call) {
        auto& owner = static_cast<T&>(call.Instance());
        ExpectArray(call);
        std::vector<V> list = (owner.*member).value_or(std::vector<V>{});
        while (NextElement(call)) list.push_back(read(call.Reader, V{}));
        owner.*member = std::move(list);
    };
}

template <typename T, typename R>
void JsonUnitReference(Member& row, R T::*member, std::int64_t (*idOf)(const R&), R (*build)(std::int64_t, const ObjectPtr&),
                       const TypeRow* gameStateType) {
    row.WriteJson = [name = row.Name, member, idOf](const ProtoObject& object, JsonProtoWriter& writer) {
        writer.WritePropertyName(name);
        JsonProtoWriter::WriteInt64(idOf(static_cast<const T&>(object).*member), writer);
    };
    row.ReadJson = [member, build, gameStateType](JsonReadCall& call) {
        call.Instance();
        const std::int64_t id = call.Reader.ReadInt64();
        JsonContextOf(call).GetReference(gameStateType, "GameState", [cell = call.Cell, member, build, id](const ObjectPtr& gameState) {
            if (auto instance = cell->Current.lock()) static_cast<T&>(*instance).*member = build(id, gameState);
        });
    };
}

}  // namespace Protobuf::Members
