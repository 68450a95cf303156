/*
 * Builds an offer panel's nodes once, with each reward layout already made, and binds them to an
 * offer later. Build hands the parts to the view, which holds them weakly and so checks that each
 * is alive before use. Init clears the earlier binding through Dispose, fills the texts, button
 * and layouts, then runs Countdown once; from then on Update runs it. The text and click
 * subscriptions gather in one disposable list, and the stored data and end time decide whether
 * Countdown does anything.
 */
#include "UI/Screens/Offers/OfferView.h"

#include <iterator>

#include "TypedEntities/LocaleKey.h"
#include "UI/Screens/Offers/Items/GachaItem.h"
#include "UI/Screens/Offers/Items/ManagerItem.h"
#include "UI/Screens/Offers/Items/ResourceItem.h"
#include "UI/Screens/Offers/OfferStyle.h"
#include "UI/Text/LocaleKeyExt.h"
#include "UI/Views/KeepLocale.h"
#include "Util/ObservableExtension.h"
#include "ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/Image.h"
#include "ui/TemplateRegistry.h"

namespace UI::Screens::Offers {

using Platform::Ui::RectTransform;
using Style = OfferStyle;

namespace {

// A layout's slot kinds, in slot order: R a resource, C a chest, M a researcher.
struct Layout {
    const char* Name;
    const char* Slots;
};
// The array order is the preference order: Build creates the placements from front to back and
// Init takes the first that fits, so moving an entry can change which layout an offer gets.
constexpr Layout Layouts[] = {
    {"OneResource", "R"},     {"TwoResource", "RR"},       {"ThreeResource", "RRR"},
    {"OneChest", "C"},        {"TwoChest", "CC"},          {"ChestResource", "CR"},
    {"ChestTwoResource", "CRR"}, {"ChestThreeResource", "CRRR"}, {"ManagerResource", "MRRR"},
};

// Makes one layout's node with a slot for each letter of Slots, named by position: "CRR" gives
// Slot0 as a chest and Slot1 and Slot2 as resources. The placement receives the slots in the same
// order.
OfferPlacement& BuildLayout(RectTransform& parent, const Layout& layout) {
    auto& root = Platform::Ui::Child(layout.Name, parent).Stretch();
    auto& group = root.Add<Platform::Ui::HorizontalLayoutGroup>();
    group.SetSpacing(Style::SlotSpacing);
    group.SetChildAlignment(Platform::Ui::Alignment::MiddleCenter);
    std::vector<Items::BaseOfferItem<>*> slots;
    int index = 0;
    for (const char* kind = layout.Slots; *kind; ++kind, ++index) {
        const std::string name = "Slot" + std::to_string(index);
        if (*kind == 'R') slots.push_back(&Items::ResourceItem::Build(root, name.c_str()));
        if (*kind == 'C') slots.push_back(&Items::GachaItem::Build(root, name.c_str()));
        if (*kind == 'M') slots.push_back(&Items::ManagerItem::Build(root, name.c_str()));
    }
    return root.Add<OfferPlacement>(std::move(slots));
}

}  // namespace

const std::vector<const char*>& OfferView::LayoutNames() {
    // Built on the first call and kept from then on; the pointers refer to the literals in
    // Layouts, so they stay valid.
    static const std::vector<const char*> names = [] {
        std::vector<const char*> list;
        for (const auto& layout : Layouts) list.push_back(layout.Name);
        return list;
    }();
    return names;
}

OfferView::OfferView(Parts parts)
    : _lblName(&parts.LblName),
      _timeLeft(&parts.TimeLeft),
      _profit(&parts.Profit),
      _lblProfit(&parts.LblProfit),
      _purchaseButton(&parts.PurchaseButton),
      _button(&parts.Button) {
    // Null placements are dropped and the order of the rest is kept, since Init depends on it.
    for (auto* placement : parts.Placements)
        if (placement) _placements.emplace_back(placement);
}

void OfferView::Init(std::shared_ptr<Models::Offers::IOfferData> data, std::function<void()> onPurchaseClick) {
    // Must come before the new data is stored, because Dispose also resets _data and _endDate. The
    // parameter holds its own share of the data, so binding the same object again survives the
    // reset. With null data the view simply stays unbound.
    Dispose();
    _data = std::move(data);
    if (!_data) return;
    // Read once per binding. Countdown only asks whether it is present and takes the remaining
    // time from the data.
    _endDate = _data->EndTime();
    if (auto* name = _lblName.Get()) _disposableList += Util::ObservableExtension::BindText(_data->Name(), *name);

    auto& profit = Views::KeepLocale(_disposableList, Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(ProfitKey)));
    // A missing profit goes into the text as 0, but the badge below follows has_value, so a profit
    // that is present and equal to 0 still shows the badge.
    profit.BindStaticParam("0", _data->Profit().value_or(0));
    if (auto* label = _lblProfit.Get()) _disposableList += Util::ObservableExtension::BindText(profit, *label);
    if (auto* badge = _profit.Get()) badge->SetActive(_data->Profit().has_value());

