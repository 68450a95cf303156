// A headless, greedy player on the shipped content: proves the game playable from the first tap to
// the last rank, through every feature the content offers, and records how far such a player gets
// per session and per hour of play (docs/content.md keeps the table).
//
// The player plays in sessions: an hour of play, then the game is closed for SessionGapHours and
// the next start rebuilds the world from the saved JSON, so the offline catch-up pays the time
// away; once the last rank is reached it comes back for a short visit a day until the battle pass
// has paid in a new season. Once per simulated second it: collects the missions and the science on
// offer, ranks up when enough missions are collected, opens an industry as soon as it may and can
// pay (saving for one that a few minutes of income would pay for), trades a good whenever a level
// costs a few seconds of it, levels every researcher whose cards and scrolls suffice, opens the
// free chest whenever it can, buys the card-shop deals and the offers it can pay in game currency,
// uses every hourglass it holds, collects the air drops and the battle-pass missions, takes the
// battle-pass levels' rewards, the extra rewards and the daily gifts, then buys, from the top tier
// down, as many units as it can afford of every unlocked generator, saving for a tier that a minute
// of income would pay for. Every frame it starts the manual cycles of the generators it owns. It
// pays nothing with real money. Of the optional ads (an air drop's, the boost, a card deal's) it
// watches every other one it is offered; the free chest's ad it always watches.
//
// While the weekly fair runs, each session starts with FairMinutes in the fair's world (built from
// the event state, played by the same player, left by rebuilding the main world); once the fair is
// over, the main world collects its leaderboard and rank rewards.
//
// What the tutorial does is done by the player at the ranks the content expects: it unlocks the
// features (missions and trades at rank 1, the boost at 2, researchers and the shop at 3, air drops
// at 5, the fairs at 7; the battle pass unlocks itself at 4) and puts the scripted chest in the free
// chest's place once the shop opens, and in a fair's when its world is new. It also fires the bus
// messages of an opened free chest, as the shop's screen does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "Balance/Events/EventsConfig.h"
#include "Balance/GameBalance.h"
#include "BigNumbers/BigDouble.h"
#include "GameLogic/Messages/ChestRewardMessage.h"
#include "GameLogic/Modules/BattlePass/IBattlePassDailyGifts.h"
#include "GameLogic/Modules/BattlePass/IBattlePassMission.h"
#include "GameLogic/Modules/BattlePass/IBattlePassMissionsModule.h"
#include "GameLogic/Modules/BattlePass/IBattlePassModule.h"
#include "GameLogic/Modules/BattlePass/IBattlePassRewardsModule.h"
#include "GameLogic/Modules/BattlePass/IBattlePassStatus.h"
#include "GameLogic/Modules/Boost/IBoostModule.h"
#include "GameLogic/Modules/Caravan/ICaravan.h"
#include "GameLogic/Modules/Caravan/ICaravanModule.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/GachaOpened.h"
#include "GameLogic/Modules/Store/ShopChestMessages.h"
#include "GameLogic/Modules/Events/IEventLeaderboardsModule.h"
#include "GameLogic/Modules/Events/IEventScheduleModule.h"
#include "GameLogic/Modules/GameModules.h"
#include "GameLogic/Modules/Generators/GeneratorsModule.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/ITimeSkipModule.h"
#include "GameLogic/Modules/Industries/IIndustryModule.h"
#include "GameLogic/Modules/Missions/IMission.h"
#include "GameLogic/Modules/Missions/IMissionsModule.h"
#include "GameLogic/Modules/Offers/IOfferModule.h"
#include "GameLogic/Modules/Purchase/IPurchaseModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearcher.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Resource/IResourceModule.h"
#include "GameLogic/Modules/Science/IScienceCollectModule.h"
#include "GameLogic/Modules/Store/IFreeGachaGenerator.h"
#include "GameLogic/Modules/Store/IResearcherGenerator.h"
#include "GameLogic/Modules/Store/IStoreItem.h"
#include "GameLogic/Modules/Store/IStoreModule.h"
#include "GameLogic/Modules/Trade/ITradeModule.h"
#include "GameLogic/StateFactory.h"
#include "PlayerState/State.h"
#include "Utils/MessageBus/IMessageBus.h"
#include "di/Container.h"
#include "json/Codec.h"
#include "random/RandomEngine.h"
#include "support/FakeAdsProvider.h"
#include "support/FakeCrashReporter.h"
#include "support/FakeIapProvider.h"
#include "support/FakeUpdater.h"
#include "support/ShippedContent.h"
#include "time/ManualClock.h"

