#pragma once

// Writing and reading old game states in their JSON form over the shared legacy world.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GeneratedSerializer/StateFixture.h"
#include "GeneratedSerializer/TypeRegistry.h"
#include "Logic/Game/GameState.h"
#include "Protobuf/JsonMessageCodec.h"
#include "Protobuf/KeyedTypeModel.h"
#include "Protobuf/ProtoSerializer.h"
#include "errors/Error.h"
#include "json/Json.h"

namespace StateTests {

using Json = Platform::Json::Document;

inline std::string JsonOf(const Protobuf::ObjectPtr& value) {
    return Protobuf::ProtoSerializer::Instance().SerializeAsJson(Protobuf::ProtoValue(value), nullptr);
}

inline Json TreeOf(const Protobuf::ObjectPtr& value) { return Platform::Json::Parse(JsonOf(value)); }

// The object read from `json` as the type under `key`.
template <typename T>
std::shared_ptr<T> FromJson(const std::string& json, std::int32_t key, Protobuf::IProtoContext* context) {
    const Protobuf::ProtoValue value = Protobuf::ProtoSerializer::Instance().DeserializerFromJson(
        std::string_view(json), Protobuf::ProtoValue(), Protobuf::TypeRegistry::Find(key), context);
    return std::dynamic_pointer_cast<T>(std::get<Protobuf::ObjectPtr>(value));
}

// A game state read from a document over the world's models.
inline std::shared_ptr<Logic::Game::GameState> StateFromJson(LegacyTests::LegacyWorld& world, const Json& tree) {
    auto context = WorldContext(world);
    return FromJson<Logic::Game::GameState>(tree.dump(), 3, context.get());
}

// The bound message of a key.
inline const Protobuf::MessageType& MessageOf(std::int32_t key) {
    static const std::vector<Protobuf::TypeBinding> bindings = Protobuf::GeneratedBindings();
    for (const auto& binding : bindings) {
        if (binding.Key == key && binding.Message) return *binding.Message;
    }
    throw Platform::InvalidOperationError("No message bound to key " + std::to_string(key));
}

// A unit object read as the reader of the unit type under `key` reads it where that type is a
// member's declared class (a world's "RankManager", say), into `given`; the hooks are not run.
inline Protobuf::ObjectPtr ReadUnitAs(std::int32_t key, const std::string& json, Protobuf::ObjectPtr given, Protobuf::IProtoContext* context) {
    const Json document = Platform::Json::Parse(json);
    Protobuf::JsonTokenReader tokens(document);
    Protobuf::JsonProtoReader reader(tokens, context);
    return Protobuf::JsonMessageCodec::Read(MessageOf(20), reader, std::move(given), &MessageOf(key));
}

// The property names of an object, in order.
inline std::vector<std::string> NamesOf(const Json& object) {
    std::vector<std::string> names;
    for (const auto& [name, value] : object.items()) names.push_back(name);
    return names;
}

// One change of a written document (the value at a JSON pointer) and a part of the FormatError
// message that reading it must give.
struct Edit {
    const char* What;
    const char* Path;
    Json Value;
    std::string Message;
};

// Each edit of `written`, read by `read`: a FormatError whose message holds the edit's part.
inline void ExpectRefused(const Json& written, const std::vector<Edit>& edits, const std::function<void(const Json&)>& read) {
    for (const Edit& edit : edits) {
        Json tree = written;
        tree[Json::json_pointer(edit.Path)] = edit.Value;
        try {
            read(tree);
            ADD_FAILURE() << edit.What << ": read";
        } catch (const Platform::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(edit.Message), std::string::npos) << edit.What << ": " << error.what();
        }
    }
}

}  // namespace StateTests
