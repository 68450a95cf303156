/*
 * Lets tests steer battle-pass models and views without real game logic behind them.
 * BattlePassTestWorld builds the whole object graph, and a test hands its parts to the code under
 * test. Getters return reactive fields by reference, so setting a field on a fake reaches whoever
 * observes it through the interface. Most commands just count or list their calls; LevelUp and
 * ActivatePremium are the ones that change reported state. Member order in the world matters,
 * because later members are built from earlier ones.
 */
#pragma once

// BattlePassTestWorld: a battle-pass module a test drives by hand (status, track, missions, daily
// gifts and replace cost as plain fields) with the services the battle-pass screen's models read:
// scripted purchases and reward presentation, a recording analytics provider, a fake UI manager,
// icons that name their lookup and a localization store with the texts the tests read.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Analytics/AnalyticsService.h"
#include "Balance/BattlePassData.h"
#include "GameLogic/Modules/BattlePass/BattlePassLevel.h"
#include "GameLogic/Modules/BattlePass/IBattlePassModule.h"
#include "GameLogic/Modules/Store/IStoreModule.h"
#include "GameLogic/Modules/Store/StaticStoreItem.h"
#include "Localization/LocalizationFacade.h"
#include "UI/Models/Factories/RewardsDataFactory.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "support/FakeCondition.h"
#include "support/FakeCrashReporter.h"
#include "support/FakeGachaModule.h"
#include "support/FakeMission.h"
#include "support/FakeRewardViewService.h"
#include "support/FakeScenarioFactory.h"
#include "support/FakeUIManager.h"
#include "support/NamedIcons.h"
#include "support/RecordingAnalyticsProvider.h"
#include "support/TableLocalesProvider.h"

namespace Support {

namespace BP = GameLogic::Modules::BattlePass;

// Wraps a FakeMission with the pass-specific data around it. Replace and UnlockNow count calls and
// change nothing else, so a test that expects a new mission must swap the entry in the missions
// collection itself. The unlock time and price are independent fields: setting one never
// recomputes the other.
class FakeBattlePassMission final : public BP::IBattlePassMission {
public:
    explicit FakeBattlePassMission(const char* id) : mission(std::make_shared<CoreTests::FakeMission>(id)) {}

    // A const method can hand out a mutable mission because the constness of a shared pointer does
    // not extend to its target. The pointer is dereferenced unchecked, so it must stay non-null.
    GameLogic::Modules::Missions::IMission& Mission() const override { return *mission; }
    TypedEntities::TimeStamp UnlockTime() const override { return {}; }
    const Balance::ItemQuantity& Points() const override { return points; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeToUnlock() const override { return timeToUnlock; }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& UnlockPrice() const override { return unlockPrice; }
    void Replace() override { ++replaced; }
    void UnlockNow() override { ++unlockedNow; }

    std::shared_ptr<CoreTests::FakeMission> mission;
    Balance::ItemQuantity points{TypedEntities::ItemId("bp_token"), Scripts::Utils::MathUtils::BigDouble(10.0)};
    Platform::Rx::ReactiveProperty<OptionalTime> timeToUnlock;
    Platform::Rx::ReactiveProperty<Balance::ItemQuantity> unlockPrice;
    int replaced = 0;
    int unlockedNow = 0;
};

// One gift with a fixed reward and a live status. Taking goes through FakeDailyGifts::TakeGift,
// which leaves status alone, so a test sets status itself to move a gift between Locked, CanTake
// and Taken.
class FakeDailyGift final : public BP::IDailyGiftItem {
public:
    using GiftStatus = PlayerState::SpecOps::DailyGiftStatus;
    // In the initializer list the name outside the parentheses is the member and the one inside is
    // the parameter. The slot is stored as given and is not checked against the gift's position in
    // any list.
    FakeDailyGift(int slot, Balance::Rewards::RewardData reward, GiftStatus initial)
        : slot(slot), reward(std::move(reward)), status(initial) {}