namespace {

using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;
using NewLogic::TypedEntities::Features;
namespace Modules = GameLogic::Modules;
using Balance::ConditionType;
using Balance::Rewards::RewardType;

// Sessions of an hour of play, the game closed for SessionGapHours between them.
constexpr int SessionSeconds = 3600;
constexpr int Sessions = 24;
constexpr double SessionGapHours = 7;
constexpr int FairMinutes = 20;
// After the climb: a visit of VisitSeconds a day, at most MaxVisits of them.
constexpr int VisitSeconds = 600;
constexpr int MaxVisits = 40;
// Frames per simulated second: every manual cycle is tapped at 10 frames per second until the
// managers automate the chains, then fewer frames are enough (cycles last seconds).
int FramesPerSecond(int rank) { return rank < 6 ? 10 : 2; }

// The minutes docs/content.md plans for ranks 1 to 19.
constexpr int PlannedMinutes[] = {8, 11, 14, 18, 22, 26, 30, 34, 38, 42, 47, 52, 58, 64, 70, 78, 86, 95, 105};
constexpr int LastRank = 20;

template <typename E>
std::string NameOf(E value) {
    const std::string_view* name = Platform::Json::Detail::EnumToName(value);
    return name ? std::string(*name) : std::to_string(static_cast<int>(value));
}

// What the player has used of the content over the whole climb.
struct Usage {
    std::set<RewardType> rewardTypes;
    std::set<ConditionType> conditionTypes;
    std::set<std::string> chests;
    bool scriptedChestPlaced = false;
    int researcherUpgrades = 0;
    int freeChests = 0;
    // Chests announced with their contents, and the chest messages the missions count.
    int chestsOpened = 0;
    int chestMessages = 0;
    int freeChestMessages = 0;
    int freeChestsWithoutCost = 0;
    int cardDeals = 0;
    int offers = 0;
    int airDrops = 0;
    // Optional ads offered and those of them watched; adsWatched counts every ad seen to its end.
    int adOffers = 0;
    int adOffersTaken = 0;
    int adsWatched = 0;
    int boosts = 0;
    int timeSkips = 0;
    int dailyGifts = 0;
    int battlePassRewards = 0;
    int battlePassMissions = 0;
    int fairsCollected = 0;
    std::vector<std::string> fairPlaces;
    // Battle-pass seasons seen (by their end time) and the rewards taken in each.
    std::vector<double> seasonEnds;
    std::map<std::size_t, int> rewardsPerSeason;
    std::map<std::size_t, int> levelPerSeason;
    BigDouble largestAmount = BigDouble::Zero;

    void Reward(const Balance::Rewards::RewardData& reward) { rewardTypes.insert(reward.Reward); }
    void Rewards(const std::vector<Balance::Rewards::RewardData>& rewards) {
        for (const auto& reward : rewards) Reward(reward);
    }
};

// The game on one device: the shipped balances, a manual clock, the fake ads and store providers,
// the save state and the world running now (the main world or a fair's).
struct Game {
    Game() {
        Platform::RandomEngine::Seed(20260601);
        parent->BindInstance<NewLogic::Analytics::AnalyticsService>(
            std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>()));
        parent->BindInstance<Platform::IClock>(std::shared_ptr<Platform::IClock>(clock));
        parent->BindInstance<PluginsIntegration::Ads::IAdsProvider>(
            std::shared_ptr<PluginsIntegration::Ads::IAdsProvider>(ads));
        parent->BindInstance<PluginsIntegration::Payments::IIapProvider>(
            std::make_shared<CoreTests::FakeIapProvider>());
        state = std::make_shared<PlayerState::State>(GameLogic::StateFactory::CreateNewState(*main, *clock));
        OpenMain();
    }

    template <typename T>
    std::shared_ptr<T> Get() const {
        return world->Container()->Resolve<T>();
    }
    template <typename T>
    std::shared_ptr<T> TryGet() const {
        return world->Container()->TryResolve<T>();
    }

    bool InFair() const { return !world->IsMainWorld(); }
    const PlayerState::WorldState& RunningWorld() const { return InFair() ? *state->EventWorld : *state->MainWorld; }

    void OpenMain() {
        world.reset();
        world = std::make_unique<Modules::GameModules>(parent, main, state, events, state->MainWorld, updater);
        world->Start();
    }

    // Enters the fair's world, made from a fresh event state the first time (then true).
    bool OpenFair(const TypedEntities::WorldId& id) {
        world.reset();
        auto& balance = fairs[id.ToString()];
        if (!balance) balance = CoreTests::ShippedBalance("Balance/" + id.ToString());
        const bool fresh = !state->EventWorld;
        if (fresh) GameLogic::StateFactory::CreateEventState(*state, *balance, *clock);
        world = std::make_unique<Modules::GameModules>(parent, balance, state, events, state->EventWorld, updater);
        world->Start();
        return fresh;
    }

