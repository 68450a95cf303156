// The JSON pipelines of TypeModel and the JSON key switch of KeyedTypeModel.

#include "Protobuf/JsonMessageCodec.h"
#include "Protobuf/JsonProtoReader.h"
#include "Protobuf/JsonProtoWriter.h"
#include "Protobuf/KeyedTypeModel.h"
#include "Protobuf/TypeModel.h"
#include "errors/Error.h"

namespace Protobuf {

void TypeModel::SerializeJson(std::int32_t, const ProtoValue&, JsonProtoWriter&) const {
    throw ::Platform::NotSupportedError("The JSON form is not supported!");
}

ProtoValue TypeModel::DeserializeJson(std::int32_t, ProtoValue, JsonProtoReader&) const {
    throw ::Platform::NotSupportedError("The JSON form is not supported!");
}

void TypeModel::SerializeAsJson(JsonTextWriter& writer, const ProtoValue& value, IProtoContext* context) const {
    JsonProtoWriter adapter(writer, context);
    const auto type = TypeOfValue(value);
    SerializeJson(type ? GetKeyImpl(*type) : -1, value, adapter);
    writer.Flush();
}

ProtoValue TypeModel::DeserializeFromJson(JsonTokenReader& reader, ProtoValue value, std::int32_t key, IProtoContext* context) const {
    JsonProtoReader adapter(reader, context);
    try {
        ProtoValue result = DeserializeJson(key, std::move(value), adapter);
        for (const auto& callback : adapter.DeserializedCallbacks()) callback();
        return result;
    } catch (...) {
        // What a before-read hook published would otherwise point at a half-read object.
        for (const std::string& published : adapter.PublishedKeys()) context->SetReference(published, nullptr);
        throw;
    }
}

void KeyedTypeModel::SerializeJson(std::int32_t key, const ProtoValue& value, JsonProtoWriter& writer) const {
    const TypeRow& row = RowOrFail(key);
    const TypeBinding& binding = BindingOrFail(row);
    Check(row, binding, value, true);
    if (row.Kind == TypeKind::Value) throw ::Platform::NotImplementedError("The JSON form of " + std::string(row.FullName) + " is not built.");
    const auto* object = std::get_if<ObjectPtr>(&value);
    if (!object || !*object) throw ::Platform::NullReferenceError("Serializing protobuf object is null.");
    JsonMessageCodec::Write(*BindingOrFail(RootOf(row)).Message, **object, writer);
}

ProtoValue KeyedTypeModel::DeserializeJson(std::int32_t key, ProtoValue value, JsonProtoReader& reader) const {
    const TypeRow& row = RowOrFail(key);
    const TypeBinding& binding = BindingOrFail(row);
    Check(row, binding, value, false);
    if (row.Kind == TypeKind::Value) throw ::Platform::NotImplementedError("The JSON form of " + std::string(row.FullName) + " is not built.");
    const TypeRow& root = RootOf(row);
    auto* given = std::get_if<ObjectPtr>(&value);
    ObjectPtr result = JsonMessageCodec::Read(*BindingOrFail(root).Message, reader, given ? std::move(*given) : nullptr);
    if (&root != &row && result && !binding.Message->IsInstance(*result)) {
        throw ::Platform::InvalidCastError("The object read is not a " + std::string(row.FullName) + ".");
    }
    return ProtoValue(std::move(result));
}

}  // namespace Protobuf
