// A headless, greedy player on the shipped main world: proves the content playable end to end and
// records how far such a player gets per simulated hour (docs/content.md keeps the table).
//
// The player, once per simulated second: collects the missions and the science on offer, ranks up
// when enough missions are collected, opens an industry as soon as it may and can pay, trades every
// good it can, then buys, industry by industry and from the top tier down, as many units as it can
// afford of every unlocked generator, keeping back what an industry it may open would cost. Every
// frame it starts the manual cycles of the generators it owns (no researchers exist yet, so no
// manager automates anything). It never watches an ad.
//
// Stand-ins for what is not built yet:
// - the tutorial, which would unlock the features: the player unlocks them itself through the
//   features module at the ranks the content expects (missions and trades at rank 1, the boost at 2,
//   researchers and the shop at 3, the battle pass at 4, air drops at 5, the fairs at 7);
// - the chests, hourglasses and cards by rarity that some missions and ranks pay: a stand-in
//   applier counts them, so that collecting such a mission or ranking up works.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "Balance/Events/EventsConfig.h"
#include "Balance/GameBalance.h"
#include "BigNumbers/BigDouble.h"
#include "GameLogic/Modules/GameModules.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Missions/IMission.h"
#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Rewards/IRewardTypeApplier.h"
#include "GameLogic/Modules/Rewards/RewardsApplier.h"
#include "GameLogic/Modules/Science/IScienceCollectModule.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "GameLogic/StateFactory.h"
#include "PlayerState/State.h"
#include "di/Container.h"
#include "random/RandomEngine.h"
#include "resources/ResourceFolder.h"
#include "support/FakeCrashReporter.h"
#include "support/FakeUpdater.h"
#include "time/ManualClock.h"

namespace {

using Scritps::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using NewLogic::TypedEntities::Features;
namespace Modules = GameLogic::Modules;

constexpr int FramesPerSecond = 10;
constexpr int SimulatedHours = 4;

// Counts the rewards of a type whose module is not built yet.
class StandInRewardApplier final : public Modules::Rewards::IRewardTypeApplier {
public:
    explicit StandInRewardApplier(Balance::Rewards::RewardType type) : _type(type) {}
    Balance::Rewards::RewardType Type() const override { return _type; }
    void ApplyReward(const Balance::Rewards::RewardData&, bool) override { ++applied; }
    int applied = 0;

private:
    Balance::Rewards::RewardType _type;
};

std::string LoadResource(const std::string& path) {
    const Platform::ResourceFolder folder(BRINDLEMOOR_TEST_RESOURCES);
    std::optional<std::string> text = folder.LoadText(path);
    if (!text) throw std::runtime_error("no resource " + path);
    return *text;
}

// A new main world on the shipped content, on a manual clock, stepped frame by frame.
struct ContentWorld {
    ContentWorld() {
        Platform::RandomEngine::Seed(20260601);
        parent->BindInstance<NewLogic::Analytics::AnalyticsService>(
            std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>()));
        parent->BindInstance<Platform::IClock>(std::shared_ptr<Platform::IClock>(clock));
        state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*balance, *clock));
        world = std::make_unique<Modules::GameModules>(parent, balance, state, events, state->MainWorld, updater);
        auto rewards = Get<Modules::Rewards::RewardsApplier>();
        for (auto type : {Balance::Rewards::RewardType::Gacha, Balance::Rewards::RewardType::Experiment,
                          Balance::Rewards::RewardType::ResearcherByRarity}) {
            standIns.push_back(std::make_shared<StandInRewardApplier>(type));
            rewards->RegisterApplier(standIns.back());
        }
        world->Start();
    }

    template <typename T>
    std::shared_ptr<T> Get() const {
        return world->Container()->Resolve<T>();
    }

    void Frame() {
        constexpr double dt = 1.0 / FramesPerSecond;
        clock->Advance(Platform::TimeSpan::FromMilliseconds(1000.0 / FramesPerSecond));
        updater.Frame(static_cast<float>(dt));
    }

    std::shared_ptr<Balance::GameBalance> balance =
        std::make_shared<Balance::GameBalance>(Balance::GameBalance::FromJson(LoadResource("Balance/main")));
    std::shared_ptr<Balance::Events::EventsConfig> events = std::make_shared<Balance::Events::EventsConfig>(
        Balance::Events::EventsConfig::FromJson(LoadResource("Balance/EventsConfig")));
    std::shared_ptr<Platform::ManualClock> clock = std::make_shared<Platform::ManualClock>(
        Platform::DateTime(2026, 6, 1, 8, 0, 0, Platform::DateTimeKind::Utc));
    std::shared_ptr<Platform::Di::Container> parent = std::make_shared<Platform::Di::Container>();
    std::shared_ptr<PlayerState::State> state;
    CoreTests::FakeUpdater updater;
    std::vector<std::shared_ptr<StandInRewardApplier>> standIns;
    std::unique_ptr<Modules::GameModules> world;
};