    // The game is closed for `hours` and started again: the save is written, the world torn down,
    // and a new state read from the save builds the main world, whose start runs the catch-up.
    void Restart(double hours) {
        world.reset();
        const std::string saved = state->ToJson();
        clock->Advance(Platform::TimeSpan::FromHours(hours));
        state = std::make_shared<PlayerState::State>(PlayerState::State::FromJson(saved));
        OpenMain();
    }

    void Frame(int framesPerSecond) {
        clock->Advance(Platform::TimeSpan::FromMilliseconds(1000.0 / framesPerSecond));
        updater.Frame(1.0f / static_cast<float>(framesPerSecond));
    }

    std::shared_ptr<Balance::GameBalance> main = CoreTests::ShippedBalance("Balance/main");
    std::map<std::string, std::shared_ptr<Balance::GameBalance>> fairs;
    std::shared_ptr<Balance::Events::EventsConfig> events = std::make_shared<Balance::Events::EventsConfig>(
        Balance::Events::EventsConfig::FromJson(CoreTests::ShippedText("Balance/EventsConfig")));
    std::shared_ptr<Platform::ManualClock> clock = std::make_shared<Platform::ManualClock>(
        Platform::DateTime(2026, 6, 5, 8, 0, 0, Platform::DateTimeKind::Utc));
    std::shared_ptr<CoreTests::FakeAdsProvider> ads = std::make_shared<CoreTests::FakeAdsProvider>();
    std::shared_ptr<Platform::Di::Container> parent = std::make_shared<Platform::Di::Container>();
    std::shared_ptr<PlayerState::State> state;
    CoreTests::FakeUpdater updater;
    std::unique_ptr<Modules::GameModules> world;
};

// The greedy player of one running world; made again for every world the game opens.
class GreedyPlayer {
public:
    // `newWorld`: the world was just made, so the tutorial puts the scripted chest in the free
    // chest's place (in the main world once the shop opens).
    GreedyPlayer(const Game& game, Usage& usage, bool newWorld = false)
        : _game(game),
          _usage(usage),
          _isMain(game.world->IsMainWorld()),
          _resources(game.Get<Modules::Resource::IResourceModule>()),
          _generators(game.Get<Modules::Generators::GeneratorsModule>()),
          _industries(game.Get<Modules::Industries::IIndustryModule>()),
          _trades(game.Get<Modules::Trade::ITradeModule>()),
          _rank(game.Get<Modules::Rank::IRankModule>()),
          _missions(game.Get<Modules::Missions::IMissionsModule>()),
          _science(game.Get<Modules::Science::IScienceCollectModule>()),
          _features(game.Get<Modules::IFeaturesModule>()),
          _researchers(game.Get<Modules::Researchers::IResearchersModule>()),
          _purchases(game.Get<Modules::Purchase::IPurchaseModule>()),
          _freeChest(game.Get<Modules::Store::IFreeGachaGenerator>()),
          _cardShop(game.Get<Modules::Store::IResearcherGenerator>()),
          _store(game.Get<Modules::Store::IStoreModule>()),
          _offers(game.Get<Modules::Offers::IOfferModule>()),
          _caravans(game.Get<Modules::Caravan::ICaravanModule>()),
          _boost(game.TryGet<Modules::Boost::IBoostModule>()),
          _timeSkips(game.Get<Modules::ITimeSkipModule>()),
          _battlePass(game.TryGet<Modules::BattlePass::IBattlePassModule>()),
          _schedule(game.Get<Modules::Events::IEventScheduleModule>()),
          _leaderboard(game.Get<Modules::Events::IEventLeaderboardsModule>()),
          _bus(game.Get<Utils::MessageBus::IMessageBus>()) {
        for (const auto& generator : _generators->GetAllGenerators()) {
            if (!generator->Data().Cost.empty()) _forSale.push_back(generator);
        }
        // From the top tier down: the chain's last generator is its best.
        std::reverse(_forSale.begin(), _forSale.end());
        _chests = _bus->Subscribe<GameLogic::Messages::ChestRewardMessage>(
            [&usage](const GameLogic::Messages::ChestRewardMessage& message) {
                usage.chests.insert(message.Chest.ToString());
                ++usage.chestsOpened;
            });
        {
            using namespace NewLogic::GameLogic::Modules::Conditions::ConcreteConditions;
            _chestMessages = _bus->Subscribe<GachaOpened>([&usage](const GachaOpened&) { ++usage.chestMessages; });
            _freeChestMessages = _bus->Subscribe<FreeGachaOpened>([&usage](const FreeGachaOpened&) { ++usage.freeChestMessages; });
        }
        _offers->TriggerNewOffers();
        if (newWorld) _freeChest->ReplaceGachaToScript();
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
        if (_isMain) UnlockFeatures();
        if (_features->IsActive(Features::Missions)) CollectMissions();
        if (_isMain) RankUpWhenReady();
        CollectScience();
        UpgradeResearchers();
        PlayMetaGame();
        MeasureIncome();
        Amounts reserved = UnlockIndustries();
        if (_features->IsActive(Features::Trades)) Trade(reserved);
        BuyGenerators(reserved);
        NoteLargestAmount();
    }

