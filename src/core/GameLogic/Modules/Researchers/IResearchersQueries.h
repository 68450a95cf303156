#pragma once

#include <vector>

#include "Balance/ResearcherData.h"
#include "TypedEntities/ItemId.h"

namespace GameLogic::Modules::Researchers {

// Rank-dependent questions over the balance's researchers, answered in balance order with the rank
// as it is at the call.
class IResearchersQueries {
public:
    virtual ~IResearchersQueries() = default;

    // The first GenManagerAndSpeedMult record whose only target is `generator`; ItemId::Invalid otherwise.
    virtual TypedEntities::ItemId ResearcherForGenerator(const TypedEntities::ItemId& generator) const = 0;
    // Unlocked (PlayerRankUnlock <= rank) researchers of the rarity.
    virtual std::vector<TypedEntities::ItemId> AvailableWithRarity(Balance::Rarity rarity) const = 0;
    // One of AvailableWithRarity, picked uniformly; none is an IndexOutOfRangeError.
    virtual TypedEntities::ItemId GetRandomWithRarity(Balance::Rarity rarity) const = 0;
    // The researchers whose PlayerRankUnlock is the next rank.
    virtual std::vector<TypedEntities::ItemId> UnlocksAtNextRank() const = 0;
    virtual std::vector<TypedEntities::ItemId> UnlockedResearchers() const = 0;
    // False for an id that no researcher has.
    virtual bool IsUnlocked(const TypedEntities::ItemId& id) const = 0;
    // CommonCard for an id that no researcher has.
    virtual Balance::Rarity GetResearcherRarity(const TypedEntities::ItemId& id) const = 0;
};

}  // namespace GameLogic::Modules::Researchers
