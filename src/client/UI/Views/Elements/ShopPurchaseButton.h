#pragma once

// ShopPurchaseButton: the button view of an IPurchaseBtnData. Init binds the label, shows the
// icon (when the template has one) only for data with an icon, sets the state view (when there is
// one) to the colour's index and enables the button only for valid data. A click runs the data's
// purchase, then raises OnPurchaseClicked. Dispose drops the handlers, the label binding and the
// purchase; views dispose a button before binding it again.

#include <functional>
#include <vector>

#include "UI/Views/Elements/AbstractStateView.h"
#include "UI/Views/Elements/IPurchaseBtnData.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "rx/Event.h"
#include "rx/IDisposable.h"
#include "rx/Subscription.h"
#include "ui/Builders.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace UI::Views::Elements {

class ShopPurchaseButton final : public Platform::Engine::Component, public Platform::Rx::IDisposable {
public:
    // `icon` and `stateView` may be empty.
    ShopPurchaseButton(Platform::Ui::Button& button, Platform::Ui::Text& label, Platform::Ui::Image* icon = nullptr,
                       AbstractStateView* stateView = nullptr)
        : _button(&button), _label(&label), _icon(icon), _stateView(stateView) {}

    // Builds a price button's parts on `root` and adds the view over them: the "button" image
    // coloured by a state view (one colour a ShopButtonColor), the Button, and a centred row of
    // "Icon" (iconSize square) and "Label".
    static ShopPurchaseButton& Build(Platform::Ui::RectTransform& root, std::vector<Platform::Ui::Color> stateColors,
                                     const Platform::Ui::LabelStyle& label, float iconSize);

    // The data must outlive the binding (until Dispose). Returns this button, to dispose.
    Platform::Rx::IDisposable& Init(IPurchaseBtnData& data);
    void Process();
    void Dispose() override;

    Platform::Rx::Event<>& OnPurchaseClicked() { return _onPurchaseClicked; }

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    Platform::Engine::WeakRef<Platform::Ui::Button> _button;
    Platform::Engine::WeakRef<Platform::Ui::Text> _label;
    Platform::Engine::WeakRef<Platform::Ui::Image> _icon;
    Platform::Engine::WeakRef<AbstractStateView> _stateView;
    Platform::Rx::DisposableList _disposableList;
    Platform::Rx::Subscription _click;
    std::function<void()> _onPurchase;
    Platform::Rx::Event<> _onPurchaseClicked{"OnPurchaseClicked"};
};

}  // namespace UI::Views::Elements