    // The fair that runs now, when the player may play it and has not finished it.
    std::optional<TypedEntities::WorldId> FairToPlay() const {
        if (!_isMain || !_features->IsActive(Features::Events)) return std::nullopt;
        if (!_schedule->TimeToEnd().Value()) return std::nullopt;
        return _schedule->Event().Value().WorldId;
    }

    const Modules::Events::IEventLeaderboardsModule& Leaderboard() const { return *_leaderboard; }
    std::shared_ptr<Modules::BattlePass::IBattlePassModule> BattlePass() const { return _battlePass; }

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
            {3, Features::Researchers | Features::Store}, {5, Features::Caravans}, {7, Features::Events}};
        for (const auto& [rank, features] : schedule) {
            if (Rank() >= rank && !_features->IsActive(features)) _features->Activate(features);
        }
        if (Rank() >= 3 && !_usage.scriptedChestPlaced) {
            _freeChest->ReplaceGachaToScript();
            _usage.scriptedChestPlaced = true;
        }
    }

    // Every other optional ad offered is watched.
    bool WatchThisAd() {
        const bool watch = _usage.adOffers++ % 2 == 0;
        if (watch) ++_usage.adOffersTaken;
        return watch;
    }

    // Pays the price (an ad is watched to its end at once); true when it was paid.
    bool Pay(const TypedEntities::Price& price) {
        if (price.PurchaseId()) return false;  // never real money
        bool paid = false;
        _purchases->Purchase(price, [&paid](bool success, const std::optional<std::string>&) { paid = success; });
        if (_game.ads->HasPendingCallback()) _game.ads->CompleteReward();
        if (paid && price.AdId() && !price.GameCurrency()) ++_usage.adsWatched;
        return paid;
    }

    bool CanPay(const TypedEntities::Price& price) const {
        if (price.PurchaseId() && !price.GameCurrency()) return false;
        if (!price.GameCurrency()) return true;
        return _resources->GetFlatAmount(price.GameCurrency()->Resource()) >= price.GameCurrency()->Qty();
    }

    void CollectMissions() {
        // Collecting retires a mission and changes the collection: walk a copy.
        for (;;) {
            bool collected = false;
            const auto& active = _missions->ActiveMissions();
            std::vector<std::shared_ptr<Modules::Missions::IMission>> missions(active.begin(), active.end());
            for (const auto& mission : missions) {
                if (!mission->TryCollectReward()) continue;
                collected = true;
                _usage.Reward(mission->Reward());
                if (mission->ConditionData()) _usage.conditionTypes.insert(mission->ConditionData()->ConditionType);
            }
            if (!collected) return;
        }
    }

    void RankUpWhenReady() {
        const std::optional<int> target = _rank->TargetMissions().Value();
        if (!target || _missions->CompletedMissions().Value() < *target) return;
        _usage.Reward(_rank->CurrentReward().Value());
        _rank->RankUp();
    }

    void CollectScience() {
        for (const auto& generator : _forSale) {
            auto& collector = _science->GetGeneratorCollector(generator->Id());
            if (collector.AmountToCollect().Value()) collector.Collect();
        }
    }

    // Every level the cards and scrolls pay for, the cheapest first.
    void UpgradeResearchers() {
        if (!_features->IsActive(Features::Researchers)) return;
        for (bool upgraded = true; upgraded;) {
            upgraded = false;
            std::shared_ptr<Modules::Researchers::IResearcher> cheapest;
            for (const auto& researcher : _researchers->Researchers()) {
                if (researcher->IsLocked().Value() || !researcher->CanUpgrade().Value()) continue;
                const auto& cost = researcher->UpgradeCost().Value();
                if (_resources->GetFlatAmount(cost.Resource()) < cost.Qty()) continue;
                if (!cheapest || cost.Qty() < cheapest->UpgradeCost().Value().Qty()) cheapest = researcher;
            }
            if (!cheapest) return;
            if (!Pay(TypedEntities::Price(cheapest->UpgradeCost().Value(), std::nullopt, std::nullopt))) return;
            EXPECT_TRUE(cheapest->Upgrade());
            ++_usage.researcherUpgrades;
            upgraded = true;
        }
    }

    void PlayMetaGame() {
        if (_features->IsActive(Features::Store)) {
            OpenFreeChest();
            BuyCardDeals();
            TakeOffers();
        }
        if (_features->IsActive(Features::Caravans)) CollectAirDrop();
        if (_boost && _features->IsActive(Features::Boost)) WatchBoost();
        if (!_isMain) return;
        // Hourglasses are shared by the worlds: they pay the main world's production.
        UseTimeSkips();
        if (_battlePass && _battlePass->Status().Enabled().Value()) PlayBattlePass();
        CollectFair();
    }

    // As the shop's free-chest button does: pay, give the shop's chest message, then take the chest
    // (the chest reward applier announces the opening itself).
    void OpenFreeChest() {
        while (_freeChest->CanTake().Value() && _freeChest->AvailableCount().Value() > 0) {
            const TypedEntities::Price price = _freeChest->Price().Value();
            // The chest the cycle stands at (the screen shows a scripted chest as the one it imitates).
            const ItemId chest = _game.RunningWorld().StoreState->FreeGachaStoreState->Current.value();
            if (!Pay(price)) return;
            GameLogic::Modules::Store::AnnounceShopChest(*_bus, price);
            if (!_freeChest->Take()) return;
            ++_usage.freeChests;
            if (!price.GameCurrency() && !price.PurchaseId()) ++_usage.freeChestsWithoutCost;
            _usage.chests.insert(chest.ToString());
            _usage.Reward({RewardType::Gacha, chest.ToString(), BigDouble::One});
        }
    }

    void BuyCardDeals() {
        const auto deals = _cardShop->Items().Value();
        for (const auto& deal : deals) {
            if (deal->IsBought().Value() || !CanPay(deal->Price())) continue;
            if (deal->Price().AdId()) {
                if (_declinedDeals.contains(deal.get())) continue;
                if (!WatchThisAd()) {
                    _declinedDeals.insert(deal.get());
                    continue;
                }
            }
            if (!Pay(deal->Price())) continue;
            _store->ApplyReward(*deal);
            deal->Buy();
            _usage.Rewards(deal->Rewards());
            ++_usage.cardDeals;
        }
    }

    // The offers priced in game currency, or free, that the player can pay.
    void TakeOffers() {
        const auto& live = _offers->Offer();
        std::vector<std::shared_ptr<const Modules::Offers::OfferModel>> offers(live.begin(), live.end());
        for (const auto& offer : offers) {
            if (offer->Price().PurchaseId() || offer->Price().AdId() || !CanPay(offer->Price())) continue;
            bool paid = false;
            _offers->PurchaseOffer(offer->Id(), *_purchases,
                                   [&paid](bool success, const std::optional<std::string>&) { paid = success; });
            if (!paid) continue;
            _usage.Rewards(offer->Rewards());
            ++_usage.offers;
        }
    }

    void UseTimeSkips() {
        for (const auto& skip : *_game.main->TimeSkips) {
            while (_timeSkips->TryUseTimeSkip(skip.Id)) ++_usage.timeSkips;
        }
    }

    void CollectAirDrop() {
        const bool enabled = _caravans->CaravanEnable().Value();
        const auto caravan = _caravans->Caravan().Value();
        const bool offered = enabled && caravan;
        if (offered && !_airDropOffered) {
            _airDropOffered = true;
            const auto& price = _caravans->CaravanPrice();
            if ((!price.AdId() || WatchThisAd()) && Pay(price)) {
                _caravans->TakeReward(caravan->RewardAmount());
                _usage.Reward({RewardType::Resources, caravan->RewardAmount().Resource().ToString(),
                               caravan->RewardAmount().Qty()});
                ++_usage.airDrops;
            }
        }
        if (!offered) _airDropOffered = false;
    }

    // The boost is offered at every start and whenever it runs out.
    void WatchBoost() {
        if (_boost->IsActive().Value()) {
            _boostOffered = false;
            return;
        }
        if (_boostOffered) return;
        _boostOffered = true;
        if (!_boost->CanSpeedup().Value() || !WatchThisAd()) return;
        if (Pay(TypedEntities::Price(std::nullopt, std::nullopt, _boost->Placement()))) {
            _boost->AddBoostTime();
            ++_usage.boosts;
        }
    }

    void PlayBattlePass() {
        auto& status = _battlePass->Status();
        if (const auto& end = status.EndTime().Value();
            end && (_usage.seasonEnds.empty() || _usage.seasonEnds.back() != end->TotalSeconds()))
            _usage.seasonEnds.push_back(end->TotalSeconds());
        CollectBattlePassMissions();
        auto& rewards = _battlePass->Rewards();
        const auto& unlocked = rewards.UnlockedRewards();
        std::vector<std::shared_ptr<Modules::BattlePass::IBattlePassLevel>> levels(unlocked.begin(), unlocked.end());
        for (const auto& level : levels) {
            for (const auto& reward : {level->Free(), level->Premium()}) {
                if (!reward || reward->IsTaken().Value()) continue;
                if (reward == level->Premium() && !status.IsPremium().Value()) continue;
                if (!reward->TryTake()) continue;
                _usage.Reward(reward->Reward());
                ++_usage.battlePassRewards;
                ++_usage.rewardsPerSeason[_usage.seasonEnds.size()];
            }
        }
        while (rewards.CanTakeExtraReward().Value() && rewards.TakeExtraLevelReward()) {
            _usage.Reward({RewardType::Resources, rewards.ExtraReward().Resource().ToString(), rewards.ExtraReward().Qty()});
            ++_usage.battlePassRewards;
        }
        auto& gifts = _battlePass->DailyGifts();
        const auto offered = gifts.DailyGifts().Value();
        for (const auto& gift : offered) {
            if (gift->Status().Value() != PlayerState::SpecOps::DailyGiftStatus::CanTake) continue;
            gifts.TakeGift(gift->SlotIndex());
            if (gift->Status().Value() != PlayerState::SpecOps::DailyGiftStatus::Taken) continue;
            _usage.Reward(gift->Reward());
            ++_usage.dailyGifts;
        }
        int& level = _usage.levelPerSeason[_usage.seasonEnds.size()];
        level = std::max(level, status.BattlePassLevel().Value().Value());
    }

    // A collected slot draws its next mission: walk a copy of the slots, and note what a mission
    // pays before it is collected.
    void CollectBattlePassMissions() {
        const auto& slots = _battlePass->Missions().Missions();
        std::vector<std::shared_ptr<Modules::BattlePass::IBattlePassMission>> missions(slots.begin(), slots.end());
        for (const auto& slot : missions) {
            auto& mission = slot->Mission();
            const Balance::Rewards::RewardData reward = mission.Reward();
            const std::optional<Balance::ConditionData> condition = mission.ConditionData();
            if (!mission.TryCollectReward()) continue;
            _usage.Reward(reward);
            if (condition) _usage.conditionTypes.insert(condition->ConditionType);
            ++_usage.battlePassMissions;
        }
    }

    // Once a fair is over: its places and ranks are collected in the main world.
    void CollectFair() {
        if (!_schedule->CanCollect().Value()) return;
        std::string place = _schedule->Event().Value().WorldId.ToString();
        place += ": place ";
        place += _leaderboard->LeaderboardSlot().Value().ToString();
        place += ", fair rank ";
        place += std::to_string(_leaderboard->EventRank().Value().Value());
        place += ", ";
        place += _leaderboard->TokensCurrent().Value().ToString();
        place += " ribbons";
        _usage.fairPlaces.push_back(place);
        for (const auto& reward : _leaderboard->RankRewards()) _usage.Rewards(reward.RewardData);
        _leaderboard->CollectRewards();
        ++_usage.fairsCollected;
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

    void NoteLargestAmount() {
        for (const auto& [id, amount] : *_game.RunningWorld().Resources) {
            if (amount > _usage.largestAmount) _usage.largestAmount = amount;
        }
    }

    const Game& _game;
    Usage& _usage;
    bool _isMain;
    std::shared_ptr<Modules::Resource::IResourceModule> _resources;
    std::shared_ptr<Modules::Generators::GeneratorsModule> _generators;
    std::shared_ptr<Modules::Industries::IIndustryModule> _industries;
    std::shared_ptr<Modules::Trade::ITradeModule> _trades;
    std::shared_ptr<Modules::Rank::IRankModule> _rank;
    std::shared_ptr<Modules::Missions::IMissionsModule> _missions;
    std::shared_ptr<Modules::Science::IScienceCollectModule> _science;
    std::shared_ptr<Modules::IFeaturesModule> _features;
    std::shared_ptr<Modules::Researchers::IResearchersModule> _researchers;
    std::shared_ptr<Modules::Purchase::IPurchaseModule> _purchases;
    std::shared_ptr<Modules::Store::IFreeGachaGenerator> _freeChest;
    std::shared_ptr<Modules::Store::IResearcherGenerator> _cardShop;
    std::shared_ptr<Modules::Store::IStoreModule> _store;
    std::shared_ptr<Modules::Offers::IOfferModule> _offers;
    std::shared_ptr<Modules::Caravan::ICaravanModule> _caravans;
    std::shared_ptr<Modules::Boost::IBoostModule> _boost;
    std::shared_ptr<Modules::ITimeSkipModule> _timeSkips;
    std::shared_ptr<Modules::BattlePass::IBattlePassModule> _battlePass;
    std::shared_ptr<Modules::Events::IEventScheduleModule> _schedule;
    std::shared_ptr<Modules::Events::IEventLeaderboardsModule> _leaderboard;
    std::shared_ptr<Utils::MessageBus::IMessageBus> _bus;
    std::vector<std::shared_ptr<Modules::Generators::Generator>> _forSale;
    std::set<const void*> _declinedDeals;
    Platform::Rx::Subscription _chests;
    Platform::Rx::Subscription _chestMessages;
    Platform::Rx::Subscription _freeChestMessages;
    bool _airDropOffered = false;
    bool _boostOffered = false;
    Amounts _income;
};

