// The checks of the legacy layer's fuzz targets (FuzzChecks.h).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "GeneratedSerializer/TypeRegistry.h"
#include "Logic/Game/GameState.h"
#include "Logic/Models/Base/ModelDatabase.h"
#include "Logic/Player/PlayerContext.h"
#include "Protobuf/ProtoSerializer.h"
#include "Protobuf/ProtoReader.h"
#include "errors/Error.h"
#include "json/Parse.h"
#include "support/ConfigPackage.h"
#include "support/LegacyStateWorld.h"
#include "text/Base64.h"

namespace Fuzz {
namespace {

using Protobuf::ProtoReader;

// Walks a message of unknown fields; each length-delimited field is also tried as a nested message
// of its own, which may refuse it (the bytes need not be a message).
void WalkMessage(std::span<const std::uint8_t> bytes, int depth) {
    ProtoReader reader(bytes, nullptr);
    while (reader.ReadFieldHeader() > 0) {
        if (reader.LastWireType() != 2) {
            reader.SkipField();
            continue;
        }
        const std::vector<std::uint8_t> nested = reader.ReadBytes();
        if (depth >= ProtoReader::MaxDepth) continue;
        try {
            WalkMessage(nested, depth + 1);
        } catch (const Platform::Error&) {
        }
    }
}

// The bytes read as `key` over the world's models, written, read and written again: a value that
// reads must write, and its bytes must read back to the same bytes.
void CheckStateRoundTrip(const std::string& what, std::span<const std::uint8_t> bytes, std::int32_t key, LegacyTests::LegacyWorld& world) {
    const Protobuf::TypeModel& model = Protobuf::ProtoSerializer::Instance().Model();
    Protobuf::ProtoValue read;
    try {
        auto context = LegacyTests::WorldContext(world);
        read = model.Deserialize(bytes, Protobuf::ProtoValue(), key, context.get());
    } catch (const Platform::Error&) {
        return;  // the answer to bytes that are no such object
    }
    const auto* object = std::get_if<Protobuf::ObjectPtr>(&read);
    if (!object || !*object) return;
    std::vector<std::uint8_t> first;
    try {
        first = model.Serialize(read);
    } catch (const Platform::Error& e) {
        throw Finding("LegacyState: a " + what + " that was read cannot be written: " + e.what());
    }
    Protobuf::ProtoValue again;
    try {
        auto context = LegacyTests::WorldContext(world);
        again = model.Deserialize(first, Protobuf::ProtoValue(), key, context.get());
    } catch (const Platform::Error& e) {
        throw Finding("LegacyState: a written " + what + " cannot be read back: " + e.what());
    }
    if (model.Serialize(again) != first) throw Finding("LegacyState: a " + what + " does not come back to its bytes");
}

// The JSON tree read as `key` with a context from `makeContext` (a new one for each read), written,
// read and written again: a value that reads must write, and its text must read back to the same
// text. Findings name `target`. The value read is returned (empty when the text is no such value).
template <typename MakeContext>
Protobuf::ProtoValue CheckJsonRoundTripWith(const std::string& target, const std::string& what, const Platform::Json::Document& tree,
                                            std::int32_t key, const MakeContext& makeContext) {
    const auto& serializer = Protobuf::ProtoSerializer::Instance();
    const Protobuf::TypeRow* row = Protobuf::TypeRegistry::Find(key);
    Protobuf::ProtoValue read;
    try {
        auto context = makeContext();
        read = serializer.DeserializerFromJsonTree(tree, Protobuf::ProtoValue(), row, context.get());
    } catch (const Platform::Error&) {
        return {};  // the answer to a text that is no such object
    }
    if (const auto* object = std::get_if<Protobuf::ObjectPtr>(&read); object && !*object) return {};  // an abstract base read as nothing
    std::string first;
    try {
        first = serializer.SerializeAsJson(read, nullptr);
    } catch (const Platform::Error& e) {
        throw Finding(target + ": a " + what + " that was read cannot be written: " + e.what());
    }
    Protobuf::ProtoValue again;
    try {
        auto context = makeContext();
        again = serializer.DeserializerFromJson(std::string_view(first), Protobuf::ProtoValue(), row, context.get());
    } catch (const Platform::Error& e) {
        throw Finding(target + ": a written " + what + " cannot be read back: " + e.what() + " (" + first + ")");
    }
    if (serializer.SerializeAsJson(again, nullptr) != first) throw Finding(target + ": a " + what + " does not come back to its text: " + first);
    return read;
}

// The same over the world's models.
void CheckJsonRoundTrip(const std::string& what, const Platform::Json::Document& tree, std::int32_t key, LegacyTests::LegacyWorld& world) {
    CheckJsonRoundTripWith("LegacyJson", what, tree, key, [&] { return LegacyTests::WorldContext(world); });
}

}  // namespace

void CheckLegacyWire(std::string_view input) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());

    // The same bytes through Base64 and back.
    const std::vector<std::uint8_t> back = Platform::Text::FromBase64(Platform::Text::ToBase64(bytes));
    if (!std::equal(back.begin(), back.end(), bytes.begin(), bytes.end())) throw Finding("LegacyWire: Base64 changes the bytes it encoded");

    // The input as Base64 text: what it decodes to comes back through its own text.
    try {
        const std::vector<std::uint8_t> decoded = Platform::Text::FromBase64(input);
        if (Platform::Text::FromBase64(Platform::Text::ToBase64(decoded)) != decoded) {
            throw Finding("LegacyWire: Base64 text decodes to bytes that do not come back through their own text");
        }
    } catch (const Platform::Error&) {
    }

    // A refusal of the reader is its answer to bad bytes.
    try {
        WalkMessage(bytes, 0);
    } catch (const Platform::Error&) {
    }
}

