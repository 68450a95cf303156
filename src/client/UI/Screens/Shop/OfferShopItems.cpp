/*
 * Shows shop offers in a fixed set of slots. The category places an offer in a slot, the slot
 * passes it to its panel, the panel picks a layout from the reward mix, and the layout hands each
 * reward to an item view by index. Items and panels drop their earlier bindings before taking new
 * data, so views can be reused. The category's list of offer and slot index pairs is what ties a
 * later removal to the right slot.
 */
#include "UI/Screens/Shop/OfferShopItems.h"

#include <string>

#include "Game/Assets/IconsManager.h"
#include "UI/Text/Formatter.h"
#include "UI/Text/LocaleKeyExt.h"
#include "Util/ObservableExtension.h"
#include "engine/GameObject.h"
#include "log/EngineLog.h"

namespace UI::Screens::Shop {

using Balance::Rewards::RewardData;
using Balance::Rewards::RewardType;
using Game::Assets::IconsManager;
using Models::Managers::IManagerCardData;

namespace Items {

// Can run repeatedly: the binding is dropped before the locale it reads, and the reset pointer
// makes a second call harmless.
void BaseOfferItem::Dispose() {
    _disposableList.Dispose();
    if (_name) _name->Dispose();
    _name.reset();
}

void BaseOfferItem::BindName(const RewardData& offer) {
    // Clears everything in _disposableList, so an Init has to call this before it adds
    // subscriptions of its own.
    Dispose();
    _name = Text::LocaleKeyExt::GetLocale(TypedEntities::LocaleKey("store." + offer.RewardId + ".name"));
    if (auto* label = _nameText.Get()) _disposableList += Util::ObservableExtension::BindText(*_name, *label);
}

void BaseOfferItem::Init(const RewardData& offer, const std::shared_ptr<IManagerCardData>&, const GachaInfo&, const ManagerInfo&) {
    BindName(offer);
    // The reward's value is written once as formatted text; unlike the name, it is not bound and
    // does not follow later changes.
    if (auto* value = _valueText.Get()) value->SetString(Text::Formatter::Format(offer.Value));
    if (auto* image = _itemImage.Get()) image->SetSprite(IconsManager::GetIcon(TypedEntities::ItemId(offer.RewardId)).value_or(""));
}

void ChestOfferItem::Init(const RewardData& offer, const std::shared_ptr<IManagerCardData>& cardData, const GachaInfo& onOfferGachaInfo,
                          const ManagerInfo& onManagerInfo) {
    // Must come before the click subscription, because the base Init empties _disposableList and
    // would drop it. The handler then captures copies of the reward and the callback, so it does
    // not rely on the caller's references.
    BaseOfferItem::Init(offer, cardData, onOfferGachaInfo, onManagerInfo);
    if (auto* button = _infoButton.Get(); button && onOfferGachaInfo)
        _disposableList += button->Clicked().Subscribe([offer, onOfferGachaInfo] { onOfferGachaInfo(offer); });
}

void ManagerOfferItem::Init(const RewardData&, const std::shared_ptr<IManagerCardData>& cardData, const GachaInfo&,
                            const ManagerInfo& onManagerInfo) {
    // This kind binds no name, so it clears the list itself; otherwise a reused slot would call
    // onManagerInfo once for each earlier Init.
    Dispose();
    if (auto* card = _cardView.Get(); card && cardData) card->Init(cardData);
    if (auto* button = _infoButton.Get(); button && onManagerInfo)
        _disposableList += button->Clicked().Subscribe([cardData, onManagerInfo] { onManagerInfo(cardData); });
}

void ResourceOfferItem::Init(const RewardData& offer, const std::shared_ptr<IManagerCardData>&, const GachaInfo&, const ManagerInfo&) {
    BindName(offer);
    if (auto* value = _valueText.Get()) value->SetString(Text::Formatter::Format(offer.Value));
    // A missing table and a missing entry take the same path, and both images are still written.
    const auto* entry = _offerSprites ? _offerSprites->Find(offer.RewardId) : nullptr;
    if (auto* image = _itemImage.Get()) image->SetSprite(entry ? entry->ItemIcon : "");
    if (auto* background = _backgroundImage.Get()) background->SetSprite(entry ? entry->BackgroundIcon : "");
}

}  // namespace Items

OfferContent::OfferContent(std::vector<Items::BaseOfferItem*> offerItems) {
    for (auto* item : offerItems) _offerItems.emplace_back(item);
}

void OfferContent::Init(const IOfferStoreItemData& data) {
    Owner().SetActive(true);
    const auto& rewards = data.Rewards();
    // The index runs over all rewards, including kinds that ChooseLayout does not count, so those
    // use up slots too.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i >= _offerItems.size()) {
            Platform::EngineLog::Error("The offer layout '" + Owner().Name() + "' has " + std::to_string(_offerItems.size()) +
                                       " slots; the reward " + std::to_string(i) + " of '" + data.InternalId().ToString() +
                                       "' is left out");
            // Goes on instead of stopping, so each reward without a slot gets its own log line.
            continue;
        }
        if (auto* slot = _offerItems[i].Get()) slot->Init(rewards[i], data.CardData(), data.OnOfferGachaInfo(), data.OnManagerInfo());
    }
}

