#pragma once

// ItemView: one cell of the chest summary. A card item shows its researcher's card with "x" and
// the granted count under it; any other item its icon and "x" and the amount. Deactivating the
// cell releases the card's bindings.

#include "Modules/Rewards/ItemReward.h"
#include "UI/Views/ManagerCardView.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Screens::RewardScreen {

class ItemView final : public Platform::Engine::Component {
public:
    struct Parts {
        Views::ManagerCardView& CardView;
        Platform::Ui::Text& LblLevel;
        Platform::Engine::GameObject& ItemContainer;
        Platform::Ui::Image& ItemIcon;
        Platform::Ui::Text& LblItemAmount;
    };

    explicit ItemView(Parts parts);

    void Init(const Modules::Rewards::ItemReward& item);

protected:
    void OnDisable() override;

private:
    Platform::Engine::WeakRef<Views::ManagerCardView> _cardView;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblLevel;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _itemContainer;
    Platform::Engine::WeakRef<Platform::Ui::Image> _itemIcon;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblItemAmount;
};

}  // namespace UI::Screens::RewardScreen