void CheckLegacyModelPackage(std::string_view input) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    std::shared_ptr<Logic::Models::Base::ModelDatabase> database;
    try {
        database = Logic::Models::Base::ModelDatabase::FromBytes(bytes);
    } catch (const Platform::Error&) {
        return;  // the answer to a package that cannot be read
    }
    // Every model that loaded comes back through its binary form, read with the database as the
    // context (so its references resolve as they did), to the same bytes.
    const auto& serializer = Protobuf::ProtoSerializer::Instance();
    for (const auto& [name, model] : database->Models()) {
        const std::vector<std::uint8_t> written = serializer.Serialize(Protobuf::ObjectPtr(model));
        const Protobuf::ProtoObject& object = *model;
        const std::int32_t key = serializer.Model().GetKeyImpl(typeid(object));
        const Protobuf::ProtoValue read = serializer.Model().Deserialize(written, Protobuf::ProtoValue(Protobuf::ObjectPtr()), key, database.get());
        if (serializer.Serialize(read) != written) throw Finding("LegacyModelPackage: model " + name + " does not come back to its bytes");
    }
}

void CheckLegacyState(std::string_view input) {
    static LegacyTests::LegacyWorld world;  // the config models every state refers to
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    CheckStateRoundTrip("game state", bytes, 3, world);
    CheckStateRoundTrip("saved blob", bytes, 7, world);
    CheckStateRoundTrip("conflict summary", bytes, 1001, world);
}

void CheckLegacyBlob(std::string_view input) {
    static LegacyTests::LegacyWorld world;  // the config models every player refers to
    static const auto models = std::make_shared<LegacyTests::WorldDatabase>(world);
    constexpr std::size_t cap = 1024 * 1024;
    const std::vector<std::uint8_t> bytes(input.begin(), input.end());
    for (bool compressed : {false, true}) {
        const Logic::Player::SavedBlob blob(bytes, "7", compressed);
        std::unique_ptr<Logic::Player::PlayerContext> context;
        try {
            context = std::make_unique<Logic::Player::PlayerContext>(models, &blob, cap);
        } catch (const Platform::Error&) {
            continue;  // the answer to bytes that are no player
        }
        const std::string kind = compressed ? "compressed" : "plain";
        Logic::Player::SavedBlob exported;
        std::optional<std::vector<std::uint8_t>> first;
        try {
            exported = context->ExportBlob(context->Player(), compressed);
            first = context->ExportPlayer().Data;
        } catch (const Platform::Error& e) {
            throw Finding("LegacyBlob: a " + kind + " player that imported cannot be exported: " + e.what());
        }
        try {
            const Logic::Player::PlayerContext again(models, &exported, cap);
            if (again.ExportPlayer().Data != first) throw Finding("LegacyBlob: a " + kind + " player does not come back to its bytes");
        } catch (const Platform::Error& e) {
            throw Finding("LegacyBlob: an exported " + kind + " player cannot be imported: " + e.what());
        }
    }
}

void CheckLegacyJson(std::string_view input) {
    static LegacyTests::LegacyWorld world;
    Platform::Json::Document tree;
    try {
        tree = Platform::Json::Parse(input, Protobuf::ProtoSerializer::JsonReadOptions());
    } catch (const Platform::Error&) {
        return;  // the answer to text that is no JSON
    }
    CheckJsonRoundTrip("conflict summary", tree, 1001, world);
    CheckJsonRoundTrip("saved blob", tree, 7, world);
    CheckJsonRoundTrip("random generator", tree, 1, world);
    CheckJsonRoundTrip("player profile", tree, 12, world);
    CheckJsonRoundTrip("time-skip storage", tree, 370, world);
}

