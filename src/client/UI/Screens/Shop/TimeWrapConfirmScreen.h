#pragma once

// TimeWrapConfirmScreen: the dialog of TimeWrapConfirmModel, template "TimeWrapConfirmScreen" of
// the "Screens" set: a title, the time-skip pack's card (its own price button hidden), the price
// button of the purchase and a close button. A tap on the price button buys once per showing and
// then closes the dialog through the dialog's close path (so the close callback runs).

#include <memory>

#include "UI/Core/AbstractDialog.h"
#include "UI/Screens/Shop/ShopItems.h"
#include "UI/Screens/Shop/TimeWrapConfirmModel.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Shop {

class TimeWrapConfirmScreen final : public Core::AbstractDialog<TimeWrapConfirmModel> {
public:
    static constexpr const char* TemplateName = "TimeWrapConfirmScreen";

    TimeWrapConfirmScreen(Core::DialogParts dialog, Views::Elements::ShopPurchaseButton& purchaseButton, TimeWrapItem& item);
    ~TimeWrapConfirmScreen() override;

    void Show() override;
    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void OnBind(const std::shared_ptr<TimeWrapConfirmModel>& model) override;
    void OnDestroy() override;

private:
    class OncePerShowing;

    void Release();

    Platform::Engine::WeakRef<Views::Elements::ShopPurchaseButton> _purchaseButton;
    Platform::Engine::WeakRef<TimeWrapItem> _item;
    std::unique_ptr<OncePerShowing> _purchase;
};

}  // namespace UI::Screens::Shop
