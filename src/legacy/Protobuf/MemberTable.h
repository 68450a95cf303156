#pragma once

// Functions that make the rows of a member table from pointers to members, one per value kind:
// Field (numbers, enums, bools, doubles, strings, bytes, date-times, time-spans, each optionally
// nullable), Repeated (a list of those), MessageMember/RepeatedMessages (objects of a tree, through
// the tree's root), ValueMember/RepeatedValues (a value type, with its JSON
// codec when given one), ReferenceMember/RepeatedReferences (config models
// by Name, through the reading context). Each builder also gives the row its JSON side
// (JsonMembers.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Protobuf/IProtoContext.h"
#include "Protobuf/JsonMembers.h"
#include "Protobuf/MessageCodec.h"
#include "Protobuf/MessageType.h"
#include "Protobuf/ProtoReader.h"
#include "Protobuf/ProtoWriter.h"
#include "errors/Error.h"
#include "time/DateTime.h"
#include "time/TimeSpan.h"

namespace Protobuf::Members {

// How one plain value is written and read.
template <typename V, typename = void>
struct Wire;

template <>
struct Wire<std::int32_t> {
    static constexpr ValueKind Kind = ValueKind::Int32;
    static constexpr WireType Type = WireType::Variant;
    static bool Default(std::int32_t v) { return v == 0; }
    static void Put(std::int32_t v, ProtoWriter& w) { ProtoWriter::WriteInt32(v, w); }
    static std::int32_t Get(ProtoReader& r) { return r.ReadInt32(); }
};
template <>
struct Wire<std::int64_t> {
    static constexpr ValueKind Kind = ValueKind::Int64;
    static constexpr WireType Type = WireType::Variant;
    static bool Default(std::int64_t v) { return v == 0; }
    static void Put(std::int64_t v, ProtoWriter& w) { ProtoWriter::WriteInt64(v, w); }
    static std::int64_t Get(ProtoReader& r) { return r.ReadInt64(); }
};
template <>
struct Wire<std::uint64_t> {
    static constexpr ValueKind Kind = ValueKind::UInt64;
    static constexpr WireType Type = WireType::Variant;
    static bool Default(std::uint64_t v) { return v == 0; }
    static void Put(std::uint64_t v, ProtoWriter& w) { ProtoWriter::WriteUInt64(v, w); }
    static std::uint64_t Get(ProtoReader& r) { return r.ReadUInt64(); }
};
template <>
struct Wire<bool> {
    static constexpr ValueKind Kind = ValueKind::Bool;
    static constexpr WireType Type = WireType::Variant;
    static bool Default(bool v) { return !v; }
    static void Put(bool v, ProtoWriter& w) { ProtoWriter::WriteBoolean(v, w); }
    static bool Get(ProtoReader& r) { return r.ReadBoolean(); }
};
template <>
struct Wire<double> {
    static constexpr ValueKind Kind = ValueKind::Double;
    static constexpr WireType Type = WireType::Fixed64;
    static bool Default(double v) { return v == 0.0; }  // so -0.0 is left out and NaN written
    static void Put(double v, ProtoWriter& w) { ProtoWriter::WriteDouble(v, w); }
    static double Get(ProtoReader& r) { return r.ReadDouble(); }
};
template <typename E>
struct Wire<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr ValueKind Kind = ValueKind::Enum;
    static constexpr WireType Type = WireType::Variant;
    static bool Default(E v) { return static_cast<std::int32_t>(v) == 0; }
    static void Put(E v, ProtoWriter& w) { ProtoWriter::WriteInt32(static_cast<std::int32_t>(v), w); }
    static E Get(ProtoReader& r) { return static_cast<E>(r.ReadInt32()); }
};
template <>
struct Wire<std::string> {  // the text of a string member that is present
    static constexpr ValueKind Kind = ValueKind::String;
    static constexpr WireType Type = WireType::String;
    static bool Default(const std::string&) { return false; }
    static void Put(const std::string& v, ProtoWriter& w) { ProtoWriter::WriteString(v, w); }
    static std::string Get(ProtoReader& r) { return r.ReadString(); }
};
template <>
struct Wire<std::vector<std::uint8_t>> {
    static constexpr ValueKind Kind = ValueKind::Bytes;
    static constexpr WireType Type = WireType::String;
    static bool Default(const std::vector<std::uint8_t>&) { return false; }
    static void Put(const std::vector<std::uint8_t>& v, ProtoWriter& w) { ProtoWriter::WriteBytes(v, w); }
    static std::vector<std::uint8_t> Get(ProtoReader& r) { return r.ReadBytes(); }
};
template <>
struct Wire<::Platform::DateTime> {  // ticks; read back as UTC
    static constexpr ValueKind Kind = ValueKind::DateTime;
    static constexpr WireType Type = WireType::Variant;
    static bool Default(const ::Platform::DateTime&) { return false; }
    static void Put(const ::Platform::DateTime& v, ProtoWriter& w) { ProtoWriter::WriteInt64(v.Ticks(), w); }
    static ::Platform::DateTime Get(ProtoReader& r) {
        const int at = r.Position();
        const std::int64_t ticks = r.ReadInt64();
        if (ticks < ::Platform::DateTime::MinTicks || ticks > ::Platform::DateTime::MaxTicks) {
            ProtoReader::Fail(at, "the date-time ticks " + std::to_string(ticks) + " are out of range");
        }
        return ::Platform::DateTime(ticks, ::Platform::DateTimeKind::Utc);
    }
};
template <>
struct Wire<::Platform::TimeSpan> {
    static constexpr ValueKind Kind = ValueKind::TimeSpan;
    static constexpr WireType Type = WireType::Variant;
    static bool Default(const ::Platform::TimeSpan&) { return false; }
    static void Put(const ::Platform::TimeSpan& v, ProtoWriter& w) { ProtoWriter::WriteInt64(v.Ticks(), w); }
    static ::Platform::TimeSpan Get(ProtoReader& r) { return ::Platform::TimeSpan(r.ReadInt64()); }
};

