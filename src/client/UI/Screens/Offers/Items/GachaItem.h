#pragma once

// GachaItem: the slot view of a GachaOfferItem: the chest's icon, its name, "x" and the count
// ("number.x"), and an info button that shows the chest's content pointing at the button.

#include "UI/Screens/Offers/Items/BaseOfferItem.h"
#include "UI/Screens/Offers/Items/OfferItems.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace UI::Screens::Offers::Items {

class GachaItem final : public BaseOfferItem<GachaOfferItem> {
public:
    GachaItem(Platform::Ui::Image& icon, Platform::Ui::Text& lblAmount, Platform::Ui::Text& lblName, Platform::Ui::Button& btnInfo,
              Platform::Ui::RectTransform& info)
        : _icon(&icon), _lblAmount(&lblAmount), _lblName(&lblName), _btnInfo(&btnInfo), _info(&info) {}

    static GachaItem& Build(Platform::Ui::RectTransform& parent, const char* name);

    void Dispose() override;

protected:
    void OnInit(const std::shared_ptr<const GachaOfferItem>& item) override;

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblAmount;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblName;
    Platform::Engine::WeakRef<Platform::Ui::Button> _btnInfo;
    Platform::Engine::WeakRef<Platform::Ui::RectTransform> _info;
    Platform::Rx::DisposableList _disposableList;
    std::shared_ptr<const GachaOfferItem> _item;
};

}  // namespace UI::Screens::Offers::Items
