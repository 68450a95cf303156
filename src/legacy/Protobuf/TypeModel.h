#pragma once

// How the old codec writes and reads a type by its key. The two binary pipelines are fixed here;
// a model says which key a type has and dispatches a key to its writer and reader.

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Protobuf/IProtoContext.h"
#include "Protobuf/ProtoObject.h"
#include "Protobuf/TypeRow.h"

namespace Protobuf {

class ProtoReader;
class ProtoWriter;
class JsonProtoReader;
class JsonProtoWriter;
class JsonTextWriter;
class JsonTokenReader;

class TypeModel {
public:
    virtual ~TypeModel() = default;

    // The key of exactly this type, -1 when it has none.
    virtual std::int32_t GetKeyImpl(std::type_index type) const = 0;
    // Writes `value` as the message of `key`.
    virtual void Serialize(std::int32_t key, const ProtoValue& value, ProtoWriter& writer) const = 0;
    // Reads the message of `key` into `value` (or into a new object).
    virtual ProtoValue Deserialize(std::int32_t key, ProtoValue value, ProtoReader& reader) const = 0;
    virtual std::string GetSchema() const = 0;
    // The registered type of that full name; NotSupportedError unless the model provides it.
    virtual const TypeRow& ResolveType(std::string_view typeName) const;

    // The binary form of `value`: the bare fields of its root message.
    std::vector<std::uint8_t> Serialize(const ProtoValue& value) const;
    // One object of `type` from `input`, its after-read callbacks run. A failed read withdraws
    // what before-read hooks published in the context.
    ProtoValue Deserialize(std::span<const std::uint8_t> input, ProtoValue value, std::int32_t key, IProtoContext* context) const;
    // As above, taking the bytes: they are freed once the root object is read, before its
    // after-read callbacks run, so a large read does not keep its input while the callbacks build
    // the object's links.
    ProtoValue Deserialize(std::vector<std::uint8_t>&& input, ProtoValue value, std::int32_t key, IProtoContext* context) const;

    // The JSON form (TypeModelJson.cpp): the key switch (NotSupportedError unless the model
    // provides it) and the two pipelines, which behave as the binary ones.
    virtual void SerializeJson(std::int32_t key, const ProtoValue& value, JsonProtoWriter& writer) const;
    virtual ProtoValue DeserializeJson(std::int32_t key, ProtoValue value, JsonProtoReader& reader) const;
    // One JSON object for `value`, at the writer's position.
    void SerializeAsJson(JsonTextWriter& writer, const ProtoValue& value, IProtoContext* context) const;
    // One object of `key` from the reader where it stands; it is left on the object's last token.
    ProtoValue DeserializeFromJson(JsonTokenReader& reader, ProtoValue value, std::int32_t key, IProtoContext* context) const;

protected:
    // Both read pipelines: `read`, then `finish`, which runs the callbacks it queued, in order. On
    // any failure the keys that before-read hooks published are withdrawn, so that none points at a
    // half-read object.
    static ProtoValue ReadAndFinish(const std::function<ProtoValue()>& read, const std::function<void()>& finish,
                                    const std::vector<std::string>& published, IProtoContext* context);
};

}  // namespace Protobuf
