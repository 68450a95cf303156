#pragma once

// Writing and reading old game states with the generated model, over the shared legacy world.

#include <memory>
#include <vector>

#include "GeneratedSerializer/GeneratedSerializer.h"
#include "Protobuf/ProtoObject.h"
#include "support/LegacyStateWorld.h"

namespace StateTests {

using LegacyTests::PlayedState;
using LegacyTests::WorldContext;

using Bytes = std::vector<std::uint8_t>;

// Through the TypeModel base, whose byte pipelines the keyed model's own overloads hide.
inline const Protobuf::TypeModel& Model() {
    static const Protobuf::GeneratedSerializer model;
    return model;
}

inline Bytes Write(const Protobuf::ObjectPtr& value) { return Model().Serialize(Protobuf::ProtoValue(value)); }

template <typename T>
std::shared_ptr<T> Read(const Bytes& bytes, std::int32_t key, Protobuf::IProtoContext* context) {
    Protobuf::ProtoValue value = Model().Deserialize(bytes, Protobuf::ProtoValue(), key, context);
    return std::dynamic_pointer_cast<T>(std::get<Protobuf::ObjectPtr>(value));
}

}  // namespace StateTests
