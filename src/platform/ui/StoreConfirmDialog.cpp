/*
 * Builds a purchase dialog in code and turns its buttons and the back key into one answer. Show
 * creates the overlay root and adds the component, Awake lays out the panel and subscribes to the
 * three inputs, and each input goes through Answer. The answer object lets only the first call
 * through, so a later click or the destruction that follows does not answer twice.
 */
#include "ui/StoreConfirmDialog.h"

#include "ui/Builders.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/UiSystem.h"

namespace Platform::Ui {

namespace {

namespace Styles {
// Both buttons sit side by side on the panel: two widths of 360 and two side offsets of 60 take
// 840 of its 880.
constexpr Vector2 PanelSize{880, 560};
constexpr Vector2 ButtonSize{360, 140};
const LabelStyle Title{56, SystemOverlay::Ink, Alignment::MiddleCenter};
const LabelStyle Price{48, SystemOverlay::Muted, Alignment::MiddleCenter};
const ButtonStyle Buy{"", SystemOverlay::Accept, {48, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink}};
const ButtonStyle Cancel{"", SystemOverlay::Decline, {48, Color::White(), Alignment::MiddleCenter, false, TextOverflow::Shrink}};
}  // namespace Styles

}  // namespace

// The product is copied into the dialog, which outlives the call that shows it.
StoreConfirmDialog::StoreConfirmDialog(const Services::StoreProduct& product, Services::StoreBilling::Answer answer)
    : _product(product), _answer(std::move(answer), Services::PurchaseFailureReason::UserCancelled) {}

StoreConfirmDialog& StoreConfirmDialog::Show(const Services::StoreProduct& product, Services::StoreBilling::Answer answer) {
    return SystemOverlay::Create("StoreConfirmDialog").Add<StoreConfirmDialog>(product, std::move(answer));
}

Services::StoreBilling::Confirmation StoreConfirmDialog::Confirmation() {
    return [](const Services::StoreProduct& product, Services::StoreBilling::Answer answer) { Show(product, std::move(answer)); };
}

void StoreConfirmDialog::Awake() {
    RectTransform& root = *Owner().GetComponent<RectTransform>();
    RectTransform& panel = Child("Panel", root).Pin({0.5f, 0.5f}, {0, 0}, Styles::PanelSize);
    panel.Add<Image>().SetColor(SystemOverlay::Sheet);
    Label("Title", panel, Styles::Title, _product.Title).Node().Pin({0.5f, 1}, {0, -60}, {800, 100});
    Label("Price", panel, Styles::Price, _product.PriceText).Node().Pin({0.5f, 1}, {0, -180}, {800, 80});
    Button& cancel = TextButton("Cancel", panel, Styles::Cancel, "Cancel");
    cancel.Node().Pin({0, 0}, {60, 60}, Styles::ButtonSize);
    Button& buy = TextButton("Buy", panel, Styles::Buy, "Buy");
    buy.Node().Pin({1, 0}, {-60, 60}, Styles::ButtonSize);

    // An empty reason means that the purchase goes through; a reason given is a failure. The
    // handlers capture this, so their subscriptions are kept as members of the dialog.
    _buy = buy.Clicked().Subscribe([this] { Answer(std::nullopt); });
    _cancel = cancel.Clicked().Subscribe([this] { Answer(Services::PurchaseFailureReason::UserCancelled); });
    _back = UiSystem::Current().Input().BackPressed().Subscribe(
        [this] { Answer(Services::PurchaseFailureReason::UserCancelled); });
}

// After a button or the back key has answered, this does nothing, because Give empties the stored
// answer before it destroys the root.
void StoreConfirmDialog::OnDestroy() { _answer.GiveFallback(); }

}  // namespace Platform::Ui
