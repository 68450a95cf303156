#pragma once

// Writing and reading old game states with the generated model, over the shared legacy world:
// a context that knows every model of the world by name (the world owns them) and keeps what the
// readers publish.

#include <memory>
#include <vector>

#include "GeneratedSerializer/GeneratedSerializer.h"
#include "Protobuf/ProtoObject.h"
#include "support/CodecFixture.h"
#include "support/LegacyWorld.h"

namespace StateTests {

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

// Answers every model of the world by name at once; other names wait (Fixture::Context).
inline std::unique_ptr<Fixture::Context> WorldContext(LegacyTests::LegacyWorld& world) {
    auto context = std::make_unique<Fixture::Context>();
    std::vector<Logic::Models::Base::Model*> models = {&world.Gold,         &world.Coins,          &world.Science,      &world.RankItem,
                                                       &world.Trophy,       &world.SpeedBooster,   &world.LuckyBooster, &world.PowerBooster,
                                                       &world.TradeBooster, &world.BonusBooster,   &world.DiscountBooster, &world.Chest,
                                                       &world.Rarity,       &world.GoldConfig,     &world.TradeConfig,  &world.ScienceConfig,
                                                       &world.RankConfig,   &world.MainWorld,      &world.EventWorld,   &world.Schedule,
                                                       &world.BattlePass,   &world.Game};
    for (int i = 0; i < 2; ++i) {
        models.push_back(&world.Products[i]);
        models.push_back(&world.Industries[i]);
        models.push_back(&world.Cards[i]);
        models.push_back(&world.Ranks[i]);
        for (auto& producer : world.Producers[i]) models.push_back(&producer);
    }
    // Not owned: the world outlives the context.
    for (auto* model : models) context->Known[*model->Name] = Protobuf::ObjectPtr(std::shared_ptr<void>(), model);
    return context;
}

}  // namespace StateTests
