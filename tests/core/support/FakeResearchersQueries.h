/*
 * One map from rarity to ids answers the queries, so availability, unlocking and rarity cannot
 * disagree about which ids are held. Queries that need generators, ranks or random draws have no
 * data behind them and give a fixed result or throw.
 */
#pragma once

// An IResearchersQueries whose available researchers a test sets by rarity. Every researcher it
// was given is unlocked; an unknown id is common.

#include <map>
#include <utility>
#include <vector>

#include "GameLogic/Modules/Researchers/IResearchersQueries.h"
#include "errors/Error.h"

namespace CoreTests {

class FakeResearchersQueries final : public GameLogic::Modules::Researchers::IResearchersQueries {
public:
    using ItemId = TypedEntities::ItemId;

    // Replaces the researchers of the rarity, in this order.
    void Set(Balance::Rarity rarity, std::vector<ItemId> ids) { available[rarity] = std::move(ids); }

    ItemId ResearcherForGenerator(const ItemId&) const override { return ItemId::Invalid(); }
    std::vector<ItemId> AvailableWithRarity(Balance::Rarity rarity) const override {
        const auto found = available.find(rarity);
        return found == available.end() ? std::vector<ItemId>{} : found->second;
    }
    ItemId GetRandomWithRarity(Balance::Rarity) const override {
        throw Platform::NotImplementedError("FakeResearchersQueries draws nothing");
    }
    std::vector<ItemId> UnlocksAtNextRank() const override { return {}; }
    std::vector<ItemId> UnlockedResearchers() const override {
        std::vector<ItemId> all;
        // The map is ordered by rarity, so ids come out grouped by rarity value, not by the order
        // of the Set calls. Within a rarity the given order is kept, and an id held under two
        // rarities appears twice.
        for (const auto& entry : available) all.insert(all.end(), entry.second.begin(), entry.second.end());
        return all;
    }
    bool IsUnlocked(const ItemId& id) const override { return Has(id); }
    Balance::Rarity GetResearcherRarity(const ItemId& id) const override {
        // The scan goes in rarity order, so an id held under several rarities reports the lowest
        // one.
        for (const auto& entry : available)
            for (const auto& held : entry.second)
                if (held == id) return entry.first;
        // A held common researcher gives the same answer; IsUnlocked tells the two apart.
        return Balance::Rarity::CommonCard;
    }

    std::map<Balance::Rarity, std::vector<ItemId>> available;

private:
    bool Has(const ItemId& id) const {
        for (const auto& entry : available)
            for (const auto& held : entry.second)
                if (held == id) return true;
        return false;
    }
};

}  // namespace CoreTests
