#pragma once

// ItemReward: one granted item. Stored is the item with the amount the player held when the grant
// was recorded, Quantity the item and the amount granted. A researcher card carries its card data
// (Researcher) and the researcher itself (ResearcherRaw); both are set or both empty (the
// constructor refuses one without the other).

#include <functional>
#include <memory>
#include <vector>

#include "TypedEntities/ItemQuantity.h"
#include "GameLogic/Modules/Researchers/IResearcher.h"
#include "Modules/Rewards/IRewardScreenItem.h"
#include "UI/Models/Managers/ManagerCardData.h"

namespace Modules::Rewards {

class ItemReward : public IRewardScreenItem {
public:
    // Throws ArgumentError when exactly one of researcher and researcherRaw is given.
    ItemReward(Balance::ItemQuantity stored, Balance::ItemQuantity quantity,
               std::shared_ptr<UI::Models::Managers::ManagerCardData> researcher = nullptr,
               std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcherRaw = nullptr);

    const std::shared_ptr<UI::Models::Managers::ManagerCardData>& Researcher() const { return _researcher; }
    const std::shared_ptr<GameLogic::Modules::Researchers::IResearcher>& ResearcherRaw() const { return _researcherRaw; }
    const Balance::ItemQuantity& Stored() const { return _stored; }
    const Balance::ItemQuantity& Quantity() const { return _quantity; }

private:
    Balance::ItemQuantity _stored;
    Balance::ItemQuantity _quantity;
    std::shared_ptr<UI::Models::Managers::ManagerCardData> _researcher;
    std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> _researcherRaw;
};

using ItemRewards = std::vector<std::shared_ptr<ItemReward>>;
// Makes a chest's items each time it is called (the held amounts and card data as they are then).
using ItemRewardSource = std::function<ItemRewards()>;

}  // namespace Modules::Rewards
