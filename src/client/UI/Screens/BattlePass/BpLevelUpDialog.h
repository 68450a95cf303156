#pragma once

// BpLevelUpDialog: the view of BpLevelUpModel, template "BpLevelUpDialog" of the "Screens" set:
// the header and message with the current level, the current and the next level side by side, and
// the level's price on a purchase button (a tap buys through the model).

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/BattlePass/BpLevelUpModel.h"
#include "UI/Views/Elements/ShopPurchaseButton.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/TemplateRegistry.h"
#include "ui/Text.h"

namespace UI::Screens::BattlePass {

class BpLevelUpDialog final : public Core::AbstractDialog<BpLevelUpModel> {
public:
    static constexpr const char* TemplateName = "BpLevelUpDialog";
    static constexpr const char* HeaderLocale = "bp.levelup.header";
    static constexpr const char* MessageLocale = "bp.levelup.message";

    struct Parts {
        Core::DialogParts Dialog;
        Platform::Ui::Text& Header;
        Platform::Ui::Text& Message;
        Platform::Ui::Text& LblCurrentLevel;
        Platform::Ui::Text& LblNextLevel;
        Views::Elements::ShopPurchaseButton& PurchaseButton;
    };

    explicit BpLevelUpDialog(Parts parts);

    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<BpLevelUpModel>& model) override;
    void OnDestroy() override { Release(); }

private:
    void Release();

    Platform::Engine::WeakRef<Platform::Ui::Text> _header;
    Platform::Engine::WeakRef<Platform::Ui::Text> _message;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblCurrentLevel;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblNextLevel;
    Platform::Engine::WeakRef<Views::Elements::ShopPurchaseButton> _purchaseButton;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::BattlePass
