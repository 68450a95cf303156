/*
 * Builds a researcher's card after a linear search of the balance list, one search per call.
 */
#include "UI/Models/Managers/CardDataFactory.h"

#include <algorithm>

#include "errors/NotNull.h"

namespace UI::Models::Managers {

CardDataFactory::CardDataFactory(std::shared_ptr<const std::vector<Balance::ResearcherData>> researchers)
    : _researchers(Platform::NotNull(std::move(researchers), "researchers")) {}

std::shared_ptr<ManagerCardData> CardDataFactory::Create(
    std::shared_ptr<const GameLogic::Modules::Researchers::IResearcher> researcher) const {
    const auto& self = *Platform::NotNull(researcher, "researcher");
    auto record = std::ranges::find_if(*_researchers, [&](const Balance::ResearcherData& data) { return data.Id == self.Id(); });
    // std::move only casts here: make_shared takes references, so both values are read before the
    // pointer moves, and self names the researcher itself, not the pointer.
    if (record == _researchers->end()) return std::make_shared<ManagerCardData>(std::move(researcher), self.ModType(), self.Rarity());
    return std::make_shared<ManagerCardData>(std::move(researcher), record->ModType, record->Rarity);
}

}  // namespace UI::Models::Managers
