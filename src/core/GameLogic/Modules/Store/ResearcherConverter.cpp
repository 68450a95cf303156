/*
 * Turns one slot's chances into a card with a rarity and a kind of price, leaving its count at the
 * default. The rarity comes from one weighted pick and the price from up to two separate rolls.
 * Whoever takes the card must still fill in the count and any currency amount.
 */
#include "GameLogic/Modules/Store/ResearcherConverter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "Utils/CollectionExt.h"
#include "Utils/Random/EngineRandom.h"

namespace GameLogic::Modules::Store {

using Balance::Rarity;
using Scripts::Utils::MathUtils::BigDouble;

namespace {

// The whole part of a chance, held in the int range.
int WholePart(const BigDouble& value) {
    // Fractions are dropped, so 35.9 weighs 35 and 0.7 weighs 0. NaN becomes 0 and the rest is
    // clamped first, because casting a double outside the int range is undefined.
    const double whole = std::trunc(value.ToDouble());
    if (std::isnan(whole)) return 0;
    return static_cast<int>(std::clamp(whole, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

ResearcherConverter::ResearcherConverter(std::shared_ptr<const Balance::MiscData> miscData)
    : _miscData(std::move(miscData)) {
    Balance::RequireMiscBalance(_miscData.get());
}

CardForSlot ResearcherConverter::GetConvertedCard(const Balance::Store::DailyDealSlotChanceData& slot,
                                                  CardForSlot& card) {
    // Whatever the caller left in the card is lost; the result goes out both here and as the
    // return value.
    card = CardForSlot{};
    Utils::Random::EngineRandom random;
    const std::vector<ResearcherWidth> widths{
        {Rarity::CommonCard, WholePart(slot.CommonCard)},       {Rarity::EpicCard, WholePart(slot.EpicCard)},
        {Rarity::RareCard, WholePart(slot.RareCard)},           {Rarity::LegendaryCard, WholePart(slot.LegendaryCard)},
        {Rarity::LteCommonCard, WholePart(slot.LteCommonCard)}, {Rarity::LteRareCard, WholePart(slot.LteRareCard)}};
    card.Rarity =
        Utils::CollectionExt::WeightedRandom(widths, [](const ResearcherWidth& width) { return width.Width; }, random)
            .Rarity;
    // The second roll is drawn only when this one fails: with a chance of 0.2, a roll of 0.15
    // gives hard currency, while 0.6 goes on to the ad roll.
    if (slot.HardCurrencyCostChance >= BigDouble(random.Next())) {
        card.Price = TypedEntities::Price(Balance::ItemQuantity(_miscData->HardCurrencyId, BigDouble::Zero),
                                          std::nullopt, std::nullopt);
    } else if (slot.AdWatchChance >= BigDouble(random.Next())) {
        card.Price = TypedEntities::Price(std::nullopt, std::nullopt, TypedEntities::AdPlacement("Default"));
    } else {
        card.Price = TypedEntities::Price(Balance::ItemQuantity(_miscData->SoftCurrencyId, BigDouble::Zero),
                                          std::nullopt, std::nullopt);
    }
    return card;
}

}  // namespace GameLogic::Modules::Store
