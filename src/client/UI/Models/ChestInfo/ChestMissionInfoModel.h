#pragma once

// ChestMissionInfoModel: the model of the dialog that explains a mission and its reward, or shows
// what a chest may hold. DynamicModelsFactory sets one form (SetMission or SetChest), then calls
// Inject, which builds Data. Claiming the mission's reward or buying the chest first closes the
// dialog, then runs the caller's action. Made with std::make_shared (the actions hold it weakly).

#include <functional>
#include <memory>
#include <optional>

#include "GameLogic/Modules/Missions/IMission.h"
#include "TypedEntities/ItemId.h"
#include "TypedEntities/Price.h"
#include "UI/Core/AbstractDialogModel.h"
#include "UI/Models/ChestInfo/MissionOrChestInfoData.h"

namespace UI::Models::ChestInfo {

class ChestMissionInfoModel final : public UI::Core::AbstractDialogModel,
                                    public std::enable_shared_from_this<ChestMissionInfoModel> {
public:
    using MissionAction = std::function<void(const std::shared_ptr<GameLogic::Modules::Missions::IMission>&)>;

    void SetMission(std::shared_ptr<GameLogic::Modules::Missions::IMission> mission, MissionAction onClick);
    void SetChest(TypedEntities::ItemId gachaId, TypedEntities::Price price, std::function<void()> onPurchase);

    // Builds Data for the form that was set; without a mission it is the chest form.
    void Inject(std::shared_ptr<GameLogic::Modules::Gacha::IGachaModule> gachaModule,
                std::shared_ptr<GameLogic::Modules::Rank::IRankModule> rankModule,
                std::shared_ptr<Factories::RewardsDataFactory> rewardsDataFactory);

    // Empty before Inject.
    std::shared_ptr<IChestMissionInfoData> Data() const { return _data; }
    void Close() override;

private:
    std::shared_ptr<MissionOrChestInfoData> _data;
    std::shared_ptr<GameLogic::Modules::Missions::IMission> _mission;
    MissionAction _onClick;
    std::optional<TypedEntities::ItemId> _gachaId;
    TypedEntities::Price _price;
    std::function<void()> _onGacha;
};

}  // namespace UI::Models::ChestInfo