class GreedyPlayer {
public:
    explicit GreedyPlayer(const ContentWorld& world)
        : _resources(world.Get<Modules::Resource::IResourceModule>()),
          _generators(world.Get<Modules::Generators::GeneratorsModule>()),
          _industries(world.Get<Modules::Industries::IIndustryModule>()),
          _trades(world.Get<Modules::Trade::ITradeModule>()),
          _rank(world.Get<Modules::Rank::IRankModule>()),
          _missions(world.Get<Modules::Missions::IMissionsModule>()),
          _science(world.Get<Modules::Science::IScienceCollectModule>()),
          _features(world.Get<Modules::IFeaturesModule>()) {
        for (const auto& generator : _generators->GetAllGenerators()) {
            if (!generator->Data().Cost.empty()) _forSale.push_back(generator);
        }
        // From the top tier down: the chain's last generator is its best.
        std::reverse(_forSale.begin(), _forSale.end());
    }

    int Rank() const { return _rank->Rank().Value().Value(); }

    // Every frame: start the manual cycles of what the player owns.
    void Tap() {
        for (const auto& generator : _forSale) {
            if (!generator->IsProduction().Value() && generator->Amount().Value() > BigDouble::Zero)
                generator->StartGeneration();
        }
    }

    // Once per simulated second.
    void Decide() {
        UnlockFeatures();
        if (_features->IsActive(Features::Missions)) CollectMissions();
        RankUpWhenReady();
        CollectScience();
        const std::map<ItemId, BigDouble> reserved = UnlockIndustries();
        if (_features->IsActive(Features::Trades)) {
            for (const auto& [item, trader] : _trades->Trades()) {
                if (trader->CanTrade().Value()) trader->Trade();
            }
        }
        BuyGenerators(reserved);
    }

private:
    // What the tutorial would unlock, at the ranks the content expects.
    void UnlockFeatures() {
        static const std::pair<int, Features> schedule[] = {
            {1, Features::Missions | Features::Trades}, {2, Features::Boost},
            {3, Features::Researchers | Features::Store}, {4, Features::BattlePass},
            {5, Features::Caravans}, {7, Features::Events}};
        for (const auto& [rank, features] : schedule) {
            if (Rank() >= rank && !_features->IsActive(features)) _features->Activate(features);
        }
    }

    void CollectMissions() {
        // Collecting retires a mission and changes the collection: walk a copy.
        for (;;) {
            bool collected = false;
            const auto& active = _missions->ActiveMissions();
            std::vector<std::shared_ptr<Modules::Missions::IMission>> missions(active.begin(), active.end());
            for (const auto& mission : missions) collected |= mission->TryCollectReward();
            if (!collected) return;
        }
    }

    void RankUpWhenReady() {
        const std::optional<int> target = _rank->TargetMissions().Value();
        if (target && _missions->CompletedMissions().Value() >= *target) _rank->RankUp();
    }

