#pragma once

#include <memory>
#include <vector>

#include "Balance/ResearcherData.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersQueries.h"

namespace GameLogic::Modules::Researchers {

// The queries over the balance array, scanned at each call (a world has few researchers). The
// sequences are made at the call, so they hold the researchers of the rank at that moment.
class ResearcherQueries final : public IResearchersQueries {
public:
    // An absent researcher table is empty.
    ResearcherQueries(std::shared_ptr<Rank::IRankModule> rankModule,
                      std::shared_ptr<const std::vector<Balance::ResearcherData>> researchers);

    TypedEntities::ItemId ResearcherForGenerator(const TypedEntities::ItemId& generator) const override;
    std::vector<TypedEntities::ItemId> AvailableWithRarity(Balance::Rarity rarity) const override;
    // Draws from a new engine random source.
    TypedEntities::ItemId GetRandomWithRarity(Balance::Rarity rarity) const override;
    std::vector<TypedEntities::ItemId> UnlocksAtNextRank() const override;
    std::vector<TypedEntities::ItemId> UnlockedResearchers() const override;
    bool IsUnlocked(const TypedEntities::ItemId& id) const override;
    Balance::Rarity GetResearcherRarity(const TypedEntities::ItemId& id) const override;

private:
    const Balance::ResearcherData* Find(const TypedEntities::ItemId& id) const;

    std::shared_ptr<Rank::IRankModule> _rankModule;
    std::shared_ptr<const std::vector<Balance::ResearcherData>> _researchers;
};

}  // namespace GameLogic::Modules::Researchers