OfferShopItem::OfferShopItem(const Parts& parts)
    : _headerText(&parts.HeaderText),
      _profitText(&parts.ProfitText),
      _timerView(&parts.TimerView),
      _purchaseButton(&parts.PurchaseButton) {
    for (std::size_t i = 0; i < LayoutCount; ++i) _offerContents[i] = parts.Contents[i];
}

// Only the counts matter, not the order: one Gacha, one Resources and one Experiment give M=0,
// C=1, R=2 and so ChestTwoResource. Four resources match no row and give an empty result.
std::optional<OfferShopItem::Layout> OfferShopItem::ChooseLayout(const std::vector<RewardData>& rewards) {
    int managers = 0, chests = 0, resources = 0;
    for (const auto& reward : rewards) {
        if (reward.Reward == RewardType::Resources || reward.Reward == RewardType::Experiment) ++resources;
        if (reward.Reward == RewardType::Researcher) ++managers;
        if (reward.Reward == RewardType::Gacha) ++chests;
    }
    struct Row {
        int M, C, R;
        Layout Pick;
    };
    static constexpr Row table[] = {{0, 0, 1, Layout::OneResource},      {0, 0, 2, Layout::TwoResource},
                                    {0, 0, 3, Layout::ThreeResource},    {0, 1, 0, Layout::OneChest},
                                    {0, 2, 0, Layout::TwoChest},         {0, 1, 1, Layout::ChestResource},
                                    {0, 1, 2, Layout::ChestTwoResource}, {0, 1, 3, Layout::ChestThreeResource},
                                    {1, 0, 3, Layout::ManagerResource}};
    // All three counts must match exactly and no two rows are equal, so the order of the rows does
    // not affect the pick.
    for (const auto& row : table)
        if (row.M == managers && row.C == chests && row.R == resources) return row.Pick;
    return std::nullopt;
}

// The panel disposes the profit and header locales it took from the offer data, after the label
// bindings that read them. The pointers are reset, so OnInit can call this on a panel that holds
// nothing yet.
void OfferShopItem::Dispose() {
    _disposableList.Dispose();
    if (_profit) _profit->Dispose();
    if (_header) _header->Dispose();
    _profit.reset();
    _header.reset();
    if (auto* button = _purchaseButton.Get()) button->Dispose();
    if (auto* timer = _timerView.Get()) timer->Dispose();
    _data.reset();
}

void OfferShopItem::OnInit(const std::shared_ptr<IOfferStoreItemData>& data) {
    Dispose();
    // Every layout is hidden before the null check, so a panel given no data shows none. The
    // chosen one is switched on again by OfferContent::Init.
    for (auto& content : _offerContents)
        if (auto* live = content.Get()) live->Owner().SetActive(false);
    if (!data) return;
    _data = data;
    _profit = data->Profit();
    _header = data->Name();
    if (auto* label = _profitText.Get()) _disposableList += Util::ObservableExtension::BindText(*_profit, *label);
    if (auto* label = _headerText.Get()) _disposableList += Util::ObservableExtension::BindText(*_header, *label);
    if (auto* timer = _timerView.Get()) timer->Init(data->Timer());
    if (auto* button = _purchaseButton.Get()) button->Init(data->PurchaseBtnData());
    const auto layout = ChooseLayout(data->Rewards());
    // With no fitting layout the header, profit, timer and button stay bound; just the reward area
    // remains hidden.
    if (!layout) return;
    if (auto* content = _offerContents[static_cast<std::size_t>(*layout)].Get()) content->Init(*data);
}

