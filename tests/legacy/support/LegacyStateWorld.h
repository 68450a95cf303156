#pragma once

// Old game states over the shared legacy world: a reading context that knows every model of the
// world by name (the world owns them) and keeps what the readers publish, and a played state.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Logic/Game/BigNumber.h"
#include "Logic/Game/Events/EventScheduler.h"
#include "Logic/Game/GameState.h"
#include "Logic/Game/Industries/IndustryManager.h"
#include "Logic/Game/ProducingIndustry.h"
#include "Logic/Game/Trades/TradeManager.h"
#include "Logic/Game/WorldState.h"
#include "Logic/Models/Base/IModelDatabase.h"
#include "errors/Error.h"
#include "support/CodecFixture.h"
#include "support/LegacyWorld.h"

namespace LegacyTests {

// Every model of the world (the world owns them).
inline std::vector<Logic::Models::Base::Model*> WorldModels(LegacyWorld& world) {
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
    for (auto& mission : world.Missions) models.push_back(&mission);
    return models;
}

// Answers every model of the world by name at once; other names wait (Fixture::Context).
inline std::unique_ptr<Fixture::Context> WorldContext(LegacyWorld& world) {
    auto context = std::make_unique<Fixture::Context>();
    // Not owned: the world outlives the context.
    for (auto* model : WorldModels(world)) context->Known[*model->Name] = Protobuf::ObjectPtr(std::shared_ptr<void>(), model);
    return context;
}

// A config database holding the world's models (not owned: the world outlives it), at version "7".
class WorldDatabase final : public Logic::Models::Base::IModelDatabase {
public:
    explicit WorldDatabase(LegacyWorld& world) {
        for (auto* model : WorldModels(world)) _models[*model->Name] = model;
    }
    const std::optional<std::string>& ModelVersion() const override { return _version; }
    const Logic::Models::Base::Model& GetModel(const std::optional<std::string>& name) const override {
        if (!name) throw Platform::ArgumentNullError("name");
        auto found = _models.find(*name);
        if (found == _models.end()) throw Platform::Error("Model " + *name + " not loaded!");
        return *found->second;
    }
    void GetModel(const std::optional<std::string>& key, const Protobuf::TypeRow* /*type*/, ModelSetter setter) override {
        if (!key) throw Platform::ArgumentNullError("key");
        auto found = _models.find(*key);
        if (found != _models.end()) setter(std::shared_ptr<Logic::Models::Base::Model>(std::shared_ptr<void>(), found->second));
    }

private:
    std::optional<std::string> _version = "7";
    std::unordered_map<std::string, Logic::Models::Base::Model*> _models;
};

// A played state: one industry with its producers, a trade, and the five members whose
// constructor default is not the wire's zero set to false/0.
inline std::shared_ptr<Logic::Game::GameState> PlayedState(LegacyWorld& world) {
    auto state = world.Setup();
    auto industry = Logic::Game::Industries::MainIndustryManager::Create(*state, &world.Industries[0]);
    state->MainState->_industryManagers = std::vector<std::shared_ptr<Logic::Game::Industries::IndustryManager>>{industry};
    auto trade = std::make_shared<Logic::Game::Trades::IndustryTrade>(*state, industry);
    trade->_boosterValue = std::make_shared<Logic::Game::BigNumber>(0);
    state->MainState->TradeManager->_trades->push_back(trade);
    (*industry->_producingIndustries)[0]->_produceRemainingDuration = std::make_shared<Logic::Game::BigNumber>(0);
    state->EventScheduler->_isFirstEvent = false;
    state->MainState->Offers->WeekNumber = 0;
    state->Random->state = 0;
    state->_features = std::vector<Logic::Game::LockFeatures>{Logic::Game::LockFeatures::Kingdom, Logic::Game::LockFeatures::Shop};
    return state;
}

}  // namespace LegacyTests