// The first amount of the state that is not a finite number, as "id = text"; empty when none is.
std::string FirstAmountNotFinite(const PlayerState::State& state) {
    std::vector<const PlayerState::Resource::ResourceStorage*> storages = {state.MainWorld->Resources.get(),
                                                                           state.Common->CommonResources.get()};
    if (state.EventWorld) storages.push_back(state.EventWorld->Resources.get());
    for (const auto* storage : storages) {
        if (!storage) continue;
        for (const auto& [id, amount] : *storage) {
            if (BigDouble::IsNaN(amount) || BigDouble::IsInfinity(amount))
                return id.ToString() + " = " + amount.ToString();
        }
    }
    return {};
}

// The climb: sessions of play with restarts between them, the fair entered while it runs.
struct Climb {
    Game game;
    Usage usage;
    int played = 0;  // seconds of play, fair included
    int rank = 1;
    std::vector<int> rankReachedAt = std::vector<int>(LastRank + 1, -1);  // in seconds of play
    std::unique_ptr<GreedyPlayer> player = std::make_unique<GreedyPlayer>(game, usage);

    Climb() { rankReachedAt[1] = 0; }

    void Switch(const std::optional<TypedEntities::WorldId>& fair) {
        player.reset();
        bool newWorld = false;
        if (fair) {
            newWorld = game.OpenFair(*fair);
        } else {
            game.OpenMain();
        }
        player = std::make_unique<GreedyPlayer>(game, usage, newWorld);
    }