    if (auto* button = _purchaseButton.Get()) {
        button->Init(_data->PurchaseData());
        // An empty std::function throws when called, so without a callback nothing is subscribed.
        if (onPurchaseClick) _disposableList += button->OnPurchaseClicked().Subscribe(std::move(onPurchaseClick));
    }

    OfferPlacement* shown = nullptr;
    for (const auto& placement : _placements) {
        auto* layout = placement.Get();
        if (!layout) continue;
        // The test of shown comes first, so TryPlace is not called again after a layout has taken
        // the content. If the third of nine accepts, TryPlace runs three times and the other six
        // are just hidden.
        if (!shown && layout->TryPlace(_data->Content())) shown = layout;
        layout->Owner().SetActive(layout == shown);
    }
    // Run at once, so an offer that is already over does not show a live button until the next
    // Update.
    Countdown();
}

void OfferView::Countdown() {
    // Update also runs on a panel that is not bound yet or has been disposed, hence the check of
    // the data.
    if (!_data || !_endDate) return;
    auto* timer = _timeLeft.Get();
    const auto seconds = _data->SecondsLeft();
    // A missing value counts as expired, just like zero or a negative one.
    if (seconds && *seconds > 0.0) {
        if (timer) timer->SetValue(TypedEntities::TimeStamp(*seconds));
        return;
    }
    // The timer and the button are touched only if they are still on, so later frames do not
    // repeat the change.
    if (timer && timer->Owner().ActiveSelf()) timer->Owner().SetActive(false);
    if (auto* button = _button.Get(); button && button->Interactable()) button->SetInteractable(false);
}

// Works before the first Init and when repeated, as Init calls it first and OnDestroy calls it
// last; parts that are already gone are skipped.
void OfferView::Dispose() {
    if (auto* button = _purchaseButton.Get()) button->Dispose();
    _disposableList.Dispose();
    for (const auto& placement : _placements)
        if (auto* layout = placement.Get()) layout->Dispose();
    _data.reset();
    _endDate.reset();
}

OfferView& OfferView::Build(RectTransform& root) {
    using namespace Platform::Ui;
    root.SetSizeDelta(Style::PanelSize);
    root.Add<Image>("dialog_panel").SetColor(Style::Panel).SetRaycastTarget(true);

    auto& name = Label("Name", root, Style::Name);
    // The style's Y values are distances down from the top edge, so they are negated against the
    // top anchor; the timer, layouts and price nodes follow the same rule.
    name.Node().Pin({0.5f, 1.0f}, {0.0f, -Style::NameY}, Style::NameSize);

    auto& profit = Child("Profit", root).Pin({0.0f, 1.0f}, Style::ProfitPosition, Style::ProfitSize);
    profit.Add<Image>("card_frame").SetColor(Style::ProfitBack);
    auto& profitLabel = Label("Label", profit, Style::Profit);
    profitLabel.Node().Stretch(Padding::All(6.0f));

    auto& timerNode = Child("Timer", root).Pin({0.5f, 1.0f}, {0.0f, -Style::TimerY}, Style::TimerSize);
    auto& timerLabel = Label("Label", timerNode, Style::Timer);
    timerLabel.Node().Stretch();
    auto& timer = timerNode.Add<Views::Elements::TimerView>(&timerLabel);

    auto& layouts = Child("Layouts", root).Pin({0.5f, 1.0f}, {0.0f, -Style::LayoutsY}, Style::LayoutsSize);
    std::vector<OfferPlacement*> placements;
    // All layouts are stacked under one node from the start; Init is what leaves at most one of
    // them active.
    for (const auto& layout : Layouts) placements.push_back(&BuildLayout(layouts, layout));

    auto& price = Child("Purchase", root).Pin({0.5f, 1.0f}, {0.0f, -Style::PriceY}, Style::ButtonSize);
    auto& purchase = Views::Elements::ShopPurchaseButton::Build(
        price, std::vector<Color>(std::begin(Style::ButtonColors), std::end(Style::ButtonColors)), Style::Price, Style::IconSize);
    // Relies on ShopPurchaseButton::Build having put a Button on the price node itself, as the
    // result is dereferenced straight away.
    auto& button = *price.Owner().GetComponent<Button>();
    return root.Add<OfferView>(Parts{name, timer, profit.Owner(), profitLabel, std::move(placements), purchase, button});
}

void OfferView::Register(Platform::Ui::TemplateRegistry& registry) {
    registry.Register(TemplateSet, TemplateName, [](RectTransform& root) { Build(root); });
}

}  // namespace UI::Screens::Offers