template <typename V>
struct IsOptional : std::false_type {};
template <typename V>
struct IsOptional<std::optional<V>> : std::true_type {};

template <typename V>
constexpr WrittenWhen WhenOf() {
    if constexpr (std::is_same_v<V, bool>) return WrittenWhen::True;
    else if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::vector<std::uint8_t>>) return WrittenWhen::NonNull;
    else if constexpr (std::is_same_v<V, ::Platform::DateTime> || std::is_same_v<V, ::Platform::TimeSpan>) return WrittenWhen::Always;
    else return WrittenWhen::NonZero;
}

// A single plain member. A std::optional member is written when it holds a value (a string or
// byte array: when it is not null), whatever the value.
template <typename T, typename M>
Member Field(std::int32_t field, std::string_view name, M T::*member) {
    constexpr bool optional = IsOptional<M>::value;
    using Plain = typename std::conditional_t<optional, M, std::optional<M>>::value_type;
    using W = Wire<Plain>;
    constexpr bool nullable = optional && !std::is_same_v<Plain, std::string> && !std::is_same_v<Plain, std::vector<std::uint8_t>>;
    Member row{field, name, W::Kind, false, nullable, {}, optional ? (nullable ? WrittenWhen::HasValue : WrittenWhen::NonNull) : WhenOf<Plain>(), {}, {}};
    row.Write = [field, member](const ProtoObject& object, ProtoWriter& writer) {
        const M& value = static_cast<const T&>(object).*member;
        if constexpr (optional) {
            if (!value) return;
            ProtoWriter::WriteFieldHeader(field, W::Type, writer);
            W::Put(*value, writer);
        } else {
            if (W::Default(value)) return;
            ProtoWriter::WriteFieldHeader(field, W::Type, writer);
            W::Put(value, writer);
        }
    };
    row.Read = [member](ReadCall& call) {
        auto& owner = static_cast<T&>(call.Instance());
        owner.*member = W::Get(call.Reader);
    };
    JsonField(row, member);
    return row;
}

