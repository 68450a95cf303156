/*
 * Connects a button's view to purchase data that can be swapped. Awake subscribes to the button
 * once, and clicks go through Process to whatever action Init stored last. Init fills the label,
 * icon, state and enabled flag; Dispose empties the binding but keeps the click subscription, so
 * the same button can be bound again.
 */
#include "UI/Views/Elements/ShopPurchaseButton.h"

#include <utility>

#include "UI/Views/Elements/StateColorView.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/LayoutElement.h"

#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"

namespace UI::Views::Elements {

ShopPurchaseButton& ShopPurchaseButton::Build(Platform::Ui::RectTransform& root, std::vector<Platform::Ui::Color> stateColors,
                                              const Platform::Ui::LabelStyle& label, float iconSize) {
    auto& back = root.Add<Platform::Ui::Image>("button");
    auto& button = root.Add<Platform::Ui::Button>();
    // The colours are picked by the numeric value of ShopButtonColor, so their order must follow
    // that enum; an index outside the list leaves the image's colour unchanged.
    auto& stateView = root.Add<StateColorView>(back, std::move(stateColors));

    auto& row = Platform::Ui::Child("Row", root).Stretch(Platform::Ui::Padding::All(14.0f));
    auto& group = row.Add<Platform::Ui::HorizontalLayoutGroup>();
    group.SetSpacing(16.0f);
    group.SetChildAlignment(Platform::Ui::Alignment::MiddleCenter);
    group.SetChildControlSize(Platform::Ui::Axis::Horizontal, true);
    group.SetChildControlSize(Platform::Ui::Axis::Vertical, true);
    auto& icon = Platform::Ui::Icon("Icon", row, "");
    auto& size = icon.Node().Add<Platform::Ui::LayoutElement>();
    size.SetPreferredWidth(iconSize);
    size.SetPreferredHeight(iconSize);
    auto& text = Platform::Ui::Label("Label", row, label);
    return root.Add<ShopPurchaseButton>(button, text, &icon, &stateView);
}

void ShopPurchaseButton::Awake() {
    if (auto* button = _button.Get()) _click = button->Clicked().Subscribe([this] { Process(); });
}

Platform::Rx::IDisposable& ShopPurchaseButton::Init(IPurchaseBtnData& data) {
    // Captures the data by reference: a click after the data is gone would use a dead object
    // unless Dispose had cleared this action.
    _onPurchase = [&data] { data.Purchase(); };
    // Bindings add up in the list. A second Init without Dispose would leave the former data's
    // label binding in place beside the new one.
    if (auto* label = _label.Get())
        _disposableList += Util::ObservableExtension::BindText<std::string>(data.Label(), *label);
    if (auto* icon = _icon.Get()) {
        icon->Owner().SetActive(data.Icon().has_value());
        if (data.Icon()) icon->SetSprite(*data.Icon());
    }
    if (auto* stateView = _stateView.Get()) stateView->SetState(static_cast<int>(data.Color()));
    if (auto* button = _button.Get()) button->SetInteractable(data.IsValid());
    return *this;
}

void ShopPurchaseButton::Process() {
    if (_onPurchase) _onPurchase();
    if (_onPurchaseClicked.HandlerCount() > 0) _onPurchaseClicked.Raise();
}

void ShopPurchaseButton::Dispose() {
    // Outside handlers are dropped too, so a caller has to subscribe to OnPurchaseClicked again
    // after a Dispose.
    _onPurchaseClicked.Clear();
    _disposableList.Dispose();
    _onPurchase = nullptr;
}

}  // namespace UI::Views::Elements
