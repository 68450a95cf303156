/*
 * Stands between callers and the type model for the binary form: arguments are checked here, and
 * the model does the encoding and decoding. The stream forms go through a byte vector, so a write
 * is encoded in full before the stream is touched and a read gathers its input before decoding. A
 * type row contributes only its key. The model, set at construction, is the one piece of state.
 */
#include "Protobuf/ProtoSerializer.h"

#include <iterator>

#include "GeneratedSerializer/GeneratedSerializer.h"
#include "Protobuf/ProtoReader.h"

namespace Protobuf {
namespace {

// Absent means nothing held or a null object pointer; one of the value structs counts as present
// even with default contents.
bool IsAbsent(const ProtoValue& val) {
    if (std::holds_alternative<std::monostate>(val)) return true;
    const auto* object = std::get_if<ObjectPtr>(&val);
    return object && !*object;
}

}  // namespace

ProtoSerializer::ProtoSerializer(std::unique_ptr<TypeModel> model) : _model(std::move(model)) {
    if (!_model) throw ::Platform::Error("No type model defined to serialize with. Please make sure it has been generated, or choose Tools -> Protobuf -> Generate Serializer.");
}

ProtoSerializer& ProtoSerializer::Instance() {
    // A function-local static is initialised once, even when several threads arrive together.
    static ProtoSerializer instance(std::make_unique<GeneratedSerializer>());
    return instance;
}

void ProtoSerializer::CheckValue(const ProtoValue& val) {
    if (IsAbsent(val)) throw ::Platform::ArgumentError("Serializing protobuf object is null.");
}

void ProtoSerializer::CheckBuffer(const std::vector<std::uint8_t>* buffer) {
    if (!buffer) throw ::Platform::ArgumentNullError("Deserializing buffer is null.");
    // Zero bytes would be a valid protobuf message, but here an empty buffer is refused as a bad
    // argument.
    if (buffer->empty()) throw ::Platform::ArgumentError("Deserializing buffer length is 0.");
}

std::vector<std::uint8_t> ProtoSerializer::Serialize(const ProtoValue& val) const {
    CheckValue(val);
    return _model->Serialize(val);
}

void ProtoSerializer::Serialize(const ProtoValue& val, std::ostream* stream) const {
    // Has to come before CheckValue, which would otherwise throw first and mention the object
    // alone.
    if (IsAbsent(val) && !stream) throw ::Platform::ArgumentError("Both serializing protobuf object and stream are null.");
    CheckValue(val);
    if (!stream) throw ::Platform::ArgumentNullError("Stream for serialization is null.");
    const std::vector<std::uint8_t> bytes = _model->Serialize(val);
    stream->write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void ProtoSerializer::Serialize(const ProtoValue& val, std::unique_ptr<std::stringstream>& stream) const {
    CheckValue(val);
    auto fresh = std::make_unique<std::stringstream>(std::ios::in | std::ios::out | std::ios::binary);
    Serialize(val, static_cast<std::ostream*>(fresh.get()));
    // Assigned last, so a failed write leaves the caller's previous stream in place. The new one
    // can be read from its start.
    stream = std::move(fresh);
}

ProtoValue ProtoSerializer::Deserialize(std::istream* stream, ProtoValue obj, const TypeRow* type, IProtoContext* context) const {
    if (!stream && !type) throw ::Platform::ArgumentError("Both deserializing object type and stream are null.");
    if (!type) throw ::Platform::ArgumentNullError("Deserializing object type is null.");
    if (!stream) throw ::Platform::ArgumentNullError("Stream for deserialization is null.");
    // Read at most one byte past the limit, so that a longer stream is refused by its size.
    std::vector<std::uint8_t> bytes;
    char chunk[4096];
    // gcount decides, not the stream state: a short last chunk sets the fail bit but its bytes
    // still count. A 5000-byte stream gives 4096, then 904, then 0, which ends the loop.
    while (bytes.size() <= ProtoReader::MaxMessageBytes && stream->read(chunk, sizeof chunk).gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + stream->gcount());
    }
    CheckBuffer(&bytes);
    return _model->Deserialize(std::move(bytes), std::move(obj), type->Key, context);
}

ProtoValue ProtoSerializer::Deserialize(const std::vector<std::uint8_t>* buffer, ProtoValue obj, const TypeRow* type, IProtoContext* context) const {
    // The buffer is checked before the type, so when both are missing the error names the buffer.
    CheckBuffer(buffer);
    if (!type) throw ::Platform::ArgumentNullError("Deserializing object type is null.");
    return _model->Deserialize(*buffer, std::move(obj), type->Key, context);
}

}  // namespace Protobuf
