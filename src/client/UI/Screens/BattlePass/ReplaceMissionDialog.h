#pragma once

// ReplaceMissionDialog: the view of ReplaceMissionDialogModel, template "ReplaceMissionDialog" of
// the "Screens" set: a title, the replacement's price on a purchase button (a tap replaces), a
// premium pitch with its button (shown only while the pass is not premium) and a close button.

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/BattlePass/ReplaceMissionDialogModel.h"
#include "UI/Views/Elements/PurchaseBtnData.h"
#include "UI/Views/Elements/ShopPurchaseButton.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::BattlePass {

class ReplaceMissionDialog final : public Core::AbstractDialog<ReplaceMissionDialogModel> {
public:
    static constexpr const char* TemplateName = "ReplaceMissionDialog";
    static constexpr const char* TitleKey = "bp.replace.title";
    static constexpr const char* PitchKey = "bp.replace.pitch";
    static constexpr const char* PremiumKey = "bp.replace.premium";

    ReplaceMissionDialog(Core::DialogParts parts, Views::Elements::ShopPurchaseButton& purchaseButton,
                         Platform::Engine::GameObject& bpView, Platform::Ui::Button& btnBattlePass);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<ReplaceMissionDialogModel>& model) override;
    void OnDestroy() override;

private:
    void Release();

    Platform::Engine::WeakRef<Views::Elements::ShopPurchaseButton> _purchaseButton;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _bpView;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnBattlePass;
    std::unique_ptr<Views::Elements::PurchaseBtnData> _purchaseData;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::BattlePass