// A repeated plain member (a null list is an empty optional): one field per element.
template <typename T, typename V>
Member Repeated(std::int32_t field, std::string_view name, std::optional<std::vector<V>> T::*member) {
    using W = Wire<V>;
    Member row{field, name, W::Kind, true, false, {}, WrittenWhen::NonNull, {}, {}};
    row.Write = [field, member](const ProtoObject& object, ProtoWriter& writer) {
        const auto& list = static_cast<const T&>(object).*member;
        if (!list) return;
        for (const V& element : *list) {
            ProtoWriter::WriteFieldHeader(field, W::Type, writer);
            W::Put(element, writer);
        }
    };
    row.Read = [field, member](ReadCall& call) {
        call.Instance();
        std::vector<V> run;
        do {
            run.push_back(W::Get(call.Reader));
        } while (call.Reader.TryReadFieldHeader(field));
        static_cast<T&>(call.Instance()).*member = std::move(run);
    };
    JsonRepeated(row, member);
    return row;
}

template <typename M>
bool IsA(const ProtoObject& object) {
    // Most members hold exactly their declared class: a type compare spares the cast's walk.
    return typeid(object) == typeid(M) || dynamic_cast<const M*>(&object) != nullptr;
}

// A single message member of class M, written and read through `root`, its tree's root.
template <typename T, typename M>
Member MessageMember(std::int32_t field, std::string_view name, std::shared_ptr<M> T::*member, const MessageType& root,
                     std::string_view declared) {
    Member row{field, name, ValueKind::Message, false, false, declared, WrittenWhen::NonNull, {}, {}};
    row.Write = [field, member, &root](const ProtoObject& object, ProtoWriter& writer) {
        const auto& value = static_cast<const T&>(object).*member;
        if (value) MessageCodec::WriteNested(field, root, *value, writer);
    };
    row.Read = [member, &root, declared](ReadCall& call) {
        auto& owner = static_cast<T&>(call.Instance());
        ObjectPtr read = MessageCodec::ReadNested(root, call.Reader, owner.*member, IsA<M>, declared);
        owner.*member = std::static_pointer_cast<M>(read);
    };
    JsonMessage(row, member, root);
    return row;
}

// A repeated message member; each element is read from nothing. An element that reads as nothing
// (an empty message of an abstract base) is a FormatError: a list cannot hold or write a null.
template <typename T, typename M>
Member RepeatedMessages(std::int32_t field, std::string_view name, std::optional<std::vector<std::shared_ptr<M>>> T::*member,
                        const MessageType& root, std::string_view declared) {
    Member row{field, name, ValueKind::Message, true, false, declared, WrittenWhen::NonNull, {}, {}};
    row.Write = [field, member, &root, declared](const ProtoObject& object, ProtoWriter& writer) {
        const auto& list = static_cast<const T&>(object).*member;
        if (!list) return;
        for (const auto& element : *list) {
            // A null element has no form on the wire; refusing it keeps the list's length honest.
            if (!element) throw ::Platform::NullReferenceError("A null element in a list of " + std::string(declared) + ".");
            MessageCodec::WriteNested(field, root, *element, writer);
        }
    };
    row.Read = [field, name, member, &root, declared](ReadCall& call) {
        std::vector<std::shared_ptr<M>> run;
        do {
            const int at = call.Reader.Position();
            auto element = std::static_pointer_cast<M>(MessageCodec::ReadNested(root, call.Reader, nullptr, IsA<M>, declared));
            if (!element) ProtoReader::Fail(at, "an element of the list " + std::string(name) + " is empty (no include names its class)");
            run.push_back(std::move(element));
        } while (call.Reader.TryReadFieldHeader(field));
        static_cast<T&>(call.Instance()).*member = std::move(run);
    };
    JsonMessages(row, member, root);
    return row;
}

// A value-type member, always written (an empty value as an empty message) and read from the
// member's current value.
template <typename T, typename V>
Member ValueMember(std::int32_t field, std::string_view name, V T::*member, void (*write)(const V&, ProtoWriter&),
                   V (*read)(ProtoReader&, V), std::string_view declared, void (*writeJson)(const V&, JsonProtoWriter&) = nullptr,
                   V (*readJson)(JsonProtoReader&, V) = nullptr) {
    Member row{field, name, ValueKind::Message, false, false, declared, WrittenWhen::Always, {}, {}};
    row.Write = [field, member, write](const ProtoObject& object, ProtoWriter& writer) {
        ProtoWriter::WriteFieldHeader(field, WireType::String, writer);
        const SubItemToken token = ProtoWriter::StartSubItem(writer);
        write(static_cast<const T&>(object).*member, writer);
        ProtoWriter::EndSubItem(token, writer);
    };
    row.Read = [member, read](ReadCall& call) {
        auto& owner = static_cast<T&>(call.Instance());
        const SubItemToken token = call.Reader.StartSubItem();
        owner.*member = read(call.Reader, owner.*member);
        call.Reader.EndSubItem(token);
    };
    JsonValueMember(row, member, writeJson, readJson);
    return row;
}

