/*
 * Turns the rank module's current reward into rows, publishes them and owns them until they are
 * replaced or the data is disposed. A notification goes to OnCurrentRewardChanged, which has
 * MakeRows build the list and then swaps it in. Confirm stands apart from this flow and runs the
 * action given at construction.
 */
#include "UI/Screens/NewKingdom/NewKingdomData.h"

#include <exception>
#include <string>

#include "errors/NotNull.h"
#include "log/EngineLog.h"

namespace UI::Screens::NewKingdom {

NewKingdomData::NewKingdomData(std::function<void()> onConfirm,
                               std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                               std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                               std::shared_ptr<UI::Models::Factories::RewardsDataFactory> factory)
    : _onConfirm(std::move(onConfirm)),
      _rewards(std::make_shared<const std::vector<Row>>()),
      _bonusReward(Scripts::Utils::MathUtils::BigDouble(0.0)),
      _rankModule(Platform::NotNull(std::move(rankModule), "rankModule")),
      _factory(Platform::NotNull(std::move(factory), "factory")),
      _gachaModule(Platform::NotNull(std::move(gachaModule), "gachaModule")) {
    // Subscribed last, so the handler finds the services and the list in place even if it runs
    // during Subscribe.
    _disposableList += _rankModule->CurrentReward().Subscribe(
        [this](const Balance::Rewards::RewardData& reward) { OnCurrentRewardChanged(reward); });
}

// Members are destroyed in reverse order, _gachaModule and _factory before _disposableList, so the
// subscription is ended here while the handler's services still exist.
NewKingdomData::~NewKingdomData() { Dispose(); }

void NewKingdomData::Confirm() {
    // Called through a copy, so the running action survives a Dispose that clears _onConfirm.
    if (auto onConfirm = _onConfirm) onConfirm();
}

std::vector<INewKingdomData::Row> NewKingdomData::MakeRows(const Balance::Rewards::RewardData& reward) const {
    if (reward.Reward != Balance::Rewards::RewardType::Gacha) {
        auto row = _factory->TryCreateRow(reward);
        if (!row) return {};
        return {std::move(row)};
    }
    try {
        return _factory->GachaRoughData(_gachaModule->EstimateRewardsRough(TypedEntities::ItemId(reward.RewardId))).ToVector();
    } catch (const std::exception& error) {
        Platform::EngineLog::Error("The next rank's chest '" + reward.RewardId + "' shows no rows: " + error.what());
        return {};
    }
}

void NewKingdomData::OnCurrentRewardChanged(const Balance::Rewards::RewardData& reward) {
    if (reward.Reward == Balance::Rewards::RewardType::None) return;
    const Rows old = _rewards.Value();
    _rewards.Set(std::make_shared<const std::vector<Row>>(MakeRows(reward)));
    if (old)
        for (const auto& row : *old) row->Dispose();
}

void NewKingdomData::Dispose() {
    _disposableList.Dispose();
    _bonusReward.Dispose();
    _onConfirm = nullptr;
    // The list stays published, so a repeated Dispose reaches the same rows again; a row's Dispose
    // has to bear that.
    if (const Rows rows = _rewards.Value())
        for (const auto& row : *rows) row->Dispose();
}

}  // namespace UI::Screens::NewKingdom