    void CollectScience() {
        for (const auto& generator : _forSale) {
            auto& collector = _science->GetGeneratorCollector(generator->Id());
            if (collector.AmountToCollect().Value()) collector.Collect();
        }
    }

    // Opens every industry the player may open and can pay for; returns what the industries it may
    // open but cannot pay for yet cost, which the purchases then leave alone.
    std::map<ItemId, BigDouble> UnlockIndustries() {
        std::map<ItemId, BigDouble> reserved;
        for (const auto& id : _industries->Industries()) {
            auto& industry = _industries->GetIndustry(id);
            if (industry.IsUnlocked().Value() || !industry.CanInteractWith().Value()) continue;
            industry.Unlock();
            if (!industry.IsUnlocked().Value()) {
                const auto& cost = industry.UnlockCost();
                reserved[cost.Resource()] = reserved[cost.Resource()] + cost.Qty();
            }
        }
        return reserved;
    }

    void BuyGenerators(const std::map<ItemId, BigDouble>& reserved) {
        for (const auto& generator : _forSale) {
            const auto& industry = generator->Data().IndustryId;
            if (industry && !_industries->GetIndustry(*industry).IsUnlocked().Value()) continue;
            if (!generator->Status().IsUnlocked().Value()) continue;
            std::optional<BigDouble> most;
            for (const auto* cost : generator->Cost()) {
                const auto& [item, qty] = std::pair(cost->Value().Resource(), cost->Value().Qty());
                BigDouble spendable = _resources->GetFlatAmount(item);
                if (auto kept = reserved.find(item); kept != reserved.end()) spendable -= kept->second;
                const BigDouble units = BigDouble::Floor(spendable / qty);
                if (!most || units < *most) most = units;
            }
            if (most && *most >= BigDouble::One) _generators->Purchase(generator->Id(), *most);
        }
    }

    std::shared_ptr<Modules::Resource::IResourceModule> _resources;
    std::shared_ptr<Modules::Generators::GeneratorsModule> _generators;
    std::shared_ptr<Modules::Industries::IIndustryModule> _industries;
    std::shared_ptr<Modules::Trade::ITradeModule> _trades;
    std::shared_ptr<Modules::Rank::IRankModule> _rank;
    std::shared_ptr<Modules::Missions::IMissionsModule> _missions;
    std::shared_ptr<Modules::Science::IScienceCollectModule> _science;
    std::shared_ptr<Modules::IFeaturesModule> _features;
    std::vector<std::shared_ptr<Modules::Generators::Generator>> _forSale;
};

// The first amount of the state that is not a finite number, as "id = text"; empty when none is.
std::string FirstAmountNotFinite(const PlayerState::State& state) {
    for (const auto* storage : {static_cast<const PlayerState::Resource::ResourceStorage*>(state.MainWorld->Resources.get()),
                                static_cast<const PlayerState::Resource::ResourceStorage*>(
                                    state.Common->CommonResources.get())}) {
        if (!storage) continue;
        for (const auto& [id, amount] : *storage) {
            if (BigDouble::IsNaN(amount) || BigDouble::IsInfinity(amount))
                return id.ToString() + " = " + amount.ToString();
        }
    }
    return {};
}

TEST(ContentPlaythroughTest, AGreedyPlayerReachesRankFourWithinFourHours) {
    ContentWorld world;
    GreedyPlayer player(world);

    for (int second = 1; second <= SimulatedHours * 3600; ++second) {
        for (int frame = 0; frame < FramesPerSecond; ++frame) {
            player.Tap();
            world.Frame();
        }
        player.Decide();
        const std::string broken = FirstAmountNotFinite(*world.state);
        ASSERT_EQ(broken, "") << "after " << second << " s";
        if (second % 3600 == 0) {
            std::printf("hour %d: rank %d\n", second / 3600, player.Rank());
        }
    }

    EXPECT_GE(player.Rank(), 4);
}

}  // namespace
