/*
 * Builds the quest-replace dialog and connects its controls to the model. Register creates the
 * nodes and hands them to the component, and OnBind attaches a model, first undoing the binding
 * before it. Taps on the price and on the premium button go to the model, while the model's
 * premium flag decides whether the pitch is visible. Release is the shared way out, used on
 * rebinding and on destruction.
 */
#include "UI/Screens/BattlePass/ReplaceMissionDialog.h"

#include "Localization/LText.h"
#include "UI/Core/UIManager.h"
#include "UI/Screens/BattlePass/BattlePassDialogParts.h"
#include "ui/Image.h"

namespace UI::Screens::BattlePass {

using Platform::Ui::RectTransform;
using Style = BattlePassDialogStyle;

namespace {

constexpr float PriceY = 300.0f;         // the purchase button's top below the panel's top
constexpr float PromoBottom = 40.0f;    // the pitch block above the panel's bottom
constexpr Platform::Ui::Vector2 PromoSize{820.0f, 460.0f};
constexpr float PitchY = 20.0f;         // the pitch's top below the block's top
constexpr float PremiumBottom = 40.0f;  // the premium button's bottom above the block's bottom
constexpr Platform::Ui::Color PromoColor = Platform::Ui::Color::Rgba(0x3A3358FF);

}  // namespace

// The dialog's own parts go to the base class; the others are kept as weak references, so each use
// has to check that the part still exists.
ReplaceMissionDialog::ReplaceMissionDialog(Core::DialogParts parts, Views::Elements::ShopPurchaseButton& purchaseButton,
                                           Platform::Engine::GameObject& bpView, Platform::Ui::Button& btnBattlePass)
    : AbstractDialog(std::move(parts)), _purchaseButton(&purchaseButton), _bpView(&bpView), _btnBattlePass(&btnBattlePass) {}

// The button is disposed before the purchase data it was initialised with is freed; the other
// order would leave it bound to a destroyed object.
void ReplaceMissionDialog::Release() {
    _disposableList.Dispose();
    if (auto* button = _purchaseButton.Get()) button->Dispose();
    _purchaseData.reset();
}

void ReplaceMissionDialog::OnBind(const std::shared_ptr<ReplaceMissionDialogModel>& model) {
    // Runs before the null check, so binding a null model leaves the dialog with no subscriptions
    // and no purchase data.
    Release();
    if (!model) return;
    // Kept in a member because the button is initialised from the object and the tap handler lives
    // in it. The handler reads _model at the time of the tap, and a tap with no model bound does
    // nothing.
    _purchaseData = std::make_unique<Views::Elements::PurchaseBtnData>(model->Price(), [this](const TypedEntities::Price& price) {
        if (_model) _model->Replace(price);
    });
    if (auto* button = _purchaseButton.Get()) button->Init(*_purchaseData);
    _disposableList += model->IsPremium().Subscribe([this](bool premium) {
        // Switches the whole pitch node, so the premium button, which is its child, disappears
        // with it.
        if (auto* view = _bpView.Get()) view->SetActive(!premium);
    });
    if (auto* button = _btnBattlePass.Get())
        _disposableList += button->Clicked().Subscribe([this] {
            if (_model) _model->BattlePass();
        });
}

void ReplaceMissionDialog::OnDestroy() { Release(); }

void ReplaceMissionDialog::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        const auto frame = BattlePassDialogParts::Frame(root, TitleKey);
        auto& price = BattlePassDialogParts::PriceButton(frame.Panel, "Price", PriceY);

        // The premium pitch, hidden for a premium pass.
        auto& promo = RectTransform::Create("BattlePass", &frame.Panel).Pin({0.5f, 0.0f}, {0.0f, PromoBottom}, PromoSize);
        promo.Add<Platform::Ui::Image>("dialog_panel").SetColor(PromoColor);
        BattlePassDialogParts::Body(promo, "Pitch", PitchKey, PitchY);
        auto& premium = Platform::Ui::Child("Premium", promo).Pin({0.5f, 0.0f}, {0.0f, PremiumBottom}, Style::ButtonSize);
        premium.Add<Platform::Ui::Image>("button").SetColor(Style::Gold);
        auto& premiumButton = premium.Add<Platform::Ui::Button>();
        auto& premiumLabel = Platform::Ui::Label("Label", premium, Style::Price);
        premiumLabel.Node().Stretch(Platform::Ui::Padding::All(10.0f));
        premiumLabel.Owner().AddComponent<Localization::LText>(PremiumKey);

        // Added last, since the constructor takes references to parts that must already exist. The
        // pitch's own object is passed as bpView, the node OnBind shows or hides.
        root.Add<ReplaceMissionDialog>(frame.Parts(), price, promo.Owner(), premiumButton);
    });
}

}  // namespace UI::Screens::BattlePass
