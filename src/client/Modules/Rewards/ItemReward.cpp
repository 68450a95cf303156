/*
 * Stores one granted item and refuses a researcher given without its card data, or card data
 * without its researcher.
 */
#include "Modules/Rewards/ItemReward.h"

#include "errors/Error.h"

namespace Modules::Rewards {

ItemReward::ItemReward(Balance::ItemQuantity stored, Balance::ItemQuantity quantity,
                       std::shared_ptr<UI::Models::Managers::ManagerCardData> researcher,
                       std::shared_ptr<GameLogic::Modules::Researchers::IResearcher> researcherRaw)
    : _stored(std::move(stored)),
      _quantity(std::move(quantity)),
      _researcher(std::move(researcher)),
      _researcherRaw(std::move(researcherRaw)) {
    // Tests the members, because the parameters were moved from above and are null by now.
    if ((_researcher == nullptr) != (_researcherRaw == nullptr))
        throw Platform::ArgumentError("An item reward carries a researcher's card data and the researcher together");
}

}  // namespace Modules::Rewards