void CheckLegacyConfigJson(std::string_view input) {
    static const auto database = Logic::Models::Base::ModelDatabase::FromBytes(LegacyTests::ConfigPackage().Bytes());
    // Family roots read every kind by its "__classType"; the value records are read at top level too.
    static constexpr std::pair<const char*, std::int32_t> Types[] = {
        {"package", 9},          {"model entry", 10},      {"model assets", 8},       {"text id", 4},
        {"sprite", 5},           {"asset", 6},             {"caravan timing", 311},   {"game model", 11},
        {"item", 14},            {"requirement", 18},      {"industry model", 19},    {"mission model", 29},
        {"manager config", 35},  {"chest reward", 40},     {"chest rule", 41},        {"rarity", 43},
        {"upgrade cost", 53},    {"world model", 54},      {"event schedule", 60},    {"event rewards", 61},
        {"battle pass", 64},     {"shop item", 300},       {"slot chance", 301},      {"shop config", 302},
        {"rarity count", 303},   {"card price", 304},      {"caravan settings", 310}, {"caravan reward", 312},
        {"offer", 350},          {"tier price", 357},      {"offer reward", 399},     {"event progress", 400},
        {"leaderboard timing", 403},
    };
    Platform::Json::Document tree;
    try {
        tree = Platform::Json::Parse(input, Protobuf::ProtoSerializer::JsonReadOptions());
    } catch (const Platform::Error&) {
        return;  // the answer to text that is no JSON
    }
    const auto makeContext = [] { return std::make_unique<Logic::Models::Base::ModelProtoContext>(database); };
    for (const auto& [what, key] : Types) {
        const Protobuf::ProtoValue read = CheckJsonRoundTripWith("LegacyConfigJson", what, tree, key, makeContext);
        if (key != 9) continue;
        // A package's models, loaded from its entries' data, come back through their JSON form.
        const auto* record = std::get_if<Protobuf::ObjectPtr>(&read);
        if (!record || !*record) continue;
        std::shared_ptr<Logic::Models::Base::ModelDatabase> models;
        try {
            models = Logic::Models::Base::ModelDatabase::FromBytes(Protobuf::ProtoSerializer::Instance().Serialize(*record));
        } catch (const Platform::Error&) {
            continue;  // the answer to a package that cannot be loaded
        }
        if (const std::string fault = LegacyTests::JsonParityFault(models, false); !fault.empty()) throw Finding("LegacyConfigJson: " + fault);
    }
}

void CheckLegacyStateJson(std::string_view input) {
    static LegacyTests::LegacyWorld world;  // the config models every state refers to
    const auto& serializer = Protobuf::ProtoSerializer::Instance();
    const Protobuf::TypeRow* row = Protobuf::TypeRegistry::Find(3);
    Protobuf::ProtoValue read;
    try {
        const Platform::Json::Document tree = Platform::Json::Parse(input, Protobuf::ProtoSerializer::JsonReadOptions());
        auto context = LegacyTests::WorldContext(world);
        read = serializer.DeserializerFromJsonTree(tree, Protobuf::ProtoValue(), row, context.get());
    } catch (const Platform::Error&) {
        return;  // the answer to a text that is no game state
    }
    std::string first;
    try {
        first = serializer.SerializeAsJson(read, nullptr);
    } catch (const Platform::Error& e) {
        throw Finding(std::string("LegacyStateJson: a game state that was read cannot be written: ") + e.what());
    }
    const auto readBack = [&](const auto& read, const char* how) {
        try {
            auto context = LegacyTests::WorldContext(world);
            return read(context.get());
        } catch (const Platform::Error& e) {
            throw Finding(std::string("LegacyStateJson: a game state written ") + how + " cannot be read back: " + e.what());
        }
    };
    const Protobuf::ProtoValue again = readBack(
        [&](Protobuf::IProtoContext* context) { return serializer.DeserializerFromJson(std::string_view(first), Protobuf::ProtoValue(), row, context); },
        "in JSON");
    if (serializer.SerializeAsJson(again, nullptr) != first) throw Finding("LegacyStateJson: a game state does not come back to its text");
    std::vector<std::uint8_t> bytes;
    try {
        bytes = serializer.Model().Serialize(again);
    } catch (const Platform::Error& e) {
        throw Finding(std::string("LegacyStateJson: a game state read from JSON cannot be written in binary: ") + e.what());
    }
    const Protobuf::ProtoValue binary = readBack(
        [&](Protobuf::IProtoContext* context) { return serializer.Model().Deserialize(bytes, Protobuf::ProtoValue(), 3, context); }, "in binary");
    if (serializer.SerializeAsJson(binary, nullptr) != first) {
        throw Finding("LegacyStateJson: a game state does not come back to its text through the binary form");
    }
}

}  // namespace Fuzz
