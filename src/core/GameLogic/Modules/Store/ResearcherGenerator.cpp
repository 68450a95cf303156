#include "GameLogic/Modules/Store/ResearcherGenerator.h"

#include <algorithm>
#include <string>
#include <utility>

#include "GameLogic/EnumText.h"
#include "GameLogic/Modules/Store/ResearcherStoreItem.h"
#include "Utils/CollectionExt.h"
#include "Utils/TableOrEmpty.h"
#include "errors/Error.h"
#include "errors/NotNull.h"
#include "log/Log.h"

namespace GameLogic::Modules::Store {

using Balance::Rarity;
using Balance::Store::DailyDealSlotChanceData;
using Balance::Store::StoreData;
using TypedEntities::TimeStamp;

ResearcherGenerator::ResearcherGenerator(
    std::shared_ptr<Common::ITimeProvider> timeProvider, std::shared_ptr<Utils::Random::IRandomProvider> randomProvider,
    std::shared_ptr<Researchers::IResearchersModule> researchersModule,
    std::shared_ptr<IResearcherConverter> researcherConverter,
    std::shared_ptr<Researchers::IResearchersQueries> researchersQueries,
    std::shared_ptr<const std::vector<DailyDealSlotChanceData>> dealSlotChanceData,
    std::shared_ptr<const std::vector<Balance::Store::CardStoreStackData>> cardStoreStackDatas,
    std::shared_ptr<const std::vector<Balance::Store::CardStoreCostData>> cardStoreCostDatas,
    std::shared_ptr<const Balance::MiscData> miscData, std::shared_ptr<PlayerState::Store::StoreState> storeState,
    std::shared_ptr<IFeaturesModule> featuresModule)
    : _researchersQueries(Platform::NotNull(std::move(researchersQueries), "researchersQueries")),
      _researcherConverter(Platform::NotNull(std::move(researcherConverter), "researcherConverter")),
      _dealSlotChanceData(Utils::SharedTableOrEmpty(std::move(dealSlotChanceData))),
      _cardStoreStackDatas(Utils::SharedTableOrEmpty(std::move(cardStoreStackDatas))),
      _cardStoreCostDatas(Utils::SharedTableOrEmpty(std::move(cardStoreCostDatas))),
      _miscData(std::move(miscData)),
      _storeState(Platform::NotNull(std::move(storeState), "storeState")),
      _timeProvider(Platform::NotNull(std::move(timeProvider), "timeProvider")),
      _randomProvider(Platform::NotNull(std::move(randomProvider), "randomProvider")),
      _researchersModule(Platform::NotNull(std::move(researchersModule), "researchersModule")),
      _featuresModule(Platform::NotNull(std::move(featuresModule), "featuresModule")) {
    Balance::RequireMiscBalance(_miscData.get());
    _refreshTime = _miscData->CardRefreshTime;
    if (!_storeState->ResearcherStoreState) {
        Platform::Log::Warning("The saved store state has no card-shop record; a new one is made");
        auto record = std::make_shared<PlayerState::Store::ResearcherStoreState>();
        record->RefreshTime = TimeStamp::Zero();
        _storeState->ResearcherStoreState = std::move(record);
    }
    if (!_storeState->ResearcherStoreState->StoreData) _storeState->ResearcherStoreState->StoreData.emplace();
    Load();
    RegistrationReactive();
}

ResearcherGenerator::~ResearcherGenerator() { Dispose(); }

void ResearcherGenerator::Dispose() { _disposableList.Dispose(); }

void ResearcherGenerator::Load() {
    const auto& saved = *_storeState->ResearcherStoreState;
    _nextTime.Set(saved.RefreshTime);
    ItemList items;
    for (const auto& deal : *saved.StoreData) items.push_back(std::make_shared<ResearcherStoreItem>(deal));
    _items.Set(std::move(items));
}

void ResearcherGenerator::RegistrationReactive() {
    auto& saved = *_storeState->ResearcherStoreState;
    _disposableList += _nextTime.Subscribe([&saved](const std::optional<TimeStamp>& time) { saved.RefreshTime = time; });
    _disposableList += _storesData.ObserveAdd().Subscribe(
        [&saved](const Platform::Rx::CollectionAddEvent<std::shared_ptr<StoreData>>& added) {
            saved.StoreData->push_back(added.Value);
        });
    _disposableList += _storesData.ObserveReset().Subscribe([&saved](const Platform::Rx::Unit&) { saved.StoreData->clear(); });
}

void ResearcherGenerator::Update() {
    if (!_featuresModule->IsActive(NewLogic::TypedEntities::Features::Store)) return;
    const TimeStamp now = _timeProvider->WorldTime();
    if (_nextTime.Value() && *_nextTime.Value() <= now) {
        Generate();
        _nextTime.Set(now + _refreshTime);
    }
    const std::optional<TimeStamp> next = _nextTime.Value();
    _timeToNext.Set(next && *next > now ? std::optional<TimeStamp>(*next - now) : std::nullopt);
}

void ResearcherGenerator::Generate() {
    _researcherStoreItems.Clear();
    _storesData.Clear();

    std::vector<std::shared_ptr<Researchers::IResearcher>> pool;
    for (const auto& id : _researchersQueries->UnlockedResearchers()) pool.push_back(_researchersModule->GetResearcher(id));

    ItemList items;
    for (const auto& record : *_dealSlotChanceData) {
        const float roll = _randomProvider->Next();
        const BigDouble x(roll);
        Rarity rolled = Rarity::CommonCard;
        if (x <= record.LegendaryCard)
            rolled = Rarity::LegendaryCard;
        else if (x <= record.EpicCard)
            rolled = Rarity::EpicCard;
        else if (x <= record.RareCard)
            rolled = Rarity::RareCard;
        const BigDouble rolledCount = GetAmount(record, rolled);

        const auto ofRarity = [&pool](Rarity rarity) {
            std::vector<std::shared_ptr<Researchers::IResearcher>> found;
            for (const auto& researcher : pool)
                if (researcher->Rarity() == rarity) found.push_back(researcher);
            return found;
        };
        int current = static_cast<int>(rolled);
        std::vector<std::shared_ptr<Researchers::IResearcher>> candidates = ofRarity(rolled);
        while (candidates.empty() && current > static_cast<int>(Rarity::CommonCard))
            candidates = ofRarity(static_cast<Rarity>(--current));

        if (!candidates.empty()) {
            const Rarity rarity = static_cast<Rarity>(current);
            const auto picked = Utils::CollectionExt::RandomElement(candidates, *_randomProvider);
            auto deal = std::make_shared<StoreData>();
            deal->ItemClass = Balance::Store::StoreItemType::Researcher;
            deal->Rewards.push_back(Balance::Rewards::RewardData{Balance::Rewards::RewardType::Researcher,
                                                                 picked->Id().ToString(), GetAmount(record, rarity)});
            // Priced before it joins the saved list, so that a failure cannot leave a free deal there.
            deal->Price = GetPrice(record, rarity, rolledCount);
            _storesData.Add(deal);
            pool.erase(std::find(pool.begin(), pool.end(), picked));
            items.push_back(std::make_shared<ResearcherStoreItem>(std::move(deal)));
        }
        if (pool.empty()) break;
    }
    _items.Set(std::move(items));
}

ResearcherGenerator::BigDouble ResearcherGenerator::GetAmount(const DailyDealSlotChanceData& record, Rarity rarity) const {
    if (record.Slot < 0 || static_cast<std::size_t>(record.Slot) >= _cardStoreStackDatas->size()) {
        throw Platform::ArgumentOutOfRangeError("Deal slot " + std::to_string(record.Slot) +
                                                " has no record in CardStoreStackSize");
    }
    const auto& stack = (*_cardStoreStackDatas)[static_cast<std::size_t>(record.Slot)];
    switch (rarity) {
        case Rarity::RareCard:
            return stack.RareCard;
        case Rarity::EpicCard:
            return stack.EpicCard;
        case Rarity::LegendaryCard:
            return stack.LegendaryCard;
        case Rarity::LteCommonCard:
            return stack.LteCommonCard;
        case Rarity::LteRareCard:
            return stack.LteRareCard;
        case Rarity::CommonCard:
        case Rarity::EventCard:
            break;
    }
    return stack.CommonCard;
}

TypedEntities::Price ResearcherGenerator::GetPrice(const DailyDealSlotChanceData& record, Rarity rarity,
                                                    const BigDouble& count) {
    const auto cost = std::find_if(_cardStoreCostDatas->begin(), _cardStoreCostDatas->end(),
                                   [rarity](const auto& data) { return data.Rarity == rarity; });
    if (BigDouble(_randomProvider->Next()) < record.AdWatchChance)
        return TypedEntities::Price(std::nullopt, std::nullopt, _miscData->ResearcherAdId);
    const bool hard = BigDouble(_randomProvider->Next()) < record.HardCurrencyCostChance;
    if (cost == _cardStoreCostDatas->end())
        throw Platform::KeyNotFoundError("CardStoreCost has no record of rarity " + EnumText(rarity));
    if (hard) {
        return TypedEntities::Price(
            Balance::ItemQuantity(_miscData->HardCurrencyId, BigDouble::Ceiling(cost->HardCurrencyCost * count)),
            std::nullopt, std::nullopt);
    }
    return TypedEntities::Price(
        Balance::ItemQuantity(_miscData->SoftCurrencyId, BigDouble::Ceiling(cost->SoftCurrencyCost * count)),
        std::nullopt, std::nullopt);
}

}  // namespace GameLogic::Modules::Store
