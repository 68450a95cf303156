/*
 * Maps a reward type to the item it pays, reading the currency ids from the misc balance and
 * asking the industry module for a core resource. It keeps no result between calls.
 */
#include "GameLogic/Modules/Caravan/CaravanItemConverter.h"

#include <utility>

#include "GameLogic/Modules/Industries/IIndustry.h"
#include "errors/NotNull.h"

namespace GameLogic::Modules::Caravan {

using Balance::AirDrop::CaravanRewardType;

CaravanItemConverter::CaravanItemConverter(std::shared_ptr<Industries::IIndustryModule> industryModule,
                                           std::shared_ptr<const Balance::MiscData> miscData)
    : _industryModule(Platform::NotNull(std::move(industryModule), "industryModule")),
      _miscData(Platform::NotNull(std::move(miscData), "miscData")) {}

TypedEntities::ItemId CaravanItemConverter::Convert(CaravanRewardType type) {
    switch (type) {
        case CaravanRewardType::PrimaryCurrency:
            return _miscData->PrimaryResourceId;
        case CaravanRewardType::SoftCurrency:
            return _miscData->SoftCurrencyId;
        case CaravanRewardType::HardCurrency:
            return _miscData->HardCurrencyId;
        case CaravanRewardType::CoreResource:
            // Drawn anew on each call, so two calls for one air drop may name different items:
            // convert once and pass the id on.
            return _industryModule->GetRandomUnlockedIndustry().ProducingItem();
    }
    // Reached only by a value outside the cases above.
    return TypedEntities::ItemId();
}

}  // namespace GameLogic::Modules::Caravan
