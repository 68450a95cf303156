#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Balance/MiscData.h"
#include "Balance/Store/CardStoreData.h"
#include "Balance/Store/StoreData.h"
#include "GameLogic/Common/ITimeProvider.h"
#include "GameLogic/Common/Updater/IUpdatable.h"
#include "GameLogic/Modules/IFeaturesModule.h"
#include "GameLogic/Modules/Rank/IRankModule.h"
#include "GameLogic/Modules/Researchers/IResearchersModule.h"
#include "GameLogic/Modules/Researchers/IResearchersQueries.h"
#include "GameLogic/Modules/Store/CardForSlot.h"
#include "GameLogic/Modules/Store/IResearcherConverter.h"
#include "GameLogic/Modules/Store/IResearcherGenerator.h"
#include "PlayerState/Store/StoreState.h"
#include "Utils/Random/IRandomProvider.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subscription.h"

namespace GameLogic::Modules::Store {

// Makes the card shop's deals, a new set each refresh period of the world clock, and only while the
// Store feature is unlocked. A set has one deal per DailyDealSlotChance record, in table order:
// - one roll in [0, 1] against the slot's cumulative thresholds, inclusive: legendary when at most
//   LegendaryCard, else epic when at most EpicCard, else rare when at most RareCard, else common;
// - a rarity that no unlocked researcher left in the pool has falls back to the next lower one,
//   down to common (no researcher at all: no deal for the slot);
// - a researcher of that rarity is picked uniformly and leaves the pool (a set never offers one
//   twice; once the pool is empty the later slots get nothing);
// - the card count is the final rarity's stack size of the slot's CardStoreStackSize record; the
//   price is an ad when a roll is below AdWatchChance, else hard currency when a second roll is below
//   HardCurrencyCostChance, else soft currency, at the ceiling of the final rarity's unit cost times
//   the rolled rarity's stack size (the two stack sizes differ only after a fall-back).
// When a set is due, the next refresh is one period after the moment it was made, so a long
// absence gives one new set. The deals and the refresh time are saved as they change, so a restart
// shows the same set, bought marks included.
class ResearcherGenerator final : public IResearcherGenerator, public Common::Updater::IUpdatable {
public:
    // Absent tables are empty; without MiscData an InvalidOperationError, without the store state an
    // ArgumentNullError. A store state without the card-shop record gets a new one (due at once, no
    // deals), as a new state has it, and the repair is logged. The converter is held, not used.
    ResearcherGenerator(std::shared_ptr<Common::ITimeProvider> timeProvider,
                        std::shared_ptr<Utils::Random::IRandomProvider> randomProvider,
                        std::shared_ptr<Researchers::IResearchersModule> researchersModule,
                        std::shared_ptr<IResearcherConverter> researcherConverter,
                        std::shared_ptr<Researchers::IResearchersQueries> researchersQueries,
                        std::shared_ptr<const std::vector<Balance::Store::DailyDealSlotChanceData>> dealSlotChanceData,
                        std::shared_ptr<const std::vector<Balance::Store::CardStoreStackData>> cardStoreStackDatas,
                        std::shared_ptr<const std::vector<Balance::Store::CardStoreCostData>> cardStoreCostDatas,
                        std::shared_ptr<Rank::IRankModule> rankModule,
                        std::shared_ptr<const Balance::MiscData> miscData,
                        std::shared_ptr<PlayerState::Store::StoreState> storeState,
                        std::shared_ptr<IFeaturesModule> featuresModule);
    ResearcherGenerator(const ResearcherGenerator&) = delete;
    ResearcherGenerator& operator=(const ResearcherGenerator&) = delete;
    ~ResearcherGenerator() override;

