/*
 * Describes what a world sells, as records filled from config and then read. ShopConfig is the
 * root and borrows its items, slot chances, counts and prices through raw pointers, so their owner
 * must outlive it. The classes with lookup maps keep the source fields public and the cached map
 * private. No cache is ever reset, so the source fields must be complete before the first read of
 * the matching map.
 */
#pragma once

// The shop config of a world: items on sale, the researcher shop's slot chances, counts and prices,
// the store price tiers, and the items that stand for the kinds of price. The computed maps are
// built on first read and kept.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Balance/ShopCategory.h"
#include "Logic/Game/BigNumber.h"
#include "Logic/Game/ItemAmount.h"
#include "Logic/Models/Base/Model.h"
#include "Logic/Models/Base/ModelInterfaces.h"
#include "Logic/Models/Game/ChestReward.h"
#include "Logic/Models/Game/Items/Item.h"
#include "Logic/Models/Game/Science/Science.h"
#include "PluginsIntegration/Payments/IapId.h"
#include "time/TimeSpan.h"

namespace Logic::Models::Game::Shop {

using Science::CardRarity;

// One item on sale: Currency is what is paid, Reward what is given. It is either filled field by
// field after default construction or built in code, as ShopManagerSlot::GetShopItem does.
class ShopItem final : public Base::Model {
public:
    ShopItem() = default;
    ShopItem(Logic::Game::ItemAmountPtr currency, Logic::Game::ItemAmountPtr reward, std::string name, ShopCategory category,
             std::optional<std::int32_t> limit);

    std::optional<std::string> Shop;
    Logic::Game::ItemAmountPtr Currency;
    std::optional<std::string> InAppId;
    Base::Ref::SpriteRef Icon;
    Base::Ref::TextId TitleId;
    Base::Ref::TextId DescriptionId;
    // An item that sets no category counts as BattlePass, so code that builds items by hand has to
    // choose one.
    ShopCategory Category = ShopCategory::BattlePass;
    Logic::Game::ItemAmountPtr Reward;
    const ChestReward* Chest = nullptr;
    // Receives the constructor's limit; 1 means a single purchase, and empty means that no limit
    // was given.
    std::optional<std::int32_t> Stacks;
    std::optional<::Platform::TimeSpan> Cooldown;
    std::int32_t BackId = 0;
    std::int32_t RequiredRank = 0;
};

class TierIapPrice final : public Base::Model {
public:
    // Builds a new IapId from the stored text on each call; ShopConfig::TierIaps keeps the results
    // by tier name.
    PluginsIntegration::Payments::IapId IapId() const { return PluginsIntegration::Payments::IapId(_iapId.value_or("")); }
    std::optional<std::string> _iapId;
};

class CardPrice final : public Base::Model, public Base::IModelImport {
public:
    // The import interface requires this hook, but the price needs no work after its fields are
    // read.
    void PostImport() override {}

    const Science::RarityConfig* Rarity = nullptr;
    double AdWatchStackModifier = 0.0;
    Logic::Game::ItemAmountPtr ScienceCost;
    Logic::Game::ItemAmountPtr HardCost;
    // The key under which ShopConfig::RarityPrices files this price. A price that leaves it unset
    // is filed as Common and collides with the real Common price.
    CardRarity RarityEnum = CardRarity::Common;
};

class CardSlotChance final : public Base::Model {
public:
    // The reference points into this object, so it is valid only while the object lives.
    const std::map<CardRarity, double>& RarityChances() const;

    std::int32_t SlotId = 0;
    double CommonChance = 0.0;
    double RareChance = 0.0;
    double EpicChance = 0.0;
    double SupremeChance = 0.0;
    // This chance and the next are not part of RarityChances, which covers only the four rarities.
    double CrystalCostChance = 0.0;
    double AdWatchChance = 0.0;

private:
    // Empty until the first RarityChances call. That call writes here despite being const, so
    // first reads from several threads need a lock outside.
    mutable std::optional<std::map<CardRarity, double>> _rarityChances;
};

// Card counts by rarity for one Level. The four fields are the source, and RarityCounts offers
// them keyed by CardRarity.
class CardRarityCount final : public Base::Model {
public:
    const std::map<CardRarity, Logic::Game::BigNumberPtr>& RarityCounts() const;

    std::int32_t Level = 0;
    Logic::Game::BigNumberPtr CommonCount;
    Logic::Game::BigNumberPtr RareCount;
    Logic::Game::BigNumberPtr EpicCount;
    Logic::Game::BigNumberPtr SupremeCount;

private:
    mutable std::optional<std::map<CardRarity, Logic::Game::BigNumberPtr>> _counts;
};

// The root of the shop data. Lists are optional, so an absent list has to be told apart from an
// empty one before it is walked.
class ShopConfig final : public Base::Model, public Base::IModelImport {
public:
    void PostImport() override {}
    // Tier name to store product; nullptr (and nothing kept) while there are no tiers. Two tiers of
    // one name are an ArgumentError naming it.
    const std::map<std::string, PluginsIntegration::Payments::IapId>* TierIaps() const;
    // Rarity to price; two prices of one rarity are an ArgumentError naming it.
    const std::map<CardRarity, const CardPrice*>& RarityPrices() const;

    std::optional<std::vector<const ShopItem*>> ShopItems;
    std::optional<std::vector<const CardSlotChance*>> SlotChances;
    std::optional<std::vector<const CardRarityCount*>> SlotRarityCounts;
    // Source of RarityPrices. Entries must be non-null and have distinct RarityEnum values, or
    // that call throws.
    std::optional<std::vector<const CardPrice*>> CardPrices;
    const Items::Item* VideoAdItem = nullptr;
    const Items::Item* IapItem = nullptr;
    const Items::Item* HardItem = nullptr;
    const Items::Item* ScienceItem = nullptr;
    std::optional<std::string> World;
    Base::Ref::TextId ManagersHeader;
    Base::Ref::TextId ManagersTimer;
    Base::Ref::TextId ChestsHeader;
    Base::Ref::TextId CrystalsHeader;
    Base::Ref::TextId TimeHeader;
    Base::Ref::TextId ManaHeader;
    ::Platform::TimeSpan ManagerRefreshTime;
    ::Platform::TimeSpan VideoChestCooldown;
    const Items::Item* CardItem = nullptr;
    // Source of TierIaps. Entries must be non-null and have distinct names, or that call throws.
    std::optional<std::vector<const TierIapPrice*>> _iapTires;

private:
    // Filled only by a successful build from a non-empty list; until then each TierIaps call looks
    // at the list again.
    mutable std::optional<std::map<std::string, PluginsIntegration::Payments::IapId>> _tierIaps;
    mutable std::optional<std::map<CardRarity, const CardPrice*>> _rarityPrices;
};

}  // namespace Logic::Models::Game::Shop
