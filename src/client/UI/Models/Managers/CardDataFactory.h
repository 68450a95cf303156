#pragma once

// CardDataFactory: pairs a researcher with the first balance record of its id for the card's mod
// type and rarity. A researcher without a record takes both from itself (the researcher module
// made it from the same balance), so a card is always made.

#include <memory>
#include <vector>

#include "UI/Models/Managers/ICardDataFactory.h"

namespace UI::Models::Managers {

class CardDataFactory final : public ICardDataFactory {
public:
    explicit CardDataFactory(std::shared_ptr<const std::vector<Balance::ResearcherData>> researchers);

    std::shared_ptr<ManagerCardData> Create(std::shared_ptr<const GameLogic::Modules::Researchers::IResearcher> researcher) const override;

private:
    std::shared_ptr<const std::vector<Balance::ResearcherData>> _researchers;
};

}  // namespace UI::Models::Managers
