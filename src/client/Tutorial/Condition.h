#pragma once

// Condition: the condition object of a scenario or step: one optional object per kind, and it
// holds when every present kind holds, tested in the order of the keys below (stopping at the
// first that does not). An empty condition holds. Keys (matched ignoring case): HaveUiElement,
// HaveItems, Level, OnlyMainScreen, TutorialCompleted, MissionStatus, Or, BpRewards,
// GeneratorStatus, ResearcherLevel.

#include <optional>

#include "Tutorial/Conditions/BpRewardsTaken.h"
#include "Tutorial/Conditions/GeneratorStatusCondition.h"
#include "Tutorial/Conditions/HaveItemsCondition.h"
#include "Tutorial/Conditions/HaveUiElement.h"
#include "Tutorial/Conditions/LevelCondition.h"
#include "Tutorial/Conditions/MissionStatusCondition.h"
#include "Tutorial/Conditions/OnlyMainScreen.h"
#include "Tutorial/Conditions/OrCondition.h"
#include "Tutorial/Conditions/ResearcherLevelCondition.h"
#include "Tutorial/Conditions/TutorialCompleted.h"
#include "Tutorial/ICondition.h"

namespace Tutorial {

class Condition final : public ICondition {
public:
    std::optional<Conditions::HaveUiElement> HaveUiElement;
    std::optional<Conditions::HaveItemsCondition> HaveItems;
    std::optional<Conditions::LevelCondition> Level;
    std::optional<Conditions::OnlyMainScreen> OnlyMainScreen;
    std::optional<Conditions::TutorialCompleted> TutorialCompleted;
    std::optional<Conditions::MissionStatusCondition> MissionStatus;
    std::optional<Conditions::OrCondition> Or;
    std::optional<Conditions::BpRewardsTaken> BpRewards;
    std::optional<Conditions::GeneratorStatusCondition> GeneratorStatus;
    std::optional<Conditions::ResearcherLevelCondition> ResearcherLevel;

    void Init(const TutorialContext& ctx) override;
    bool IsSatisfied() const override;

    // Calls `visit(ICondition&)` for every present kind in key order, until it returns false.
    template <typename Visit>
    bool ForEachPresent(Visit&& visit) const {
        return Each(*this, visit);
    }
    template <typename Visit>
    bool ForEachPresent(Visit&& visit) {
        return Each(*this, visit);
    }

private:
    template <typename Self, typename Visit>
    static bool Each(Self& self, Visit& visit) {
        auto one = [&visit](auto& slot) { return !slot || visit(*slot); };
        return one(self.HaveUiElement) && one(self.HaveItems) && one(self.Level) && one(self.OnlyMainScreen) &&
               one(self.TutorialCompleted) && one(self.MissionStatus) && one(self.Or) && one(self.BpRewards) &&
               one(self.GeneratorStatus) && one(self.ResearcherLevel);
    }
};

}  // namespace Tutorial

template <>
struct Platform::Json::Fields<Tutorial::Condition> {
    using T = Tutorial::Condition;
    static constexpr auto List = std::make_tuple(
        Field("HaveUiElement", &T::HaveUiElement), Field("HaveItems", &T::HaveItems), Field("Level", &T::Level),
        Field("OnlyMainScreen", &T::OnlyMainScreen), Field("TutorialCompleted", &T::TutorialCompleted),
        Field("MissionStatus", &T::MissionStatus), Field("Or", &T::Or), Field("BpRewards", &T::BpRewards),
        Field("GeneratorStatus", &T::GeneratorStatus), Field("ResearcherLevel", &T::ResearcherLevel));
};
