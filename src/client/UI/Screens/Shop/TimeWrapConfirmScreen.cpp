/*
 * Shows a time-skip pack with a price button that works once per showing. OnBind() wraps the
 * model's button data in a OncePerShowing and hands that wrapper to the button view; Show() rearms
 * it, and a purchase closes the dialog. Release() undoes a binding, both before a new one and on
 * destruction. Register() builds the node tree that the screen is then attached to.
 */
#include "UI/Screens/Shop/TimeWrapConfirmScreen.h"

#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/Shop/ShopStyle.h"
#include "ui/Builders.h"

namespace UI::Screens::Shop {

using Platform::Ui::Padding;
using Platform::Ui::RectTransform;
using Style = ShopStyle;

// The model's price button as the dialog shows it: the purchase runs once per showing, then the
// dialog closes.
class TimeWrapConfirmScreen::OncePerShowing final : public Views::Elements::IPurchaseBtnData {
public:
    // `inner` is not owned: the model's button data must outlive this wrapper.
    OncePerShowing(Views::Elements::IPurchaseBtnData& inner, std::function<void()> afterPurchase)
        : _inner(&inner), _afterPurchase(std::move(afterPurchase)) {}

    const std::optional<std::string>& Icon() const override { return _inner->Icon(); }
    Logic::Models::Game::Shop::ShopButtonColor Color() const override { return _inner->Color(); }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Label() const override { return _inner->Label(); }
    bool IsValid() const override { return _inner->IsValid(); }
    void Purchase() override {
        if (_used) return;
        // Set before the purchase runs, so a second tap arriving during it is already ignored.
        _used = true;
        _inner->Purchase();
        if (_afterPurchase) _afterPurchase();
    }
    void Reset() { _used = false; }

private:
    Views::Elements::IPurchaseBtnData* _inner;
    std::function<void()> _afterPurchase;
    bool _used = false;
};

TimeWrapConfirmScreen::TimeWrapConfirmScreen(Core::DialogParts dialog, Views::Elements::ShopPurchaseButton& purchaseButton,
                                             TimeWrapItem& item)
    : AbstractDialog(std::move(dialog)), _purchaseButton(&purchaseButton), _item(&item) {}

// Defined here because `unique_ptr` needs the complete OncePerShowing to delete it, and the header
// only declares that class.
TimeWrapConfirmScreen::~TimeWrapConfirmScreen() = default;

// The button view was initialised with a reference to `_purchase`, so the views are disposed
// before the wrapper is freed. Views already gone are skipped, and a repeat finds the wrapper
// empty.
void TimeWrapConfirmScreen::Release() {
    if (auto* button = _purchaseButton.Get()) button->Dispose();
    if (auto* item = _item.Get()) item->Dispose();
    _purchase.reset();
}

void TimeWrapConfirmScreen::OnBind(const std::shared_ptr<TimeWrapConfirmModel>& model) {
    // The old binding goes first, so a null model leaves the dialog unbound rather than tied to
    // the previous pack.
    Release();
    if (!model) return;
    _purchase = std::make_unique<OncePerShowing>(model->PurchaseBtnData(), [this] {
        // The purchase may itself have hidden the dialog or changed its model, so it is closed
        // only if still bound, shown and not already hiding.
        if (_model && IsShown() && !IsHiding()) _model->CloseButton();
    });
    if (auto* button = _purchaseButton.Get()) button->Init(*_purchase);
    if (auto* item = _item.Get()) {
        item->Init(model->StoreItem());
        item->Owner().SetActive(true);
    }
}

void TimeWrapConfirmScreen::Show() {
    // Without this, a dialog shown again under the same binding would ignore its price button
    // after the first purchase.
    if (_purchase) _purchase->Reset();
    AbstractDialog::Show();
}

void TimeWrapConfirmScreen::OnDestroy() {
    Release();
    AbstractDialog::OnDestroy();
}

void TimeWrapConfirmScreen::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        using namespace Platform::Ui;
        root.Stretch();
        auto& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0.0f, 0.0f}, Style::ConfirmPanel);
        panel.Add<Image>("dialog_panel").SetColor(Style::Panel);
        auto& title = Label("Title", panel, Style::Title);
        title.Owner().AddComponent<Localization::LText>("timewrap.confirm.title");
        // The width follows the panel's, 160 units narrower, so resizing `ConfirmPanel` resizes
        // the title too.
        title.Node().Pin({0.5f, 1.0f}, {0.0f, -40.0f}, {Style::ConfirmPanel.X - 160.0f, 90.0f});
        auto& close = TextButton("Close", panel, {"button", Style::Red, Style::Price, Padding::All(6.0f)}, "X");
        close.Node().Pin({1.0f, 1.0f}, {-24.0f, -24.0f}, {90.0f, 90.0f});

        auto& itemNode = Child("Item", panel);
        auto& item = TimeWrapItem::Build(itemNode);
        itemNode.Pin({0.5f, 1.0f}, {0.0f, -160.0f}, Style::TimeWrapCell);
        // The pack's own price button would open this dialog again.
        itemNode.Owner().FindChild("Card/Purchase")->SetActive(false);

        auto& message = Label("Message", panel, Style::Description);
        message.Owner().AddComponent<Localization::LText>("timewrap.confirm.message");
        message.Node().Pin({0.5f, 0.0f}, {0.0f, 170.0f}, {Style::ConfirmPanel.X - 80.0f, 90.0f});
        auto& purchaseNode = Child("Purchase", panel).Pin({0.5f, 0.0f}, {0.0f, 40.0f}, {360.0f, 110.0f});
        auto& purchase = Views::Elements::ShopPurchaseButton::Build(purchaseNode, {Style::Green, Style::Blue, Style::Yellow, Style::Red},
                                                                    Style::Price, Style::PriceIcon);
        // Added last, since the screen takes references to the parts built above.
        root.Add<TimeWrapConfirmScreen>(Core::DialogParts{panel, {&close}, Style::Dim}, purchase, item);
    });
}

}  // namespace UI::Screens::Shop
