/*
 * Holds the inputs of one dialog form until Inject turns them into the data object, then routes
 * that object's clicks back through the model. A set mission decides the form, even if a chest was
 * set too. The model owns the data and the data holds the callbacks, so these capture the model
 * weakly to avoid an ownership cycle.
 */
#include "UI/Models/ChestInfo/ChestMissionInfoModel.h"

#include "UI/Models/Factories/RewardsDataFactory.h"
#include "errors/Error.h"
#include "errors/NotNull.h"

namespace UI::Models::ChestInfo {

void ChestMissionInfoModel::SetMission(std::shared_ptr<GameLogic::Modules::Missions::IMission> mission,
                                       MissionAction onClick) {
    // A null mission is refused here rather than later in Inject; onClick may be empty, since it
    // is tested before use.
    _mission = Platform::NotNull(std::move(mission), "mission");
    _onClick = std::move(onClick);
}

void ChestMissionInfoModel::SetChest(TypedEntities::ItemId gachaId, TypedEntities::Price price,
                                     std::function<void()> onPurchase) {
    _gachaId = std::move(gachaId);
    _price = std::move(price);
    _onGacha = std::move(onPurchase);
}

void ChestMissionInfoModel::Inject(std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                                   std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                                   std::shared_ptr<Factories::RewardsDataFactory> rewardsDataFactory) {
    const auto& rows = *Platform::NotNull(std::move(rewardsDataFactory), "rewardsDataFactory");
    std::weak_ptr<ChestMissionInfoModel> self = weak_from_this();
    if (_mission) {
        auto onClick = [self](const std::shared_ptr<GameLogic::Modules::Missions::IMission>& mission) {
            // The locked pointer keeps the model alive through Close, so _onClick can still be
            // read even if hiding drops the last other owner.
            auto model = self.lock();
            if (!model) return;
            model->Close();
            if (model->_onClick) model->_onClick(mission);
        };
        _data = std::make_shared<MissionOrChestInfoData>(_mission, onClick, std::move(gachaModule), std::move(rankModule), rows);
        return;
    }
    if (!_gachaId) throw Platform::InvalidOperationError("The chest and mission info has neither a mission nor a chest");
    // The button's price argument is ignored because the stored action takes none.
    auto onPurchase = [self](const TypedEntities::Price&) {
        auto model = self.lock();
        if (!model) return;
        model->Close();
        if (model->_onGacha) model->_onGacha();
    };
    _data = std::make_shared<MissionOrChestInfoData>(*_gachaId, std::move(gachaModule), std::move(rankModule), _price,
                                                     onPurchase, rows);
}

void ChestMissionInfoModel::Close() {
    // Without a UI manager nothing is hidden, but the caller's action still runs.
    if (auto* ui = _uiManager.Get()) ui->Hide<ChestMissionInfoModel>();
}

}  // namespace UI::Models::ChestInfo
