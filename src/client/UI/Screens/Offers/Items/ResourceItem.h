#pragma once

// ResourceItem: the slot view of a ResourceOfferItem: the item's icon, its name, its amount and a
// back whose state tells its kind: TimeBack (2) for a time skip, else HardBack (0) for the hard
// currency, else SoftEventBack (3) in an event world, else SoftMainBack (1).

#include "UI/Screens/Offers/Items/BaseOfferItem.h"
#include "UI/Screens/Offers/Items/OfferItems.h"
#include "UI/Views/Elements/AbstractStateView.h"
#include "engine/WeakRef.h"
#include "rx/Subscription.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace UI::Screens::Offers::Items {

class ResourceItem final : public BaseOfferItem<ResourceOfferItem> {
public:
    static constexpr int HardBack = 0;
    static constexpr int SoftMainBack = 1;
    static constexpr int TimeBack = 2;
    static constexpr int SoftEventBack = 3;

    ResourceItem(Platform::Ui::Image& icon, Platform::Ui::Text& lblName, Platform::Ui::Text& lblAmount,
                 Views::Elements::AbstractStateView& back)
        : _icon(&icon), _lblName(&lblName), _lblAmount(&lblAmount), _back(&back) {}

    // The back's state for an item.
    static int BackState(const ResourceOfferItem& item);
    // A slot of the style's size under `parent`.
    static ResourceItem& Build(Platform::Ui::RectTransform& parent, const char* name);

    void Dispose() override { _disposableList.Dispose(); }

protected:
    void OnInit(const std::shared_ptr<const ResourceOfferItem>& item) override;

private:
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblName;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblAmount;
    Platform::Engine::WeakRef<Views::Elements::AbstractStateView> _back;
    Platform::Rx::DisposableList _disposableList;
};

}  // namespace UI::Screens::Offers::Items
