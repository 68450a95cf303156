/*
 * Keeps the card shop's deals, replaces them when they run out and mirrors them into the saved
 * store state. The constructor repairs and loads the save before it subscribes the handlers that
 * write back to it. From then on Update drives the refresh: when a set is due, Generate fills
 * _storesData, whose handlers rewrite the saved list, and then publishes the items through _items.
 * Saved list and items share the same records, so a purchase reaches the save without a handler.
 * The public card-slot methods work apart from this path, on what the caller passes in.
 */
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
using TypedEntities::ItemId;
using TypedEntities::TimeStamp;

namespace {

// A card-shop deal record: the count of the researcher's cards, for the price.
std::shared_ptr<StoreData> MakeDeal(const ItemId& researcher, const Scripts::Utils::MathUtils::BigDouble& count,
                                    TypedEntities::Price price) {
    // Only the type, the reward and the price are set; the other fields keep their defaults. The
    // researcher's id is stored as text, which CreateStoreItem compares to tell who is already
    // offered.
    auto deal = std::make_shared<StoreData>();
    deal->ItemClass = Balance::Store::StoreItemType::Researcher;
    deal->Rewards.push_back(
        Balance::Rewards::RewardData{Balance::Rewards::RewardType::Researcher, researcher.ToString(), count});
    deal->Price = std::move(price);
    return deal;
}

// The stack record's count of the rarity; the common and event rarities take CommonCard.
Scripts::Utils::MathUtils::BigDouble StackCount(const Balance::Store::CardStoreStackData& stack, Rarity rarity) {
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

// Rounded up, so a fraction is never given away: 2.5 a card for 5 cards is 12.5 and costs 13.
TypedEntities::Price CurrencyPrice(const ItemId& currency, const Scripts::Utils::MathUtils::BigDouble& amount) {
    return TypedEntities::Price(Balance::ItemQuantity(currency, Scripts::Utils::MathUtils::BigDouble::Ceiling(amount)),
                                std::nullopt, std::nullopt);
}

}  // namespace

ResearcherGenerator::ResearcherGenerator(
    std::shared_ptr<Common::ITimeProvider> timeProvider, std::shared_ptr<Utils::Random::IRandomProvider> randomProvider,
    std::shared_ptr<Researchers::IResearchersModule> researchersModule,
    std::shared_ptr<IResearcherConverter> researcherConverter,
    std::shared_ptr<Researchers::IResearchersQueries> researchersQueries,
    std::shared_ptr<const std::vector<DailyDealSlotChanceData>> dealSlotChanceData,
    std::shared_ptr<const std::vector<Balance::Store::CardStoreStackData>> cardStoreStackDatas,
    std::shared_ptr<const std::vector<Balance::Store::CardStoreCostData>> cardStoreCostDatas,
    std::shared_ptr<Rank::IRankModule> rankModule, std::shared_ptr<const Balance::MiscData> miscData, std::shared_ptr<PlayerState::Store::StoreState> storeState,
    std::shared_ptr<IFeaturesModule> featuresModule)
    : _researchersQueries(Platform::NotNull(std::move(researchersQueries), "researchersQueries")),
      _researcherConverter(Platform::NotNull(std::move(researcherConverter), "researcherConverter")),
      _dealSlotChanceData(Utils::SharedTableOrEmpty(std::move(dealSlotChanceData))),
      _cardStoreStackDatas(Utils::SharedTableOrEmpty(std::move(cardStoreStackDatas))),
      _cardStoreCostDatas(Utils::SharedTableOrEmpty(std::move(cardStoreCostDatas))),
      _miscData(std::move(miscData)),
      _storeState(Platform::NotNull(std::move(storeState), "storeState")),
      _rankModule(Platform::NotNull(std::move(rankModule), "rankModule")),
      _timeProvider(Platform::NotNull(std::move(timeProvider), "timeProvider")),
      _randomProvider(Platform::NotNull(std::move(randomProvider), "randomProvider")),
      _researchersModule(Platform::NotNull(std::move(researchersModule), "researchersModule")),
      _featuresModule(Platform::NotNull(std::move(featuresModule), "featuresModule")) {
    Balance::RequireMiscBalance(_miscData.get());
    _refreshTime = _miscData->CardRefreshTime;
    if (!_storeState->ResearcherStoreState) {
        Platform::Log::Warning("The saved store state has no card-shop record; a new one is made");
        auto record = std::make_shared<PlayerState::Store::ResearcherStoreState>();
        // Zero rather than empty: Update treats an empty refresh time as never due, so no set
        // would ever be made.
        record->RefreshTime = TimeStamp::Zero();
        _storeState->ResearcherStoreState = std::move(record);
    }
    if (!_storeState->ResearcherStoreState->StoreData) _storeState->ResearcherStoreState->StoreData.emplace();
    // Loaded before the handlers are attached, so that the still empty _nextTime cannot be written
    // over the saved refresh time.
    Load();
    RegistrationReactive();
}

ResearcherGenerator::~ResearcherGenerator() { Dispose(); }

void ResearcherGenerator::Dispose() { _disposableList.Dispose(); }

void ResearcherGenerator::Load() {
    const auto& saved = *_storeState->ResearcherStoreState;
    _nextTime.Set(saved.RefreshTime);
    ItemList items;
    // Each item shares the saved record, so Buy on it marks the save directly. The loaded deals go
    // only into _items; _storesData stays empty until the next Generate.
    for (const auto& deal : *saved.StoreData) items.push_back(std::make_shared<ResearcherStoreItem>(deal));
    _items.Set(std::move(items));
}

void ResearcherGenerator::RegistrationReactive() {
    // The handlers hold a reference to this record, so the store state must keep this very object,
    // with its list, until Dispose.
    auto& saved = *_storeState->ResearcherStoreState;
    _disposableList += _nextTime.Subscribe([&saved](const std::optional<TimeStamp>& time) { saved.RefreshTime = time; });
    _disposableList += _storesData.ObserveAdd().Subscribe(
        [&saved](const Platform::Rx::CollectionAddEvent<std::shared_ptr<StoreData>>& added) {
            saved.StoreData->push_back(added.Value);
        });
    _disposableList += _storesData.ObserveReset().Subscribe([&saved](const Platform::Rx::Unit&) { saved.StoreData->clear(); });
}

void ResearcherGenerator::Update() {
    // While the feature is locked even the countdown stands still, and a set that falls due waits
    // for the first update after unlocking.
    if (!_featuresModule->IsActive(NewLogic::TypedEntities::Features::Store)) return;
    const TimeStamp now = _timeProvider->WorldTime();
    if (_nextTime.Value() && *_nextTime.Value() <= now) {
        // The time moves on only after Generate returns; if it throws, the set is still due at the
        // next update. With now at 1000 and a period of 3600, the next set is due at 4600 and the
        // time left below is 3600.
        Generate();
        _nextTime.Set(now + _refreshTime);
    }
    const std::optional<TimeStamp> next = _nextTime.Value();
    _timeToNext.Set(next && *next > now ? std::optional<TimeStamp>(*next - now) : std::nullopt);
}

void ResearcherGenerator::Generate() {
    _researcherStoreItems.Clear();
    // This also empties the saved list through the reset handler, before the new deals are
    // appended one by one.
    _storesData.Clear();

    std::vector<std::shared_ptr<Researchers::IResearcher>> pool;
    for (const auto& id : _researchersQueries->UnlockedResearchers()) pool.push_back(_researchersModule->GetResearcher(id));

    ItemList items;
    for (const auto& record : *_dealSlotChanceData) {
        const float roll = _randomProvider->Next();
        // The thresholds are cumulative and tested from the rarest down. With legendary 0.05, epic
        // 0.2 and rare 0.5, a roll of 0.12 gives epic, 0.4 rare and 0.9 common.
        const BigDouble x(roll);
        Rarity rolled = Rarity::CommonCard;
        if (x <= record.LegendaryCard)
            rolled = Rarity::LegendaryCard;
        else if (x <= record.EpicCard)
            rolled = Rarity::EpicCard;
        else if (x <= record.RareCard)
            rolled = Rarity::RareCard;
        // Taken before any fall-back, because the price below uses the rolled rarity's count. It
        // also means a slot number outside the stack table throws even when the slot would get no
        // deal.
        const BigDouble rolledCount = GetAmount(record, rolled);

        const auto ofRarity = [&pool](Rarity rarity) {
            std::vector<std::shared_ptr<Researchers::IResearcher>> found;
            for (const auto& researcher : pool)
                if (researcher->Rarity() == rarity) found.push_back(researcher);
            return found;
        };
        int current = static_cast<int>(rolled);
        std::vector<std::shared_ptr<Researchers::IResearcher>> candidates = ofRarity(rolled);
        // Steps down through the enum's numbers, so their order matters: a rolled epic tries rare,
        // then common. It never steps up, so when only higher rarities are left the slot gets no
        // deal and the loop goes on with the next.
        while (candidates.empty() && current > static_cast<int>(Rarity::CommonCard))
            candidates = ofRarity(static_cast<Rarity>(--current));

        if (!candidates.empty()) {
            const Rarity rarity = static_cast<Rarity>(current);
            const auto picked = Utils::CollectionExt::RandomElement(candidates, *_randomProvider);
            // Priced before it joins the saved list, so that a failure cannot leave a free deal there.
            const BigDouble count = GetAmount(record, rarity);
            auto deal = MakeDeal(picked->Id(), count, GetPrice(record, rarity, rolledCount));
            // The same record goes to the save and to the item below, which is how a later Buy
            // shows up in the save.
            _storesData.Add(deal);
            pool.erase(std::find(pool.begin(), pool.end(), picked));
            items.push_back(std::make_shared<ResearcherStoreItem>(std::move(deal)));
        }
        if (pool.empty()) break;
    }
    // Published once the set is complete, so observers never see a half-made one.
    _items.Set(std::move(items));
}

// The slot number is a zero-based index into the stack table: with 5 records, 0 to 4 are valid.
// SetCardBaseCount, by contrast, searches the same table by rank.
ResearcherGenerator::BigDouble ResearcherGenerator::GetAmount(const DailyDealSlotChanceData& record, Rarity rarity) const {
    if (record.Slot < 0 || static_cast<std::size_t>(record.Slot) >= _cardStoreStackDatas->size()) {
        throw Platform::ArgumentOutOfRangeError("Deal slot " + std::to_string(record.Slot) +
                                                " has no record in CardStoreStackSize");
    }
    return StackCount((*_cardStoreStackDatas)[static_cast<std::size_t>(record.Slot)], rarity);
}


TypedEntities::Price ResearcherGenerator::GetPrice(const DailyDealSlotChanceData& record, Rarity rarity,
                                                    const BigDouble& count) {
    // Strictly below, so a chance of 0 never gives an ad. An ad returns before the second roll and
    // before CostOf, so it takes one draw fewer and needs no cost record.
    if (BigDouble(_randomProvider->Next()) < record.AdWatchChance)
        return TypedEntities::Price(std::nullopt, std::nullopt, _miscData->ResearcherAdId);
    const bool hard = BigDouble(_randomProvider->Next()) < record.HardCurrencyCostChance;
    const auto& cost = CostOf(rarity);
    const ItemId& currency = hard ? _miscData->HardCurrencyId : _miscData->SoftCurrencyId;
    return CurrencyPrice(currency, (hard ? cost.HardCurrencyCost : cost.SoftCurrencyCost) * count);
}

const Balance::Store::CardStoreCostData& ResearcherGenerator::CostOf(Rarity rarity) const {
    const auto cost = std::find_if(_cardStoreCostDatas->begin(), _cardStoreCostDatas->end(),
                                   [rarity](const auto& data) { return data.Rarity == rarity; });
    if (cost == _cardStoreCostDatas->end())
        throw Platform::KeyNotFoundError("CardStoreCost has no record of rarity " + EnumText(rarity));
    return *cost;
}

std::pair<TypedEntities::Price, ResearcherGenerator::BigDouble> ResearcherGenerator::GetStorePriceAndCount(
    const DailyDealSlotChanceData& record, Rarity rarity) {
    const BigDouble count = GetAmount(record, rarity);
    return {GetPrice(record, rarity, count), count};
}

std::shared_ptr<IResearcherStoreItem> ResearcherGenerator::CreateStoreItem(const CardForSlot& card,
                                                                           const ItemList& storeItems) const {
    const std::vector<ItemId> available = _researchersQueries->AvailableWithRarity(card.Rarity);
    // No researcher at this rarity is an ordinary result, answered with an empty pointer that the
    // caller has to check.
    if (available.empty()) return nullptr;
    const auto offered = [&storeItems](const ItemId& id) {
        const std::string text = id.ToString();
        return std::any_of(storeItems.begin(), storeItems.end(), [&text](const auto& item) {
            return item && std::any_of(item->Rewards().begin(), item->Rewards().end(),
                                       [&text](const auto& reward) { return reward.RewardId == text; });
        });
    };
    // The order of the available list decides: with A, B and C available and A offered, B is
    // taken; with all three offered, A again.
    const auto fresh = std::find_if_not(available.begin(), available.end(), offered);
    const ItemId& researcher = fresh != available.end() ? *fresh : available.front();
    return std::make_shared<ResearcherStoreItem>(MakeDeal(researcher, card.Count, card.Price));
}

// Needs card.Count to be set, as by SetCardBaseCount. Of a currency price passed in only the
// currency counts; its amount is replaced, so the zero amounts of ResearcherConverter are enough.
void ResearcherGenerator::SetCardPriceAndMultiplyCount(const DailyDealSlotChanceData& record, CardForSlot& card) {
    const auto& cost = CostOf(card.Rarity);
    if (const auto& paid = card.Price.GameCurrency()) {
        if (paid->Resource() == _miscData->SoftCurrencyId)
            card.Price = CurrencyPrice(_miscData->SoftCurrencyId, card.Count * cost.SoftCurrencyCost);
        else if (paid->Resource() == _miscData->HardCurrencyId)
            card.Price = CurrencyPrice(_miscData->HardCurrencyId, card.Count * cost.HardCurrencyCost);
    }
    if (record.AdWatchChance <= BigDouble(_randomProvider->Next()))
        card.Count = BigDouble::Ceiling(card.Count * cost.AdWatchStackModifier);
}

void ResearcherGenerator::SetCardBaseCount(CardForSlot& card) const {
    const TypedEntities::Level rank = _rankModule->Rank().Value();
    // The rank has to match exactly; a table without the current rank throws rather than falling
    // back to a nearby one.
    const auto stack = std::find_if(_cardStoreStackDatas->begin(), _cardStoreStackDatas->end(),
                                    [&rank](const auto& data) { return data.Rank == rank; });
    if (stack == _cardStoreStackDatas->end())
        throw Platform::KeyNotFoundError("CardStoreStackSize has no record of rank " + std::to_string(rank.Value()));
    card.Count = StackCount(*stack, card.Rarity);
}

}  // namespace GameLogic::Modules::Store
