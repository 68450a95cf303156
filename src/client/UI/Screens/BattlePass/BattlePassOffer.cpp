/*
 * Builds the offer dialog's nodes and ties them to its model. Register stores a builder that lays
 * out the frame, pitch, timer and price button and attaches the view to the root; OnBind later
 * connects the button and timer to the model it is given. The view keeps weak references to both
 * controls and checks them before use.
 */
#include "UI/Screens/BattlePass/BattlePassOffer.h"

#include "UI/Core/UIManager.h"
#include "UI/Screens/BattlePass/BattlePassDialogParts.h"

namespace UI::Screens::BattlePass {

using Platform::Ui::RectTransform;
using Style = BattlePassDialogStyle;

namespace {

constexpr float PitchY = 300.0f;  // tops below the panel's top
constexpr float TimerY = 520.0f;
constexpr Platform::Ui::Vector2 TimerSize{600.0f, 80.0f};
constexpr float PriceY = 760.0f;

}  // namespace

BattlePassOffer::BattlePassOffer(Core::DialogParts parts, Views::Elements::ShopPurchaseButton& purchaseButton,
                                 Views::Elements::TimerView& timerView)
    : AbstractDialog(std::move(parts)), _bntPurchase(&purchaseButton), _timerView(&timerView) {}

void BattlePassOffer::OnBind(const std::shared_ptr<BattlePassOfferModel>& model) {
    auto* button = _bntPurchase.Get();
    // Unbound before the model is looked at, so neither a null model nor one without purchase data
    // leaves the button tied to the previous offer.
    if (button) button->Dispose();
    if (!model) return;
    if (button && model->PurchaseData()) button->Init(*model->PurchaseData());
    if (auto* timer = _timerView.Get()) timer->Init(model->TimeLeft());
}

void BattlePassOffer::OnDestroy() {
    if (auto* button = _bntPurchase.Get()) button->Dispose();
}

void BattlePassOffer::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(Core::UIManager::ScreenSet, TemplateName, [](RectTransform& root) {
        const auto frame = BattlePassDialogParts::Frame(root, TitleKey);
        BattlePassDialogParts::Body(frame.Panel, "Pitch", PitchKey, PitchY);
        // Anchored to the panel's top centre, where down is negative: a TimerY of 520 becomes a y
        // of -520.
        auto& timerNode = Platform::Ui::Child("Timer", frame.Panel).Pin({0.5f, 1.0f}, {0.0f, -TimerY}, TimerSize);
        auto& timerLabel = Platform::Ui::Label("Label", timerNode, Style::Title);
        timerLabel.Node().Stretch();
        auto& timer = timerNode.Add<Views::Elements::TimerView>(&timerLabel);
        auto& price = BattlePassDialogParts::PriceButton(frame.Panel, "Price", PriceY);
        root.Add<BattlePassOffer>(frame.Parts(), price, timer);
    });
}

}  // namespace UI::Screens::BattlePass