    // One session, after `hoursAway` closed: `seconds` of play at `fps` frames per simulated second
    // (by the rank when 0), the first FairMinutes in the fair while one runs. Stops at the first amount that is not a
    // finite number (reported as a failure).
    void PlaySession(int session, int seconds, double hoursAway = SessionGapHours, int fps = 0) {
        if (session > 1) {
            player.reset();
            game.Restart(hoursAway);
            player = std::make_unique<GreedyPlayer>(game, usage);
        }
        for (int second = 1; second <= seconds; ++second) {
            // The schedule shows a running fair from the first second on.
            if (second == 2 && !game.InFair()) {
                if (const auto fair = player->FairToPlay()) Switch(fair);
            }
            if (game.InFair() && second > FairMinutes * 60) Switch(std::nullopt);
            const int frames = fps > 0 ? fps : FramesPerSecond(rank);
            for (int frame = 0; frame < frames; ++frame) {
                player->Tap();
                game.Frame(frames);
            }
            player->Decide();
            ++played;
            const std::string broken = FirstAmountNotFinite(*game.state);
            if (!broken.empty()) {
                ADD_FAILURE() << broken << " after " << played << " s of play";
                return;
            }
            if (!game.InFair() && player->Rank() != rank) {
                rank = player->Rank();
                rankReachedAt[static_cast<std::size_t>(rank)] = played;
                std::printf("rank %d after %d min %02d s (session %d)\n", rank, played / 60, played % 60, session);
            }
        }
        if (game.InFair()) Switch(std::nullopt);
    }

