/*
 * Turns an air-drop kind into an item and an amount. Calculate has the converter choose the item,
 * then RewardCount finds the modifier of the current rank and either scales a generator's
 * production or takes a fixed amount. Rank and production are read at the time of the call, so a
 * result already handed out doesn't follow later changes.
 */
#include "GameLogic/Modules/Caravan/CaravanRewardCalculator.h"

#include <string>
#include <utility>

#include "Utils/Logger/Log.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "text/Format.h"

namespace GameLogic::Modules::Caravan {

using Balance::AirDrop::CaravanRewardType;
using Scripts::Utils::MathUtils::BigDouble;

namespace {
// Shared by both generator lookups, so a missing generator fails in the same way for each. The
// item serves only the error text; for primary currency it is the generator's id.
BigDouble ProductionPerSecond(const std::shared_ptr<Generators::Generator>& generator,
                              const TypedEntities::ItemId& item) {
    if (!generator) {
        const std::string message = Platform::Text::Format("generator for {0} not found!", item.ToString());
        Logic::Platform::Logger::Log::Error(message);
        throw Platform::ArgumentError(message);
    }
    return generator->ProductionPerSecond().Value().Qty();
}
}  // namespace

CaravanRewardCalculator::CaravanRewardCalculator(std::shared_ptr<ICaravanConverter> caravanConverter,
                                                 std::shared_ptr<const Balance::MiscData> miscData,
                                                 std::shared_ptr<Generators::GeneratorsModule> generatorsModule,
                                                 std::shared_ptr<Rank::IRankModule> rankModule,
                                                 std::vector<Balance::AirDrop::CaravansModifier> caravansModifiers)
    : _caravanConverter(Platform::NotNull(std::move(caravanConverter), "caravanConverter")),
      _generatorsModule(Platform::NotNull(std::move(generatorsModule), "generatorsModule")),
      _miscData(Platform::NotNull(std::move(miscData), "miscData")),
      _caravansModifiers(std::move(caravansModifiers)),
      _rankModule(Platform::NotNull(std::move(rankModule), "rankModule")) {}

Balance::ItemQuantity CaravanRewardCalculator::Calculate(const ICaravan& caravan) {
    // Converted once and used for both amount and result: a core resource is drawn at random, and
    // a second conversion could pair one item with another's production.
    auto item = _caravanConverter->Convert(caravan.CaravanRewardType());
    // Has to be computed before the item is moved into the result.
    auto amount = RewardCount(caravan, item);
    return Balance::ItemQuantity(std::move(item), amount);
}

BigDouble CaravanRewardCalculator::RewardCount(const ICaravan& caravan, const TypedEntities::ItemId& item) const {
    const int rank = _rankModule->Rank().Value().Value();
    const Balance::AirDrop::CaravansModifier* modifier = nullptr;
    // The first record of the rank wins; later duplicates are ignored.
    for (const auto& candidate : _caravansModifiers) {
        if (candidate.Rank == rank) {
            modifier = &candidate;
            break;
        }
    }
    // Leaves before any generator is looked up, so a rank without a modifier gives zero even where
    // the generator is missing.
    if (!modifier) return BigDouble(0);
    // Affects primary and soft currency only; the other types have one value per rank.
    const bool isAd = caravan.IsAdsReward();
    switch (caravan.CaravanRewardType()) {
        case CaravanRewardType::PrimaryCurrency:
            // The multiplier acts as seconds of production: 5 per second times 60 pays 300. This
            // generator is found by its own id, whereas a core resource's generator is found by
            // the item it pays.
            return ProductionPerSecond(_generatorsModule->GetGenerator(_miscData->PrimaryGeneratorId),
                                       _miscData->PrimaryGeneratorId) *
                   (isAd ? modifier->PrimaryCurrencyCaravanIsAdRewardMultiplier
                         : modifier->PrimaryCurrencyCaravanNoAdRewardMultiplier);
        case CaravanRewardType::SoftCurrency:
            return isAd ? modifier->SoftCurrencyCaravanIsAdReward : modifier->SoftCurrencyCaravanNoAdReward;
        case CaravanRewardType::HardCurrency:
            return modifier->HardCurrencyCaravanIsAdReward;
        case CaravanRewardType::CoreResource:
            return ProductionPerSecond(_generatorsModule->GetGeneratorForResource(item), item) *
                   modifier->CoreResourceCaravanRewardMultiplier;
    }
    // For a type outside the cases above, which the switch leaves without an amount.
    return BigDouble(0);
}

}  // namespace GameLogic::Modules::Caravan