    const Platform::Rx::IReadOnlyReactiveProperty<ItemList>& Items() const override { return _items; }
    const Platform::Rx::IReadOnlyReactiveCollection<std::shared_ptr<IResearcherStoreItem>>& ResearcherStoreItems()
        const override {
        return _researcherStoreItems;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& NextTime() const override {
        return _nextTime;
    }
    const Platform::Rx::IReadOnlyReactiveProperty<std::optional<TypedEntities::TimeStamp>>& TimeToNext() const override {
        return _timeToNext;
    }

    // A due set is made (store unlocked), then the time left is updated.
    void Update() override;

    // Releases the subscriptions that write into the save.
    void Dispose();

    using BigDouble = Scripts::Utils::MathUtils::BigDouble;

    // The card-slot way of making a deal, which the sets above do not use. A missing stack or cost
    // record fails as it does for a set (ArgumentOutOfRangeError, KeyNotFoundError).
    //
    // The price and the count of the slot's stack of that rarity (the price rolls as a set's does).
    std::pair<TypedEntities::Price, BigDouble> GetStorePriceAndCount(const Balance::Store::DailyDealSlotChanceData& record,
                                                                     Balance::Rarity rarity);
    // A deal of the card's count and price for the first researcher available at the card's rarity
    // that none of the given items offers, or the first available one when all are offered; an
    // empty pointer when none is available. The deal joins neither the set nor the save.
    std::shared_ptr<IResearcherStoreItem> CreateStoreItem(const CardForSlot& card, const ItemList& storeItems) const;
    // A soft- or hard-currency price becomes the ceiling of the count times the rarity's unit cost
    // of that currency (other prices stay); then, when the slot's AdWatchChance is at most a roll,
    // the count becomes the ceiling of itself times the rarity's AdWatchStackModifier.
    void SetCardPriceAndMultiplyCount(const Balance::Store::DailyDealSlotChanceData& record, CardForSlot& card);
    // The count of the card's rarity in the stack record of the current rank; no such record is a
    // KeyNotFoundError.
    void SetCardBaseCount(CardForSlot& card) const;

private:

    void Load();
    void RegistrationReactive();
    void Generate();
    BigDouble GetAmount(const Balance::Store::DailyDealSlotChanceData& record, Balance::Rarity rarity) const;
    TypedEntities::Price GetPrice(const Balance::Store::DailyDealSlotChanceData& record, Balance::Rarity rarity,
                                  const BigDouble& count);
    // The first cost record of the rarity; none is a KeyNotFoundError.
    const Balance::Store::CardStoreCostData& CostOf(Balance::Rarity rarity) const;

    std::shared_ptr<Researchers::IResearchersQueries> _researchersQueries;
    std::shared_ptr<IResearcherConverter> _researcherConverter;
    std::shared_ptr<const std::vector<Balance::Store::DailyDealSlotChanceData>> _dealSlotChanceData;
    std::shared_ptr<const std::vector<Balance::Store::CardStoreStackData>> _cardStoreStackDatas;
    std::shared_ptr<const std::vector<Balance::Store::CardStoreCostData>> _cardStoreCostDatas;
    std::shared_ptr<const Balance::MiscData> _miscData;
    std::shared_ptr<PlayerState::Store::StoreState> _storeState;
    std::shared_ptr<Rank::IRankModule> _rankModule;
    std::shared_ptr<Common::ITimeProvider> _timeProvider;
    std::shared_ptr<Utils::Random::IRandomProvider> _randomProvider;
    Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>> _nextTime;
    Platform::Rx::ReactiveProperty<std::optional<TypedEntities::TimeStamp>> _timeToNext;
    TypedEntities::TimeStamp _refreshTime;
    Platform::Rx::ReactiveCollection<std::shared_ptr<IResearcherStoreItem>> _researcherStoreItems;
    // The deals of the latest set; each one added is appended to the saved list, clearing clears it.
    Platform::Rx::ReactiveCollection<std::shared_ptr<Balance::Store::StoreData>> _storesData;
    Platform::Rx::DisposableList _disposableList;
    std::shared_ptr<Researchers::IResearchersModule> _researchersModule;
    std::shared_ptr<IFeaturesModule> _featuresModule;
    Platform::Rx::ReactiveProperty<ItemList> _items;
};

}  // namespace GameLogic::Modules::Store
