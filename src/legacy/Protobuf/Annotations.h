#pragma once

// The schema records of the old model's types and the converter contract they name. The codec's
// writers and readers repeat their content in the member tables; nothing reads them at run time.

#include <cstdint>
#include <string>
#include <typeindex>

namespace Protobuf {

class IProtoConverter {
public:
    virtual ~IProtoConverter() = default;
    virtual std::type_index GetFieldType() const = 0;
    virtual std::string GetWriteString(const std::string& valueStr, std::type_index fieldType) const = 0;
    virtual std::string GetReadString(const std::string& valueStr, std::type_index fieldType, const std::string& setter) const = 0;
};

struct ProtoContractAttribute { std::int32_t Tag; };
struct ProtoMemberAttribute { std::int32_t Tag; };
struct ProtoIncludeAttribute { std::int32_t Tag; std::type_index KnownType; };
struct ProtoReferenceAttribute { std::string Key; };
struct ProtoDeserializeAttribute {};
struct ProtoDeserializedAttribute {};
struct ProtoSerializeAttribute {};
struct ProtoConverterAttribute { std::type_index Converter; bool FieldsOnly; };
struct ProtoMemberConverterAttribute : ProtoMemberAttribute { std::type_index Converter; };
struct ProtoExclude { std::type_index excludeType; };
struct ProtoDerivedFromData { std::int32_t tag; std::type_index baseType; };
struct JsonSchemaWidgetAttribute { std::string Widget; };

}  // namespace Protobuf
