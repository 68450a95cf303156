#pragma once

// ICardDataFactory: the one maker of researcher card data. The caller owns the result.

#include <memory>

#include "UI/Models/Managers/ManagerCardData.h"

namespace UI::Models::Managers {

class ICardDataFactory {
public:
    virtual ~ICardDataFactory() = default;
    virtual std::shared_ptr<ManagerCardData> Create(std::shared_ptr<const GameLogic::Modules::Researchers::IResearcher> researcher) const = 0;
};

}  // namespace UI::Models::Managers
