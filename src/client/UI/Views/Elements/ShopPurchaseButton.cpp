#include "UI/Views/Elements/ShopPurchaseButton.h"

#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"

namespace UI::Views::Elements {

void ShopPurchaseButton::Awake() {
    if (auto* button = _button.Get()) _click = button->Clicked().Subscribe([this] { Process(); });
}

Platform::Rx::IDisposable& ShopPurchaseButton::Init(IPurchaseBtnData& data) {
    _onPurchase = [&data] { data.Purchase(); };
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
    _onPurchaseClicked.Clear();
    _disposableList.Dispose();
    _onPurchase = nullptr;
}

}  // namespace UI::Views::Elements
