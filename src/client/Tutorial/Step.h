#pragma once

// Step: one step of a scenario: an optional condition to wait for, and at most one action of each
// kind (Actions/ActionData.h lists the keys in execution order). The action objects that run are
// built from these records when the step is initialised; until then the step has none and is done
// at once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tutorial/Actions/ActionData.h"
#include "Tutorial/BaseTutorialAction.h"
#include "Tutorial/Condition.h"

namespace Tutorial {

class Step final {
public:
    std::optional<::Tutorial::Condition> Condition;
    std::optional<Actions::SetArrowData> SetArrow;
    std::optional<Actions::ShowSpeechData> ShowSpeech;
    std::optional<Actions::UnlockFeatureData> UnlockFeature;
    std::optional<Actions::WaitClickData> WaitClick;
    std::optional<Actions::UiLockData> UiLock;
    std::optional<Actions::WhileData> While;
    std::optional<Actions::IfData> If;
    std::optional<Actions::WaitData> Wait;
    std::optional<Actions::CaravanPauseData> CaravanPause;
    std::optional<Actions::ShopToCategoryData> ShopToCategory;
    std::optional<Actions::AddTimeItemData> AddTimeWrap;
    std::optional<Actions::FtueData> Ftue;
    std::optional<Actions::ReplaceFreeGachaData> ReplaceFreeGacha;

    // Builds the actions from the records above (in key order) and initialises the condition and
    // the actions (which initialise the conditions and steps they hold). `owner` names the
    // scenario in the log lines of failing steps inside If and While.
    void Init(const TutorialContext& ctx, const std::string& owner = {});
    // No condition, or it holds.
    bool CanDo() const { return !Condition || Condition->IsSatisfied(); }
    void Execute(TutorialBlock& block);
    // Every action is done; a step without actions is done at once.
    bool IsDone() const;
    void Clear();
    // Ends what the actions left running (routines, subscriptions, a pause).
    void Stop();

    void SetActions(std::vector<std::shared_ptr<BaseTutorialAction>> actions) { _actions = std::move(actions); }
    const std::vector<std::shared_ptr<BaseTutorialAction>>& ActionsList() const { return _actions; }

private:
    std::vector<std::shared_ptr<BaseTutorialAction>> _actions;
};

}  // namespace Tutorial

template <>
struct Platform::Json::Fields<Tutorial::Step> {
    using T = Tutorial::Step;
    static constexpr auto List = std::make_tuple(
        Field("Condition", &T::Condition), Field("SetArrow", &T::SetArrow), Field("ShowSpetch", &T::ShowSpeech),
        Field("UnlockFeature", &T::UnlockFeature), Field("WaitClick", &T::WaitClick), Field("UiLock", &T::UiLock),
        Field("While", &T::While), Field("If", &T::If), Field("Wait", &T::Wait), Field("KaravanPause", &T::CaravanPause),
        Field("ShopToCategory", &T::ShopToCategory), Field("AddTimeWrap", &T::AddTimeWrap), Field("FTUE", &T::Ftue),
        Field("ReplaceFreeGacha", &T::ReplaceFreeGacha));
};
