#pragma once

// CaravanModel: the air-drop dialog's model, made for one drop on offer by
// DynamicModelsFactory::CreateCaravanModel (never without a drop: the constructor refuses with an
// InvalidOperationError). The reward granted is the one read here (ICaravan::RewardAmount).
//
// Take (Data()->OnClick): fires CaravanWatchAdTap for a drop paid with an ad, then runs the purchase
// scenario "caravan_take" with the module's price; a failed or cancelled purchase changes nothing.
// A success pays the reward (ICaravanModule::TakeReward, which announces it on the bus), closes,
// fires CaravanEvent Get (is_free: no ad) and, for an ad, CaravanWatchAdSuccess. One take at a time:
// taps while a purchase is in flight are ignored.
//
// Close acts once: it cancels the drop, disposes the data (Data() is empty from then on) and hides
// the dialog; later calls do nothing, so a tap during the hide cannot cancel a newer drop.
// CloseButton fires CaravanCloseTap (once), then the base's close.

#include <memory>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/Caravan/ICaravanModule.h"
#include "Modules/Scenarios/IScenarioFactory.h"
#include "TypedEntities/ItemQuantity.h"
#include "UI/Core/AbstractDialogModel.h"
#include "UI/Models/Caravan/Data/CaravanData.h"

namespace UI::Screens::Caravan {

class CaravanModel final : public UI::Core::AbstractDialogModel {
public:
    inline static const char* const PurchaseTarget = "caravan_take";

    // Empty arguments are ArgumentNullErrors.
    CaravanModel(std::shared_ptr<::GameLogic::Modules::Caravan::ICaravanModule> caravanModule,
                 std::shared_ptr<::Modules::Scenarios::IScenarioFactory> scenarioFactory,
                 std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytic);
    ~CaravanModel() override;
    CaravanModel(const CaravanModel&) = delete;
    CaravanModel& operator=(const CaravanModel&) = delete;

    // Empty once closed.
    std::shared_ptr<UI::Models::Caravan::Data::ICaravanData> Data() const { return _data; }
    const Balance::ItemQuantity& Reward() const { return _reward; }

    void OnTakeResult();
    void CloseButton() override;
    void Close() override;

private:
    void OnPurchased(bool success, bool isAd);

    std::shared_ptr<UI::Models::Caravan::Data::CaravanData> _data;
    std::shared_ptr<::GameLogic::Modules::Caravan::ICaravanModule> _caravanModule;
    std::shared_ptr<::Modules::Scenarios::IScenarioFactory> _scenarioFactory;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analytic;
    Balance::ItemQuantity _reward;
    // Callbacks that can outlive the model (the purchase's, the data's) check it is still there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    bool _taking = false;
    bool _closed = false;
};

}  // namespace UI::Screens::Caravan
