#pragma once

// The description of one keyed type's binary message, from which MessageCodec writes and reads it
// (and the JSON engine its JSON object): its includes (the subtypes its message carries, by include
// number), its member table (field number, name, value kind, declared type, written-when), its
// hooks and its context requests. Member tables are made with the functions of MemberTable.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Protobuf/IProtoContext.h"
#include "Protobuf/ProtoObject.h"
#include "Protobuf/TypeRow.h"

namespace Protobuf {

class ProtoReader;
class ProtoWriter;
class JsonProtoWriter;
struct JsonReadCall;
struct MessageType;

// The value vocabulary of the member tables.
enum class ValueKind { Int32, Int64, UInt64, Bool, Double, String, Bytes, Enum, DateTime, TimeSpan, Message, Reference, UnitReference };

// When the writer emits a member's field.
enum class WrittenWhen { NonZero, True, NonNull, HasValue, Always, NamedModel };

// The reader's current instance as setters see it: setters keep the cell and hold the instance
// weakly, so that a late delivery goes to the instance the reader ended with, and to nothing once
// that instance is gone.
struct InstanceCell {
    std::weak_ptr<ProtoObject> Current;
};

// One reader call: its current instance and the cell that setters see.
struct ReadCall {
    ProtoReader& Reader;
    const MessageType& Type;
    ObjectPtr Current;
    // Made by the first setter that needs one (CellFor): most answers come at once and need none.
    std::shared_ptr<InstanceCell> Cell;
    // The current instance, for a member field; FormatError when an abstract base has none.
    ProtoObject& Instance();
    // The cell for a setter the context may keep, following Current from then on.
    const std::shared_ptr<InstanceCell>& CellFor();
    // Makes `instance` the current one (and the cell's, once there is a cell).
    void SetCurrent(ObjectPtr instance);
};

// Where BeginInstance takes the cell from, when a request's answer does not come at once.
using CellSource = std::function<const std::shared_ptr<InstanceCell>&()>;

struct Member {
    std::int32_t Field;
    std::string_view Name;
    ValueKind Kind;
    bool Repeated = false;
    bool Nullable = false;
    std::string_view DeclaredType;  // the registered name of a message's or reference's type
    WrittenWhen When = WrittenWhen::NonZero;
    // Writes the member's field(s) when its condition holds.
    std::function<void(const ProtoObject&, ProtoWriter&)> Write;
    // Reads the member after its first header (a whole run for a repeated member).
    std::function<void(ReadCall&)> Read;
    // The JSON form (JsonMessageCodec): writes the property when the member's kind says so; reads
    // the value the reader stands on. Empty where the JSON form of the kind is not built.
    std::function<void(const ProtoObject&, JsonProtoWriter&)> WriteJson = {};
    std::function<void(JsonReadCall&)> ReadJson = {};
};

struct Include {
    std::int32_t Number;
    const MessageType* Type;
    bool Written = true;  // false for an include that is only accepted when reading
};

// A request to the context made before the fields are read (a member never written).
struct ContextRequest {
    std::string Key;
    const TypeRow* Type;
    std::function<void(ProtoObject&, const ObjectPtr&)> Store;
};

struct MessageType {
    std::string_view Name;
    bool Abstract = false;
    std::function<ObjectPtr()> Create;                   // empty for an abstract class
    std::function<bool(const ProtoObject&)> IsInstance;  // of this class or a class derived from it
    std::vector<Include> Includes;                       // in ascending include number
    std::vector<Member> Members;                         // in ascending field number
    // Called with the new current instance before any field; publishes it under PublishedKey.
    std::function<void(const ObjectPtr&, IProtoContext&)> BeforeRead;
    std::string PublishedKey;
    // Queued when the message ends; runs on the reader's final instance.
    std::function<void(ProtoObject&, IProtoContext*)> AfterRead;
    std::vector<ContextRequest> Requests;
    // JSON layout: this level's members follow its bases' members of the same number (the default
    // puts the more derived level first on a tie).
    bool JsonAfterBases = false;
};

// What both forms run before a message's fields, for the reader's current instance: the
// before-read hook (its key added to `published`) and the context requests, answered at once into
// the instance or else through setters that store through the cell `cell` gives. A type that
// needs the context without one is a NullReferenceError. With `answers`, the requests are asked
// there (kept answers of this read) and the before-read hook makes it forget them.
void BeginInstance(const MessageType& type, const ObjectPtr& instance, const CellSource& cell, IProtoContext* context,
                   std::vector<std::string>& published, ContextAnswers* answers = nullptr);

}  // namespace Protobuf
