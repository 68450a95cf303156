#pragma once

// What the serializer's code generator applies to a UnitRef<T> member: it travels as a 64-bit
// unit id, written from UnitId() and rebuilt from the id and the context's "GameState". The
// member tables do this directly (Members::UnitReferenceMember); this keeps the generator's view.

#include <cstdint>
#include <string>
#include <typeindex>

#include "Protobuf/Annotations.h"

namespace Logic::Game {

class ProtoUnitRefConverter final : public Protobuf::IProtoConverter {
public:
    std::type_index GetFieldType() const override { return typeid(std::int64_t); }
    std::string GetWriteString(const std::string& valueStr, std::type_index /*fieldType*/) const override {
        return valueStr + ".UnitId()";
    }
    std::string GetReadString(const std::string& valueStr, std::type_index /*fieldType*/, const std::string& setter) const override {
        return "{ const std::int64_t id = " + valueStr + "; context.GetReference(\"GameState\", [=](auto state) { " + setter +
               "(id, state); }); }";
    }
};

}  // namespace Logic::Game
