/*
 * Prepares a reward's icon, text and time span at construction, then takes the rank from the rank
 * module in a separate Inject step.
 */
#include "UI/Models/SimpleReward/SimpleRewardInfoModel.h"

#include "Game/Assets/IconsManager.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "UI/Text/Formatter.h"
#include "errors/NotNull.h"

namespace UI::Models::SimpleReward {

SimpleRewardInfoData::SimpleRewardInfoData(const Balance::ItemQuantity& amount, TypedEntities::TimeStamp deltaTime)
    : _deltaTime(deltaTime), _resourceIcon(Game::Assets::IconsManager::GetIcon(amount.Resource())),
      _label(UI::Text::Formatter::Format(amount.Qty(), 4)) {}

SimpleRewardInfoModel::SimpleRewardInfoModel(const Balance::ItemQuantity& amount, TypedEntities::TimeStamp deltaTime,
                                             TypedEntities::TimeSkipId id)
    : _timeSkip(std::move(id)), _data(amount, deltaTime) {}

// The type of the third argument picks the form: a bool leaves TimeSkip empty, while a skip id
// leaves IsEvent false.
SimpleRewardInfoModel::SimpleRewardInfoModel(const Balance::ItemQuantity& amount, TypedEntities::TimeStamp deltaTime,
                                             bool isEvent)
    : _isEvent(isEvent), _data(amount, deltaTime) {}

// Copies the rank's current value without subscribing, so a later rank change does not reach an
// open dialog. A null module throws before _rank is touched.
void SimpleRewardInfoModel::Inject(const std::shared_ptr<GameLogic::Modules::Rank::IRankModule>& rankModule) {
    _rank = Platform::NotNull(rankModule, "rankModule")->Rank().Value();
}

void SimpleRewardInfoModel::Close() {
    if (auto* ui = _uiManager.Get()) ui->Hide<SimpleRewardInfoModel>();
}

}  // namespace UI::Models::SimpleReward
