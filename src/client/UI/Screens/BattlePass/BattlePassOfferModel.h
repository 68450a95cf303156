#pragma once

// BattlePassOfferModel: the premium pass offer: the season's time left and the purchase button
// of the store's battle-pass entry (none without one). A purchase fires
// "m_battlepass_activate_purchase_tap", runs the purchase "bp_premium" and, on success, turns the
// pass premium and fires "m_battlepass_activate_purchase_success"; either way the dialog closes.
// A tap while a purchase is in flight is ignored. CloseButton fires "m_battlepass_activate_close_tap".

#include <memory>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/BattlePass/IBattlePassModule.h"
#include "UI/Core/AbstractDialogModel.h"
#include "UI/Views/Elements/PurchaseBtnData.h"

namespace GameLogic::Modules::Store {
class IStoreModule;
}
namespace Modules::Scenarios {
class IScenarioFactory;
}

namespace UI::Screens::BattlePass {

class BattlePassOfferModel final : public Core::AbstractDialogModel {
public:
    using OptionalTime = GameLogic::Modules::BattlePass::IBattlePassStatus::OptionalTime;

    BattlePassOfferModel() = default;
    ~BattlePassOfferModel() override;

    // The store is read here only (its battle-pass entry's price).
    void Inject(const GameLogic::Modules::Store::IStoreModule& store,
                std::shared_ptr<::Modules::Scenarios::IScenarioFactory> scenarioFactory,
                std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> battlePass,
                std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics);

    // Empty before Inject.
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>* TimeLeft() const;
    // Empty without a store entry for the pass.
    Views::Elements::IPurchaseBtnData* PurchaseData() const { return _purchaseData.get(); }

    void CloseButton() override;
    void Close() override;

private:
    void Purchase(const TypedEntities::Price& price);

    std::shared_ptr<::Modules::Scenarios::IScenarioFactory> _scenarioFactory;
    std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> _battlePass;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analyticsService;
    std::unique_ptr<Views::Elements::PurchaseBtnData> _purchaseData;
    bool _purchasing = false;
    // Purchase answers hold it weakly: an answer after the model is gone does nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>();
};

}  // namespace UI::Screens::BattlePass
