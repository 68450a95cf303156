/*
 * Builds one industry from its balance record and carries out its purchase. The unlocked flag is
 * read from the shared wrapper once, at construction, and after that only Unlock changes it.
 */
#include "GameLogic/Modules/Industries/Industry.h"

#include <utility>

namespace GameLogic::Modules::Industries {

using Scripts::Utils::MathUtils::BigDouble;
using TypedEntities::ItemId;

Industry::Industry(const Balance::IndustryData& data,
                   NewLogic::GameLogic::Modules::Conditions::IConditionModule& conditions,
                   std::shared_ptr<IIndustriesStateWrap> unlockedIndustries,
                   std::shared_ptr<Resource::IResourceModule> resources)
    : _unlockedIndustries(std::move(unlockedIndustries)),
      _resources(std::move(resources)),
      _id(data.Id),
      _producingItem(data.ProducingItem),
      _sortingOrder(data.SortingOrder),
      _visible(conditions.CreateCondition(data.VisibleConditions)),
      _interactable(conditions.CreateCondition(data.InteractableConditions)),
      _unlockCost(data.UnlockCostResourceId.value_or(ItemId("")), data.UnlockCostResourceQty.value_or(BigDouble::Zero)) {
    _isUnlocked.Set(_unlockedIndustries->Contains(_id));
    _buff.Generator = Generators::Stats::ProductionStats::Default;
}

// The module's Dispose may have run already, so the two conditions can receive a second Dispose
// here.
Industry::~Industry() { Dispose(); }

void Industry::Unlock() {
    if (_isUnlocked.Value()) return;
    if (!_resources->TrySpend(_unlockCost)) return;
    // Reached only once the cost is paid. The id is saved before the flag is raised, so whoever
    // reacts to IsUnlocked already finds it in the wrapper.
    _unlockedIndustries->UnlockIndustry(_id);
    _isUnlocked.Set(true);
}

void Industry::Dispose() {
    _visible->Dispose();
    _interactable->Dispose();
}

}  // namespace GameLogic::Modules::Industries
