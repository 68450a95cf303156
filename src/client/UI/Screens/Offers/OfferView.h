#pragma once

// Offers::OfferView: the panel of one live offer, in the offer dialog and once per offer in the
// shop: the offer's name, a profit badge (shown only for an offer with a profit value), a
// countdown to its end, the reward slots in the first layout that fits and the purchase button.
// Template "OfferView" of the set "Offers" (OfferView::Build makes the same panel inside another
// template).
// - Init(data, onPurchaseClick): the data must outlive the binding (the view keeps it until
//   Dispose). A tap on the button runs the price's purchase action, then onPurchaseClick.
// - Layouts: the nine layouts in preference order (OneResource, TwoResource, ThreeResource,
//   OneChest, TwoChest, ChestResource, ChestTwoResource, ChestThreeResource, ManagerResource); the
//   first whose TryPlace takes the content is shown and the others hidden; none fits: all hidden.
// - Countdown, each frame: with an end time, the timer shows the seconds left while there are
//   any; once the end has passed it stays hidden and the purchase button is not interactable (the
//   offer can no longer be bought). Without an end time the timer is left alone.
// - Dispose releases the button, the texts and every layout's slots.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "UI/Models/Offers/IOfferData.h"
#include "UI/Screens/Offers/OfferPlacement.h"
#include "UI/Views/Elements/ShopPurchaseButton.h"
#include "UI/Views/Elements/TimerView.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"
#include "time/DateTime.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace Platform::Ui {
class TemplateRegistry;
}

namespace UI::Screens::Offers {

class OfferView final : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    static constexpr const char* TemplateName = "OfferView";
    static constexpr const char* TemplateSet = "Offers";
    static constexpr const char* ProfitKey = "offer.profit";
    // The layouts' names, in preference order.
    static const std::vector<const char*>& LayoutNames();

    struct Parts {
        Platform::Ui::Text& LblName;
        Views::Elements::TimerView& TimeLeft;
        Platform::Engine::GameObject& Profit;
        Platform::Ui::Text& LblProfit;
        std::vector<OfferPlacement*> Placements;
        Views::Elements::ShopPurchaseButton& PurchaseButton;
        Platform::Ui::Button& Button;  // the purchase button's own button
    };

    explicit OfferView(Parts parts);

    void Init(std::shared_ptr<Models::Offers::IOfferData> data, std::function<void()> onPurchaseClick);
    void Dispose() override;

    // Builds the panel (OfferStyle::PanelSize) on `root` and adds the view.
    static OfferView& Build(Platform::Ui::RectTransform& root);
    static void Register(Platform::Ui::TemplateRegistry& registry);

protected:
    void Update() override { Countdown(); }
    void OnDestroy() override { Dispose(); }

private:
    void Countdown();

    Platform::Engine::WeakRef<Platform::Ui::Text> _lblName;
    Platform::Engine::WeakRef<Views::Elements::TimerView> _timeLeft;
    Platform::Engine::WeakRef<Platform::Engine::GameObject> _profit;
    Platform::Engine::WeakRef<Platform::Ui::Text> _lblProfit;
    std::vector<Platform::Engine::WeakRef<OfferPlacement>> _placements;
    Platform::Engine::WeakRef<Views::Elements::ShopPurchaseButton> _purchaseButton;
    Platform::Engine::WeakRef<Platform::Ui::Button> _button;
    Platform::Rx::DisposableList _disposableList;
    std::optional<Platform::DateTime> _endDate;
    std::shared_ptr<Models::Offers::IOfferData> _data;
};

}  // namespace UI::Screens::Offers
