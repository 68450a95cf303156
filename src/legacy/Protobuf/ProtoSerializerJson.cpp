// The JSON entry points of ProtoSerializer.

#include "Protobuf/JsonProtoReader.h"
#include "Protobuf/JsonProtoWriter.h"
#include "Protobuf/ProtoReader.h"
#include "Protobuf/ProtoSerializer.h"
#include "json/Parse.h"

namespace Protobuf {
namespace {

// Applies the same notion of absence as the binary form, but throws ArgumentNullError where
// CheckValue throws ArgumentError.
void CheckJsonValue(const ProtoValue& val) {
    const auto* object = std::get_if<ObjectPtr>(&val);
    if (std::holds_alternative<std::monostate>(val) || (object && !*object)) throw ::Platform::ArgumentNullError("Serialized object is null.");
}

}  // namespace

::Platform::Json::ReadOptions ProtoSerializer::JsonReadOptions() {
    ::Platform::Json::ReadOptions options;
    options.MaxTextBytes = ProtoReader::MaxMessageBytes;
    options.Tolerant = true;
    return options;
}

::Platform::Json::Document ProtoSerializer::ParseJson(std::string_view json) { return ::Platform::Json::Parse(json, JsonReadOptions()); }

void ProtoSerializer::SerializeAsJson(const ProtoValue& val, JsonTextWriter* writer, IProtoContext* context) const {
    CheckJsonValue(val);
    if (!writer) throw ::Platform::ArgumentNullError("JsonWriter is null.");
    // Built apart first, so that nothing reaches the caller's writer when the write fails.
    writer->WriteRawValue(SerializeAsJson(val, context));
}

// The writer is local and its text is taken only after the model returns, so a failure yields no
// partial text. The whole document is held in memory.
std::string ProtoSerializer::SerializeAsJson(const ProtoValue& val, IProtoContext* context) const {
    CheckJsonValue(val);
    JsonTextWriter writer;
    _model->SerializeAsJson(writer, val, context);
    return writer.TakeText();
}

// Works directly on the caller's reader, so JsonReadOptions plays no part here: the limits and
// tolerance are those the reader's source was made with.
ProtoValue ProtoSerializer::DeserializerFromJson(JsonTokenReader* reader, ProtoValue obj, const TypeRow* type, IProtoContext* context) const {
    if (!type) throw ::Platform::ArgumentNullError("Deserialized object type is null.");
    if (!reader) throw ::Platform::ArgumentNullError("JsonReader is null.");
    return _model->DeserializeFromJson(*reader, std::move(obj), type->Key, context);
}

ProtoValue ProtoSerializer::DeserializerFromJson(std::string_view json, ProtoValue obj, const TypeRow* type, IProtoContext* context) const {
    // Checked before parsing, so a missing type is reported even when the text is malformed, and
    // no parse is wasted.
    if (!type) throw ::Platform::ArgumentNullError("Deserialized object type is null.");
    return ReadJsonTree(ParseJson(json), std::move(obj), type->Key, context);
}

// The limits of JsonReadOptions are not applied to the tree; they were a matter for whoever parsed
// it.
ProtoValue ProtoSerializer::DeserializerFromJsonTree(const ::Platform::Json::Document& tree, ProtoValue obj, const TypeRow* type,
                                                 IProtoContext* context) const {
    if (!type) throw ::Platform::ArgumentNullError("Deserialized object type is null.");
    return ReadJsonTree(tree, std::move(obj), type->Key, context);
}

// The common end of the text and tree forms. It takes a key instead of a type row because the
// templates get theirs from typeid(T) and have no row. Each call makes its own reader over the
// const tree, so one tree can be read several times.
ProtoValue ProtoSerializer::ReadJsonTree(const ::Platform::Json::Document& tree, ProtoValue obj, std::int32_t key, IProtoContext* context) const {
    JsonTokenReader reader(tree);
    return _model->DeserializeFromJson(reader, std::move(obj), key, context);
}

}  // namespace Protobuf
