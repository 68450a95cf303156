#pragma once

// The string form of the binary codec: standard Base64 of the binary form.

#include <memory>
#include <string>
#include <string_view>

#include "Protobuf/ProtoSerializer.h"
#include "text/Base64.h"

namespace Protobuf {

class ProtoExtensions final {
public:
    static std::string SerializeAsString(const ProtoSerializer& serializer, const ProtoValue& val) {
        return ::Platform::Text::ToBase64(serializer.Serialize(val));
    }

    // Always reads into a new object.
    static ProtoValue DeserializeFromString(const ProtoSerializer& serializer, std::string_view str, const TypeRow* type,
                                            IProtoContext* context) {
        const std::vector<std::uint8_t> bytes = ::Platform::Text::FromBase64(str);
        return serializer.Deserialize(&bytes, ProtoValue{}, type, context);
    }

    template <typename T>
    static std::shared_ptr<T> DeserializeFromString(const ProtoSerializer& serializer, std::string_view str, IProtoContext* context) {
        return serializer.Deserialize<T>(::Platform::Text::FromBase64(str), nullptr, context);
    }
};

}  // namespace Protobuf
