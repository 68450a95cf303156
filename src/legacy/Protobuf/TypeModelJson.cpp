// The JSON pipelines of TypeModel and the JSON key switch of KeyedTypeModel.

#include "Protobuf/JsonMessageCodec.h"
#include "Protobuf/JsonProtoReader.h"
#include "Protobuf/JsonProtoWriter.h"
#include "Protobuf/KeyedTypeModel.h"
#include "Protobuf/TypeModel.h"
#include "errors/Error.h"

namespace Protobuf {

// The default for a model without a JSON form; KeyedTypeModel overrides it with a real key switch.
void TypeModel::SerializeJson(std::int32_t, const ProtoValue&, JsonProtoWriter&) const {
    throw ::Platform::NotSupportedError("The JSON form is not supported!");
}

ProtoValue TypeModel::DeserializeJson(std::int32_t, ProtoValue, JsonProtoReader&) const {
    throw ::Platform::NotSupportedError("The JSON form is not supported!");
}

void TypeModel::SerializeAsJson(JsonTextWriter& writer, const ProtoValue& value, IProtoContext* context) const {
    JsonProtoWriter adapter(writer, context);
    const auto type = TypeOfValue(value);
    // An empty value is not refused here: it goes on under key -1, and the model's switch decides
    // what happens.
    SerializeJson(type ? GetKeyImpl(*type) : -1, value, adapter);
    // Reached only once the value is written; if SerializeJson throws, this flush is skipped.
    writer.Flush();
}

ProtoValue TypeModel::DeserializeFromJson(JsonTokenReader& reader, ProtoValue value, std::int32_t key, IProtoContext* context) const {
    JsonProtoReader adapter(reader, context);
    return ReadAndFinish([&] { return DeserializeJson(key, std::move(value), adapter); },
                         [&] {
                             // These run in list order after the root object is read. One that
                             // throws ends the loop, and ReadAndFinish then withdraws the
                             // published keys.
                             for (const auto& callback : adapter.DeserializedCallbacks()) callback();
                         },
                         adapter.PublishedKeys(), context);
}

void KeyedTypeModel::SerializeJson(std::int32_t key, const ProtoValue& value, JsonProtoWriter& writer) const {
    const Dispatch dispatch = Prepare(key, value, true);
    // Without a root the type is not written as a message but by its binding's value function.
    // That function may be unset, which is reported with the type's name.
    if (!dispatch.Root) {
        if (!dispatch.Binding.WriteJsonValue) throw ::Platform::NotImplementedError("The JSON form of " + std::string(dispatch.Row.FullName) + " is not built.");
        dispatch.Binding.WriteJsonValue(value, writer);
        return;
    }
    JsonMessageCodec::Write(*dispatch.Root, ObjectToWrite(value), writer);
}

ProtoValue KeyedTypeModel::DeserializeJson(std::int32_t key, ProtoValue value, JsonProtoReader& reader) const {
    const Dispatch dispatch = Prepare(key, value, false);
    if (!dispatch.Root) {
        if (!dispatch.Binding.ReadJsonValue) throw ::Platform::NotImplementedError("The JSON form of " + std::string(dispatch.Row.FullName) + " is not built.");
        // A caller that passes nothing starts from the binding's default; otherwise the given
        // value is moved in.
        return dispatch.Binding.ReadJsonValue(reader, std::holds_alternative<std::monostate>(value) ? dispatch.Binding.DefaultValue : std::move(value));
    }
    // Unlike the value path above, a message result goes through CheckedResult before it is
    // returned.
    return CheckedResult(dispatch, JsonMessageCodec::Read(*dispatch.Root, reader, GivenObject(value)));
}

}  // namespace Protobuf
