/*
 * Answers questions about researchers by walking the balance table and comparing each unlock rank
 * with the player's rank, read afresh from the rank module. Lists of ids keep the table's order.
 * The random draw picks from the list that AvailableWithRarity builds, and the questions about a
 * single id go through Find.
 */
#include "GameLogic/Modules/Researchers/ResearcherQueries.h"

#include <utility>

#include "Utils/CollectionExt.h"
#include "Utils/Random/EngineRandom.h"
#include "Utils/TableOrEmpty.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::Researchers {

using TypedEntities::ItemId;
using TypedEntities::Level;

ResearcherQueries::ResearcherQueries(std::shared_ptr<Rank::IRankModule> rankModule,
                                     std::shared_ptr<const std::vector<Balance::ResearcherData>> researchers)
    : _rankModule(Platform::NotNull(std::move(rankModule), "rankModule")),
      _researchers(Utils::SharedTableOrEmpty(std::move(researchers))) {}

// Only a record with exactly one target can match. A researcher that lists this generator together
// with a second one is passed over, unlike in ResearchersModule::GetResearcherForGenerator.
ItemId ResearcherQueries::ResearcherForGenerator(const ItemId& generator) const {
    for (const auto& record : *_researchers) {
        if (record.ModType == Balance::ResearcherModeType::GenManagerAndSpeedMult && record.TargetIds.size() == 1 &&
            record.TargetIds[0] == generator)
            return record.Id;
    }
    return ItemId::Invalid();
}

std::vector<ItemId> ResearcherQueries::AvailableWithRarity(Balance::Rarity rarity) const {
    const Level rank = _rankModule->Rank().Value();
    std::vector<ItemId> ids;
    for (const auto& record : *_researchers)
        if (record.PlayerRankUnlock <= rank && record.Rarity == rarity) ids.push_back(record.Id);
    return ids;
}

// The pool holds only researchers whose unlock rank is already reached, so a locked one is never
// drawn.
ItemId ResearcherQueries::GetRandomWithRarity(Balance::Rarity rarity) const {
    Utils::Random::EngineRandom random;
    return Utils::CollectionExt::RandomElement(AvailableWithRarity(rarity), random);
}

std::vector<ItemId> ResearcherQueries::UnlocksAtNextRank() const {
    // The comparison below is for equality: at rank 4 the list holds the records that unlock at 5,
    // not those unlocked earlier or later.
    const Level next = _rankModule->Rank().Value().Next();
    std::vector<ItemId> ids;
    for (const auto& record : *_researchers)
        if (record.PlayerRankUnlock == next) ids.push_back(record.Id);
    return ids;
}

std::vector<ItemId> ResearcherQueries::UnlockedResearchers() const {
    const Level rank = _rankModule->Rank().Value();
    std::vector<ItemId> ids;
    for (const auto& record : *_researchers)
        if (record.PlayerRankUnlock <= rank) ids.push_back(record.Id);
    return ids;
}

bool ResearcherQueries::IsUnlocked(const ItemId& id) const {
    const auto* record = Find(id);
    return record != nullptr && record->PlayerRankUnlock <= _rankModule->Rank().Value();
}

// An unknown id reads as CommonCard, so the result alone does not tell whether the researcher
// exists.
Balance::Rarity ResearcherQueries::GetResearcherRarity(const ItemId& id) const {
    const auto* record = Find(id);
    return record != nullptr ? record->Rarity : Balance::Rarity::CommonCard;
}

// The pointer leads into the table that this object shares, so it must not outlive that table.
const Balance::ResearcherData* ResearcherQueries::Find(const ItemId& id) const {
    for (const auto& record : *_researchers)
        if (record.Id == id) return &record;
    return nullptr;
}

}  // namespace GameLogic::Modules::Researchers
