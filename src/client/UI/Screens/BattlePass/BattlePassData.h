#pragma once

// BattlePassData: what the battle-pass screen shows, read from IBattlePassModule.
//
// OpenedItems and ClosedItems mirror the reward track's UnlockedRewards and LockedRewards element
// by element: every add, remove, replace and move of a module list happens at the same index in
// its item list, and a reset (or a new season end time) rebuilds both lists. Quests holds one
// BattlePassQuest per mission of the module, in order, then empty entries up to MaxQuests (normal
// slots plus premium bonus slots, fixed when the data is made); the empty entries are added once
// and later changes only shift them. A quest leaving the module is disposed.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Balance/BattlePassData.h"
#include "GameLogic/Modules/BattlePass/IBattlePassModule.h"
#include "UI/Screens/BattlePass/BattlePassItemData.h"
#include "UI/Screens/BattlePass/BattlePassQuest.h"
#include "UI/Text/ILocale.h"
#include "rx/ReactiveCollection.h"
#include "rx/Subscription.h"

namespace UI::Screens::BattlePass {

class IBattlePassData {
public:
    using ItemList = Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IBattlePassItemData>>;
    using QuestList = Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IBattlePassQuestData>>;
    using OptionalTime = GameLogic::Modules::BattlePass::IBattlePassStatus::OptionalTime;

    virtual ~IBattlePassData() = default;
    virtual const TypedEntities::ItemId& TokenId() const = 0;
    virtual const ItemList& OpenedItems() const = 0;
    virtual const ItemList& ClosedItems() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<float>& LevelProgress() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& Level() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::string>& LevelProgressLabel() const = 0;
    virtual const QuestList& Quests() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsPremium() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeLeft() const = 0;
    virtual int MaxQuests() const = 0;
};

class BattlePassData final : public IBattlePassData {
public:
    using Mission = std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassMission>;

    struct Actions {
        BattlePassRewardItemData::TakeAction Take;
        BattlePassQuest::MissionAction ActivateNow;
        BattlePassQuest::MissionAction Replace;
        std::function<void()> Premium;
        BattlePassRewardItemData::InfoAction Info;
    };

    // The modules, the factory and the module's parts must outlive the data.
    BattlePassData(std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> bpModule,
                   const Balance::BattlepassConfigData& config, const Balance::SpecOpsSystemData& specOps,
                   std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                   std::shared_ptr<Models::Factories::RewardsDataFactory> rewardsFactory, Actions actions);
    ~BattlePassData() override;
    BattlePassData(const BattlePassData&) = delete;
    BattlePassData& operator=(const BattlePassData&) = delete;

    const TypedEntities::ItemId& TokenId() const override { return _bpModule->Rewards().TokenId(); }
    const ItemList& OpenedItems() const override { return _openedItems; }
    const ItemList& ClosedItems() const override { return _closedItems; }
    const Platform::Rx::IReadOnlyReactiveProperty<float>& LevelProgress() const override {
        return _bpModule->Rewards().LevelProgress();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<TypedEntities::Level>& Level() const override {
        return _bpModule->Status().BattlePassLevel();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& LevelProgressLabel() const override {
        return _levelProgressLocale->Locale();
    }
    const QuestList& Quests() const override { return _quests; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsPremium() const override {
        return _bpModule->Status().IsPremium();
    }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeLeft() const override {
        return _bpModule->Status().TimeLeft();
    }
    int MaxQuests() const override { return _maxQuests; }

    // Ends the subscriptions and disposes the quests and the items.
    void Dispose();

private:
    using Items = Platform::Rx::ReactiveCollection<std::shared_ptr<IBattlePassItemData>>;
    using Levels = GameLogic::Modules::BattlePass::IBattlePassRewardsModule::Levels;

    std::shared_ptr<IBattlePassItemData> MakeItem(const std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassLevel>& level);
    std::shared_ptr<IBattlePassQuestData> MakeQuest(const Mission& mission);
    void Rebuild();
    void Fill(Items& items, const Levels& levels);
    void Mirror(Items& items, const Levels& levels);
    void FollowQuests();

    std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> _bpModule;
    std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> _gachaModule;
    std::shared_ptr<Models::Factories::RewardsDataFactory> _rewardsFactory;
    Actions _actions;
    int _maxQuests;
    Items _openedItems;
    Items _closedItems;
    Platform::Rx::ReactiveCollection<std::shared_ptr<IBattlePassQuestData>> _quests;
    std::shared_ptr<UI::Text::ILocale> _levelProgressLocale;
    bool _followsEndTime = false;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::BattlePass
