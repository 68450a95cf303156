#pragma once

// The shop record of a world: the researcher offers on sale and the cooldowns of shop items.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Logic/Game/ItemAmount.h"
#include "Protobuf/ProtoObject.h"
#include "time/DateTime.h"

namespace Logic::Models::Game::Shop {
class ShopItem;
}

namespace Logic::Player {

class ShopManagerSlot final : public Protobuf::ProtoObject {
public:
    // A new shop item of this slot: Name PurchaseName, its Currency and Reward, category Managers,
    // one purchase.
    std::shared_ptr<Models::Game::Shop::ShopItem> GetShopItem() const;

    std::int32_t SlotId = 0;
    std::optional<std::string> ResearcherName;
    Logic::Game::ItemAmountPtr Currency;
    Logic::Game::ItemAmountPtr Reward;
    std::optional<std::string> PurchaseName;
};

class ShopManagersOffer final : public Protobuf::ProtoObject {
public:
    ::Platform::DateTime NextRefreshTime;
    std::optional<std::vector<std::shared_ptr<ShopManagerSlot>>> Managers = std::vector<std::shared_ptr<ShopManagerSlot>>{};
};

class ShopCooldownItem final : public Protobuf::ProtoObject {
public:
    std::optional<std::string> ShopItemId;
    ::Platform::DateTime CooldownEnd;
};

class ShopState final : public Protobuf::ProtoObject {
public:
    std::shared_ptr<ShopManagersOffer> ShopManagers;
    std::optional<std::vector<std::shared_ptr<ShopCooldownItem>>> Cooldowns = std::vector<std::shared_ptr<ShopCooldownItem>>{};
};

}  // namespace Logic::Player
