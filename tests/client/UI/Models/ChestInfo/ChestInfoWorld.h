/*
 * Lets a test build chest and mission info models without the running game. A test fills the
 * public fakes, then hands the container to a DynamicModelsFactory, whose calls resolve the
 * services from it. The container and the fields share the same objects, so a change made through
 * a field is what the models read. The static helpers build the estimates and missions that go
 * into the fakes and the factory calls.
 */
#pragma once

// ChestInfoWorld: the services the chest and mission info dialog reads, in a screen container:
// a scripted gacha module, a rank module, a reward row factory; icons that name their lookup and
// a localization store with the texts the tests read.

#include <memory>
#include <optional>

#include "GameLogic/Modules/Gacha/IGachaModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "support/FakeGachaModule.h"
#include "support/FakeMission.h"
#include "support/FakeRankModule.h"
#include "support/FakeUIManager.h"
#include "support/NamedIcons.h"
#include "support/TableLocalesProvider.h"

namespace Support {

struct ChestInfoWorld {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using Estimation = GameLogic::Modules::Gacha::GachaRewardEstimation;
    using RewardType = Balance::Rewards::RewardType;

    // Binding happens in the body because all fields, the container being the last, are built by
    // then. The two fakes are bound under the interfaces the models ask for, the row factory under
    // its own type.
    ChestInfoWorld() {
        container->BindInstance<FakeGachaModule, GameLogic::Modules::Gacha::IGachaModule>(gacha);
        container->BindInstance<CoreTests::FakeRankModule, GameLogic::Modules::Rank::IRankModule>(rank);
        container->BindInstance<UI::Models::Factories::RewardsDataFactory>(rows);
    }

    // Sets the value alone: minimum, maximum and chance stay empty, so the row shows a plain
    // amount.
    static Estimation Resource(const char* id, double value) { return {RewardType::Resources, id, {}, {}, BigDouble(value), {}}; }
    // Empty and zero are different inputs here: Card("EpicCard", {}, 0.2) has no value at all,
    // while Card("CommonCard", 0.0, 0.01) has a value of zero.
    static Estimation Card(const char* rarity, std::optional<double> value, std::optional<double> chance) {
        auto big = [](std::optional<double> v) { return v ? std::optional<BigDouble>(BigDouble(*v)) : std::nullopt; };
        return {RewardType::ResearcherByRarity, rarity, {}, {}, big(value), big(chance)};
    }
    static std::shared_ptr<CoreTests::FakeMission> Mission(RewardType type, const char* id) {
        auto mission = std::make_shared<CoreTests::FakeMission>("m1");
        mission->reward = {type, id, BigDouble(3.0)};
        return mission;
    }

    // Members are built in this order and destroyed in reverse, so the application exists before
    // the UI object is created and outlives the rest.
    Platform::Engine::HeadlessApplication app;
    FakeUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<FakeUIManager>();
    ScopedNamedIcons icons;
    Localization::ScopedLocalizationFacade facade{LoadedStore({{"rank.x", "Rank {0}"}, {"mission.title", "Mission"}})};
    std::shared_ptr<FakeGachaModule> gacha = std::make_shared<FakeGachaModule>();
    std::shared_ptr<CoreTests::FakeRankModule> rank = std::make_shared<CoreTests::FakeRankModule>(3);
    std::shared_ptr<UI::Models::Factories::RewardsDataFactory> rows =
        std::make_shared<UI::Models::Factories::RewardsDataFactory>(std::make_shared<FakeResearchersModule>());
    // The world must outlive the factory calls: a DynamicModelsFactory does not keep the container
    // alive by itself.
    std::shared_ptr<Platform::Di::Container> container = std::make_shared<Platform::Di::Container>();
};

}  // namespace Support
