/*
 * Wraps one level of the track as row data, building a free and an elite reward from it at
 * construction. Both share the same gacha module, factory and callbacks, and differ in the module
 * reward they wrap and the unlock flag they receive.
 */
#include "UI/Screens/BattlePass/BattlePassItemData.h"

#include "errors/NotNull.h"

namespace UI::Screens::BattlePass {

// The id and number are read from _item because level has already been moved from, so _item must
// be declared before them.
BattlePassItemData::BattlePassItemData(std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassLevel> level,
                                       const std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule>& gachaModule,
                                       const Models::Factories::RewardsDataFactory& rewardsFactory,
                                       const Platform::Rx::IReadOnlyReactiveProperty<bool>& isPremium,
                                       const BattlePassRewardItemData::TakeAction& onTake,
                                       const BattlePassRewardItemData::InfoAction& onInfo)
    : _item(Platform::NotNull(std::move(level), "level")), _id(std::to_string(_item->Id())), _level(_item->Id()) {
    _free = std::make_unique<BattlePassRewardItemData>(Platform::NotNull(_item->Free(), "Free"), _alwaysUnlocked,
                                                       gachaModule, rewardsFactory, onTake, onInfo);
    // Receives the premium property itself, not its current value.
    _elite = std::make_unique<BattlePassRewardItemData>(Platform::NotNull(_item->Premium(), "Premium"), isPremium,
                                                        gachaModule, rewardsFactory, onTake, onInfo);
}

}  // namespace UI::Screens::BattlePass
