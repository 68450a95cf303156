/*
 * Turns shop items into the values that the shop's entries show. Constructors copy the fixed
 * parts, such as names and icon paths, once. Values that can change sit in reactive properties,
 * and Refresh reads them again from the item or the shop module. The chest, crystal and manager
 * data keep plain pointers to what they read in Refresh, so those objects must outlive them.
 */
#include "UI/Models/ShopScreen/Data/ShopItemData.h"

#include "Logic/Models/Game/Items/Item.h"
#include "UI/Core/UpdateProvider.h"
#include "UI/Screens/Shop/OfferDialog.h"
#include "UI/Text/Formatter.h"

namespace UI::Models::ShopScreen::Data {

namespace {

// Null when there is no amount or the amount names no item; callers must check.
const Logic::Models::Game::Items::Item* ItemOf(const Logic::Game::ItemAmountPtr& amount) {
    return amount ? amount->Item : nullptr;
}

std::string IconOf(const Logic::Game::ItemAmountPtr& amount) {
    const auto* item = ItemOf(amount);
    return item ? item->Icon.Path.value_or("") : std::string();
}

// The amount's big-number text ("1.500M"); empty without an amount.
std::string AmountText(const Logic::Game::ItemAmountPtr& amount) {
    return amount && amount->Amount ? Text::Formatter::Format(amount->Amount->Value()) : std::string();
}

}  // namespace

// Without a reward item the colour stays white. The timer stays empty until the first Refresh.
ChestItemData::ChestItemData(const ShopItem& item, IShopModule& shopModule, std::function<void()> purchase)
    : _item(&item),
      _shopModule(&shopModule),
      _purchase(std::move(purchase)),
      _id(item.Name.value_or("")),
      _icon(IconOf(item.Reward)),
      _backId(item.BackId) {
    if (const auto* chest = ItemOf(item.Reward)) _rarityColor = Screens::Shop::OfferDialog::TitleColorOf(*chest);
}

void ChestItemData::Refresh() { _timer.Set(_shopModule->InactiveTime(*_item)); }

CrystalItemData::CrystalItemData(const ShopItem& item)
    : _item(&item), _id(item.Name.value_or("")), _description(AmountText(item.Reward)), _icon(IconOf(item.Reward)) {}

int CrystalItemData::GetItemIcon(const std::string& itemName) {
    if (itemName == "GoldItem") return 2;
    if (itemName == "ScienceItem" || itemName == "E1ScienceItem") return 1;
    return 0;
}

// A missing currency or name becomes an empty string and so ends in the in-app text. "GoldItem"
// without an amount gives an empty price.
void CrystalItemData::Refresh() {
    const auto* currency = ItemOf(_item->Currency);
    const std::string name = currency ? currency->Name.value_or("") : std::string();
    if (name == "ViewItem")
        _sale.Set(VideoText);
    else if (name == "GoldItem")
        _sale.Set(AmountText(_item->Currency));
    else
        _sale.Set(InAppText);
}

// The description uses the number's own ToString, not the formatter that CrystalItemData uses, so
// the two can write the same amount differently.
ManaItemData::ManaItemData(const ShopItem& item)
    : _id(item.Name.value_or("")),
      _description(item.Reward && item.Reward->Amount ? item.Reward->Amount->ToString() : std::string()),
      _icon(IconOf(item.Reward)),
      _requiredRank(item.RequiredRank) {
    // The earlier data followed the frame update with a handler that did nothing.
    if (auto* provider = Core::UpdateProvider::Instance()) _frameUpdate = provider->FrameUpdate().Subscribe([] {});
}

ManagerItemData::ManagerItemData(const ShopItem& item, std::shared_ptr<Managers::IManagerCardData> itemData, IShopModule& shopModule,
                                 ManagerInfo onInfo)
    : _item(&item), _itemData(std::move(itemData)), _shopModule(&shopModule) {
    if (item.Reward && item.Reward->Amount) _amount.Set(item.Reward->Amount->Value());
    // Both are needed: without a card there is no tap to follow, and calling an empty
    // std::function would throw.
    if (_itemData && onInfo) {
        // A strong pointer here would let the card's own click event keep the card alive. The
        // handler captures copies and never touches this object.
        std::weak_ptr<Managers::IManagerCardData> card = _itemData;
        _click = _itemData->OnClicked().Subscribe([card, onInfo](const auto&) {
            if (auto live = card.lock()) onInfo(live);
        });
    }
}

// IsOwned reads false until the first call.
void ManagerItemData::Refresh() { _isOwned.Set(_shopModule->LimitReached(*_item)); }

// The amount is narrowed to an int, and stays 0 when the reward has none.
TimeWrapData::TimeWrapData(const ShopItem& item)
    : _id(item.Name.value_or("")), _icon(IconOf(item.Reward)), _timeWrap(ItemOf(item.Reward)), _requiredRank(item.RequiredRank) {
    if (item.Reward && item.Reward->Amount) _amount.Set(item.Reward->Amount->ToInt());
}

}  // namespace UI::Models::ShopScreen::Data
