/*
 * Runs the binary pipelines shared by the models: a value's runtime type gives the key under which
 * the model writes it, and a given key selects what is read. Both Deserialize forms put a
 * ProtoReader on the stack and go through ReadAndFinish, which reads, runs the callbacks and
 * handles failure. The reader must outlive that call, since the callbacks and published keys come
 * from it.
 */
#include "Protobuf/TypeModel.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "Protobuf/ProtoReader.h"
#include "Protobuf/ProtoWriter.h"
#include "errors/Error.h"

namespace Protobuf {

std::optional<std::type_index> TypeOfValue(const ProtoValue& value) {
    return std::visit(
        [](const auto& held) -> std::optional<std::type_index> {
            using H = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<H, std::monostate>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<H, ObjectPtr>) {
                if (!held) return std::nullopt;
                // typeid is applied to the object, not to the pointer, so a polymorphic object
                // reports its most derived class; GetKeyImpl matches exact types only.
                const ProtoObject& object = *held;
                return std::type_index(typeid(object));
            } else {
                return std::type_index(typeid(H));
            }
        },
        value);
}

const TypeRow& TypeModel::ResolveType(std::string_view) const { throw ::Platform::NotSupportedError("Resolve type is not supported!"); }

std::vector<std::uint8_t> TypeModel::Serialize(const ProtoValue& value) const {
    std::string bytes;
    {
        // The coded stream may hold bytes back until it is destroyed, so this block has to end
        // before the string is copied out.
        google::protobuf::io::StringOutputStream output(&bytes);
        google::protobuf::io::CodedOutputStream coded(&output);
        ProtoWriter writer(coded);
        const auto type = TypeOfValue(value);
        // An empty value or a null object has no type and is passed on under key -1, like a type
        // without a key.
        Serialize(type ? GetKeyImpl(*type) : -1, value, writer);
    }
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

ProtoValue TypeModel::Deserialize(std::span<const std::uint8_t> input, ProtoValue value, std::int32_t key, IProtoContext* context) const {
    ProtoReader reader(input, context);
    return ReadAndFinish([&] { return Deserialize(key, std::move(value), reader); }, [&] { reader.RunAfterRead(); }, reader.PublishedKeys(),
                         context);
}

ProtoValue TypeModel::Deserialize(std::vector<std::uint8_t>&& input, ProtoValue value, std::int32_t key, IProtoContext* context) const {
    // Declared before the reader so that the buffer is destroyed after it.
    std::vector<std::uint8_t> bytes = std::move(input);
    ProtoReader reader(bytes, context);
    return ReadAndFinish(
        [&] {
            ProtoValue read = Deserialize(key, std::move(value), reader);
            // Nothing reads from the input after the root object: the callbacks only see the
            // objects read and the context.
            std::vector<std::uint8_t>().swap(bytes);
            return read;
        },
        [&] { reader.RunAfterRead(); }, reader.PublishedKeys(), context);
}

ProtoValue TypeModel::ReadAndFinish(const std::function<ProtoValue()>& read, const std::function<void()>& finish,
                                    const std::vector<std::string>& published, IProtoContext* context) {
    // The callbacks run inside the try as well, so one that throws also withdraws the keys; on
    // success the keys stay in the context.
    try {
        ProtoValue result = read();
        finish();
        return result;
    } catch (...) {
        for (const std::string& key : published) context->SetReference(key, nullptr);
        throw;
    }
}

}  // namespace Protobuf