    int BattlePassLevel() const {
        const auto battlePass = player->BattlePass();
        return battlePass ? battlePass->Status().BattlePassLevel().Value().Value() : 0;
    }
};

TEST(ContentPlaythroughTest, AGreedyPlayerClimbsToTheLastRankThroughEveryFeature) {
    Climb climb;
    const Usage& usage = climb.usage;
    int sessions = 0;
    while (climb.rank < LastRank && sessions < Sessions) {
        climb.PlaySession(++sessions, SessionSeconds);
        if (::testing::Test::HasFailure()) return;
        std::printf("session %d (hour %d): rank %d, battle-pass level %d\n", sessions, climb.played / 3600,
                    climb.rank, climb.BattlePassLevel());
    }
    // Then a short visit a day, until the battle pass has started a new season and paid in it.
    int visits = 0;
    while (usage.rewardsPerSeason.size() < 2 && visits < MaxVisits) {
        ++visits;
        climb.PlaySession(sessions + visits, VisitSeconds, 24.0 - VisitSeconds / 3600.0, 1);
        if (::testing::Test::HasFailure()) return;
    }
    std::printf("after %d daily visits:", visits);
    for (const auto& [season, level] : usage.levelPerSeason) std::printf(" battle-pass season %zu level %d;", season, level);
    std::printf("\n");
    std::printf("optional ads watched %d of %d offered, boosts %d, free chests %d, card deals %d, offers %d, air drops %d, "
                "hourglasses %d, researcher levels %d, battle-pass missions %d, rewards %d, daily gifts %d\n",
                usage.adOffersTaken, usage.adOffers, usage.boosts, usage.freeChests, usage.cardDeals, usage.offers,
                usage.airDrops, usage.timeSkips, usage.researcherUpgrades, usage.battlePassMissions, usage.battlePassRewards,
                usage.dailyGifts);
    for (const auto& place : usage.fairPlaces) std::printf("fair %s\n", place.c_str());
    std::printf("largest amount %s\n", usage.largestAmount.ToString().c_str());

    // The last rank within the hours of play; each rank within three times its planned minutes and
    // none passed straight through.
    EXPECT_EQ(climb.rank, LastRank);
    for (int rank = 1; rank < LastRank; ++rank) {
        const int from = climb.rankReachedAt[static_cast<std::size_t>(rank)];
        const int to = climb.rankReachedAt[static_cast<std::size_t>(rank + 1)];
        if (from < 0 || to < 0) continue;
        std::printf("rank %d took %.1f min (planned %d)\n", rank, (to - from) / 60.0, PlannedMinutes[rank - 1]);
        EXPECT_LE(to - from, 3 * 60 * PlannedMinutes[rank - 1]) << "rank " << rank;
        EXPECT_GE(to - from, 60) << "rank " << rank;
    }

    // Every reward type, every condition kind the content uses, every chest of the main world and
    // of the fair played.
    for (const RewardType type : {RewardType::Resources, RewardType::ResearcherByRarity, RewardType::Experiment,
                                  RewardType::Researcher, RewardType::Gacha})
        EXPECT_TRUE(usage.rewardTypes.contains(type)) << NameOf(type);
    std::set<ConditionType> used;
    std::set<std::string> chests;
    for (const auto* balance : {climb.game.main.get(), climb.game.fairs.begin()->second.get()}) {
        for (const auto& mission : *balance->Missions) {
            if (mission.Condition) used.insert(mission.Condition->ConditionType);
        }
        for (const auto& table : *balance->GachaLootTable) chests.insert(table.Id.ToString());
    }
    for (const auto& mission : *climb.game.main->SpecOpsData) {
        if (mission.Condition) used.insert(mission.Condition->ConditionType);
    }
    for (const ConditionType type : used) EXPECT_TRUE(usage.conditionTypes.contains(type)) << NameOf(type);
    for (const auto& chest : chests) EXPECT_TRUE(usage.chests.contains(chest)) << chest;
    // The chest missions count every chest once: one opening message per chest, and one free-chest
    // message per free chest that cost nothing but an ad.
    EXPECT_EQ(usage.chestMessages, usage.chestsOpened);
    EXPECT_EQ(usage.freeChestMessages, usage.freeChestsWithoutCost);
    EXPECT_GT(usage.freeChestsWithoutCost, 0);

    // The meta-game: researchers, free chests, card deals, offers, air drops, ads, hourglasses, the
    // battle pass over two seasons, and a fair collected with its place.
    for (const int count : {usage.researcherUpgrades, usage.freeChests, usage.cardDeals, usage.offers, usage.airDrops,
                            usage.adsWatched, usage.boosts, usage.timeSkips, usage.battlePassMissions, usage.dailyGifts})
        EXPECT_GT(count, 0);
    EXPECT_EQ(usage.adOffersTaken, (usage.adOffers + 1) / 2);
    ASSERT_GE(usage.seasonEnds.size(), 2u);
    EXPECT_GT(usage.rewardsPerSeason.at(1), 0);
    EXPECT_GT(usage.rewardsPerSeason.at(2), 0);
    EXPECT_GE(usage.fairsCollected, 1);

    // Amounts past 1e308, shown as the number they are.
    EXPECT_GT(usage.largestAmount, BigDouble::Parse("1E+308"));
    const std::string shown = usage.largestAmount.ToString();
    std::string exponent = "E+";
    exponent += std::to_string(usage.largestAmount.Exponent());
    EXPECT_EQ(shown.substr(shown.find('E')), exponent) << shown;
    EXPECT_EQ(BigDouble::Parse(shown).ToString(), shown);
}

}  // namespace
