#pragma once

// CommercialOfferModel: the boost offer dialog's model (persistent: bound once per world start and
// shown by type from the boost panel). Each accepted offer adds one portion of boost time:
// - the price is the boost's rewarded ad, or nothing while the battle pass is premium;
// - AddTime does nothing while the time bank is full (CanSpeedup false) or while its previous
//   purchase is unanswered (a double tap shows one ad); an ad price fires
//   "m_powerupbooster_watchad_tap" first. On success the boost time is added and
//   "p_ads_boost_purchaseAd" (is_free = not an ad) and "m_powerupbooster_watchad_success" fire
//   (the latter for a free addition too); a failure changes nothing;
// - ShowBpBanner holds while the pass is enabled and not premium; BattlePass() opens the premium
//   pass offer and fires "m_powerupbooster_battlepass_tap". Without a battle-pass module (an event
//   world) the price is always the ad, the banner stays hidden and BattlePass() does nothing;
// - CloseButton fires "m_powerupbooster_close_tap", then closes; Close() is safe to repeat.
// The purchase target is "boost_x2".

#include <memory>

#include "Analytics/AnalyticsService.h"
#include "GameLogic/Modules/BattlePass/IBattlePassModule.h"
#include "GameLogic/Modules/Boost/IBoostModule.h"
#include "UI/Core/AbstractDialogModel.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace Modules::Scenarios {
class IScenarioFactory;
}

namespace UI::Screens::Boost {

class CommercialOfferModel final : public Core::AbstractDialogModel {
public:
    using OptionalTime = std::optional<TypedEntities::TimeStamp>;
    static constexpr const char* PurchaseTarget = "boost_x2";

    // `battlePass` may be empty (an event world); the others are required (ArgumentNullError).
    CommercialOfferModel(std::shared_ptr<GameLogic::Modules::Boost::IBoostModule> boost,
                         std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> battlePass,
                         std::shared_ptr<::Modules::Scenarios::IScenarioFactory> scenarioFactory,
                         std::shared_ptr<NewLogic::Analytics::AnalyticsService> analytics);
    ~CommercialOfferModel() override;

    const Platform::Rx::IReadOnlyReactiveProperty<float>& LeftProgress() const { return _boost->Progress(); }
    const Platform::Rx::IReadOnlyReactiveProperty<OptionalTime>& TimeLeft() const { return _boost->TimeLeft(); }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& CanSpeedup() const { return _boost->CanSpeedup(); }
    // The boost's ad placement (the add button shows its icon).
    const TypedEntities::AdPlacement& Placement() const { return _boost->Placement(); }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& BattlePassPurchased() const;
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& ShowBpBanner() const { return _showBpBanner; }

    void AddTime();
    void BattlePass();
    void CloseButton() override;
    void Close() override;

private:
    void UpdateBanner();

    std::shared_ptr<GameLogic::Modules::Boost::IBoostModule> _boost;
    std::shared_ptr<GameLogic::Modules::BattlePass::IBattlePassModule> _battlePass;
    std::shared_ptr<::Modules::Scenarios::IScenarioFactory> _scenarioFactory;
    std::shared_ptr<NewLogic::Analytics::AnalyticsService> _analytics;
    Platform::Rx::ReactiveProperty<bool> _notPurchased{false};  // without a battle pass
    Platform::Rx::ReactiveProperty<bool> _showBpBanner{false};
    Platform::Rx::DisposableList _disposableList;
    bool _purchasing = false;
    // Purchase answers hold it weakly: an answer after the model is gone does nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>();
};

}  // namespace UI::Screens::Boost
