/*
 * Turns the flat fields and lists of the shop config into lookup maps, built on demand and kept in
 * mutable members so that const callers can use them. The two slot maps cannot fail on their data.
 * The two ShopConfig maps check theirs: a null entry or a repeated key throws, and the map is
 * stored only once it is complete, so a failed call leaves no partial result and the next call
 * tries again.
 */
#include "Logic/Models/Game/Shop/ShopModels.h"

#include "errors/Error.h"

namespace Logic::Models::Game::Shop {

ShopItem::ShopItem(Logic::Game::ItemAmountPtr currency, Logic::Game::ItemAmountPtr reward, std::string name, ShopCategory category,
                   std::optional<std::int32_t> limit)
    : Currency(std::move(currency)), Category(category), Reward(std::move(reward)), Stacks(limit) {
    // Name belongs to the base class, so it cannot go in this constructor's initializer list.
    Name = std::move(name);
}

const std::map<CardRarity, double>& CardSlotChance::RarityChances() const {
    if (!_rarityChances) {
        // Copies the four chances as they stand now; a field changed after the first call no
        // longer reaches the map.
        _rarityChances = std::map<CardRarity, double>{
            {CardRarity::Common, CommonChance}, {CardRarity::Rare, RareChance}, {CardRarity::Epic, EpicChance}, {CardRarity::Supreme, SupremeChance}};
    }
    return *_rarityChances;
}

const std::map<CardRarity, Logic::Game::BigNumberPtr>& CardRarityCount::RarityCounts() const {
    if (!_counts) {
        // Copies the pointers, not the numbers, so a rarity whose count is null still has an
        // entry, holding null.
        _counts = std::map<CardRarity, Logic::Game::BigNumberPtr>{
            {CardRarity::Common, CommonCount}, {CardRarity::Rare, RareCount}, {CardRarity::Epic, EpicCount}, {CardRarity::Supreme, SupremeCount}};
    }
    return *_counts;
}

const std::map<std::string, PluginsIntegration::Payments::IapId>* ShopConfig::TierIaps() const {
    if (_tierIaps) return &*_tierIaps;
    // Returns before anything is stored, so tiers added later are still picked up by the next
    // call.
    if (!_iapTires || _iapTires->empty()) return nullptr;
    std::map<std::string, PluginsIntegration::Payments::IapId> map;
    for (const TierIapPrice* tier : *_iapTires) {
        if (!tier) throw ::Platform::NullReferenceError("A store price tier of the shop config is missing.");
        const std::string name = tier->Name.value_or("");
        // emplace keeps the first entry and reports false for a repeated key. Tiers without a name
        // share one key, so two of them also count as duplicates.
        if (!map.emplace(name, tier->IapId()).second) throw ::Platform::ArgumentError("Two store price tiers are named '" + name + "'.");
    }
    _tierIaps = std::move(map);
    return &*_tierIaps;
}

const std::map<CardRarity, const CardPrice*>& ShopConfig::RarityPrices() const {
    if (_rarityPrices) return *_rarityPrices;
    std::map<CardRarity, const CardPrice*> map;
    if (CardPrices) {
        for (const CardPrice* price : *CardPrices) {
            if (!price) throw ::Platform::NullReferenceError("A card price of the shop config is missing.");
            // The key is RarityEnum, not the Rarity pointer. Two prices marked Epic fail here with
            // a message ending in "rarity 2."
            if (!map.emplace(price->RarityEnum, price).second) {
                throw ::Platform::ArgumentError("Two card prices are for the rarity " + std::to_string(static_cast<int>(price->RarityEnum)) + ".");
            }
        }
    }
    // Without prices an empty map is stored, unlike TierIaps, so a list assigned after the first
    // call is not seen.
    _rarityPrices = std::move(map);
    return *_rarityPrices;
}

}  // namespace Logic::Models::Game::Shop
