/*
 * Evaluates tutorial conditions: a composite forwards Init and IsSatisfied to the kinds present,
 * and each kind queries the save, a module or the UI. Kinds that read the context need Init first;
 * item tests keep the resource module instead. An Or list holds whole composites, so both calls
 * recurse through nested conditions. Absent save data makes a test false, while an unknown
 * generator throws.
 */
#include "Tutorial/Condition.h"

#include <algorithm>
#include <bit>
#include <string>

#include "Tutorial/TutorialContext.h"
#include "Tutorial/UiIdMarker.h"
#include "Tutorial/UiIdRegistry.h"
#include "errors/Error.h"

namespace Tutorial {

void Condition::Init(const TutorialContext& ctx) {
    ForEachPresent([&ctx](ICondition& condition) {
        condition.Init(ctx);
        // True keeps the visit going, so each present kind gets the context; false would end it
        // after the first.
        return true;
    });
}

bool Condition::IsSatisfied() const {
    return ForEachPresent([](const ICondition& condition) { return condition.IsSatisfied(); });
}

namespace Conditions {

bool HaveUiElement::IsSatisfied() const { return UiIdRegistry::HasId(UiId); }

void ItemInfo::Init(const TutorialContext& ctx) { _resources = ctx.ResourceModule; }

bool ItemInfo::Compare(CompareCode cmp) const {
    // Items do not derive from ContextCondition, so they need their own guard. It also fires when
    // the context had no resource module at Init.
    if (!_resources) throw Platform::InvalidOperationError("A tutorial item condition was tested before it was initialised");
    const auto held = _resources->GetFlatAmount(ItemId);
    // With Amount 5 and 5 held, GEqual, Equal and LEqual give true, Greater and Less false. A code
    // such as -1 matches no case and reaches the final return.
    switch (static_cast<TypedEntities::CompareFunction>(cmp.Value)) {
        case TypedEntities::CompareFunction::GEqual: return held >= Amount;
        case TypedEntities::CompareFunction::Greater: return held > Amount;
        case TypedEntities::CompareFunction::Equal: return held == Amount;
        case TypedEntities::CompareFunction::Less: return held < Amount;
        case TypedEntities::CompareFunction::LEqual: return held <= Amount;
    }
    return false;
}

void HaveItemsCondition::Init(const TutorialContext& ctx) {
    ContextCondition::Init(ctx);
    if (Items)
        for (auto& item : *Items) item.Init(ctx);
}

bool HaveItemsCondition::IsSatisfied() const {
    if (!Items) return true;
    return std::all_of(Items->begin(), Items->end(), [this](const ItemInfo& item) { return item.Compare(Cmp); });
}

bool LevelCondition::IsSatisfied() const {
    const auto& state = Context().State;
    return state && state->MainWorld && state->MainWorld->Rank >= Level;
}

bool OnlyMainScreen::IsSatisfied() const {
    return Context().UiManager->IsShownOnly({"CommonScreen", "ProductionScreen"});
}

bool MissionStatusCondition::IsSatisfied() const {
    const auto& state = Context().State;
    if (!state || !state->MainWorld || !state->MainWorld->Missions) return false;
    for (const auto& mission : *state->MainWorld->Missions)
        if (mission && mission->Id == MissionId) return mission->Status == State;
    return false;
}

void OrCondition::Init(const TutorialContext& ctx) {
    ContextCondition::Init(ctx);
    if (Conditions)
        for (auto& condition : *Conditions) condition.Init(ctx);
}

bool OrCondition::IsSatisfied() const {
    // A null list fails here, whereas HaveItemsCondition holds when its Items are absent.
    if (!Conditions) return false;
    return std::any_of(Conditions->begin(), Conditions->end(), [](const Condition& condition) { return condition.IsSatisfied(); });
}

bool BpRewardsTaken::IsSatisfied() const {
    const auto& state = Context().State;
    if (!state || !state->Common || !state->Common->SpecOps || !state->Common->SpecOps->Rewards) return false;
    const auto& rewards = *state->Common->SpecOps->Rewards;
    // Each set bit counts as one taken reward: free bits 1011 and premium bits 0001 give 3 + 1 =
    // 4, enough for an Amount of 4 but not 5. The casts supply the unsigned type std::popcount
    // requires.
    const int taken = std::popcount(static_cast<std::uint64_t>(rewards.TakenRewardsFree)) +
                      std::popcount(static_cast<std::uint64_t>(rewards.TakenRewardsPremium));
    return taken >= Amount;
}

bool GeneratorStatusCondition::IsSatisfied() const {
    // Decided before the lookup, so a condition with neither flag returns false even for an
    // unknown generator.
    if (!IsVisible && !IsUnlocked) return false;
    const auto& generators = Context().Generators;
    auto generator = generators ? generators->GetGenerator(ItemId) : nullptr;
    if (!generator) throw Platform::KeyNotFoundError("No generator " + ItemId.ToString() + " found!");
    const auto& status = generator->Status();
    // A visibility mismatch is not final: with IsVisible false and IsUnlocked true, a visible,
    // unlocked generator fails here but holds on the next line.
    if (IsVisible && *IsVisible == status.IsVisible().Value()) return true;
    return IsUnlocked && *IsUnlocked == status.IsUnlocked().Value();
}

bool ResearcherLevelCondition::IsSatisfied() const {
    const auto& state = Context().State;
    if (!state || !state->MainWorld || !state->MainWorld->Researchers) return false;
    const auto found = state->MainWorld->Researchers->find(ResearcherId);
    // A null entry counts as a missing researcher, so even a Level of zero does not hold for it.
    if (found == state->MainWorld->Researchers->end() || !found->second) return false;
    return found->second->Level >= Level;
}

}  // namespace Conditions

}  // namespace Tutorial
