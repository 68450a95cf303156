/*
 * Turns one track reward into what a cell shows. The constructor resolves icon, name and amount,
 * and for a chest also its content; Take and ShowInfo then pass the reward or that content to the
 * callbacks given at construction. The name follows its locale through a subscription that
 * captures this object, so Dispose has to end it, and the destructor calls Dispose too.
 */
#include "UI/Screens/BattlePass/BattlePassRewardItemData.h"

#include "UI/Screens/BattlePass/RewardVisuals.h"
#include <exception>

#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Screens::BattlePass {

// _amount reads _reward, not the moved-from parameter, so _reward must stay declared before
// _amount.
BattlePassRewardItemData::BattlePassRewardItemData(
    std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassReward> reward,
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& isUnlocked,
    const std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule>& gachaModule,
    const Models::Factories::RewardsDataFactory& rewardsFactory, TakeAction onTake, InfoAction onInfo)
    : _reward(Platform::NotNull(std::move(reward), "reward")), _isUnlocked(isUnlocked), _onTake(std::move(onTake)),
      _onInfo(std::move(onInfo)), _amount(_reward->Reward().Value) {
    const auto& data = _reward->Reward();
    auto visual = RewardVisuals::TrackReward(data);
    _icon = std::move(visual.Icon);
    _nameLocale = std::move(visual.Name);
    if (_nameLocale) _disposableList += _nameLocale->Locale().Subscribe([this](const std::string& text) { _name.Set(text); });
    if (data.Reward != Balance::Rewards::RewardType::Gacha) return;
    // A chest the gacha module does not know shows no content instead of failing the screen.
    try {
        // If this throws, _chestContent stays null and ShowInfo passes that null on.
        _chestContent = std::make_shared<Models::ChestInfo::ChestContent>(TypedEntities::ItemId(data.RewardId),
                                                                          gachaModule, rewardsFactory);
    } catch (const std::exception& error) {
        Platform::EngineLog::Error("The chest '" + data.RewardId + "' has no content to show: " + error.what());
    }
}

BattlePassRewardItemData::~BattlePassRewardItemData() { Dispose(); }

void BattlePassRewardItemData::Take() {
    if (_onTake) _onTake(_reward);
}

void BattlePassRewardItemData::ShowInfo(Platform::Ui::RectTransform& owner) {
    if (_onInfo) _onInfo(owner, _chestContent);
}

void BattlePassRewardItemData::Dispose() {
    // The subscription ends before the locale it listens to is disposed. Without chest content the
    // dynamic_cast gives null and the last step is skipped.
    _disposableList.Dispose();
    if (_nameLocale) _nameLocale->Dispose();
    if (auto* content = dynamic_cast<Models::ChestInfo::ChestContent*>(_chestContent.get())) content->Dispose();
}

}  // namespace UI::Screens::BattlePass
