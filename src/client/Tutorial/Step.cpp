/*
 * Turns the optional data records of a step into action objects and passes each later call on to
 * all of them. Init must come first, since it builds the list that Execute, IsDone, Clear and Stop
 * walk. Actions are executed back to back in a single call without waiting for one another;
 * waiting is left to whoever polls IsDone.
 */
#include "Tutorial/Step.h"

#include <algorithm>

#include "Tutorial/Actions/AddTimeItemAction.h"
#include "Tutorial/Actions/FTUEAction.h"
#include "Tutorial/Actions/IfAction.h"
#include "Tutorial/Actions/KaravanPauseAction.h"
#include "Tutorial/Actions/ReplaceGachaWithScript.h"
#include "Tutorial/Actions/ScrollShopToCategory.h"
#include "Tutorial/Actions/SetArrowAction.h"
#include "Tutorial/Actions/SpetchAction.h"
#include "Tutorial/Actions/UiLockAction.h"
#include "Tutorial/Actions/UnlockFeature.h"
#include "Tutorial/Actions/WaitAction.h"
#include "Tutorial/Actions/WaitClick.h"
#include "Tutorial/Actions/WhileAction.h"

namespace Tutorial {

namespace {

template <typename Action, typename Data, typename... Extra>
void Add(std::vector<std::shared_ptr<BaseTutorialAction>>& actions, const std::optional<Data>& data, Extra&&... extra) {
    if (data) actions.push_back(std::make_shared<Action>(*data, std::forward<Extra>(extra)...));
}

}  // namespace

void Step::Init(const TutorialContext& ctx, const std::string& owner) {
    if (Condition) Condition->Init(ctx);
    // A list that is already filled, by SetActions or an earlier Init, is kept, so a second Init
    // does not double the actions. The order of the Add calls is the order of execution: with
    // SetArrow and Wait set, the list is arrow, then wait.
    if (_actions.empty()) {
        Add<Actions::SetArrowAction>(_actions, SetArrow);
        Add<Actions::SpeechAction>(_actions, ShowSpeech);
        Add<Actions::UnlockFeature>(_actions, UnlockFeature);
        Add<Actions::WaitClick>(_actions, WaitClick);
        Add<Actions::UiLockAction>(_actions, UiLock);
        Add<Actions::WhileAction>(_actions, While, owner);
        Add<Actions::IfAction>(_actions, If, owner);
        Add<Actions::WaitAction>(_actions, Wait);
        Add<Actions::CaravanPauseAction>(_actions, CaravanPause);
        Add<Actions::ScrollShopToCategory>(_actions, ShopToCategory);
        Add<Actions::AddTimeItemAction>(_actions, AddTimeWrap);
        Add<Actions::FTUEAction>(_actions, Ftue);
        Add<Actions::ReplaceGachaWithScript>(_actions, ReplaceFreeGacha);
    }
    for (const auto& action : _actions) action->Init(ctx);
}

void Step::Execute(TutorialBlock& block) {
    for (const auto& action : _actions) action->Execute(block);
}

bool Step::IsDone() const {
    // The test stops at the first unfinished action, so those after it are not asked in that poll.
    return std::all_of(_actions.begin(), _actions.end(), [](const auto& action) { return action->IsDone(); });
}

void Step::Clear() {
    for (const auto& action : _actions) action->Clear();
}

void Step::Stop() {
    for (const auto& action : _actions) action->Stop();
}

}  // namespace Tutorial
