#pragma once

// BattlePassOffer: the view of BattlePassOfferModel, template "BatlePassOffer" of the "Screens"
// set: a title, the premium pass's pitch, the season's time left, the purchase button of the
// store's battle-pass entry (left unbound, and so disabled, without one) and a close button.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/BattlePass/BattlePassOfferModel.h"
#include "UI/Views/Elements/ShopPurchaseButton.h"
#include "UI/Views/Elements/TimerView.h"
#include "engine/WeakRef.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::BattlePass {

class BattlePassOffer final : public Core::AbstractDialog<BattlePassOfferModel> {
public:
    static constexpr const char* TemplateName = "BatlePassOffer";
    static constexpr const char* TitleKey = "bp.offer.title";
    static constexpr const char* PitchKey = "bp.offer.pitch";

    BattlePassOffer(Core::DialogParts parts, Views::Elements::ShopPurchaseButton& purchaseButton,
                    Views::Elements::TimerView& timerView);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<BattlePassOfferModel>& model) override;
    void OnDestroy() override;

private:
    Platform::Engine::WeakRef<Views::Elements::ShopPurchaseButton> _bntPurchase;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _timerView;
};

}  // namespace UI::Screens::BattlePass
