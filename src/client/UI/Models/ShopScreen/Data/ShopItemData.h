#pragma once

// The item data of the earlier shop data model (over IShopModule and the previous generation's
// shop items); nothing makes them.
//   ChestItemData: a chest pack: its name, the reward item's icon, the chest's title colour, its
//   back, and the time until it can be bought again (Refresh); ShowInfo runs its purchase action.
//   CrystalItemData: a gem pack: Refresh writes its price: "Video" for the currency item
//   "ViewItem", the currency amount's text for "GoldItem", else "In app price".
//   ManaItemData: a soft-currency pack, with the rank it needs.
//   ManagerItemData: a researcher card pack: the card, the reward amount, whether the limit is
//   reached (Refresh); the card's tap runs the researcher-info action.
//   TimeWrapData: a time-skip pack with the rank it needs; Refresh and Use do nothing.
// A missing currency or reward item leaves the parts it would give empty.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "BigNumbers/BigDouble.h"
#include "UI/Models/Managers/IManagerCardData.h"
#include "UI/Models/ShopScreen/Data/IShopModule.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"
#include "ui/Color.h"

namespace UI::Models::ShopScreen::Data {

using ShopItem = IShopModule::ShopItem;

class ChestItemData final {
public:
    ChestItemData(const ShopItem& item, IShopModule& shopModule, std::function<void()> purchase);

    const std::string& Id() const { return _id; }
    const std::string& Icon() const { return _icon; }
    Platform::Ui::Color RarityColor() const { return _rarityColor; }
    int BackId() const { return _backId; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<Platform::TimeSpan>>& Timer() const { return _timer; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsRequired() const { return _isRequired; }
    const ShopItem& Item() const { return *_item; }
    void Refresh();
    void ShowInfo() {
        if (_purchase) _purchase();
    }

private:
    const ShopItem* _item;
    IShopModule* _shopModule;
    std::function<void()> _purchase;
    std::string _id, _icon;
    Platform::Ui::Color _rarityColor = Platform::Ui::Color::White();
    int _backId;
    Platform::Rx::ReactiveProperty<std::optional<Platform::TimeSpan>> _timer{std::nullopt};
    Platform::Rx::ReactiveProperty<bool> _isRequired{false};
};

class CrystalItemData final {
public:
    static constexpr const char* VideoText = "Video";
    static constexpr const char* InAppText = "In app price";

    explicit CrystalItemData(const ShopItem& item);

    // 2 for "GoldItem", 1 for "ScienceItem" and "E1ScienceItem", else 0.
    static int GetItemIcon(const std::string& itemName);

    const std::string& Id() const { return _id; }
    const std::string& Description() const { return _description; }
    const std::string& Icon() const { return _icon; }
    bool IsRequired() const { return true; }
    const Platform::Rx::IReadOnlyReactiveProperty<std::string>& Sale() const { return _sale; }
    void Refresh();

private:
    const ShopItem* _item;
    std::string _id, _description, _icon;
    Platform::Rx::ReactiveProperty<std::string> _sale{std::string()};
};

class ManaItemData final {
public:
    explicit ManaItemData(const ShopItem& item);
    ~ManaItemData() { Dispose(); }

    const std::string& Id() const { return _id; }
    const std::string& Description() const { return _description; }
    const std::string& Icon() const { return _icon; }
    bool IsRequired() const { return false; }
    int RequiredRank() const { return _requiredRank; }
    void Dispose() { _frameUpdate.Dispose(); }

private:
    std::string _id, _description, _icon;
    int _requiredRank;
    Platform::Rx::Subscription _frameUpdate;
};

class ManagerItemData final {
public:
    using ManagerInfo = std::function<void(const std::shared_ptr<Managers::IManagerCardData>&)>;

    ManagerItemData(const ShopItem& item, std::shared_ptr<Managers::IManagerCardData> itemData, IShopModule& shopModule,
                    ManagerInfo onInfo);

    const std::shared_ptr<Managers::IManagerCardData>& ItemData() const { return _itemData; }
    const Platform::Rx::IReadOnlyReactiveProperty<Scripts::Utils::MathUtils::BigDouble>& Amount() const { return _amount; }
    const Platform::Rx::IReadOnlyReactiveProperty<bool>& IsOwned() const { return _isOwned; }
    void Refresh();

private:
    const ShopItem* _item;
    std::shared_ptr<Managers::IManagerCardData> _itemData;
    IShopModule* _shopModule;
    Platform::Rx::ReactiveProperty<Scripts::Utils::MathUtils::BigDouble> _amount;
    Platform::Rx::ReactiveProperty<bool> _isOwned{false};
    Platform::Rx::Subscription _click;
};

class TimeWrapData final {
public:
    explicit TimeWrapData(const ShopItem& item);

    const std::string& Id() const { return _id; }
    const std::string& Icon() const { return _icon; }
    const Platform::Rx::IReadOnlyReactiveProperty<int>& Amount() const { return _amount; }
    const std::string& UseText() const { return _useText; }
    bool IsRequired() const { return false; }
    // The time-skip item of the pack; empty when its reward has none.
    const Logic::Models::Game::Items::Item* TimeWrap() const { return _timeWrap; }
    int RequiredRank() const { return _requiredRank; }
    void Refresh() {}
    void Use() {}

private:
    std::string _id, _icon, _useText;
    Platform::Rx::ReactiveProperty<int> _amount{0};
    const Logic::Models::Game::Items::Item* _timeWrap = nullptr;
    int _requiredRank;
};

}  // namespace UI::Models::ShopScreen::Data
