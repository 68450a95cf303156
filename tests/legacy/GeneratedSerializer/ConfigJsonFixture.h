#pragma once

// What the config models' JSON tests share: models made and filled in one expression, the message
// of a FormatError, and the check that a model writes a given text and reads back to it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "errors/Error.h"
#include "support/ConfigPackage.h"

namespace ConfigJsonFixture {

template <typename T>
std::shared_ptr<T> Make(const std::function<void(T&)>& fill = {}) {
    auto model = std::make_shared<T>();
    if (fill) fill(*model);
    return model;
}

inline std::string FormatErrorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const Platform::FormatError& e) {
        return e.what();
    }
    return "no FormatError";
}

// `model` is written as `json`, which reads (under the model's own key, against `config` when
// given) into a model of the same class that writes the same text.
inline void ExpectJsonBothWays(const Protobuf::ObjectPtr& model, const std::string& json, LegacyTests::LoadedConfig* config = nullptr) {
    EXPECT_EQ(LegacyTests::JsonOf(model), json);
    const Protobuf::ProtoObject& object = *model;
    const std::int32_t key = Protobuf::ProtoSerializer::Instance().Model().GetKeyImpl(typeid(object));
    const Protobuf::ObjectPtr read = config ? config->Read(json, key) : LegacyTests::ObjectFromJson(json, key);
    ASSERT_TRUE(read) << json;
    const Protobuf::ProtoObject& readObject = *read;
    EXPECT_EQ(typeid(readObject), typeid(object)) << json;
    EXPECT_EQ(LegacyTests::JsonOf(read), json);
}

}  // namespace ConfigJsonFixture