// A repeated value-type member: each element always written, and read from the empty value.
template <typename T, typename V>
Member RepeatedValues(std::int32_t field, std::string_view name, std::optional<std::vector<V>> T::*member,
                      void (*write)(const V&, ProtoWriter&), V (*read)(ProtoReader&, V), std::string_view declared,
                      void (*writeJson)(const V&, JsonProtoWriter&) = nullptr, V (*readJson)(JsonProtoReader&, V) = nullptr) {
    Member row{field, name, ValueKind::Message, true, false, declared, WrittenWhen::NonNull, {}, {}};
    row.Write = [field, member, write](const ProtoObject& object, ProtoWriter& writer) {
        const auto& list = static_cast<const T&>(object).*member;
        if (!list) return;
        for (const V& element : *list) {
            ProtoWriter::WriteFieldHeader(field, WireType::String, writer);
            const SubItemToken token = ProtoWriter::StartSubItem(writer);
            write(element, writer);
            ProtoWriter::EndSubItem(token, writer);
        }
    };
    row.Read = [field, member, read](ReadCall& call) {
        call.Instance();
        std::vector<V> run;
        do {
            const SubItemToken token = call.Reader.StartSubItem();
            run.push_back(read(call.Reader, V{}));
            call.Reader.EndSubItem(token);
        } while (call.Reader.TryReadFieldHeader(field));
        static_cast<T&>(call.Instance()).*member = std::move(run);
    };
    JsonRepeatedValues(row, member, writeJson, readJson);
    return row;
}

template <typename M>
const std::optional<std::string>& NameOf(const M& model) {
    return model.Name;
}

inline IProtoContext& ContextOf(ReadCall& call) {
    if (!call.Reader.Context()) throw ::Platform::NullReferenceError("Reading a reference needs a context.");
    return *call.Reader.Context();
}

// How a reference member holds its model: shared (std::shared_ptr<M>) or borrowed from the
// database that owns every config model (const M*).
template <typename P>
struct RefPointer;
template <typename M>
struct RefPointer<std::shared_ptr<M>> {
    static const M* Get(const std::shared_ptr<M>& p) { return p.get(); }
    static std::shared_ptr<M> From(const ObjectPtr& value) {
        return value && typeid(*value) == typeid(M) ? std::static_pointer_cast<M>(value) : std::dynamic_pointer_cast<M>(value);
    }
};
template <typename M>
struct RefPointer<const M*> {
    static const M* Get(const M* p) { return p; }
    // A model of exactly the declared class spares the cast's walk.
    static const M* From(const ObjectPtr& value) {
        return value && typeid(*value) == typeid(M) ? static_cast<const M*>(value.get()) : dynamic_cast<const M*>(value.get());
    }
};

template <typename P>
void WriteModelName(std::int32_t field, const P& model, ProtoWriter& writer) {
    const auto* held = RefPointer<P>::Get(model);
    if (!held || !NameOf(*held)) return;
    ProtoWriter::WriteFieldHeader(field, WireType::String, writer);
    ProtoWriter::WriteString(*NameOf(*held), writer);
}

// A config model referred to by its Name; the context delivers it, now, later or never.
template <typename T, typename P>
Member ReferenceMember(std::int32_t field, std::string_view name, P T::*member, const TypeRow* type, std::string_view declared) {
    Member row{field, name, ValueKind::Reference, false, false, declared, WrittenWhen::NamedModel, {}, {}};
    row.Write = [field, member](const ProtoObject& object, ProtoWriter& writer) {
        WriteModelName(field, static_cast<const T&>(object).*member, writer);
    };
    row.Read = [member, type](ReadCall& call) {
        ProtoObject& instance = call.Instance();
        const std::string key = call.Reader.ReadString();
        if (ObjectPtr known; ContextOf(call).TryGetReference(type, key, known)) {
            static_cast<T&>(instance).*member = RefPointer<P>::From(known);
            return;
        }
        ContextOf(call).GetReference(type, key, [cell = call.CellFor(), member](const ObjectPtr& value) {
            if (auto instance = cell->Current.lock()) static_cast<T&>(*instance).*member = RefPointer<P>::From(value);
        });
    };
    JsonReference(row, member, type);
    return row;
}