void OfferShopScreen::Init(const std::shared_ptr<IOfferStoreItemData>& item) {
    Owner().SetActive(true);
    if (auto* panel = _offerShopItem.Get()) panel->Init(item);
    _isOpened = true;
}

// Marks the slot as free for AddItem and hides it. The panel itself is not disposed here; that is
// what Release does.
void OfferShopScreen::Remove() {
    _isOpened = false;
    Owner().SetActive(false);
}

void OfferShopScreen::Release() {
    if (auto* panel = _offerShopItem.Get()) panel->Dispose();
}

OfferCategory::OfferCategory(Platform::Ui::RectTransform& container, std::vector<OfferShopScreen*> offerShopScreens)
    : BaseShopCategory(Parts{nullptr, nullptr, container, nullptr, {}}) {
    for (auto* slot : offerShopScreens) _offerShopScreens.emplace_back(slot);
}

void OfferCategory::Init(const IStoreCategoryData<IOfferStoreItemData>* data) {
    if (!data) return;
    _data = data;
    // Drops the subscriptions of the earlier data first, so its events no longer reach this
    // category.
    _disposableList.Dispose();
    // Items already in the list are placed directly; the subscriptions below handle later changes.
    CreateItems(data->Items());
    using Item = std::shared_ptr<IOfferStoreItemData>;
    const auto& items = data->Items();
    _disposableList += items.ObserveAdd().Subscribe([this](const Platform::Rx::CollectionAddEvent<Item>& e) { AddItem(e.Value); });
    _disposableList += items.ObserveRemove().Subscribe([this](const Platform::Rx::CollectionRemoveEvent<Item>& e) { RemoveItem(e.Value); });
    _disposableList += items.ObserveReset().Subscribe([this](const Platform::Rx::Unit&) { RemoveAll(); });
}

void OfferCategory::CreateItems(const IStoreCategoryData<IOfferStoreItemData>::ItemList& items) {
    for (std::size_t i = 0; i < items.Count(); ++i) AddItem(items.At(i));
}

// Takes the lowest slot that is alive and not open: with slots 0 and 1 open out of three, free
// becomes 2. With all three open it falls back to 0.
void OfferCategory::AddItem(const std::shared_ptr<IOfferStoreItemData>& item) {
    const auto drop = [this](auto pred) { std::erase_if(_offers, pred); };
    std::optional<std::size_t> free;
    for (std::size_t i = 0; i < _offerShopScreens.size() && !free; ++i)
        if (auto* slot = _offerShopScreens[i].Get(); slot && !slot->IsOpened()) free = i;
    if (!free) {
        // Without slots, or with the first one destroyed, the offer is neither shown nor recorded.
        if (_offerShopScreens.empty() || !_offerShopScreens.front().Get()) return;
        // Every slot is open: the first one is released and taken over.
        free = 0;
        // The record for slot 0 has to go before the new one is added; otherwise removing the
        // displaced offer later would close the slot that now shows its successor.
        drop([&](const auto& record) { return record.first == item || record.second == 0; });
        _offerShopScreens.front().Get()->Release();
    }
    _offerShopScreens[*free].Get()->Init(item);
    _offers.emplace_back(item, *free);
}

// Matches by pointer identity, not by offer id. An item without a record, such as one displaced by
// AddItem, changes nothing.
void OfferCategory::RemoveItem(const std::shared_ptr<IOfferStoreItemData>& item) {
    for (auto it = _offers.begin(); it != _offers.end(); ++it) {
        if (it->first != item) continue;
        if (auto* slot = _offerShopScreens[it->second].Get()) slot->Remove();
        _offers.erase(it);
        // Leaves at once, since erasing has invalidated the iterator.
        return;
    }
}

// Also gives null when the offer has a record but its slot view has been destroyed.
OfferShopScreen* OfferCategory::SlotOf(const std::shared_ptr<IOfferStoreItemData>& item) const {
    for (const auto& [offer, slot] : _offers)
        if (offer == item) return _offerShopScreens[slot].Get();
    return nullptr;
}

}  // namespace UI::Screens::Shop
