// A headless, greedy player on the shipped main world: proves the content playable end to end and
// records how far such a player gets per simulated hour (docs/content.md keeps the table).
//
// The player, once per simulated second: collects the missions and the science on offer, ranks up
// when enough missions are collected, opens an industry as soon as it may and can pay (saving for
// one that a few minutes of income would pay for), trades a good whenever a level costs a few
// seconds of it, then buys, from the top tier down, as many units as it can afford of every
// unlocked generator, saving for a tier that a minute of income would pay for. Every frame it starts
// the manual cycles of the generators it owns. It never upgrades a researcher, so only the cards
// that rewards bring make managers (at level 1). It never watches an ad.
//
// Stand-in for what is not built yet: the tutorial, which would unlock the features: the player
// unlocks them itself through the features module at the ranks the content expects (missions and
// trades at rank 1, the boost at 2, researchers and the shop at 3, the battle pass at 4, air drops
// at 5, the fairs at 7). The chests that missions and ranks pay are opened for real.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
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
        MeasureIncome();
        Amounts reserved = UnlockIndustries();
        if (_features->IsActive(Features::Trades)) Trade(reserved);
        BuyGenerators(reserved);
    }

private:
    using Amounts = std::map<ItemId, BigDouble>;

    // Save for a generator that this many seconds of income would pay for, and for an industry
    // that IndustrySaveHorizon seconds would; trade when a level costs no more than TradeHorizon
    // seconds of the good.
    static constexpr double SaveHorizon = 60;
    static constexpr double IndustrySaveHorizon = 300;
    static constexpr double TradeHorizon = 10;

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

    // What every item comes in at per second, from the generators' own figures.
    void MeasureIncome() {
        _income.clear();
        for (const auto& generator : _generators->GetAllGenerators()) {
            if (!generator->Status().IsUnlocked().Value()) continue;
            const auto& perSecond = generator->ProductionPerSecond().Value();
            _income[perSecond.Resource()] = Income(perSecond.Resource()) + perSecond.Qty();
        }
    }

    BigDouble Income(const ItemId& item) const {
        auto found = _income.find(item);
        return found == _income.end() ? BigDouble::Zero : found->second;
    }

    BigDouble Spendable(const ItemId& item, const Amounts& reserved) const {
        BigDouble held = _resources->GetFlatAmount(item);
        if (auto kept = reserved.find(item); kept != reserved.end()) held -= kept->second;
        return held;
    }

    static void Reserve(Amounts& reserved, const ItemId& item, const BigDouble& amount) {
        auto [at, added] = reserved.try_emplace(item, amount);
        if (!added) at->second += amount;
    }

    // How long the income of the item takes to make up what the spendable amount lacks of the
    // price; 0 when it is there, infinite when nothing makes the item.
    double SecondsToAfford(const ItemId& item, const BigDouble& price, const Amounts& reserved) const {
        const BigDouble spendable = Spendable(item, reserved);
        if (spendable >= price) return 0;
        const BigDouble income = Income(item);
        if (!(income > BigDouble::Zero)) return std::numeric_limits<double>::infinity();
        return ((price - spendable) / income).ToDouble();
    }

    // Opens every industry the player may open and can pay for; what those it will soon pay for
    // cost is kept back from the purchases.
    Amounts UnlockIndustries() {
        Amounts reserved;
        for (const auto& id : _industries->Industries()) {
            auto& industry = _industries->GetIndustry(id);
            if (industry.IsUnlocked().Value() || !industry.CanInteractWith().Value()) continue;
            industry.Unlock();
            const auto& cost = industry.UnlockCost();
            if (!industry.IsUnlocked().Value() &&
                SecondsToAfford(cost.Resource(), cost.Qty(), reserved) <= IndustrySaveHorizon)
                Reserve(reserved, cost.Resource(), cost.Qty());
        }
        return reserved;
    }

    // From the top tier down: as many units as the player can pay for; a generator it cannot pay
    // for yet but soon will is saved for, so the tiers below leave its price alone.
    void BuyGenerators(Amounts& reserved) {
        for (const auto& generator : _forSale) {
            const auto& industry = generator->Data().IndustryId;
            if (industry && !_industries->GetIndustry(*industry).IsUnlocked().Value()) continue;
            if (!generator->Status().IsUnlocked().Value()) continue;
            std::optional<BigDouble> most;
            double secondsToAfford = 0;
            for (const auto* cost : generator->Cost()) {
                const ItemId& item = cost->Value().Resource();
                const BigDouble& price = cost->Value().Qty();
                const BigDouble units = BigDouble::Floor(Spendable(item, reserved) / price);
                if (!most || units < *most) most = units;
                secondsToAfford = std::max(secondsToAfford, SecondsToAfford(item, price, reserved));
            }
            if (!most) continue;
            if (*most >= BigDouble::One) {
                _generators->Purchase(generator->Id(), *most);
            } else if (secondsToAfford <= SaveHorizon) {
                for (const auto* cost : generator->Cost()) Reserve(reserved, cost->Value().Resource(), cost->Value().Qty());
            }
        }
    }

    void Trade(const Amounts& reserved) {
        for (const auto& [item, trader] : _trades->Trades()) {
            const BigDouble& price = trader->NextPrice().Value();
            if (!trader->CanTrade().Value() || Spendable(item, reserved) < price) continue;
            if (price <= Income(item) * TradeHorizon) trader->Trade();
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
    Amounts _income;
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
    int rank = player.Rank();

    for (int second = 1; second <= SimulatedHours * 3600; ++second) {
        for (int frame = 0; frame < FramesPerSecond; ++frame) {
            player.Tap();
            world.Frame();
        }
        player.Decide();
        const std::string broken = FirstAmountNotFinite(*world.state);
        ASSERT_EQ(broken, "") << "after " << second << " s";
        // The figures docs/content.md records.
        if (player.Rank() != rank) {
            rank = player.Rank();
            std::printf("rank %d after %d min %02d s\n", rank, second / 60, second % 60);
        }
        if (second % 3600 == 0) std::printf("hour %d: rank %d\n", second / 3600, rank);
    }

    // Rank 6 is as far as this player gets for now (docs/content.md keeps the figures).
    EXPECT_GE(player.Rank(), 6);
}

}  // namespace