// A run of references: element p is filled by the setter of the p-th name; the run is stored, in
// the order of the names, once it has ended and every element is filled.
template <typename T, typename P>
Member RepeatedReferences(std::int32_t field, std::string_view name, std::optional<std::vector<P>> T::*member, const TypeRow* type,
                          std::string_view declared) {
    Member row{field, name, ValueKind::Reference, true, false, declared, WrittenWhen::NamedModel, {}, {}};
    row.Write = [field, member](const ProtoObject& object, ProtoWriter& writer) {
        const auto& list = static_cast<const T&>(object).*member;
        if (!list) return;
        for (const auto& model : *list) WriteModelName(field, model, writer);
    };
    row.Read = [field, member, type](ReadCall& call) {
        call.Instance();
        struct Run {
            std::vector<P> Items;
            std::vector<bool> Filled;
            std::size_t Begun = 0, FilledCount = 0;
            bool Ended = false, Stored = false;
            std::shared_ptr<InstanceCell> Cell;
            void StoreWhenComplete(std::optional<std::vector<P>> T::*into) {
                if (Stored || !Ended || FilledCount != Begun) return;
                Stored = true;
                if (auto instance = Cell->Current.lock()) static_cast<T&>(*instance).*into = Items;
            }
        };
        auto run = std::make_shared<Run>();
        run->Cell = call.CellFor();
        IProtoContext& context = ContextOf(call);
        do {
            const std::size_t position = run->Begun;
            const std::string key = call.Reader.ReadString();
            run->Items.emplace_back();
            run->Filled.push_back(false);
            ++run->Begun;
            context.GetReference(type, key, [run, position, member](const ObjectPtr& value) {
                run->Items[position] = RefPointer<P>::From(value);
                if (!run->Filled[position]) {
                    run->Filled[position] = true;
                    ++run->FilledCount;
                }
                run->StoreWhenComplete(member);
            });
        } while (call.Reader.TryReadFieldHeader(field));
        run->Ended = true;
        run->StoreWhenComplete(member);
    };
    JsonReferences(row, member, type);
    return row;
}

// A reference to a state unit by its id: written when the id is not 0; read as the id, and built
// (by `build`, from the id and the game state) when the context delivers "GameState".
template <typename T, typename R>
Member UnitReferenceMember(std::int32_t field, std::string_view name, R T::*member, std::int64_t (*idOf)(const R&),
                           R (*build)(std::int64_t, const ObjectPtr&), const TypeRow* gameStateType, std::string_view declared) {
    Member row{field, name, ValueKind::UnitReference, false, false, declared, WrittenWhen::NonZero, {}, {}};
    row.Write = [field, member, idOf](const ProtoObject& object, ProtoWriter& writer) {
        const std::int64_t id = idOf(static_cast<const T&>(object).*member);
        if (id == 0) return;
        ProtoWriter::WriteFieldHeader(field, WireType::Variant, writer);
        ProtoWriter::WriteInt64(id, writer);
    };
    row.Read = [member, build, gameStateType](ReadCall& call) {
        ProtoObject& instance = call.Instance();
        const std::int64_t id = call.Reader.ReadInt64();
        static const std::string key = "GameState";
        if (ObjectPtr known; call.Reader.Answers().TryGet(ContextOf(call), gameStateType, key, known)) {
            static_cast<T&>(instance).*member = build(id, known);
            return;
        }
        ContextOf(call).GetReference(gameStateType, key, [cell = call.CellFor(), member, build, id](const ObjectPtr& gameState) {
            if (auto instance = cell->Current.lock()) static_cast<T&>(*instance).*member = build(id, gameState);
        });
    };
    JsonUnitReference(row, member, idOf, build, gameStateType);
    return row;
}

}  // namespace Protobuf::Members