    int SlotIndex() const override { return slot; }
    const Balance::Rewards::RewardData& Reward() const override { return reward; }
    const Balance::ItemQuantity& Points() const override { return points; }
    const Platform::Rx::IReadOnlyReactiveProperty<GiftStatus>& Status() const override { return status; }

    int slot;
    Balance::Rewards::RewardData reward;
    // The daily gift tests expect this 5 both as a number and as the text of the token label, so
    // changing it means changing those tests too.
    Balance::ItemQuantity points{TypedEntities::ItemId("bp_token"), Scripts::Utils::MathUtils::BigDouble(5.0)};
    Platform::Rx::ReactiveProperty<GiftStatus> status;
};

class FakeDailyGifts final : public BP::IBattlePassDailyGifts {
public:
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeForUpdate() const override { return timeForUpdate; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::TimeStamp>& RefreshTime() const override { return refreshTime; }
    const Platform::Rx::IReadOnlyReactiveProperty<Gifts>& DailyGifts() const override { return gifts; }
    // Logs the index without looking the gift up. Nothing rejects an unknown slot, and repeats are
    // kept: taking slot 1 twice leaves {1, 1}.
    void TakeGift(int slotIndex) override { taken.push_back(slotIndex); }

    // Holds no time until a test sets one, which is the state where the block's timer is expected
    // to be hidden.
    Platform::Rx::ReactiveProperty<OptionalTime> timeForUpdate;
    Platform::Rx::ReactiveProperty<TypedEntities::TimeStamp> refreshTime;
    // Setting this replaces the whole list at once. Null entries are allowed, and the slot test
    // uses them.
    Platform::Rx::ReactiveProperty<Gifts> gifts;
    std::vector<int> taken;
};

class FakeBattlePassMissions final : public BP::IBattlePassMissionsModule {
public:
    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<BP::IBattlePassMission>>& Missions() const override {
        return missions;
    }
    Platform::Rx::ReactiveCollection<std::shared_ptr<BP::IBattlePassMission>> missions;
};

// The module with its status, track and replace cost in one object; each field is the value the
// part reports.
class FakeBattlePassModule final : public BP::IBattlePassModule,
                                   public BP::IBattlePassStatus,
                                   public BP::IBattlePassRewardsModule,
                                   public BP::ISpecOpsReplaceCalculator {
public:
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using LevelPtr = std::shared_ptr<BP::IBattlePassLevel>;
    using OptionalTime = BP::IBattlePassStatus::OptionalTime;

    // Status, Rewards and ReplaceMissionCalculator return this same object through different base
    // classes, so a test has one set of fields to fill. The references are valid only while the
    // module lives.
    BP::IBattlePassStatus& Status() const override { return Self(); }
    BP::IBattlePassDailyGifts& DailyGifts() const override { return const_cast<FakeDailyGifts&>(dailyGifts); }
    BP::IBattlePassRewardsModule& Rewards() const override { return Self(); }
    BP::IBattlePassMissionsModule& Missions() const override { return const_cast<FakeBattlePassMissions&>(missionsPart); }
    BP::ISpecOpsReplaceCalculator& ReplaceMissionCalculator() const override { return Self(); }

    // Status.
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& Enabled() const override { return enabled; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsPremium() const override { return isPremium; }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& BattlePassLevel() const override { return level; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& EndTime() const override { return endTime; }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeLeft() const override { return timeLeft; }
    // Backed by the same field as TimeLeft, so setting timeLeft moves both values.
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& NextFreeReplace() const override { return timeLeft; }
    const Balance::ItemQuantity& NextRewardLevelPrice() const override { return levelPrice; }
    const Platform::Rx::IObservable<Platform::Rx::Unit>& SeasonStarted() const override { return seasonStarted; }
    // Raises the level by one, for example from the initial 1 to 2. Tokens, progress and the
    // locked and unlocked lists stay as the test left them.
    void LevelUp() override { level.Set(level.Value().Next()); }
    // Also opens the premium rewards of levels already made by Level, because their condition
    // reads isPremium when it is called.
    void ActivatePremium() override { isPremium.Set(true); }
    void UpdateFreeReplaceTime() override { ++freeReplaceUpdates; }

    // Reward track.
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& Tokens() const override { return tokens; }
    const Platform::Rx::IReadOnlyReactiveProperty<BigDouble>& TokensToNextLevel() const override { return tokensToNext; }
    const Platform::Rx::IReadOnlyReactiveProperty<Balance::ItemQuantity>& NextLevelUnlockPrice() const override {
        return unlockPrice;
    }
    const Levels& LockedRewards() const override { return locked; }
    const Levels& UnlockedRewards() const override { return unlocked; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& LevelProgress() const override { return progress; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& MaxLevelReached() const override { return maxLevelReached; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanTakeExtraReward() const override { return canTakeExtra; }
    const Balance::ItemQuantity& ExtraReward() const override { return extraReward; }
    const TypedEntities::ItemId& TokenId() const override { return tokenId; }
    // A constant rather than a field, so a test that needs another threshold must change this
    // method.
    BigDouble TokensToExtra() const override { return BigDouble(100.0); }
    void ForceUnlockNextLevel() override { ++forcedLevels; }
    // The comma operator counts the call first and then yields true. canTakeExtra is not
    // consulted, so the call reports success even while that property is false.
    bool TakeExtraLevelReward() override { return ++extraTaken, true; }

    // Replace cost.
    std::optional<Balance::ItemQuantity> GetReplaceCost() const override { return replaceCost; }

    // A level whose free reward is `free` and premium reward `premium` (taken as the track decides:
    // the premium one only while premium).
    LevelPtr Level(int id, Balance::Rewards::RewardData free = Gold(1.0), Balance::Rewards::RewardData premium = Gold(2.0)) {
        auto freeReward = std::make_shared<BP::BattlePassReward>(std::move(free), false, [] { return true; });
        // The condition captures the module by pointer and reads isPremium at each call, so a
        // level follows later premium changes. The module must therefore outlive the levels it
        // makes. The free reward's condition above holds unconditionally.
        auto premiumReward =
            std::make_shared<BP::BattlePassReward>(std::move(premium), false, [this] { return isPremium.Value(); });
        return std::make_shared<BP::BattlePassLevel>(id, BigDouble(10.0), freeReward, premiumReward);
    }
    // Level uses this in its default arguments although it is declared later, which works because
    // default arguments see the complete class. Gold(2.0) gives a Resources reward with id "gold"
    // and amount 2.
    static Balance::Rewards::RewardData Gold(double amount) {
        return {Balance::Rewards::RewardType::Resources, "gold", BigDouble(amount)};
    }

    Platform::Rx::ReactiveProperty<bool> enabled{true};
    Platform::Rx::ReactiveProperty<bool> isPremium{false};
    Platform::Rx::ReactiveProperty<TypedEntities::Level> level{TypedEntities::Level(1)};
    Platform::Rx::ReactiveProperty<OptionalTime> endTime;
    Platform::Rx::ReactiveProperty<OptionalTime> timeLeft;
    Balance::ItemQuantity levelPrice{TypedEntities::ItemId("hardcurrency"), BigDouble(50.0)};
    Platform::Rx::Subject<Platform::Rx::Unit> seasonStarted;
    int freeReplaceUpdates = 0;
    FakeDailyGifts dailyGifts;
    FakeBattlePassMissions missionsPart;
    // Shortcut that lets tests write module->missions. It refers to the collection inside
    // missionsPart, so entries added here are the ones Missions() reports.
    Platform::Rx::ReactiveCollection<std::shared_ptr<BP::IBattlePassMission>>& missions = missionsPart.missions;
    Platform::Rx::ReactiveProperty<BigDouble> tokens;
    Platform::Rx::ReactiveProperty<BigDouble> tokensToNext{BigDouble(10.0)};
    Platform::Rx::ReactiveProperty<Balance::ItemQuantity> unlockPrice;
    Platform::Rx::ReactiveCollection<LevelPtr> locked;
    Platform::Rx::ReactiveCollection<LevelPtr> unlocked;
    Platform::Rx::ReactiveProperty<float> progress{0.0F};
    Platform::Rx::ReactiveProperty<bool> maxLevelReached{false};
    Platform::Rx::ReactiveProperty<bool> canTakeExtra{false};
    Balance::ItemQuantity extraReward{TypedEntities::ItemId("gold"), BigDouble(3.0)};
    TypedEntities::ItemId tokenId{"bp_token"};
    int forcedLevels = 0;
    int extraTaken = 0;
    // Empty by default, so GetReplaceCost reports no cost until a test assigns one.
    std::optional<Balance::ItemQuantity> replaceCost;

private:
    // The interface asks const accessors for mutable parts, hence the cast. Writing through the
    // result is defined only if the module was not created as a const object; the world makes a
    // non-const one.
    FakeBattlePassModule& Self() const { return const_cast<FakeBattlePassModule&>(*this); }
};

// A store whose only entry is the battle pass (or none).
class PassStore final : public GameLogic::Modules::Store::IStoreModule {
public:
    // Pass nullopt for a store without a battle pass, or PassItem() for one that sells it.
    // BattlePassItem returns a reference to the stored value, so that reference ends with the
    // store.
    explicit PassStore(std::optional<std::shared_ptr<GameLogic::Modules::Store::IStoreItem>> pass) : _pass(std::move(pass)) {}
    // The interface returns these categories by reference, so each getter needs a stored pointer
    // to refer to. All of those pointers stay null. The crystal, mana and gacha getters share
    // _none because they have the same type.
    const std::shared_ptr<GameLogic::Modules::Store::ShopStaticCategory>& StaticCrystalCategory() const override { return _none; }
    const std::shared_ptr<GameLogic::Modules::Store::ShopStaticCategory>& StaticManaCategory() const override { return _none; }
    const std::shared_ptr<GameLogic::Modules::Store::ShopTimeWrapCategory>& ShopTimeWrapCategory() const override { return _timeWrap; }
    const std::shared_ptr<GameLogic::Modules::Store::ShopStaticCategory>& StaticGachaCategory() const override { return _none; }
    const std::shared_ptr<GameLogic::Modules::Store::ShopResearcherCategory>& ShopResearcherCategory() const override { return _researchers; }
    std::shared_ptr<GameLogic::Modules::Store::IShopOfferCategory> ShopOfferCategory() const override { return nullptr; }
    const std::optional<std::shared_ptr<GameLogic::Modules::Store::IStoreItem>>& BattlePassItem() const override { return _pass; }
    // Lookups do not know the pass: asking for "battle_pass" still gives null, and GetStoresItem
    // gives an empty list. BattlePassItem is the one way to reach it.
    std::shared_ptr<GameLogic::Modules::Store::IStoreItem> GetStoreItem(const TypedEntities::StoreItemId&) const override { return nullptr; }
    std::vector<std::shared_ptr<GameLogic::Modules::Store::IStoreItem>> GetStoresItem(Balance::Store::StoreItemType) const override { return {}; }
    // Both overloads do nothing and keep no record, so a test cannot assert through this store
    // that a reward was applied.
    void ApplyReward(const GameLogic::Modules::Store::IStoreItem&) override {}
    void ApplyReward(const TypedEntities::StoreItemId&) override {}

private:
    std::optional<std::shared_ptr<GameLogic::Modules::Store::IStoreItem>> _pass;
    std::shared_ptr<GameLogic::Modules::Store::ShopStaticCategory> _none;
    std::shared_ptr<GameLogic::Modules::Store::ShopTimeWrapCategory> _timeWrap;
    std::shared_ptr<GameLogic::Modules::Store::ShopResearcherCategory> _researchers;
};

// Makes a new item on each call, so two calls give separate objects with the same id. Only the
// product id of the price is filled and the other two parts stay empty, which makes the pass an
// in-app purchase rather than something bought with an item.
inline std::shared_ptr<GameLogic::Modules::Store::IStoreItem> PassItem() {
    Balance::Store::StoreData record;
    record.InternalId = TypedEntities::StoreItemId("battle_pass");
    record.Price = TypedEntities::Price(std::nullopt, TypedEntities::IapId("bp_premium_product"), std::nullopt);
    return std::make_shared<GameLogic::Modules::Store::StaticStoreItem>(record);
}

// The quest slots the tests' battle pass has: three, and two more with premium.
inline Balance::BattlepassConfigData PassConfig() {
    Balance::BattlepassConfigData data;
    data.PremiumSpecOpsBonusSlots = 2;
    return data;
}
inline Balance::SpecOpsSystemData PassSpecOps() {
    Balance::SpecOpsSystemData data;
    data.NormalSpecOpsSlots = 3;
    return data;
}

struct BattlePassTestWorld {
    using BigDouble = Scripts::Utils::MathUtils::BigDouble;
    using Estimation = GameLogic::Modules::Gacha::GachaRewardEstimation;

    // Runs after all members are constructed, so both analytics and events exist here. Without
    // this registration EventNames would stay empty whatever the models fire.
    BattlePassTestWorld() { analytics->AddProvider(events); }

    // The analytics events fired so far, by name.
    std::vector<std::string> EventNames() const {
        // One name is added per recorded event, so an event fired twice appears twice. Event
        // parameters are dropped; a test that needs them reads events directly.
        std::vector<std::string> names;
        for (const auto& event : events->Events()) names.push_back(event->Name());
        return names;
    }
    static std::shared_ptr<FakeBattlePassMission> Mission(const char* id) { return std::make_shared<FakeBattlePassMission>(id); }

    // Declared first so that it is built before and destroyed after everything below. The next
    // member already creates a game object while it is being initialized.
    Platform::Engine::HeadlessApplication app;
    // The component belongs to the "Screens" game object, so the world holds just a reference to
    // it.
    FakeUIManager& ui = Platform::Engine::GameObject::Create("Screens").AddComponent<FakeUIManager>();
    ScopedNamedIcons icons;
    // The store is loaded with these keys alone. A test that reads other texts installs its own
    // facade, as the daily gifts timer test does for the time formats.
    Localization::ScopedLocalizationFacade facade{LoadedStore({
        {"some.of.other", "{0}/{1}"},
        {"condition.concrete", "{amount} {name}"},
        {"condition.resourcequantity", "{action} {item_name}: {concrete}"},
        {"condition.researchercardsearnedsincesubscription", "Earn {item_name} cards: {concrete}"},
        {"item.gold.name", "Gold"},
        {"item.gold.action", "Mine"},
        {"rarity.rarecard", "Rare"},
    })};
    std::shared_ptr<FakeBattlePassModule> module = std::make_shared<FakeBattlePassModule>();
    std::shared_ptr<FakeGachaModule> gacha = std::make_shared<FakeGachaModule>();
    std::shared_ptr<FakeResearchersModule> researchers = std::make_shared<FakeResearchersModule>();
    // Built from researchers, which must stay declared above it. Assigning another module to
    // researchers later, as the daily gifts fixture does, does not rebuild this factory.
    std::shared_ptr<UI::Models::Factories::RewardsDataFactory> rows =
        std::make_shared<UI::Models::Factories::RewardsDataFactory>(researchers);
    std::shared_ptr<FakeScenarioFactory> scenarios = std::make_shared<FakeScenarioFactory>();
    std::shared_ptr<FakeRewardViewService> rewardView = std::make_shared<FakeRewardViewService>();
    std::shared_ptr<CoreTests::RecordingAnalyticsProvider> events = std::make_shared<CoreTests::RecordingAnalyticsProvider>();
    // The crash reporter is created in place and has no member of its own, so tests cannot inspect
    // it through the world.
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics =
        std::make_shared<NewLogic::Analytics::AnalyticsService>(std::make_shared<CoreTests::FakeCrashReporter>());
    // Plain copies owned by each world, so a test can change slot counts without affecting other
    // tests.
    Balance::BattlepassConfigData config = PassConfig();
    Balance::SpecOpsSystemData specOps = PassSpecOps();
};

}  // namespace Support
