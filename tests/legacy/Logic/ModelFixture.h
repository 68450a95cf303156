#pragma once

// Round trips of the old model through the generated serializer, with a context that answers
// config references from a table of named models.

#include <memory>
#include <string>

#include "../support/CodecFixture.h"
#include "Protobuf/ProtoSerializer.h"

namespace ModelFixture {

template <typename T>
std::shared_ptr<T> RoundTrip(const std::shared_ptr<T>& value, Fixture::Context& context) {
    const auto& serializer = Protobuf::ProtoSerializer::Instance();
    const auto bytes = serializer.Serialize(Protobuf::ObjectPtr(value));
    return serializer.Deserialize<T>(bytes, nullptr, &context);
}

template <typename T>
std::shared_ptr<T> Named(const std::string& name) {
    auto model = std::make_shared<T>();
    model->Name = name;
    return model;
}

}  // namespace ModelFixture
