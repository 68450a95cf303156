#pragma once

// How the model's generator stores members that name config models. Declarations only: the member
// tables (Members::ReferenceMember) do at run time what these describe, and nothing creates them.
//
// ProtoModelConverter: a config model member is stored as the model's Name (nothing for no
// model) and read back through the reading context's GetReference with the member's type.
// ProtoModelRefConverter: a ModelRef<T> member is stored as its name and read back as
// ModelRef<T>(name, the context's reference "IModelDatabase").

#include <string>
#include <typeindex>

#include "Protobuf/Annotations.h"

namespace Logic::Models::Base {

class ProtoModelConverter final : public Protobuf::IProtoConverter {
public:
    std::type_index GetFieldType() const override;
    std::string GetWriteString(const std::string& valueStr, std::type_index fieldType) const override;
    std::string GetReadString(const std::string& valueStr, std::type_index fieldType, const std::string& setter) const override;
};

class ProtoModelRefConverter final : public Protobuf::IProtoConverter {
public:
    std::type_index GetFieldType() const override;
    std::string GetWriteString(const std::string& valueStr, std::type_index fieldType) const override;
    std::string GetReadString(const std::string& valueStr, std::type_index fieldType, const std::string& setter) const override;
};

}  // namespace Logic::Models::Base
