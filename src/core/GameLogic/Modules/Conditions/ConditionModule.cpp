/*
 * Turns balance records into live conditions: one record picks a concrete class by its type, and a
 * span of records becomes one compound over the conditions made for each. Modules that a world may
 * lack come through providers, which are called when a condition of that kind is created, not when
 * this module is built. Compounds are held in a list shared with their disposal callbacks, and
 * Dispose empties that list. Single conditions are not recorded there and live by the pointer
 * returned.
 */
#include "GameLogic/Modules/Conditions/ConditionModule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "GameLogic/EnumText.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/CaravanCondition.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/CompoundCondition.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/DefaultCondition.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/EventWorldCondition.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/GachaOpened.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/GachaOpenedCondition.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/IndustryUnlockedCondition.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/RankCondition.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/ResearchersEarnedCondition.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/ResearchersUpgradeCondition.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/ResourceCondition.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/ResourcesEarnedSinceSubscription.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/ResourcesSpentSinceSubscription.h"
#include "GameLogic/Modules/Conditions/ConcreteConditions/TradeCondition.h"
#include "errors/Error.h"

namespace NewLogic::GameLogic::Modules::Conditions {

using namespace ConcreteConditions;
using Balance::ConditionData;
using Balance::ConditionType;

namespace {

// The threshold's whole part (cut toward zero) as a rank number, held within the int range.
int RankNumber(const ICondition::BigDouble& threshold) {
    // Cutting toward zero makes 3.9 into 3 and -2.5 into -2.
    const double value = std::trunc(threshold.ToDouble());
    // NaN fails both comparisons below and would reach the cast, whose result is undefined for it.
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast because converting an out-of-range double to int is
    // undefined; infinities end up here or in the next line.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The module a kind of condition watches; an empty provider or an absent module is an error.
template <typename T>
std::shared_ptr<T> Require(const ConditionModule::Provider<T>& provider, ConditionType type, const char* module) {
    // An unset provider and one that returns null are treated alike, so callers receive a usable
    // pointer or an exception.
    std::shared_ptr<T> resolved = provider ? provider() : nullptr;
    if (!resolved) {
        throw Platform::InvalidOperationError("Condition of type " + ::GameLogic::EnumText(type) + " needs the " +
                                              module + ", which this world does not have");
    }
    return resolved;
}

}  // namespace

ConditionModule::ConditionModule(std::shared_ptr<::GameLogic::Modules::Resource::IResourceModule> resourceModule,
                                 std::shared_ptr<Utils::MessageBus::IMessageBus> messageBus,
                                 std::shared_ptr<const Balance::GameBalance> gameBalance,
                                 std::shared_ptr<const PlayerState::State> state,
                                 IndustriesProvider unlockedIndustries, RankProvider rankModule,
                                 TradeProvider tradeModule, ResearchersProvider researchers)
    : _resourceModule(std::move(resourceModule)),
      _messageBus(std::move(messageBus)),
      _gameBalance(std::move(gameBalance)),
      _state(std::move(state)),
      _unlockedIndustries(std::move(unlockedIndustries)),
      _rankModule(std::move(rankModule)),
      _tradeModule(std::move(tradeModule)),
      _researchers(std::move(researchers)) {}

// An explicit Dispose beforehand does no harm: it leaves the list empty, and this call then finds
// nothing to do.
ConditionModule::~ConditionModule() { Dispose(); }

std::shared_ptr<ICondition> ConditionModule::CreateCondition(const std::optional<ConditionData>& data) {
    return CreateCondition(data, BigDouble::Zero);
}

// The counter, such as progress made earlier, goes only to the kinds that accumulate. Resource
// quantity, trade level, rank and industry conditions derive theirs from the current state and
// ignore it.
std::shared_ptr<ICondition> ConditionModule::CreateCondition(const std::optional<ConditionData>& data,
                                                            BigDouble counter) {
    // A missing record means no requirement, hence a condition that is already satisfied.
    if (!data) return std::make_shared<DefaultCondition>();
    const ConditionType type = data->ConditionType;
    const int number = static_cast<int>(type);
    // The raw number is checked first, so a value that names no member, such as 15, is refused
    // before the switch; so is 0, which is None.
    if (number < 1 || number > 14) {
        throw Platform::ArgumentOutOfRangeError(
            "Specified argument was out of the range of valid values. (Parameter 'ConditionType')\nActual value was " +
            std::to_string(number) + ".");
    }
    // The rank kinds have no default threshold. This check is what makes dereferencing
    // data->Threshold valid in both of their cases below.
    if ((type == ConditionType::RankReached || type == ConditionType::RankReachedInLte) && !data->Threshold) {
        throw Platform::ArgumentError("Condition of type " + ::GameLogic::EnumText(type) +
                                      " require threshold, but dont have it!");
    }
    // Without a threshold a single unit is enough, for example one chest opened.
    const BigDouble thresholdOrOne = data->Threshold.value_or(BigDouble::One);

    switch (type) {
        // These two kinds are accepted but watch nothing; they count as satisfied from the start.
        case ConditionType::TutorialCompleted:
        case ConditionType::ResearcherInCardStoreClaimedSinceSubscription:
            return std::make_shared<DefaultCondition>();
        case ConditionType::ResourceQuantity:
            return std::make_shared<ResourceCondition>(*data, thresholdOrOne, _resourceModule);
        case ConditionType::ResourcesEarnedSinceSubscription:
            return std::make_shared<ResourcesEarnedSinceSubscription>(*data, thresholdOrOne, counter, _resourceModule);
        case ConditionType::ResourcesSpentSinceSubscription:
            return std::make_shared<ResourcesSpentSinceSubscription>(*data, thresholdOrOne, counter, _resourceModule);
        case ConditionType::ResearcherCardsEarnedSinceSubscription: {
            // A static empty list gives the reference something to bind to when the balance has no
            // researchers. The condition then has nobody to watch and its counter stays at the
            // starting value.
            static const std::vector<Balance::ResearcherData> none;
            const auto& researchers = _gameBalance && _gameBalance->Researchers ? *_gameBalance->Researchers : none;
            return std::make_shared<ResearchersEarnedCondition>(*data, thresholdOrOne, counter, researchers,
                                                                _resourceModule);
        }
        // Reads the saved state directly and needs no provider, unlike RankReached, which follows
        // the live rank module.
        case ConditionType::RankReachedInLte:
            return std::make_shared<EventWorldCondition>(type, RankNumber(*data->Threshold), *_state);
        // The two chest kinds differ only in the message type they count. A free chest from the
        // shop fires both messages, so it advances conditions of either kind.
        case ConditionType::FreeGachaOpenedSinceSubscription:
            return std::make_shared<GachaOpenedCondition<FreeGachaOpened>>(type, thresholdOrOne, counter, _messageBus);
        case ConditionType::GachaOpenedSinceSubscription:
            return std::make_shared<GachaOpenedCondition<GachaOpened>>(type, thresholdOrOne, counter, _messageBus);
        case ConditionType::CaravansClaimedSinceSubscription:
            return std::make_shared<CaravanCondition>(*data, thresholdOrOne, counter, _messageBus);
        case ConditionType::IndustryUnlocked:
            return std::make_shared<IndustryUnlockedCondition>(
                *data, Require(_unlockedIndustries, type, "unlocked-industries record"));
        case ConditionType::TradesSinceSubscription:
            return std::make_shared<TradeCondition>(*data, thresholdOrOne, Require(_tradeModule, type, "trade module"));
        case ConditionType::RankReached:
            return std::make_shared<RankCondition>(type, RankNumber(*data->Threshold),
                                                   Require(_rankModule, type, "rank module"));
        // Differs from the other kinds in two ways: a missing threshold becomes 0 instead of 1, so
        // a counter starting at 0 has already reached it, and a missing module is passed on as
        // null instead of going through Require.
        case ConditionType::ResearchersUpgradedSinceSubscription:
            return std::make_shared<ResearchersUpgradeCondition>(type, data->Threshold.value_or(BigDouble::Zero),
                                                                 counter,
                                                                 _researchers ? _researchers() : nullptr);
        // Listed without a default label, so that a compiler can warn when a new enum member has
        // no case.
        case ConditionType::None:
            break;
    }
    // None was refused above.
    throw Platform::ArgumentOutOfRangeError(
        "Specified argument was out of the range of valid values. (Parameter 'ConditionType')\nActual value was 0.");
}

std::shared_ptr<ICondition> ConditionModule::CreateCondition(std::span<const std::optional<ConditionData>> data) {
    std::vector<std::shared_ptr<ICondition>> conditions;
    conditions.reserve(data.size());
    // Each record starts from counter 0, and an empty one becomes a satisfied DefaultCondition. If
    // a record is refused, the exception leaves before the compound exists, so the list is
    // untouched.
    for (const auto& record : data) conditions.push_back(CreateCondition(record));
    // The callback holds the list weakly for two reasons: a compound may outlive this module, and
    // a strong pointer would close a cycle from the list to the compound to its callback and back.
    auto compound = std::make_shared<CompoundCondition>(
        std::move(conditions), [kept = std::weak_ptr(_disposableList)](const ICondition& disposed) {
            const auto list = kept.lock();
            if (!list) return;
            // Matched by address, since equal records can produce several separate compounds.
            const auto found = std::find_if(list->begin(), list->end(),
                                            [&disposed](const auto& condition) { return condition.get() == &disposed; });
            // Reached during Dispose, which takes the entries out of the list before disposing of
            // them.
            if (found == list->end()) return;
            // Freed after the erase, so that the list is whole again when the condition goes.
            const std::shared_ptr<ICondition> released = std::move(*found);
            list->erase(found);
        });
    // The list shares ownership, so the compound stays alive until it is released through the
    // callback or by Dispose, even if the caller drops its pointer.
    _disposableList->push_back(compound);
    return compound;
}

void ConditionModule::Dispose() {
    // The entries are moved to a local list first. Callbacks that run during the loop then search
    // an empty list and cannot erase from the one being walked, and the local copy keeps each
    // condition alive until the loop is done.
    auto conditions = std::exchange(*_disposableList, {});
    for (const auto& condition : conditions) condition->Dispose();
}

}  // namespace NewLogic::GameLogic::Modules::Conditions
