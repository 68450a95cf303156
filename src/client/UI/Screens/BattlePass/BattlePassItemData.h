/*
 * Pairs a level of the pass with the data of its two rewards, so that a view can read both sides
 * of the track through the IBattlePassItemData interface. The concrete class owns the two reward
 * objects and shares the module's level. Its accessors return references into the item, so what
 * they hand out is valid only while the item lives.
 */
#pragma once

// BattlePassItemData: one level of the battle-pass track with its free and premium reward. The
// screen keys its item views by Id, the level's number as decimal text.

#include <memory>
#include <string>

#include "UI/Screens/BattlePass/BattlePassRewardItemData.h"

namespace UI::Screens::BattlePass {

class IBattlePassItemData {
public:
    virtual ~IBattlePassItemData() = default;
    virtual const std::string& Id() const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<int>& Level() const = 0;
    virtual IBattlePassRewardItemData& FreeReward() const = 0;
    virtual IBattlePassRewardItemData& EliteReward() const = 0;
    virtual bool IsComplete() const = 0;
};

class BattlePassItemData final : public IBattlePassItemData {
public:
    // `isPremium` (the status's) must outlive the item.
    BattlePassItemData(std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassLevel> level,
                       const std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule>& gachaModule,
                       const Models::Factories::RewardsDataFactory& rewardsFactory,
                       const Platform::Rx::IReadOnlyReactiveProperty<bool>& isPremium,
                       const BattlePassRewardItemData::TakeAction& onTake,
                       const BattlePassRewardItemData::InfoAction& onInfo);

    const std::string& Id() const override { return _id; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& Level() const override { return _level; }
    // Dereferenced without a check, so the constructor has to leave both rewards set.
    IBattlePassRewardItemData& FreeReward() const override { return *_free; }
    IBattlePassRewardItemData& EliteReward() const override { return *_elite; }
    bool IsComplete() const override { return false; }
    const std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassLevel>& Item() const { return _item; }

private:
    std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassLevel> _item;
    std::string _id;
    Platform::Rx::ReactiveProperty<int> _level;
    // Declared before the two rewards, so it is destroyed after them: members go in reverse order,
    // and a reward may keep a reference to a lock state held here.
    Platform::Rx::ReactiveProperty<bool> _alwaysUnlocked{true};
    std::unique_ptr<BattlePassRewardItemData> _free;
    std::unique_ptr<BattlePassRewardItemData> _elite;
};

}  // namespace UI::Screens::BattlePass
