#pragma once

// ManagerItem: the slot view of a ManagerOfferItem: the researcher's card (a tap on it goes to the
// card data, which the panel does not follow), the researcher's name and "x" and the card count.

#include "UI/Screens/Offers/Items/BaseOfferItem.h"
#include "UI/Screens/Offers/Items/OfferItems.h"
#include "UI/Views/ManagerCardView.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace UI::Screens::Offers::Items {

class ManagerItem final : public BaseOfferItem<ManagerOfferItem> {
public:
    ManagerItem(Platform::Ui::Text& lblAmount, Platform::Ui::Text& lblName, Views::ManagerCardView& managerCardView)
        : _lblAmount(&lblAmount), _lblName(&lblName), _managerCardView(&managerCardView) {}

    static ManagerItem& Build(Platform::Ui::RectTransform& parent, const char* name);

    void Dispose() override;

protected:
    void OnInit(const std::shared_ptr<const ManagerOfferItem>& item) override;

private:
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblAmount;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblName;
    Platform::Engine::WeakRef<Views::ManagerCardView> _managerCardView;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::Offers::Items
