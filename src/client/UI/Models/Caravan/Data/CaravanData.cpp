/*
 * Takes a snapshot of the drop in the constructor, so later module changes do not reach the reward
 * values; the message alone stays live, following its locale's text. OnClick runs the take action
 * until Dispose empties it.
 */
#include "UI/Models/Caravan/Data/CaravanData.h"

#include "Game/Assets/IconsManager.h"
#include "UI/Text/Formatter.h"
#include "UI/Text/LocaleKeyExt.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace UI::Models::Caravan::Data {

CaravanData::CaravanData(std::shared_ptr<::GameLogic::Modules::Caravan::ICaravanModule> caravanModule,
                         std::function<void()> onTake)
    : _caravanModule(Platform::NotNull(std::move(caravanModule), "caravanModule")), _onTake(std::move(onTake)) {
    const auto caravan = _caravanModule->Caravan().Value();
    if (!caravan) throw Platform::InvalidOperationError("No air drop is on offer");
    const Balance::ItemQuantity reward = caravan->RewardAmount();
    const bool isAd = _caravanModule->CaravanPrice().AdId().has_value();
    _rewardId = reward.Resource();
    _rewardIcon = Game::Assets::IconsManager::GetIcon(_rewardId);
    _rewardText.Set(UI::Text::Formatter::Format(reward.Qty(), 4));
    _isAd.Set(caravan->IsAdsReward());
    _rewardRaw.Set(reward);
    _messageLocale = UI::Text::LocaleKeyExt::GetLocale(isAd ? AdMessage : FreeMessage);
    // The handler captures this, so the subscription must end before the object does; the
    // destructor ensures it through Dispose.
    _disposableList += _messageLocale->Locale().Subscribe([this](const std::string& text) { _messageText.Set(text); });
}

CaravanData::~CaravanData() { Dispose(); }

void CaravanData::OnClick() {
    // A copy: a take that succeeds at once closes the dialog, which disposes this data.
    if (auto onTake = _onTake) onTake();
}

// Can run twice, once explicitly and once from the destructor, so each step here must bear
// repeating.
void CaravanData::Dispose() {
    _caravanModule.reset();
    _onTake = nullptr;
    _rewardText.Dispose();
    _disposableList.Dispose();
    if (_messageLocale) _messageLocale->Dispose();
}

}  // namespace UI::Models::Caravan::Data
