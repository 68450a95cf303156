/*
 * Turns an offer model into display data and shows that data on reusable widgets. OfferData and
 * its OfferItemData entries copy what they need from the model when constructed; OfferView and its
 * OfferItem slots bind to them in Init and let go in Dispose. Init begins with Dispose, so one
 * view can show one offer after another. The view does not own the data, which must therefore
 * outlive the binding.
 */
#include "UI/Screens/Shop/OfferDialog.h"

#include "Logic/Models/Game/Items/Item.h"
#include "UI/Text/LocaleKeyExt.h"
#include "Util/ObservableExtension.h"
#include "log/EngineLog.h"

namespace UI::Screens::Shop::OfferDialog {

namespace {

std::shared_ptr<Text::ILocale> TitleLocale(const Logic::Models::Base::Ref::TextId& title) {
    return Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey(title.ToString()));
}

}  // namespace

Platform::Ui::Color TitleColorOf(const Logic::Models::Game::Items::Item& item) {
    if (!item._titleColor) return Platform::Ui::Color::White();
    // Reading the colour can throw on a malformed value. The error is logged and white is used, so
    // one bad colour does not keep the whole offer from being shown.
    try {
        const auto color = item.TitleColor();
        return {color.R, color.G, color.B, color.A};
    } catch (const std::exception& error) {
        Platform::EngineLog::Error("The item '" + item.Name.value_or("") + "' has no readable title colour: " + error.what());
        return Platform::Ui::Color::White();
    }
}

OfferItemData::OfferItemData(const Logic::Game::ItemAmount& amount) {
    if (const auto* item = amount.Item) {
        _color = TitleColorOf(*item);
        _icon = item->Icon.Path.value_or("");
        _name = TitleLocale(item->TitleId);
    }
    // Without an amount, both the number and its text keep their default values.
    if (amount.Amount) {
        _amount.Set(amount.Amount->Value());
        _discription.Set(amount.Amount->ToString());
    }
}

void OfferItemData::Dispose() {
    // The name is unset when the amount had no item.
    if (_name) _name->Dispose();
}

OfferData::OfferData(const Logic::Models::Game::Offers::BaseOfferModel& model, std::string price,
                     std::optional<Platform::DateTime> endTime, std::function<void()> purchase)
    : _id(model.Name.value_or("")),
      _back(model.BackgroundSprite.Path.value_or("")),
      _frame(model.FrameSprite.Path.value_or("")),
      _name(TitleLocale(model.TitleId)),
      _discount(model.Discount.value_or("")),
      _price(std::move(price)),
      _endTime(endTime),
      _purchase(std::move(purchase)) {
    // Null amounts are skipped, so the list can be shorter than the model's content and its
    // indices need not match.
    for (const auto& amount : model.Content())
        if (amount) _items.push_back(std::make_shared<OfferItemData>(*amount));
}

void OfferData::Dispose() {
    _name->Dispose();
    for (auto& item : _items) item->Dispose();
}

OfferItem::OfferItem(const Parts& parts)
    : _back(&parts.Back),
      _icon(&parts.Icon),
      _lblName(&parts.LblName),
      _lblDescription(&parts.LblDescription),
      _amount(&parts.Amount),
      _amountContainer(&parts.AmountContainer) {}

void OfferItem::Init(const IOfferItemData& item) {
    Dispose();
    if (auto* back = _back.Get()) {
        const auto color = item.Color();
        // The background is the item's colour at 60% brightness and fully opaque: a channel of 0.5
        // becomes 0.3, and the item's own alpha is not used.
        back->SetColor({color.R * 0.6f, color.G * 0.6f, color.B * 0.6f, 1.0f});
    }
    if (auto* icon = _icon.Get()) icon->SetSprite(item.Icon());
    if (auto* name = _lblName.Get()) _disposableList += Util::ObservableExtension::BindText(item.Name(), *name);
    _disposableList += item.Amount().Subscribe([this](const auto&) {
        if (auto* container = _amountContainer.Get()) container->SetActive(false);
    });
}

void OfferItem::Dispose() {
    if (auto* icon = _icon.Get()) icon->SetSprite("");
    _disposableList.Dispose();
}

OfferView::OfferView(const Parts& parts)
    : _frame(&parts.Frame),
      _back(&parts.Back),
      _lblName(&parts.LblName),
      _lblPrice(&parts.LblPrice),
      _lblDiscount(&parts.LblDiscount),
      _timeLeft(&parts.TimeLeft),
      _discountBlock(&parts.DiscountBlock),
      _btnPurchase(&parts.BtnPurchase) {
    for (auto* item : parts.ContentItems) _contentItems.emplace_back(item);
    // Subscribed once for the life of the view and forwarded to whatever callback Init last
    // stored. Showing another offer swaps the callback instead of adding a second click handler,
    // and a tap with no offer bound does nothing.
    _click = parts.BtnPurchase.Clicked().Subscribe([this] {
        if (_purhcaseClick) _purhcaseClick();
    });
}

void OfferView::OnDestroy() {
    Dispose();
    _click.Dispose();
}

void OfferView::Init(IOfferData& data) {
    Dispose();
    auto* button = _btnPurchase.Get();
    // Undoes a lock left by the previous offer; the subscription at the end of Init then follows
    // this offer's own lock.
    if (button) button->SetInteractable(true);
    if (auto* frame = _frame.Get()) frame->SetSprite(data.Frame());
    if (auto* back = _back.Get()) back->SetSprite(data.Back());
    using Util::ObservableExtension;
    if (auto* label = _lblName.Get()) _disposableList += ObservableExtension::BindText(data.Name(), *label);
    if (auto* label = _lblPrice.Get()) _disposableList += ObservableExtension::BindText(data.Price(), *label);
    if (auto* label = _lblDiscount.Get()) _disposableList += ObservableExtension::BindText(data.Discount(), *label);
    _disposableList += data.Discount().Subscribe([this](const std::string& discount) {
        if (auto* block = _discountBlock.Get()) block->SetActive(!discount.empty());
    });
    // Holds the data by reference, so the data must stay alive until Dispose or the next Init
    // drops this callback.
    _purhcaseClick = [&data] { data.Purchase(); };
    // All slots are hidden first, then the used ones are shown again. With four slots and two
    // items, the last two stay hidden; items beyond the number of slots are not shown.
    for (auto& item : _contentItems)
        if (auto* live = item.Get()) live->Owner().SetActive(false);
    const auto& items = data.Items();
    for (std::size_t i = 0; i < items.size() && i < _contentItems.size(); ++i) {
        auto* slot = _contentItems[i].Get();
        // Item i belongs to slot i, so if a slot is gone its item is skipped rather than moved to
        // the next one.
        if (!slot) continue;
        slot->Init(*items[i]);
        slot->Owner().SetActive(true);
    }
    if (button)
        _disposableList += data.IsBtnLocked().Subscribe([this](bool locked) {
            if (auto* live = _btnPurchase.Get()) live->SetInteractable(!locked);
        });
}

void OfferView::Dispose() {
    if (auto* timer = _timeLeft.Get()) timer->Dispose();
    _disposableList.Dispose();
    // Drops the reference to the data. The click subscription itself stays, ready for the next
    // Init, and ends in OnDestroy.
    _purhcaseClick = nullptr;
}

}  // namespace UI::Screens::Shop::OfferDialog
