#pragma once

// IShopModule: the shop module of an earlier shop data model, over the previous generation's
// shop items. The game has no implementation; the earlier shop data (ShopCategoryData.h) is
// written against it.

#include <map>
#include <optional>
#include <vector>

#include "Balance/ShopCategory.h"
#include "Logic/Models/Game/Shop/ShopModels.h"
#include "rx/Event.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "time/DateTime.h"
#include "time/TimeSpan.h"

namespace UI::Models::ShopScreen::Data {

class IShopModule {
public:
    using ShopItem = Logic::Models::Game::Shop::ShopItem;
    using ShopCategory = Logic::Models::Game::Shop::ShopCategory;

    virtual ~IShopModule() = default;

    // The store's items by section, in store order.
    virtual const std::map<ShopCategory, std::vector<const ShopItem*>>& Items() const = 0;
    virtual void Purchase(const ShopItem& item, int count) = 0;
    // The time until the item can be bought again; empty while it can.
    virtual std::optional<Platform::TimeSpan> InactiveTime(const ShopItem& item) const = 0;
    virtual bool LimitReached(const ShopItem& item) const = 0;
    virtual const Platform::Rx::IReadOnlyReactiveProperty<std::optional<Platform::DateTime>>& ManagersUpdateTime() const = 0;
    virtual bool IsIapInitialized() const = 0;
    virtual void InitIap() = 0;
    virtual Platform::Rx::Event<>& ShopItemsChanged() = 0;
    virtual Platform::Rx::Event<>& ManagersChanged() = 0;
};

}  // namespace UI::Models::ShopScreen::Data
